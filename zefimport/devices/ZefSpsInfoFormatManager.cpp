/*
 * Collects one text layout per function and later walks the stored layouts to place or hide the
 * functions' property texts. Layouts come in through addEntry, and applyToSpsTexts goes through
 * them in one pass, moving a running position along the direction of each layout. The displayed
 * languages must be read before that pass, because texts with a fixed language take it from that
 * list and get none when it is empty. Layouts and languages live in the single instance and are
 * lost with it in deinit.
 */
#include "devices/ZefSpsInfoFormatManager.h"

#include "devices/ZefBaseSymbolInstance.h"
#include "document/ZefTextAttributes.h"
#include "frame/AfInterfaceSmartPtr.h"
#include "frame/ZefOldParameter.h"
#include "frame/ZefProjektParam.h"
#include "frame/ZefPropertyId.h"
#include "frame/ZefSettings.h"

#include <objhandles/DMTransactionHelper.h>
#include <services/IXTrSettings.h>
#include <taskmeter/EProgress.h>

#include <algorithm>

ZefSpsInfoFormatManager* ZefSpsInfoFormatManager::sm_pInstance = nullptr;

namespace {

// Layer of the placed PLC texts.
constexpr short s_sPlcTextLayer = 441;

int textSizeCode()
{
    int iCode = 0;
    ZefSettings::s_ZefProjectParam.getValue(ZefOldParameter::PlcTextSize, iCode);
    return iCode;
}

// The longest text of a multi-language value, in characters.
int longestLanguageText(const EMultiLangString& text)
{
    int iLongest = 0;
    for (const auto& entry : text.getTexts())
        iLongest = std::max(iLongest, entry.second.getLength());
    return iLongest;
}

void place(DMContextPropertyInstanceHandle& hText, const DmgTextInfo& info, const EPoint& position)
{
    hText.setSymRefConfiguration(0);
    hText.setProjectConfiguration(0);
    hText.setTextInfo(info);
    hText.setLocation(position);
    hText.setLayerId(s_sPlcTextLayer);
}

void hide(DMContextPropertyInstanceHandle& hText)
{
    hText.setInvisible(true);
    hText.setLayerId(s_sPlcTextLayer);
    hText.setSymRefConfiguration(0);
    hText.setProjectConfiguration(0);
}

} // namespace

ZefSpsInfoFormatManager* ZefSpsInfoFormatManager::getInstance()
{
    if (!sm_pInstance)
        sm_pInstance = new ZefSpsInfoFormatManager();
    return sm_pInstance;
}

void ZefSpsInfoFormatManager::deinit()
{
    delete sm_pInstance;
    sm_pInstance = nullptr;
}

ZefSpsInfoFormatManager::ZefSpsInfoFormatManager() = default;

ZefSpsInfoFormatManager::~ZefSpsInfoFormatManager() = default;

void ZefSpsInfoFormatManager::addEntry(const DMFunctionHandle& hFunction, const ZefSpsTextLayout& data)
{
    // An emplace does not overwrite, so a new layout for a stored function needs removeEntry
    // first.
    m_records.emplace(hFunction, data);
}

void ZefSpsInfoFormatManager::removeEntry(const DMFunctionHandle& hFunction) { m_records.erase(hFunction); }

void ZefSpsInfoFormatManager::readDisplayedLanguages(unsigned long ulDatabaseId)
{
    if (m_bLanguagesRead)
        return;
    AfInterfaceSmartPtr<IXTrSettings> settings(L"IXTrSettings", L"ZefSpsInfoFormatManager", 66);
    if (settings.isNull())
        return;
    settings->getDisplayedLanguages(ulDatabaseId, m_languages);
    m_bLanguagesRead = true;
}

double ZefSpsInfoFormatManager::getColumnWidth() { return ZefTextAttributes::sizeToCharWidth(textSizeCode()) * 1.46; }

double ZefSpsInfoFormatManager::getHalfTextHeight()
{
    return ZefTextAttributes::sizeToTextHeight(textSizeCode()) * 0.5;
}

void ZefSpsInfoFormatManager::applyToSpsTexts()
{
    const double dColumnWidth = getColumnWidth();
    int iLanguageMode = 0;
    ZefSettings::s_ZefProjectParam.getValue(ZefOldParameter::PlcLanguageMode, iLanguageMode);
    EProgress progress;
    progress.beginPart(100.0, EString(), static_cast<int>(m_records.size()));
    for (auto& record : m_records) {
        if (record.first.isValid())
            applyTo(record.first, record.second, dColumnWidth, iLanguageMode);
        progress.step();
    }
    progress.endPart();
}

