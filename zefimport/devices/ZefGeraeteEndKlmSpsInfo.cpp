// The layout of the texts of a PLC card point, read from the format of its orientation.

#include "devices/ZefGeraeteEndKlm.h"

#include "devices/ZefSpsInfoFormatManager.h"
#include "devices/ZefSpsOrientationTable.h"
#include "frame/ZefProjectMessageManager.h"
#include "frame/ZefProjektParam.h"
#include "frame/ZefSettings.h"

#include <objhandles/BaseHandle.h>

#include <algorithm>

namespace {

constexpr short s_sPlcTextLayer = 441;
const EPropDescr s_aTexts[3] = {EPropDescr(20301, 0), EPropDescr(20404, 0), EPropDescr(20031, 0)};

// The text property of a letter of the format (A or a, B or b, C or c).
const EPropDescr& textOf(wchar_t cLetter) { return s_aTexts[(cLetter | 0x20) - L'a']; }

bool isSeparator(wchar_t c) { return c == L'.' || c == L':' || c == L';' || c == L'/' || c == L'\\'; }

} // namespace

void ZefGeraeteEndKlm::createSpsInfoData(DMFunctionHandle& hFunction, bool bHide)
{
    ZefSpsInfoFormatManager* pManager = ZefSpsInfoFormatManager::getInstance();
    pManager->readDisplayedLanguages(hFunction.getDatabaseId());
    int iLanguageMode = 0;
    ZefSettings::s_ZefProjectParam.getValue(1716, iLanguageMode);

    hFunction.switchCurrentSelectedPropertySetToLocalInstances();
    for (const EPropDescr& text : {s_aTexts[1], s_aTexts[2]}) {
        DMContextPropertyInstanceHandle hText = getPropertyInstance(hFunction, text);
        if (hText.isValid()) {
            hText.setLayerId(s_sPlcTextLayer);
            hText.setSymRefConfiguration(0);
            hText.setProjectConfiguration(0);
        }
    }
    if (bHide) {
        DMContextPropertyInstanceHandle hCardText = getPropertyInstance(hFunction, EPropDescr(20038, 0));
        if (hCardText.isValid())
            hCardText.setInvisible(true);
    }

    const double w = ZefSpsInfoFormatManager::getColumnWidth();
    const double h = ZefSpsInfoFormatManager::getHalfTextHeight();
    _zefSpsInfoData data;
    EString format;
    const ZefSpsOrientationRow* pOrientation = zefSpsOrientationOf(getSchaltzeichenNummer());
    if (pOrientation && ZefSettings::s_ZefProjectParam.getValue(pOrientation->iFormatParameter, format))
        data.setPlacement(EPoint(pOrientation->dOriginX + pOrientation->dOriginXInH * h,
                                 pOrientation->dOriginY + pOrientation->dOriginYInH * h),
                          pOrientation->dDirectionX, pOrientation->dDirectionY, pOrientation->bReversed);
    EPoint origin;
    double dDirectionX = 0.0, dDirectionY = 0.0;
    bool bReversed = false;
    data.getPlacement(origin, dDirectionX, dDirectionY, bReversed);

    const int iLanguages = std::max(1, static_cast<int>(pManager->getDisplayedLanguages().size()));
    int iNumber = 0;
    int iBlanks = 0;
    short sSeparator = 100;
    for (const wchar_t c : format) {
        if (c == L' ') {
            ++iBlanks;
        } else if (EString::isDigit(c)) {
            iNumber = iNumber * 10 + (c - L'0');
        } else if (c == L'A' || c == L'B' || c == L'C') {
            // A letter without a width is ignored.
            if (iNumber == 0)
                continue;
            const int iElements = c == L'C' && iLanguageMode >= 2 ? iLanguages : 1;
            for (int i = 0; i < iElements; ++i)
                data.addElement(textOf(c), iNumber * w, i == 0 ? iBlanks * w : 2 * w, false, true, i);
            iNumber = iBlanks = 0;
        } else if (c == L'a' || c == L'b' || c == L'c') {
            // A width before a variable part drops both.
            if (iNumber == 0)
                data.addElement(textOf(c), 0.0, iBlanks * w, true, true, 0);
            iNumber = iBlanks = 0;
        } else if (isSeparator(c)) {
            const EPropDescr separator(20901, sSeparator++);
            EMultiLangString text(1);
            text.setString(ISO639Code::None, EString(c));
            hFunction.setProperty(separator, text);
            DMContextPropertyInstanceHandle hText = DMContextPropertyInstance::createEmbedded(hFunction);
            hText.setContextType(15);
            hText.setPropDescr(separator);
            hText.setLayerId(s_sPlcTextLayer);
            const DMContextPropertyInstanceHandle hFirst = getPropertyInstance(hFunction, s_aTexts[0]);
            if (hFirst.isValid())
                hText.setTextInfo(hFirst.getTextInfo());
            data.addElement(separator, 0.0, iBlanks * w, true, true, 0);
            iNumber = iBlanks = 0;
        } else if (c == L'D') {
            iBlanks = iNumber;
            if (bReversed) {
                data.setFrontOffset(iNumber * w);
                iBlanks = 0;
            }
            iNumber = 0;
        } else {
            if (getZefProject())
                ZefProjectMessageManager::getInstance()->addMessage(2, format, hFunction, BaseHandle());
            return;
        }
    }
    for (const EPropDescr& text : s_aTexts)
        if (!data.hasElementOf(text.getId()))
            data.addElement(text, 0.0, 0.0, false, false, 0);
    pManager->addEntry(hFunction, data);
}
