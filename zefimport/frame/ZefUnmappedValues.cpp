#include "frame/ZefUnmappedValues.h"

#include "frame/XZefMsgHandler.h"
#include "frame/ZefErrorManager.h"
#include "frame/ZefMessageId.h"

#include <corekit/EMultiLangString.h>
#include <corekit/ETime.h>

std::vector<ZefUnmappedValues::Tally> ZefUnmappedValues::s_tallies;

void ZefUnmappedValues::add(int oldProperty, Kind kind, const EString& value, const std::function<EString()>& place)
{
    if (value.isEmpty())
        return;
    for (Tally& tally : s_tallies) {
        if (tally.oldProperty == oldProperty && tally.kind == kind) {
            ++tally.count;
            return;
        }
    }
    s_tallies.push_back(Tally{oldProperty, kind, 1, value, place ? place() : EString()});
}

void ZefUnmappedValues::tell()
{
    // Taken out first: a text that cannot be told is not told again by a later operation.
    const std::vector<Tally> tallies = std::move(s_tallies);
    s_tallies.clear();
    for (const Tally& tally : tallies) {
        const EString text = ZefErrorManager::text(
            ZefMessageId::ValuesNotMapped, EString::number(static_cast<long long>(tally.oldProperty)),
            nameOf(tally.kind), EString::number(tally.count), tally.firstValue, tally.firstPlace);
        XZefMsgHandler::getInstance()->outputMessage(text);
    }
}

void ZefUnmappedValues::forget() { s_tallies.clear(); }

EString ZefUnmappedValues::nameOf(Kind kind)
{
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
