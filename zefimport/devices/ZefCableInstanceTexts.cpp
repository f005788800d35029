// How the texts of a cable and of a connection definition line are laid out. The old
// generation drew them as one piece of text whose blanks and line breaks carried the layout;
// the host shows them either as one block property text, whose format interleaves the
// properties with separators for the blanks and line breaks, or as a chain of single property
// texts. Whitespace that leads a text is moved to the end of the text before it, so that every
// blank and line break stands between two properties.

#include "devices/ZefCableInstance.h"

#include "devices/ZefCableChainTextTable.h"
#include "frame/ZefCrossSectionUnitTable.h"
#include "frame/ZefPropertyId.h"

#include <corekit/ERegExpression.h>
#include <drawmodel/DmgTextInfo.h>
#include <projmodel/DMContextPropertyInstance.h>
#include <tagsyntax/EsFormatBase.h>

#include <algorithm>
#include <vector>

namespace {

bool isWhitespace(wchar_t c) { return c == L'\n' || c == L' '; }

bool hasLineFeed(const EString& text) { return text.findFirst(L'\n') >= 0; }

void removeTrailing(EString& text, wchar_t c)
{
    while (!text.isEmpty() && text.back() == c)
        text.pop_back();
}

void appendSeparator(EString& format, int iType, int iCount, const EString& freeText)
{
    EsFormatElementSeparator separator(true, true, true, true);
    separator.setSepType(iType);
    separator.setNumChars(iCount);
    if (!freeText.isEmpty())
        separator.setFreeTextUnEscaped(freeText);
    separator.write(format);
}

void appendBlockProperty(EString& format, const EPropDescr& descr)
{
    EsFormatElementBlockProperty element(EPropDescr(ZefPropertyId::CableBlockText, 0), descr);
    // A connection designation and what follows it are left out while it is empty.
    if (descr.getId() == ZefPropertyId::ConnectionDesignation)
        element.setSuppressPropIfEmpty(true);
    element.write(format);
}

// The separators of the leading whitespace of a text (the text itself stays as it is).
EString leadingSeparators(EString text)
{
    EString separators;
    ZefCableInstance::moveWhitespacesToBlockProperty(text, 0, separators);
    return separators;
}

// Whether a multi-language text is one text without language information; a text without any
// language counts as one, empty.
bool isOneTextWithoutLanguage(const EMultiLangString& text)
{
    return text.getNumberOfLanguages() == 0 || (text.getNumberOfLanguages() == 1 && text.hasLanguage(ISO639Code::None));
}

} // namespace

void ZefCableInstance::getCrossSectionValueAndUnit(EString& value, long& unit, const EString& text)
{
    zefSplitCrossSection(value, unit, text);
}

void ZefCableInstance::moveWhitespacesToBlockProperty(EString& text, unsigned start, EString& format)
{
    std::size_t pos = std::min<std::size_t>(start, text.size());
    while (pos > 0 && isWhitespace(text[pos - 1]))
        --pos;
    while (pos < text.size() && isWhitespace(text[pos])) {
        const wchar_t c = text[pos];
        std::size_t end = pos;
        while (end < text.size() && text[end] == c)
            ++end;
        const int iCount = static_cast<int>(end - pos);
        text.erase(pos, end - pos);
        appendSeparator(format, c == L'\n' ? EsFormatElementSeparator::LineBreaks : EsFormatElementSeparator::Blanks,
                        iCount, EString());
    }
}

void ZefCableInstance::addPropertyToBlockProperty(const EPropDescr& descr, EString& leading, EString& trailing,
                                                  EString& format)
{
    if (leading.isEmpty() && trailing.isEmpty())
        return;
    moveWhitespacesToBlockProperty(leading, 0, format);
    if (leading.isEmpty() && trailing.isEmpty())
        return;
    // The "x" between wire count and cross-section stays a text of the block.
    if (descr.getId() == ZefPropertyId::SecondValue) {
        const int iPos = leading.findFirst(L'x');
        if (iPos >= 0) {
            appendSeparator(format, EsFormatElementSeparator::FreeText, 0, L"x");
            leading.erase(static_cast<std::size_t>(iPos), 1);
        }
    }
    appendBlockProperty(format, descr);
    if (descr.getId() == ZefPropertyId::CableWireCount) {
        const int iPos = leading.findFirst(L'x');
        if (iPos >= 0 && iPos == leading.getLength() - 1) {
            appendSeparator(format, EsFormatElementSeparator::FreeText, 0, L"x");
            leading.erase(static_cast<std::size_t>(iPos), 1);
        }
    }
    if (!trailing.isEmpty())
        moveWhitespacesToBlockProperty(trailing, static_cast<unsigned>(trailing.size()), format);
}

