/*
 * Decides the host's special cable mode for a cable name part and then lets the device-tag parser
 * split the part into properties. parseDeviceTag passes a designation to parseBothTags, and
 * parseComplexNamePart handles a single part: it looks up the rule of the current cable format
 * and, where the rule asks for it, has hasDestinations inspect the text. The format, cable code
 * and destination separator are static state of ZefDeviceDesignation, so they must be set before
 * parsing. The mode outlives the call, and a later part overwrites what an earlier one set.
 */
#include "devices/ZefCableNameParser.h"

#include "devices/ZefCableNameRuleTable.h"
#include "devices/ZefDeviceDesignation.h"
#include "frame/ZefTrace.h"

namespace {

bool isBlankOrLineFeed(wchar_t c) { return c == L' ' || c == L'\n'; }

bool occursTwice(const EString& text, wchar_t c)
{
    const std::size_t first = text.find(c);
    return first != EString::npos && text.find(c, first + 1) != EString::npos;
}

} // namespace

ZefCableNameParser::ZefCableNameParser() : ZefBaseDeviceTagParser(zefNameParserFormat(ZefNameParserKind::Cable)) {}

ZefCableNameParser::ZefCableNameParser(const std::vector<std::uint16_t>& nameFormat)
    : ZefBaseDeviceTagParser(zefNameParserFormat(ZefNameParserKind::Cable), nameFormat)
{}

ZefCableNameParser::ZefCableNameParser(const ZefCableNameParser& other) = default;
ZefCableNameParser& ZefCableNameParser::operator=(const ZefCableNameParser& other) = default;
ZefCableNameParser::~ZefCableNameParser() = default;

bool ZefCableNameParser::parseDeviceTag(const ZefDeviceDesignation& designation, EPropertyList& fullList,
                                        EPropertyList& visibleList, EString& rest, bool* pFullRefused) const
{
    return parseBothTags(designation, fullList, visibleList, rest, pFullRefused);
}

void ZefCableNameParser::setProjectPlantAndLocation(const EString& plant, const EString& location)
{
    setProjectsPlantAndLocation(plant, location);
}

// The method is const because the parser object stays unchanged; the mode it switches belongs to
// the host. Every rule sets the mode explicitly, so nothing carries over from the part before.
bool ZefCableNameParser::parseComplexNamePart(const EString& part, EPropertyList& result, EString& rest) const
{
    const ZefCableNameRule rule = zefCableNameRule(ZefDeviceDesignation::getCableFormat());
    switch (rule) {
    case ZefCableNameRule::ReportAndModeOff:
        // An empty part is expected under these formats and passes without a trace.
        if (!part.isEmpty())
            zefAssertTrace(L"false", L"ZefDeviceDesignation", 1128);
        disableSpecialCableMode();
        break;
    case ZefCableNameRule::DestinationsKind1:
    case ZefCableNameRule::DestinationsKind2: {
        const int kind = rule == ZefCableNameRule::DestinationsKind1 ? 1 : 2;
        if (hasDestinations(part, kind))
            enableSpecialCableMode(ZefDeviceDesignation::getCableCode());
        else
            disableSpecialCableMode();
        break;
    }
    case ZefCableNameRule::ModeOff:
        disableSpecialCableMode();
        break;
    }
    // The part is parsed under every rule, even after a trace, and the mode is already set by
    // then. The call names EsDeviceTagParser directly, so it bypasses the template base between
    // the two classes.
    return EsDeviceTagParser::parseComplexNamePart(part, result, rest);
}

bool ZefCableNameParser::hasDestinations(const EString& name, int kind) const
{
    const EString& code = ZefDeviceDesignation::getCableCode();
    // With a cable code the text behind it alone decides, and kind plays no part. For code "W",
    // "-W12.1" has no destinations, while "W12=A1" has them because of the "=".
    if (!code.isEmpty()) {
        // Only a number may follow the cable code.
        const std::size_t at = name.find(code);
        if (at == EString::npos)
            return false;
        for (std::size_t i = at + code.size(); i < name.size(); ++i) {
            const wchar_t c = name[i];
            if (!EString::isDigit(c) && c != L'.' && !isBlankOrLineFeed(c))
                return true;
        }
        return false;
    }
    // A cable's own tag needs one "=" and one "+" at most, so a second one belongs to a
    // destination.
    if (occursTwice(name, L'=') || occursTwice(name, L'+'))
        return true;
    // Takes the rightmost of the first positions of "=", "+" and "-". Repeated prefixes return
    // true elsewhere in this method, so in the loop at the end this is the last prefix of the
    // name.
    std::size_t last = EString::npos;
    for (wchar_t prefix : {L'=', L'+', L'-'}) {
        const std::size_t at = name.find(prefix);
        if (at != EString::npos && (last == EString::npos || at > last))
            last = at;
    }
    const std::size_t minus = name.find(L'-');
    if (minus != EString::npos) {
        if (name.find(L'-', minus + 1) != EString::npos)
            return true;
        const EString& separator = ZefDeviceDesignation::getCableDestinationSeparator();
        // The separator counts only behind the first "-", and an empty one is skipped because a
        // search for empty text would succeed at once.
        if (kind == 2 && !separator.isEmpty() && name.find(separator, minus + 1) != EString::npos)
            return true;
        if (name.find_first_of(L"=+", minus + 1) != EString::npos)
            return true;
    }
    // Any visible character before the last prefix means destinations: in "W12=A1" the "W" stands
    // before the "=" at 3. "-W12" has its prefix at 0 and "W12" has none, so both give false.
    for (std::size_t i = 0; last != EString::npos && i < last; ++i)
        if (!isBlankOrLineFeed(name[i]))
            return true;
    return false;
}
