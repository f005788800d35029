#pragma once
// Which symbol a placement shows: symbol library (0 = the project's base symbols), symbol id
// and variant.
#include <cstdint>

class ProjectHandle;
class SymbolHandle;

class DMSymbolData {
public:
    DMSymbolData() = default;
    DMSymbolData(std::uint16_t uLibrary, std::uint16_t uSymbol, std::uint8_t uVariant)
        : m_uLibrary(uLibrary), m_uSymbol(uSymbol), m_uVariant(uVariant), m_bSet(true)
    {}

    std::uint16_t getSymbolLibId() const { return m_uLibrary; }
    std::uint16_t getSymbolId() const { return m_uSymbol; }
    std::uint8_t getVariant() const { return m_uVariant; }
    void setSymbolId(std::uint16_t uSymbol) { m_uSymbol = uSymbol, m_bSet = true; }
    // False for the empty data that a failed mapping answers.
    bool isValid() const { return m_bSet; }
    // The symbol of this data in the project: the symbol with this id in the project's
    // symbol library of this index (DMProject::getSymbolLibraryDatabase); invalid for library
    // 0, an unknown library or a missing symbol. The variant is not looked at.
    SymbolHandle getSymbol(const ProjectHandle& project) const;

    bool operator==(const DMSymbolData& o) const
    {
        return m_bSet == o.m_bSet && m_uLibrary == o.m_uLibrary && m_uSymbol == o.m_uSymbol &&
               m_uVariant == o.m_uVariant;
    }
    bool operator!=(const DMSymbolData& o) const { return !(*this == o); }

private:
    std::uint16_t m_uLibrary = 0;
    std::uint16_t m_uSymbol = 0;
    std::uint8_t m_uVariant = 0;
    bool m_bSet = false;
};

// The base symbols of every project (symbol library 0): the special symbols that old
// negative symbol numbers are placed with.
class DMBaseSymbolLibrary {
public:
    // The connection breaker: the symbol that marks where a connection is broken off.
    static const std::uint16_t ConnectionBreaker = 255;
    // True for the symbol ids library 0 holds: 0 to 998.
    static bool hasSymbol(std::uint16_t uSymbolId) { return uSymbolId <= 998; }
};