void ZefSpsInfoFormatManager::applyTo(const DMFunctionHandle& hFunction, ZefSpsTextLayout& data, double dColumnWidth,
                                      int iLanguageMode)
{
    EPoint position;
    double dDirectionX = 0.0;
    double dDirectionY = 0.0;
    bool bReversed = false;
    data.getPlacement(position, dDirectionX, dDirectionY, bReversed);
    const int iJustification = bReversed ? 12 : 10;

    EPropDescr property;
    double dWidth = 0.0;
    double dOffset = 0.0;
    bool bVariable = false;
    bool bShown = false;
    int iLanguageIndex = 0;
    // The first call resets the cursor kept inside the layout, so that a repeated pass starts
    // again at the first text.
    for (bool bFirst = true; data.getNextElement(property, dWidth, dOffset, bVariable, bShown, iLanguageIndex, bFirst);
         bFirst = false) {
        DMTransactionHelper transaction(false);
        DMContextPropertyInstanceHandle hText = ZefBaseSymbolInstance::getPropertyInstance(hFunction, property);
        if (!bShown) {
            if (hText.isValid())
                hide(hText);
            // Skipping here leaves the position alone, so a hidden text takes up no room. The
            // commit has to come before the continue, which bypasses the one at the end of the
            // loop.
            transaction.commit();
            continue;
        }
        if (bVariable) {
            if (property.getId() == ZefPropertyId::PlcTextC || property.getId() == ZefPropertyId::LanguageText20901) {
                EMultiLangString value(1);
                // A missing or empty value keeps the width from the layout; otherwise the longest
                // language sets it, which leaves room for the shorter ones. With a column width of
                // 2 and lengths 5 and 9 the width is 18.
                if (hFunction.getProperty(property, value) && value.containsData())
                    dWidth = dColumnWidth * longestLanguageText(value);
            } else {
                dWidth = dColumnWidth * hFunction.getPropertyText(property).getLength();
            }
        }
        // The gap is added before the text and the width after it. From 0 along (1, 0), a gap of 2
        // and a width of 10 put the text at 2 and leave the position at 12.
        if (dOffset > 0.0)
            position += EPoint(dDirectionX * dOffset, dDirectionY * dOffset);
        if (hText.isValid()) {
            DmgTextInfo info = hText.getTextInfo();
            info.setJustification(iJustification);
            // A further language of a text shows through a copy of the text; the text itself
            // stays where its first language put it.
            const bool bCopy =
                property.getId() == ZefPropertyId::PlcTextC && (iLanguageIndex >= 1 || iLanguageMode < 0);
            // At language mode 2, index 0 places the text itself, while index 1 leaves it alone
            // and places a copy below. A negative mode makes a copy for index 0 too, in addition
            // to placing the text.
            if (!bCopy || iLanguageIndex == 0)
                place(hText, info, position);
            if (property.getId() == ZefPropertyId::PlcTextC) {
                if (iLanguageMode == 0) {
                    hText.setLanguageMode(1);
                } else if (iLanguageMode == 1) {
                    hText.setLanguageMode(0);
                } else if (!bCopy) {
                    hText.setLanguageMode(3);
                    hText.setFixedLanguage(m_languages.empty() ? ISO639Code::None : m_languages.front());
                } else {
                    DMContextPropertyInstanceHandle hCopy = DMContextPropertyInstance::cloneEmbedded(hText, hFunction);
                    place(hCopy, info, position);
                    hCopy.setLanguageMode(3);
                    // The index comes from the layout and the list from the host, so it is checked
                    // here; a copy whose index lies outside the list gets no language.
                    const bool bKnown = iLanguageIndex >= 0 && static_cast<size_t>(iLanguageIndex) < m_languages.size();
                    hCopy.setFixedLanguage(bKnown ? m_languages[static_cast<size_t>(iLanguageIndex)]
                                                  : ISO639Code::None);
                }
            }
        }
        // The width is added even when the function has no such text, so the texts after it keep
        // their places.
        position += EPoint(dDirectionX * dWidth, dDirectionY * dWidth);
        transaction.commit();
    }
}
