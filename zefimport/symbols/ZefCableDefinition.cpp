#include "symbols/ZefCableDefinition.h"

#include "frame/ZefEntry.h"
#include "symbols/ZefCatalogueFile.h"

#include <corekit/EAssertAndTrace.h>
#include <corekit/EStringTokenizer.h>
#include <services/IV5LanguageTool.h>

ZefCableDefinition::ZefCableDefinition() = default;

ZefCableDefinition::ZefCableDefinition(const std::vector<ZefCablePartDefinition>& wires)
    : m_iWireCount(static_cast<int>(wires.size())), m_vecWires(wires)
{
}

ZefCableDefinition::CABLEKIND ZefCableDefinition::getCableKind() const
{
    switch (m_iFlags & FLAG_KIND_MASK) {
    case 3:
        return NAMED;
    case 2:
        return COLOURED;
    default:
        return NUMBERED;
    }
}

bool ZefCableDefinition::addEntry(ZefEntry& entry)
{
    switch (entry.getRecordNumber()) {
    case 997008:
        m_sCableType = entry.getField(0);
        m_iFlags = entry.getFieldInt(1);
        convV5LanguageToQ7Language(entry.getField(2), m_description);
        m_iWireCount = entry.getFieldInt(3);
        m_iInnerWireCount = entry.getFieldInt(4);
        if (m_iWireCount > 0)
            m_vecWires.reserve(static_cast<std::size_t>(m_iWireCount));
        return true;
    case 997009: {
        ZefCablePartDefinition wire(entry.getField(0), entry.getFieldInt(1));
        if ((m_iFlags & FLAG_KIND_MASK) == 2 && (m_iFlags & FLAG_INNER_SHIELDING))
            wire.setShieldPotentialByName();
        m_vecWires.push_back(wire);
        return true;
    }
    case 997025:
        if (!m_vecWires.empty()) {
            m_vecWires.back().setCrossSection(entry.getFieldDouble(0));
            m_vecWires.back().setIndex(entry.getFieldInt(2));
        }
        return true;
    case 997040:
        m_sCableType = entry.getField(0);
        m_iFlags = entry.getFieldInt(1);
        for (int i = 2; i <= 6; ++i) {
            const double crossSection = entry.getFieldDouble(i);
            if (crossSection != 0.0)
                m_vecCrossSections.push_back(crossSection);
        }
        m_iCrossSectionCode = entry.getFieldInt(7);
        convV5LanguageToQ7Language(entry.getField(8), m_description);
        return true;
    default:
        return false;
    }
}

EString ZefCableDefinition::getShieldCorrectedWireCountAsString(bool leadingBlank, bool trailingX) const
{
    EString text = leadingBlank ? EString(L" ") : EString();
    if (m_iInnerWireCount < 1) {
        int count = m_iWireCount;
        if ((m_iFlags & FLAG_KIND_MASK) == 3 && !(m_iFlags & FLAG_INNER_SHIELDING)) {
            count = 0;
            for (const ZefCablePartDefinition& wire : m_vecWires)
                if (!wire.isShielding())
                    ++count;
        }
        text += EString::number(static_cast<long long>(count));
    } else {
        text += EString::number(static_cast<long long>(m_iWireCount / m_iInnerWireCount));
        text += L"x";
        const int perBundle = m_iInnerWireCount - ((m_iFlags & FLAG_INNER_SHIELDING) ? 1 : 0);
        text += EString::number(static_cast<long long>(perBundle));
    }
    if (trailingX)
        text += L"x";
    return text;
}

// One record of the cable catalogue: the definitions of its specifications and the strings
// of its wire data, read only up to the record's end.
class ZefCableCatalogueRecord
{
public:
    ZefCableCatalogueRecord(ZefCatalogueFile& file, long long recordEnd, IV5LanguageTool* tool)
        : m_file(file), m_recordEnd(recordEnd), m_pTool(tool)
    {
    }

    bool insideRecord() const { return static_cast<long long>(m_file.getPosition()) < m_recordEnd; }

    // A string of the wire data: only while the position is before the record end.
    bool readWireString(EString& text) { return insideRecord() && m_file.readString(text); }

    // Builds the definitions of all specifications; false when the wire data is broken.
    bool readDefinitions(const ZefCableDefinition& prototype, const EString& specifications)
    {
        const int kind = prototype.m_iFlags & ZefCableDefinition::FLAG_KIND_MASK;
        EStringTokenizer tokens(specifications, L",");
        for (const EString& item : tokens.getTokens()) {
            if (item.isEmpty())
                continue;
            int number = 0;
            int innerCount = 0;
            const int slash = item.findFirst(L'/');
            (slash < 0 ? item : item.left(slash)).get(number);
            if (slash >= 0)
                item.mid(slash + 1).get(innerCount);
            ZefCableDefinition def(prototype);
            def.m_iWireCount = number & 0x7FF;
            def.m_iInnerWireCount = innerCount;
            const bool firstIsPE = (number & 0x800) != 0;
            if (!readWires(def, kind, firstIsPE))
                return false;
            m_definitions.push_back(def);
        }
        return true;
    }

