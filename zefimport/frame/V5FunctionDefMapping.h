#pragma once

#include <corekit/EString.h>
#include <projmodel/DMFctDefTag.h>

#include <map>

// The table from old function numbers to host function-definition tags, filled from the list
// "COMMON" of "COMPANY.ZefImport.PropertyMapping" (values "N=a,b,c", ";" starts a comment).
class V5FunctionDefMapping {
public:
    V5FunctionDefMapping() = default;
    V5FunctionDefMapping(const V5FunctionDefMapping&) = default;
    V5FunctionDefMapping& operator=(const V5FunctionDefMapping&) = default;
    virtual ~V5FunctionDefMapping();

    // Reads the list "COMMON" whatever section is named and adds its values to the map (an
    // equal number replaces the earlier tag); true when the list holds at least one value.
    bool initMapping(const wchar_t* section);
    // Stores DMFctDefTag(a, b, c) under the number for a text "a,b,c"; a text without both
    // commas stores nothing.
    void addFctDefMap(int oldFunctionNumber, const EString& text);
    // The tag of an old function number, or null.
    const DMFctDefTag* operator[](int oldFunctionNumber) const;

    size_t size() const { return m_map.size(); }

private:
    std::map<int, DMFctDefTag> m_map;
};
