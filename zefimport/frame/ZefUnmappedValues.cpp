/*
 * Reports an old value that found no mapped property, as one message with the kind's name, the
 * value and its place. The text helpers bring values and places into the form the message shows.
 */
#include "frame/ZefUnmappedValues.h"

#include "frame/XZefMsgHandler.h"
#include "frame/ZefErrorManager.h"
#include "frame/ZefMessageId.h"
#include "frame/ZefMessages.h"

#include <corekit/EMultiLangString.h>
#include <corekit/ETime.h>

void ZefUnmappedValues::add(int oldProperty, Kind kind, const EString& value, const EString& place,
                            const ZefMessageTally::Where& where)
{
    if (value.isEmpty())
        return;
    // One kind per old property and kind of object.
    ZefMessages::At at;
    at.where = where;
    // Record and kind together keep the sums apart: property 12 on a page and on a macro count
    // separately.
    at.iRecord = oldProperty;
    at.iWhat = static_cast<int>(kind);
    ZefMessages::tell(at, ZefMessageId::ValueNotMapped, EString::number(static_cast<long long>(oldProperty)),
                      nameOf(kind), value, place);
}

EString ZefUnmappedValues::nameOf(Kind kind)
{
    // The enumerator is itself the text number, so the cast is the whole look-up.
    return ZefErrorManager::text(ZefTextNumber<0>(static_cast<unsigned>(kind)));
}

EString ZefUnmappedValues::placeOfNamed(const EString& fileAndLine, Kind kind, const EString& name)
{
    const EString object = nameOf(kind) + L" " + name;
    return fileAndLine.isEmpty() ? object : fileAndLine + L", " + object;
}

EString ZefUnmappedValues::textOf(const EString& value)
{
    EString text = value;
    // The pair must go first, otherwise "a\r\nb" would get two blanks instead of one.
    text.replaceSubstr(L"\r\n", L" ", true, false);
    text.replaceSubstr(L"\n", L" ", true, false);
    text.replaceSubstr(L"\r", L" ", true, false);
    return text;
}

EString ZefUnmappedValues::textOf(const EMultiLangString& value)
{
    EString text;
    for (const auto& language : value.getTexts()) {
        if (language.second.isEmpty())
            continue;
        // Joins only between non-empty texts, so a skipped language leaves no stray separator.
        if (!text.isEmpty())
            text += L" / ";
        text += language.second;
    }
    return textOf(text);
}

EString ZefUnmappedValues::textOf(const ETime& value)
{
    if (!value.isValid())
        return EString();
    return EString::formatted(L"%04d-%02d-%02d %02d:%02d:%02d", value.getYear(), value.getMonth(), value.getDay(),
                              value.getHour(), value.getMinute(), value.getSecond());
}