void ZefCableInstance::addPropertyToBlockProperty(const EPropDescr& descr, EString& value, EString& format)
{
    addPropertyToBlockProperty(descr, value, value, format);
}

void ZefCableInstance::addPropertyToBlockProperty(const EPropDescr& descr, EMultiLangString& value, EString& format)
{
    const std::vector<ISO639Code::Language> languages = value.getLanguageList();
    if (!languages.empty()) {
        // The leading whitespace becomes separators only when every language has the same.
        const EString separators = leadingSeparators(value.getString(languages.front()));
        bool bSame = true;
        for (std::size_t i = 1; i < languages.size() && bSame; ++i)
            bSame = leadingSeparators(value.getString(languages[i])) == separators;
        if (bSame && !separators.isEmpty()) {
            for (ISO639Code::Language language : languages) {
                EString text = value.getString(language);
                EString ignored;
                moveWhitespacesToBlockProperty(text, 0, ignored);
                value.setString(language, text);
            }
            format += separators;
        }
    }
    appendBlockProperty(format, descr);
}

void ZefCableInstance::moveLeadingWhitespacesToPreviousProperty(EString& text, EString& previous)
{
    std::size_t n = 0;
    while (n < text.size() && isWhitespace(text[n]))
        ++n;
    previous.append(text, 0, n);
    text.erase(0, n);
}

namespace {

// Moves the leading whitespace that every language of a text shares, character by character,
// handing each character to the receiver.
template <class Receive> void moveSharedLeadingWhitespace(EMultiLangString& text, Receive receive)
{
    for (;;) {
        const std::vector<ISO639Code::Language> languages = text.getLanguageList();
        if (languages.empty())
            return;
        const wchar_t c = text.getString(languages.front()).charAt(0);
        if (!isWhitespace(c))
            return;
        for (ISO639Code::Language language : languages)
            if (text.getString(language).charAt(0) != c)
                return;
        for (ISO639Code::Language language : languages)
            text.setString(language, text.getString(language).mid(1));
        receive(c);
    }
}

} // namespace

void ZefCableInstance::moveLeadingWhitespacesToPreviousProperty(EMultiLangString& text, EString& previous)
{
    moveSharedLeadingWhitespace(text, [&previous](wchar_t c) { previous.push_back(c); });
}

void ZefCableInstance::moveLeadingWhitespacesToPreviousProperty(EMultiLangString& text, EMultiLangString& previous)
{
    moveSharedLeadingWhitespace(text, [&previous](wchar_t c) {
        for (ISO639Code::Language language : previous.getLanguageList())
            previous.setString(language, previous.getString(language) + c);
    });
}

void ZefCableInstance::appendMultiLangString(EMultiLangString& a, const EMultiLangString& b)
{
    if (!b.containsData())
        return;
    const EMultiLangString a0 = a;
    EMultiLangString result(1);
    if (isOneTextWithoutLanguage(a0)) {
        const EString head = a0.getString(ISO639Code::None);
        if (isOneTextWithoutLanguage(b))
            result.setString(ISO639Code::None, head + b.getString(ISO639Code::None));
        else
            for (ISO639Code::Language language : b.getLanguageList())
                result.setString(language, head + b.getString(language));
    } else if (isOneTextWithoutLanguage(b)) {
        const EString tail = b.getString(ISO639Code::None);
        for (ISO639Code::Language language : a0.getLanguageList())
            result.setString(language, a0.getString(language) + tail);
    } else {
        std::vector<ISO639Code::Language> languages = a0.getLanguageList();
        for (ISO639Code::Language language : b.getLanguageList())
            if (!a0.hasLanguage(language))
                languages.push_back(language);
        for (ISO639Code::Language language : languages)
            result.setString(language, a0.getString(language) + b.getString(language));
    }
    a = result;
}