    // The cross-section list and the wire bytes that follow it (named wires only).
    void readCrossSectionTrailer()
    {
        EString list;
        if (!m_file.readString(list))
            return;
        int code = 1;
        EStringTokenizer entries(list, L";");
        for (const EString& entryText : entries.getTokens()) {
            if (entryText.isEmpty())
                continue;
            const int colon = entryText.findFirst(L':');
            int value = 0;
            (colon < 0 ? entryText : entryText.left(colon)).get(value);
            if (colon >= 0)
                entryText.mid(colon + 1).get(code);
            if (value != 0)
                for (ZefCableDefinition& def : m_definitions)
                    def.m_vecCrossSections.push_back(value / 100.0);
        }
        for (ZefCableDefinition& def : m_definitions)
            def.m_iCrossSectionCode = code;
        if (!insideRecord())
            return;
        // One byte per wire; the old format does not bound these bytes by the record length,
        // only the end of the file ends them.
        for (ZefCableDefinition& def : m_definitions) {
            for (ZefCablePartDefinition& wire : def.m_vecWires) {
                unsigned char b = 0;
                if (!m_file.readByte(b))
                    continue;
                const std::size_t k = b >> 4;
                if (k != 0 && def.m_vecCrossSections.size() >= k)
                    wire.setCrossSection(def.m_vecCrossSections[k - 1]);
                wire.setIndex(b & 0x0F);
            }
        }
    }

    std::vector<ZefCableDefinition>& definitions() { return m_definitions; }

private:
    bool readWires(ZefCableDefinition& def, int kind, bool firstIsPE)
    {
        const int count = def.m_iWireCount;
        switch (kind) {
        case 1: {
            int first = 1;
            if (firstIsPE) {
                if (!m_bHavePEName) {
                    if (!readWireString(m_sPEName))
                        return false;
                    m_pTool->convertLine(m_sPEName);
                    m_bHavePEName = true;
                }
                if (count > 0)
                    def.m_vecWires.emplace_back(m_sPEName, ZefCablePartDefinition::ATTR_PE);
                first = 2;
            }
            for (int i = first; i <= count; ++i)
                def.m_vecWires.emplace_back(EString::number(static_cast<long long>(i - (firstIsPE ? 1 : 0))), 0);
            return true;
        }
        case 2:
            for (int i = 0; i < count; ++i) {
                if (static_cast<std::size_t>(i) >= m_colours.size()) {
                    EString colour;
                    if (!readWireString(colour))
                        return false;
                    m_pTool->convertLine(colour);
                    m_colours.push_back(colour);
                }
                ZefCablePartDefinition wire(m_colours[static_cast<std::size_t>(i)], 0);
                if (def.m_iFlags & ZefCableDefinition::FLAG_INNER_SHIELDING)
                    wire.setShieldPotentialByName();
                def.m_vecWires.push_back(wire);
            }
            return true;
        case 3:
            for (int i = 0; i < count; ++i) {
                EString text;
                if (!readWireString(text))
                    return false;
                if (text.isEmpty()) {
                    def.m_vecWires.emplace_back(EString(), 0);
                    continue;
                }
                int attributes = 0;
                EString(text.charAt(0)).get(attributes);
                EString name = text.mid(1);
                m_pTool->convertLine(name);
                def.m_vecWires.emplace_back(name, attributes);
            }
            return true;
        default:
            return true;
        }
    }

    ZefCatalogueFile& m_file;
    long long m_recordEnd;
    IV5LanguageTool* m_pTool;
    std::vector<ZefCableDefinition> m_definitions;
    EString m_sPEName;
    bool m_bHavePEName = false;
    std::vector<EString> m_colours;
};

bool ZefCableDefinition::readCableDefinitionFileDirectly(const EString& fileName, IV5LanguageTool* languageTool,
                                                         std::list<ZefCableDefinition>& definitions,
                                                         const EString& outerShieldName)
{
    EAssertAndTrace trace;
    return ZefCatalogueFile::forEachRecord(fileName, [&](ZefCatalogueFile& file, long long recordEnd) {
        EString type, description, specifications;
        unsigned char flags = 0;
        if (!file.readString(type) || !file.readString(description) || !file.readByte(flags) ||
            !file.readString(specifications))
            return;
        ZefCableDefinition prototype;
        languageTool->convertLine(type);
        prototype.m_sCableType = type;
        languageTool->convertLine(description);
        languageTool->convertToMultiLang(description, prototype.m_description);
        prototype.m_iFlags = flags;
        prototype.m_sOuterShieldName = outerShieldName;

        ZefCableCatalogueRecord record(file, recordEnd, languageTool);
        if (!record.readDefinitions(prototype, specifications)) {
            trace.outputAssertMsgAct(L"Fehlerhafte Kabeldefinition!", L"ZefCableDefinition", 1403);
            return;
        }
        if (record.insideRecord()) {
            if ((flags & FLAG_KIND_MASK) == 3)
                record.readCrossSectionTrailer();
            unsigned char closing = 0;
            file.readByte(closing);
            if (record.insideRecord())
                trace.outputAssertMsgAct(L"Unerwartete Daten!", L"ZefCableDefinition", 1393);
        }
        for (ZefCableDefinition& def : record.definitions())
            definitions.push_back(def);
    });
}
