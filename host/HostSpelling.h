#pragma once
// A near miss of a name the user typed (a verb, a settings key): the known name it may have been
// meant for, so that a message can ask "did you mean ...?".

#include <string>
#include <vector>

class HostSpelling {
public:
    // The name of the list that the fewest letters added, removed or changed turn the word into
    // (letters compared without case), when fewer than within do; "" when none is that near.
    static std::string nearest(const std::string& word, const std::vector<std::string>& names, std::size_t within = 4);
};
