#pragma once
// A context handed to host operations: named flags and parameter pairs, recorded as given.

#include <corekit/EString.h>

#include <utility>
#include <vector>

class EContext {
public:
    EContext() = default;
    // Sets a named flag (a later call for the same name replaces the value).
    void set(const EString& name, bool value);
    // Flag value; def when the name was never set.
    bool get(const EString& name, bool def = false) const;
    bool has(const EString& name) const;
    void addParameter(const EString& first, const EString& second) { m_parameters.emplace_back(first, second); }

    const std::vector<std::pair<EString, bool>>& getFlags() const { return m_flags; }
    const std::vector<std::pair<EString, EString>>& getParameters() const { return m_parameters; }

private:
    std::vector<std::pair<EString, bool>> m_flags;
    std::vector<std::pair<EString, EString>> m_parameters;
};
