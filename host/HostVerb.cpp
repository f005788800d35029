/*
 * Gathers the verbs in one table as static registrations add them, hands them out as a sorted
 * copy, and builds the range check for whole-number options.
 */
#include "HostVerb.h"

#include <algorithm>

namespace {
std::vector<HostVerb>& table()
{
    // Built on first use, since registrations in other source files may run before this file's own
    // statics are initialised.
    static std::vector<HostVerb> s_verbs;
    return s_verbs;
}
} // namespace

void HostVerbTable::add(HostVerb verb) { table().push_back(std::move(verb)); }

std::vector<HostVerb> HostVerbTable::verbs()
{
    std::vector<HostVerb> out = table();
    std::sort(out.begin(), out.end(), [](const HostVerb& a, const HostVerb& b) { return a.name < b.name; });
    return out;
}

CLI::Validator wholeNumber(long long least, long long most, const std::string& allowed)
{
    std::string text = allowed;
    if (text.empty())
        text = least <= INT_MIN && most >= INT_MAX
                   ? std::string("a whole number")
                   : "a whole number from " + std::to_string(least) + " to " + std::to_string(most);
    return CLI::Validator(
        [least, most, text](std::string& value) {
            long long number = 0;
            // Both bounds are allowed: for 1 to 10, "10" gives the empty string, which CLI11 takes
            // as valid, while "11" gives the message.
            if (CLI::detail::lexical_cast(value, number) && number >= least && number <= most)
                return std::string();
            return text + ", not " + value;
        },
        "");
}
