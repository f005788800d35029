// The layout of the texts of a PLC card point, read from the format of its orientation.

#include "devices/ZefGeraeteEndKlm.h"

#include "devices/ZefSpsInfoFormatManager.h"
#include "devices/ZefSpsOrientationTable.h"
#include "frame/ZefMessageId.h"
#include "frame/ZefOldParameter.h"
#include "frame/ZefProjectMessageManager.h"
#include "frame/ZefProjektParam.h"
#include "frame/ZefPropertyId.h"
#include "frame/ZefSettings.h"

#include <objhandles/BaseHandle.h>

#include <algorithm>

namespace {

constexpr short s_sPlcTextLayer = 441;
// The largest number (width, gap) a format may give, in columns.
constexpr int s_iLargestNumber = 999;
const EPropDescr s_aTexts[3] = {EPropDescr(ZefPropertyId::PlcTextA, 0), EPropDescr(ZefPropertyId::PlcTextB, 0),
                                EPropDescr(ZefPropertyId::PlcTextC, 0)};

// The text property of a letter of the format (A or a, B or b, C or c).
const EPropDescr& textOf(wchar_t cLetter) { return s_aTexts[(cLetter | 0x20) - L'a']; }

bool isSeparator(wchar_t c) { return c == L'.' || c == L':' || c == L';' || c == L'/' || c == L'\\'; }

// The function's own texts: the second and third on the layer of PLC texts, and the card text
// (20038) hidden when asked.
void prepareTexts(DMFunctionHandle& hFunction, bool bHide)
{
    hFunction.switchCurrentSelectedPropertySetToLocalInstances();
    for (const EPropDescr& text : {s_aTexts[1], s_aTexts[2]}) {
        DMContextPropertyInstanceHandle hText = ZefBaseSymbolInstance::getPropertyInstance(hFunction, text);
        if (hText.isValid()) {
            hText.setLayerId(s_sPlcTextLayer);
            hText.setSymRefConfiguration(0);
            hText.setProjectConfiguration(0);
        }
    }
    if (bHide) {
        DMContextPropertyInstanceHandle hCardText =
            ZefBaseSymbolInstance::getPropertyInstance(hFunction, EPropDescr(ZefPropertyId::FunctionText20038, 0));
        if (hCardText.isValid())
            hCardText.setInvisible(true);
    }
}

// The origin and direction of the texts and the format text, both by the orientation of the
// old symbol number; an orientation without a format leaves the data's own placement.
void placeByOrientation(int iSymbolNumber, ZefSpsTextLayout& data, EString& format)
{
    const double h = ZefSpsInfoFormatManager::getHalfTextHeight();
    const ZefSpsOrientationRow* pOrientation = zefSpsOrientationOf(iSymbolNumber);
    if (pOrientation && ZefSettings::s_ZefProjectParam.getValue(pOrientation->iFormatParameter, format))
        data.setPlacement(EPoint(pOrientation->dOriginX + pOrientation->dOriginXInH * h,
                                 pOrientation->dOriginY + pOrientation->dOriginYInH * h),
                          pOrientation->dDirectionX, pOrientation->dDirectionY, pOrientation->bReversed);
}

// A separator of the format becomes a text of its own: property 20901 with the next free index,
// shown on the layer of PLC texts with the text info of the first text.
EPropDescr addSeparatorText(DMFunctionHandle& hFunction, wchar_t c, short& sSeparator)
{
    const EPropDescr separator(ZefPropertyId::LanguageText20901, sSeparator++);
    EMultiLangString text(1);
    text.setString(ISO639Code::None, EString(c));
    hFunction.setProperty(separator, text);
    DMContextPropertyInstanceHandle hText = DMContextPropertyInstance::createEmbedded(hFunction);
    hText.setContextType(15);
    hText.setPropDescr(separator);
    hText.setLayerId(s_sPlcTextLayer);
    const DMContextPropertyInstanceHandle hFirst = ZefBaseSymbolInstance::getPropertyInstance(hFunction, s_aTexts[0]);
    if (hFirst.isValid())
        hText.setTextInfo(hFirst.getTextInfo());
    return separator;
}

// Reads the format into the elements of the data: a width and blanks before each letter,
// separators and a front offset (D); false at a character the format does not know or a number
// above 999. The third text (C) takes one element for each displayed language.
bool readFormat(DMFunctionHandle& hFunction, const EString& format, int iThirdTextElements, ZefSpsTextLayout& data)
{
    const double w = ZefSpsInfoFormatManager::getColumnWidth();
    EPoint origin;
    double dDirectionX = 0.0, dDirectionY = 0.0;
    bool bReversed = false;
    data.getPlacement(origin, dDirectionX, dDirectionY, bReversed);
    int iNumber = 0;
    int iBlanks = 0;
    short sSeparator = 100;
    for (const wchar_t c : format) {
        if (c == L' ') {
            ++iBlanks;
        } else if (EString::isDigit(c)) {
            // A width or gap of more than 999 columns is no layout: the format is invalid, as
            // at a character it does not know (and the number cannot outgrow an int).
            iNumber = iNumber * 10 + (c - L'0');
            if (iNumber > s_iLargestNumber)
                return false;
        } else if (c == L'A' || c == L'B' || c == L'C') {
            // A letter without a width is ignored.
            if (iNumber == 0)
                continue;
            const int iElements = c == L'C' ? iThirdTextElements : 1;
            for (int i = 0; i < iElements; ++i)
                data.addElement(textOf(c), iNumber * w, i == 0 ? iBlanks * w : 2 * w, false, true, i);
            iNumber = iBlanks = 0;
        } else if (c == L'a' || c == L'b' || c == L'c') {
            // A width before a variable part drops both.
            if (iNumber == 0)
                data.addElement(textOf(c), 0.0, iBlanks * w, true, true, 0);
            iNumber = iBlanks = 0;
        } else if (isSeparator(c)) {
            data.addElement(addSeparatorText(hFunction, c, sSeparator), 0.0, iBlanks * w, true, true, 0);
            iNumber = iBlanks = 0;
        } else if (c == L'D') {
            iBlanks = iNumber;
            if (bReversed) {
                data.setFrontOffset(iNumber * w);
                iBlanks = 0;
            }
            iNumber = 0;
        } else {
            return false;
        }
    }
    return true;
}

} // namespace

void ZefGeraeteEndKlm::createSpsInfoData(DMFunctionHandle& hFunction, bool bHide)
{
    ZefSpsInfoFormatManager* pManager = ZefSpsInfoFormatManager::getInstance();
    pManager->readDisplayedLanguages(hFunction.getDatabaseId());
    int iLanguageMode = 0;
    ZefSettings::s_ZefProjectParam.getValue(ZefOldParameter::PlcLanguageMode, iLanguageMode);

    prepareTexts(hFunction, bHide);
    ZefSpsTextLayout data;
    EString format;
    placeByOrientation(getSchaltzeichenNummer(), data, format);
    const int iLanguages = std::max(1, static_cast<int>(pManager->getDisplayedLanguages().size()));
    if (!readFormat(hFunction, format, iLanguageMode >= 2 ? iLanguages : 1, data)) {
        if (getZefProject())
            ZefProjectMessageManager::getInstance()->addMessage(ZefMessageId::ProjectList::PlcCardTextFormat, format,
                                                                hFunction, BaseHandle());
        return;
    }
    for (const EPropDescr& text : s_aTexts)
        if (!data.hasElementOf(text.getId()))
            data.addElement(text, 0.0, 0.0, false, false, 0);
    pManager->addEntry(hFunction, data);
}
