/*
 * Finds the listed name with the smallest edit distance to a word, keeping one table row per
 * comparison.
 */
#include "HostSpelling.h"

#include <algorithm>
#include <cctype>

namespace {

// The size of the smallest change from one text to another (letters compared without case).
std::size_t distance(const std::string& a, const std::string& b)
{
    std::vector<std::size_t> row(b.size() + 1);
    for (std::size_t j = 0; j <= b.size(); ++j)
        row[j] = j;
    for (std::size_t i = 1; i <= a.size(); ++i) {
        std::size_t diagonal = row[0];
        row[0] = i;
        for (std::size_t j = 1; j <= b.size(); ++j) {
            // Saved before it is overwritten, since the next column needs it as its diagonal.
            const std::size_t above = row[j];
            const bool same = std::tolower(static_cast<unsigned char>(a[i - 1])) ==
                              std::tolower(static_cast<unsigned char>(b[j - 1]));
            // Removing, adding or changing a letter costs 1 each, so "opne" to "open" is 2.
            row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (same ? 0 : 1)});
            diagonal = above;
        }
    }
    return row[b.size()];
}

} // namespace

std::string HostSpelling::nearest(const std::string& word, const std::vector<std::string>& names, std::size_t within)
{
    std::string nearest;
    // The limit itself is excluded: with 4, distance 3 still matches.
    std::size_t best = within;
    for (const std::string& name : names) {
        const std::size_t d = distance(word, name);
        // On a tie the earlier name stays.
        if (d < best) {
            best = d;
            nearest = name;
        }
    }
    return nearest;
}