void ZefCableInstance::analyseCablePropertiesToDisplay(bool& bAsBlock, bool& bWireCountOwnLine)
{
    bAsBlock = false;
    bWireCountOwnLine = false;
    EString& tag = m_designation.getVisibleBmkByReference();

    // A wire count "4x " loses its "x" (the cross-section follows on the drawing).
    const int iX = m_sWireCount.index(ERegExpression(L"x *$", true));
    if (iX >= 0)
        m_sWireCount.erase(static_cast<std::size_t>(iX), 1);

    moveLeadingWhitespacesToPreviousProperty(m_description, m_sCableText);
    moveLeadingWhitespacesToPreviousProperty(m_sCableText, m_sCrossSection);
    moveLeadingWhitespacesToPreviousProperty(m_sCrossSection, m_sWireCount);
    moveLeadingWhitespacesToPreviousProperty(m_sWireCount, m_sSecondValue);
    moveLeadingWhitespacesToPreviousProperty(m_sSecondValue, m_sCableType);
    moveLeadingWhitespacesToPreviousProperty(m_sCableType, tag);
    if (!m_sCrossSection.isEmpty() && !m_sWireCount.isEmpty())
        removeTrailing(m_sWireCount, L' ');

    // A text that does not end its line asks for the block; so does a wire count on a line of
    // its own.
    bool bAnyPresent = m_description.containsData();
    auto examine = [&](bool bPresent, bool bLineFeed) {
        if (!bPresent)
            return;
        bAnyPresent = true;
        if (!bLineFeed)
            bAsBlock = true;
    };
    examine(!tag.isEmpty(), hasLineFeed(tag));
    examine(!m_sCableType.isEmpty(), hasLineFeed(m_sCableType));
    examine(!m_sSecondValue.isEmpty(), hasLineFeed(m_sSecondValue));
    examine(!m_sWireCount.isEmpty() || !m_sCrossSection.isEmpty(),
            hasLineFeed(m_sWireCount) || hasLineFeed(m_sCrossSection));
    examine(!m_sCableText.isEmpty(), hasLineFeed(m_sCableText));
    if (!m_sWireCount.isEmpty() && m_sWireCount.back() == L'\n') {
        bAsBlock = true;
        bWireCountOwnLine = true;
    }

    // In a chain every text is a line of its own already.
    if (bAnyPresent && !bAsBlock)
        for (EString* pText : {&tag, &m_sCableType, &m_sSecondValue, &m_sWireCount, &m_sCrossSection, &m_sCableText})
            removeTrailing(*pText, L'\n');
}

void ZefCableInstance::analyseConnDefPropertiesToDisplay(bool& bAsBlock)
{
    bAsBlock = false;
    if (m_bColourUnlisted) {
        moveLeadingWhitespacesToPreviousProperty(m_description, m_colour);
        moveLeadingWhitespacesToPreviousProperty(m_colour, m_sSecondValue);
    } else {
        moveLeadingWhitespacesToPreviousProperty(m_description, m_sColourText);
        moveLeadingWhitespacesToPreviousProperty(m_sColourText, m_sSecondValue);
    }
    moveLeadingWhitespacesToPreviousProperty(m_sSecondValue, m_sCrossSection);

    // A text that follows a text which does not end its line asks for the block.
    bool bAnyPresent = false;
    bool bPreviousLineFeed = true;
    auto examine = [&](bool bPresent, bool bLineFeed) {
        if (!bPresent)
            return;
        if (bAnyPresent && !bPreviousLineFeed)
            bAsBlock = true;
        bAnyPresent = true;
        bPreviousLineFeed = bLineFeed;
    };
    examine(!m_sCrossSection.isEmpty(), hasLineFeed(m_sCrossSection));
    examine(!m_sSecondValue.isEmpty(), hasLineFeed(m_sSecondValue));
    if (m_bColourUnlisted)
        examine(m_colour.containsData(), bPreviousLineFeed);
    else
        examine(!m_sColourText.isEmpty(), hasLineFeed(m_sColourText));
    examine(m_description.containsData(), true);

    if (bAnyPresent && !bAsBlock)
        for (EString* pText : {&m_sCrossSection, &m_sSecondValue, &m_sColourText})
            removeTrailing(*pText, L'\n');
}

bool ZefCableInstance::createCablePropertyInstances(SymbolReferenceHandle hReference, const EPoint& location,
                                                    const DmgTextInfo& textInfo, int iDockingStyle, bool bTagInvisible)
{
    DMContextPropertyInstanceHandle hPrevious;
    for (std::size_t i = 0; i < g_zefCableChainTextTableSize; ++i) {
        DMContextPropertyInstanceHandle hText = DMContextPropertyInstance::createEmbedded(hReference);
        hText.setContextType(15);
        hText.setPropDescr(EPropDescr(g_zefCableChainTextTable[i].propertyId, 0));
        hText.setLayerId(g_zefCableChainTextTable[i].layer);
        hText.setTextInfo(textInfo);
        if (i == 0) {
            hText.setLocation(location);
            hText.setDockingStyle(iDockingStyle);
            if (bTagInvisible)
                hText.setInvisible(true);
        } else {
            hText.setLocation(EPoint(0.0, 0.0));
            hText.setMaster(hPrevious);
        }
        hPrevious = hText;
    }
    hReference.setUseLocalPropertyInstances(true);
    return true;
}
