/*
 * Compares names held as property lists and writes such a name as one text. The comparison looks
 * past CR and LF in the values. The text takes the values in the order of a given format and puts
 * a sign before each, chosen by the property's id.
 */
#include <svccore/ESNameTools.h>

#include <algorithm>

namespace {

EString withoutLineFeeds(const EString& text)
{
    EString out;
    for (wchar_t c : text)
        if (c != L'\n' && c != L'\r')
            out += c;
    return out;
}

// Both ends belong to a range: 1199 gives "=", 1200 gives "+" and 1300 gives "-".
const wchar_t* prefixOf(std::uint16_t id)
{
    if (id >= 1100 && id <= 1199)
        return L"=";
    if (id >= 1200 && id <= 1299)
        return L"+";
    return L"-";
}

} // namespace

// The position counts: equal properties in a different order make the lists unequal.
bool ESNameTools::isEqualWhenIgnoringLineFeeds(const EPropertyList& a, const EPropertyList& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (a.at(i).first != b.at(i).first)
            return false;
        if (withoutLineFeeds(a.at(i).second.getAsString()) != withoutLineFeeds(b.at(i).second.getAsString()))
            return false;
    }
    return true;
}

void ESNameTools::getNameInGivenFormat(DbDatabaseId, const EPropertyList& name,
                                       const std::vector<std::uint16_t>& format, EString& text)
{
    std::vector<EPropertyList::Entry> ordered(name.begin(), name.end());
    // The rank is the first place of the id in the format; ids not listed share the rank behind
    // the last. With the format {1200, 1100}, the values A for 1100, B for 1200 and C for 1300
    // become "+B=A-C".
    auto rank = [&format](const EPropertyList::Entry& e) {
        const auto it = std::find(format.begin(), format.end(), e.first.getId());
        return it == format.end() ? format.size() : static_cast<size_t>(it - format.begin());
    };
    // The sort must be stable, so that entries of equal rank, such as the unlisted ones, keep
    // their order in the name.
    std::stable_sort(
        ordered.begin(), ordered.end(),
        [&rank](const EPropertyList::Entry& x, const EPropertyList::Entry& y) { return rank(x) < rank(y); });
    text.clear();
    for (const EPropertyList::Entry& e : ordered) {
        const EString value = e.second.getAsString();
        if (value.isEmpty())
            continue;
        text += prefixOf(e.first.getId());
        text += value;
    }
}
