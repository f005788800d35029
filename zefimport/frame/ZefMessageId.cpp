#include "frame/ZefMessageId.h"

#include "frame/ZefErrorManager.h"

#include <algorithm>
#include <climits>

namespace ZefMessageId {

// The old exporter's numbers are told by the texts from OldExporterProblem on: the number's text
// is taken when it is there and the file's name fills it whole, that is when every "%" of it
// starts a "%1!s!" and it says more than that.
std::optional<ZefToldText<1, ZefTold::Error>> oldExporterProblem(long long problem)
{
    const long long number = problem + OldExporterProblem.number;
    if (number <= 0 || number > UINT_MAX)
        return std::nullopt;
    const ZefToldText<1, ZefTold::Error> text(static_cast<unsigned>(number));
    const std::wstring asItStands = ZefErrorManager::text(ZefTextNumber<0>(text.number));
    static const std::wstring value = L"%1!s!";
    std::size_t values = 0;
    for (std::size_t at = asItStands.find(value); at != std::wstring::npos; at = asItStands.find(value, at + 1))
        ++values;
    const auto marks = static_cast<std::size_t>(std::count(asItStands.begin(), asItStands.end(), L'%'));
    if (asItStands.size() <= values * value.size() || marks != values)
        return std::nullopt;
    return text;
}

} // namespace ZefMessageId
