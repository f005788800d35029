/*
 * Gives imported objects their shared helpers: property lookup, text conversion, time stamp
 * parsing and range tests on component types. Text conversion depends on one static language tool,
 * which must be registered first. Only its raw pointer is kept, so the tool has to be unregistered
 * before it is destroyed.
 */
#include "frame/ZefBaseObject.h"

#include "frame/ZefErrorManager.h"
#include "frame/ZefLanguageMap.h"

#include <corekit/EMultiLangString.h>
#include <services/IV5LanguageTool.h>

IV5LanguageTool* ZefBaseObject::m_pIV5LanguageTool = nullptr;

ZefBaseObject::~ZefBaseObject() = default;

bool ZefBaseObject::getZefPropertyDef(unsigned short value, int oldPropertyNumber, EPropertyDef& def,
                                      EPropDescr& descr) const
{
    return ZefLanguageMap::getZefPropertyDef(value, oldPropertyNumber, def, descr);
}

void ZefBaseObject::registerLanguageTool(IV5LanguageTool* tool)
{
    if (!m_pIV5LanguageTool)
        m_pIV5LanguageTool = tool;
}

void ZefBaseObject::unregisterLanguageTool(IV5LanguageTool* tool)
{
    // Only the tool in the slot can empty it, so a second reader that closes its file does not
    // take away the first reader's tool.
    if (m_pIV5LanguageTool == tool)
        m_pIV5LanguageTool = nullptr;
}

int ZefBaseObject::convV5LanguageToQ7Language(const EString& oldText, EMultiLangString& out)
{
    if (!m_pIV5LanguageTool)
        return 0;
    m_pIV5LanguageTool->convertToMultiLang(oldText, out);
    const int status = m_pIV5LanguageTool->getLastStatus();
    ZefErrorManager::getInstance()->setSeverityFlag(severityOfHostStatus(status));
    return status;
}

namespace {

// C-library integer conversion of characters [from, from + count) of the text: leading
// blanks, an optional sign, then digits; 0 when there are none.
int pieceValue(const EString& text, int from, int count)
{
    int i = from;
    const int end = from + count;
    while (i < end && (text[static_cast<size_t>(i)] == L' ' || text[static_cast<size_t>(i)] == L'\t'))
        ++i;
    bool negative = false;
    if (i < end && (text[static_cast<size_t>(i)] == L'-' || text[static_cast<size_t>(i)] == L'+'))
        negative = text[static_cast<size_t>(i++)] == L'-';
    // Reading stops at the first character that is no digit: "1a" gives 1 and "ab" gives 0.
    int value = 0;
    for (; i < end && EString::isDigit(text[static_cast<size_t>(i)]); ++i)
        value = value * 10 + (text[static_cast<size_t>(i)] - L'0');
    return negative ? -value : value;
}

} // namespace

ETime ZefBaseObject::convV5TimeToETime(const EString& text)
{
    if (text.getLength() != 14)
        return ETime();
    // "20040500123000" splits into 2004, 05, 00, 12, 30 and 00; with the day raised to 1 this is 1
    // May 2004, 12:30:00.
    const int year = pieceValue(text, 0, 4);
    const int month = pieceValue(text, 4, 2);
    int day = pieceValue(text, 6, 2);
    const int hour = pieceValue(text, 8, 2);
    const int minute = pieceValue(text, 10, 2);
    const int second = pieceValue(text, 12, 2);
    if (day == 0)
        day = 1;
    return ETime(year, month, day, hour, minute, second, -1);
}

bool ZefBaseObject::checkBtFlagForTerminalOrPin(int componentType)
{
    return componentType >= 100 && componentType <= 149;
}

bool ZefBaseObject::checkBtFlagForPin(int componentType)
{
    return componentType == 112 || componentType == 121 || (componentType >= 133 && componentType <= 138);
}
