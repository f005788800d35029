/*
 * Turns cable definitions, from numbered records or from a catalogue file, into articles of the
 * parts database and into function templates. addEntry fills one definition record by record;
 * readCableDefinitionFileDirectly builds one for each item of a record's specification list,
 * through ZefCableCatalogueRecord. Both leave the type, flags, wires and cross-sections that the
 * later methods work from. import then writes one article per entry of articleCrossSections, and
 * checkArticleKinds forms the same article numbers without writing. convertIntoTemplates makes the
 * templates for objects of a project from the same wires.
 */
#include "symbols/ZefCableDefinition.h"

#include "frame/AfInterfaceSmartPtr.h"
#include "frame/XZefMsgHandler.h"
#include "frame/ZefEntry.h"
#include "frame/ZefErrorManager.h"
#include "frame/ZefMessageId.h"
#include "frame/ZefMessages.h"
#include "frame/ZefNotConverted.h"
#include "frame/ZefPropertyId.h"
#include "frame/ZefTrace.h"
#include "project/ProjectImport.h"
#include "symbols/ZefArticleKindCheck.h"
#include "symbols/ZefCatalogueFile.h"
#include "symbols/ZefArticlesWritten.h"
#include "symbols/ZefPartsTables.h"

#include <attrlib/EPropertyList.h>
#include <corekit/EStringTokenizer.h>
#include <objhandles/BaseHandle.h>
#include <objhandles/DMTransactionHelper.h>
#include <objhandles/handle_cast.h>
#include <projmodel/ArticleHandle.h>
#include <projmodel/DMFunctionTemplate.h>
#include <projmodel/FunctionBaseHandle.h>
#include <services/IPartsManagement.h>
#include <services/IV5LanguageTool.h>
#include <sysio/EFileName.h>
#include <v5import/V5ImportRecords.h>

namespace {

using What = ZefNotConverted::What;

// These rows state what addEntry reads of each record, so a change to its switch needs the
// matching change here. 997025 excludes field 1 because addEntry takes only fields 0 and 2 of it.
constexpr ZefReaderRow s_aDefinitionRows[] = {
    written(997008)
        .allFields()
        .naming(What::CableDefinition)
        .note("a cable definition of a project: its type, kind, description and counts complete the project's cables "
              "of that type and give their templates"),
    written(997009)
        .allFields()
        .naming(What::Value)
        .note("a wire of the definition: a template of the cables of its "
              "type"),
    written(997025)
        .allFields()
        .unreadField(1)
        .naming(What::Value)
        .note("the cross-section (field 0) and bundle (field 2) of the definition's last wire; field 1 is not read"),
    written(997040)
        .allFields()
        .naming(What::CableDefinition)
        .note("a cable definition with cross-sections: type, kind, cross-sections, code and description"),
};

} // namespace

const ZefReaderTable ZefCableDefinition::s_readerTable("ZefCableDefinition", s_aDefinitionRows);

ZefCableDefinition::ZefCableDefinition() = default;

// The wire count is taken from the list, so the two agree from the start.
ZefCableDefinition::ZefCableDefinition(const std::vector<ZefCablePartDefinition>& wires)
    : m_iWireCount(static_cast<int>(wires.size())), m_vecWires(wires)
{}

// The kind is a number in the masked bits of the flags, not a set of separate bits. Values other
// than 2 and 3 count as numbered, 0 included.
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

const std::vector<double>& ZefCableDefinition::getCrossSections() const
{
    // The empty list is static so that the reference returned stays valid for a definition without
    // cross-sections.
    static const std::vector<double> s_none;
    return m_pCrossSections ? *m_pCrossSections : s_none;
}

// The records depend on their order: 997008 sets the flags that 997009 tests, and 997025 completes
// the wire that the last 997009 added. False means that the record is none of this definition's.
bool ZefCableDefinition::addEntry(ZefEntry& entry)
{
    switch (entry.getRecordNumber()) {
    case 997008:
        m_sCableType = entry.getField(0);
        m_iFlags = entry.getFieldInt(1);
        convV5LanguageToQ7Language(entry.getField(2), m_description);
        m_iWireCount = entry.getFieldInt(3);
        m_iInnerWireCount = entry.getFieldInt(4);
        // The wires come with their own records; the count from the file sizes nothing.
        return true;
    case 997009: {
        ZefCablePartDefinition wire(entry.getField(0), entry.getFieldInt(1));
        // The potential is derived from the name only for coloured wires (kind 2) with inner
        // shielding. The flags must therefore be set before the first wire arrives.
        if ((m_iFlags & FLAG_KIND_MASK) == 2 && (m_iFlags & FLAG_INNER_SHIELDING))
            wire.setShieldPotentialByName();
        m_vecWires.push_back(wire);
        return true;
    }
    case 997025:
        // A cross-section record that comes before the first wire has nothing to complete. It is
        // skipped, yet still counts as handled.
        if (!m_vecWires.empty()) {
            m_vecWires.back().setCrossSection(entry.getFieldDouble(0));
            m_vecWires.back().setIndex(entry.getFieldInt(2));
        }
        return true;
    case 997040: {
        m_sCableType = entry.getField(0);
        m_iFlags = entry.getFieldInt(1);
        // Copies of a definition can share one list, so the new values go into a copy of it and
        // the pointer is then replaced. Appending in place would change the other definitions too.
        auto crossSections = std::make_shared<std::vector<double>>(getCrossSections());
        // Fields 2 to 6 hold up to five cross-sections and zero marks an unused one: 1.5, 2.5, 0,
        // 0, 0 adds two entries.
        for (int i = 2; i <= 6; ++i) {
            const double crossSection = entry.getFieldDouble(i);
            if (crossSection != 0.0)
                crossSections->push_back(crossSection);
        }
        m_pCrossSections = std::move(crossSections);
        m_iCrossSectionCode = entry.getFieldInt(7);
        convV5LanguageToQ7Language(entry.getField(8), m_description);
        return true;
    }
    default:
        return false;
    }
}

// Gives the wire count as article numbers and properties show it. Without bundles it is one
// number; with bundles it is the number of bundles, an x and the wires in each.
EString ZefCableDefinition::getShieldCorrectedWireCountAsString(bool leadingBlank, bool trailingX) const
{
    EString text = leadingBlank ? EString(L" ") : EString();
    if (m_iInnerWireCount < 1) {
        int count = m_iWireCount;
        // For named wires without inner shielding, the shielding wires are left out of the count:
        // five wires of which one is a shielding give 4. Other kinds use the stored count as it
        // stands.
        if ((m_iFlags & FLAG_KIND_MASK) == 3 && !(m_iFlags & FLAG_INNER_SHIELDING)) {
            count = 0;
            for (const ZefCablePartDefinition& wire : m_vecWires)
                if (!wire.isShielding())
                    ++count;
        }
        text += EString::number(static_cast<long long>(count));
    } else {
        // The inner count is at least 1 here, so the division cannot be by zero. 8 wires in
        // bundles of 2 give 4x2.
        text += EString::number(static_cast<long long>(m_iWireCount / m_iInnerWireCount));
        text += L"x";
        // With inner shielding one wire of each bundle is its shield and is not shown: 12 wires in
        // bundles of 3 give 4x2.
        const int perBundle = m_iInnerWireCount - ((m_iFlags & FLAG_INNER_SHIELDING) ? 1 : 0);
        text += EString::number(static_cast<long long>(perBundle));
    }
    if (trailingX)
        text += L"x";
    return text;
}

// One record of the cable catalogue: the definitions of its specifications and the strings
// of its wire data, read only up to the record's end.
class ZefCableCatalogueRecord {
public:
    // The file is held by reference and the language tool by plain pointer, so both must outlive
    // this object. It serves a single record, since the PE name and the colours it keeps belong to
    // that record.
    ZefCableCatalogueRecord(ZefCatalogueFile& file, long long recordEnd, IV5LanguageTool* tool)
        : m_file(file), m_recordEnd(recordEnd), m_pTool(tool)
    {}

    bool insideRecord() const { return static_cast<long long>(m_file.getPosition()) < m_recordEnd; }

    // A string of the wire data: only while the position is before the record end.
    bool readWireString(EString& text)
    {
        if (!insideRecord() || !m_file.readString(text))
            return false;
        // The text is stored before the caller passes it through convertLine, so a message can
        // show it as the file holds it.
        m_stringsRead.push_back(text);
        return true;
    }

    // Builds the definitions of all specifications; false when the wire data is broken.
    bool readDefinitions(const ZefCableDefinition& prototype, const EString& specifications)
    {
        // The specification list is split at commas, and each item is a number with an optional
        // inner count after a slash. The item 12/3 means 12 wires in bundles of 3. The items are
        // handled in file order because their wire strings follow in that order.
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
            // The copy carries the type, flags, description and outer shield name of the record,
            // so only the counts and the wires differ between its definitions.
            ZefCableDefinition def(prototype);
            // The low 11 bits are the wire count and bit 0x800 says that the first wire is PE.
            // 2053 is 0x805: five wires, the first of them PE.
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
        // The list holds hundredths separated by semicolons, each with an optional code after a
        // colon. 150;250:3 gives the cross-sections 1.5 and 2.5 and the code 3.
        EString list;
        if (!m_file.readString(list))
            return;
        // The code is one value for the whole record: 1 when no entry names one, otherwise the one
        // from the last entry with a colon.
        int code = 1;
        std::vector<double> read;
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
                read.push_back(value / 100.0);
        }
        // Every definition of the record takes the list: one list for all of them.
        const auto shared = std::make_shared<const std::vector<double>>(std::move(read));
        for (ZefCableDefinition& def : m_definitions) {
            // A definition without a list takes the common one by pointer. One that already has
            // values gets its own longer copy, so the common list stays unchanged for the others.
            if (def.getCrossSections().empty()) {
                def.m_pCrossSections = shared;
            } else {
                auto own = std::make_shared<std::vector<double>>(def.getCrossSections());
                own->insert(own->end(), shared->begin(), shared->end());
                def.m_pCrossSections = std::move(own);
            }
        }
        for (ZefCableDefinition& def : m_definitions)
            def.m_iCrossSectionCode = code;
        // A record that ends after the list has no wire bytes, and its wires keep the values they
        // have.
        if (!insideRecord())
            return;
        // One byte per wire; the old format does not bound these bytes by the record length,
        // only the end of the file ends them.
        for (ZefCableDefinition& def : m_definitions) {
            // The bytes follow the definitions and the wires in the order in which they were
            // built, so neither list may be reordered before this loop.
            for (ZefCablePartDefinition& wire : def.m_vecWires) {
                unsigned char b = 0;
                if (!m_file.readByte(b))
                    continue;
                // The high four bits are a position in the cross-section list counted from 1, the
                // low four the index of the wire. 0x21 selects the second cross-section and index
                // 1. Position 0, or one beyond the list, sets no cross-section.
                const std::size_t k = b >> 4;
                if (k != 0 && def.getCrossSections().size() >= k)
                    wire.setCrossSection(def.getCrossSections()[k - 1]);
                wire.setIndex(b & 0x0F);
            }
        }
    }

    std::vector<ZefCableDefinition>& definitions() { return m_definitions; }

    // The wire strings read so far, as the entry holds them, joined by commas.
    EString stringsRead() const
    {
        EString text;
        for (const EString& s : m_stringsRead)
            text += (text.isEmpty() ? EString() : EString(L",")) + s;
        return text;
    }

private:
    // Adds the wires of one definition, reading strings as its kind needs them. False means that a
    // string was missing; the definition then holds only part of its wires and must not be used.
    bool readWires(ZefCableDefinition& def, int kind, bool firstIsPE)
    {
        const int count = def.m_iWireCount;
        switch (kind) {
        case 1: {
            int first = 1;
            if (firstIsPE) {
                // The PE name stands once in the record, before its first use, and later
                // definitions take it from here. A separate flag records this because the name
                // itself may be empty.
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
            // Numbering starts at 1 after the PE wire: a count of 5 with PE gives the PE wire and
            // 1 to 4, without PE it gives 1 to 5.
            for (int i = first; i <= count; ++i)
                def.m_vecWires.emplace_back(EString::number(static_cast<long long>(i - (firstIsPE ? 1 : 0))), 0);
            return true;
        }
        case 2:
            for (int i = 0; i < count; ++i) {
                // The definitions of a record share their colours from the start of the list, and
                // only those not yet known are read. With counts 3 and 5, the first definition
                // reads three strings and the second reads two more.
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
                // An empty string still stands for a wire. Leaving it out would shift the bytes of
                // the cross-section trailer onto the wrong wires.
                if (text.isEmpty()) {
                    def.m_vecWires.emplace_back(EString(), 0);
                    continue;
                }
                // The first character is the attribute number and the rest is the name: 4X gives
                // attributes 4 and the name X. The digit is cut off before the conversion, which
                // sees only the name.
                int attributes = 0;
                EString(text.charAt(0)).get(attributes);
                EString name = text.mid(1);
                m_pTool->convertLine(name);
                def.m_vecWires.emplace_back(name, attributes);
            }
            return true;
        // Other kinds read no strings and add no wires; the definition keeps its count from the
        // specification.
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
    std::vector<EString> m_stringsRead;
};

bool ZefCableDefinition::readCableDefinitionFileDirectly(const EString& fileName, IV5LanguageTool* languageTool,
                                                         std::list<ZefCableDefinition>& definitions,
                                                         const EString& outerShieldName,
                                                         ZefCatalogueFile::Outcome* outcome)
{
    // The definitions join the list only when the whole file could be read.
    std::list<ZefCableDefinition> read;
    // Counts records from 1 so that a message can say which entry of the file was cut short.
    int entry = 0;
    const bool ok = ZefCatalogueFile::forEachRecord(
        fileName,
        [&](ZefCatalogueFile& file, long long recordEnd) {
            ++entry;
            ZefCatalogueFile::RecordHead head;
            EString specifications;
            unsigned char flags = 0;
            // The fields must be read in this order: the head, one byte of flags, then the
            // specification string. The wire data starts directly behind them.
            if (!head.read(file) || !file.readByte(flags) || !file.readString(specifications))
                return false;
            ZefCableDefinition prototype;
            head.decode(*languageTool, prototype.m_sCableType, prototype.m_description);
            prototype.m_iFlags = flags;
            prototype.m_sOuterShieldName = outerShieldName;

            ZefCableCatalogueRecord record(file, recordEnd, languageTool);
            if (!record.readDefinitions(prototype, specifications)) {
                // The entry's wire data ends before its wires: the whole entry is not converted.
                zefCheckTrace(L"Fehlerhafte Kabeldefinition!", L"ZefCableDefinition", 1403);
                const EString file = EFileName(fileName).getFileName(true);
                ZefMessages::tell(ZefMessages::At().alike(file), ZefMessageId::CableEntryCutShort, file,
                                  EString::number(static_cast<long long>(entry)), prototype.m_sCableType,
                                  head.description, record.stringsRead());
                return false;
            }
            // Data left after the wires is the trailer, which only named wires have, and then one
            // closing byte whose value is not used. Anything beyond that is traced, but the record
            // is still accepted.
            if (record.insideRecord()) {
                if ((flags & FLAG_KIND_MASK) == 3)
                    record.readCrossSectionTrailer();
                unsigned char closing = 0;
                file.readByte(closing);
                if (record.insideRecord())
                    zefCheckTrace(L"Unerwartete Daten!", L"ZefCableDefinition", 1393);
            }
            for (ZefCableDefinition& def : record.definitions())
                read.push_back(def);
            // A record whose specification list yields no definition counts as failed.
            return !record.definitions().empty();
        },
        outcome);
    // splice moves the definitions behind those already in the caller's list without copying them.
    if (ok)
        definitions.splice(definitions.end(), read);
    return ok;
}

// ---------------------------------------------------------------- articles and templates

namespace {

// The kind check, the existence test and the writing calls all use this variant, so they address
// the same article.
const wchar_t* const kArticleVariant = L"1";

} // namespace

// Answers true only for numbered wires: kinds 2 and 3 give false even when one of their wires is
// PE. The article number takes its P from this.
bool ZefCableDefinition::isNumberCableContainingPE() const
{
    const int kind = m_iFlags & FLAG_KIND_MASK;
    if (kind == 2 || kind == 3)
        return false;
    for (const ZefCablePartDefinition& wire : m_vecWires)
        if (wire.isPE())
            return true;
    return false;
}

// One wire without a cross-section is enough for false. A definition without wires answers true.
bool ZefCableDefinition::isCableWithWireCrossSection() const
{
    for (const ZefCablePartDefinition& wire : m_vecWires)
        if (!wire.hasCrossSection())
            return false;
    return true;
}

bool ZefCableDefinition::isBundleSearch() const { return (m_iFlags & FLAG_KIND_MASK) == 2 && hasInnerShielding(); }

// Joins up to three parts in the order the format sets: 1 is the cable type, 2 the wire count, 3
// the cross-section. For type T, five numbered wires with PE, parts 1 and 2 and a hyphen between
// them, the result is T-5P.
EString ZefCableDefinition::createCableArticleNumber(double crossSection, const zefcableartnumformat& format) const
{
    EString number;
    auto appendPart = [&](int kind, wchar_t separator, bool first, int line) {
        auto appendSeparator = [&]() {
            // A format without a separator character joins the parts directly.
            if (!first && separator != L'\0')
                number += separator;
        };
        switch (kind) {
        case 1:
            appendSeparator();
            number += m_sCableType;
            break;
        case 2:
            appendSeparator();
            number += getShieldCorrectedWireCountAsString(false, false);
            if (isNumberCableContainingPE())
                number += L"P";
            break;
        case 3:
            // A cross-section of 0 means that the article has none of its own, so the part is
            // dropped together with its separator.
            if (crossSection > 0.0) {
                appendSeparator();
                number += EString::number(crossSection);
            }
            break;
        default:
            zefAssertTrace(L"0", L"ZefCableDefinition", line);
            break;
        }
    };
    appendPart(format.firstPart, L'\0', true, 916);
    appendPart(format.secondPart, format.secondSeparator, false, 944);
    appendPart(format.thirdPart, format.thirdSeparator, false, 973);
    return number;
}

// The article table decides which properties are written, and the update flag is passed on to it.
// The function below only supplies the value for each entry the table asks for.
void ZefCableDefinition::fillArticleProperties(EPropertyList& properties, const double& crossSection, bool update) const
{
    zefArticleProperties(
        g_zefCableArticleTable, g_zefCableArticleTableSize, update,
        [&](ZefArticleValue value) {
            switch (value) {
            case ZefArticleValue::Description:
                return EPropertyValue(m_description);
            case ZefArticleValue::CableType:
                return EPropertyValue(m_sCableType);
            case ZefArticleValue::WireCountText:
                return EPropertyValue(getShieldCorrectedWireCountAsString(false, false));
            case ZefArticleValue::CrossSectionText:
                return EPropertyValue(EString::number(crossSection));
            case ZefArticleValue::CrossSectionCode:
                return EPropertyValue(zefHostCrossSectionCode(m_iCrossSectionCode));
            default:
                return EPropertyValue(); // not a value of a cable
            }
        },
        properties);
}

void ZefCableDefinition::createArticle(const EString& articleNumber, const double& crossSection,
                                       IPartsManagement& parts) const
{
    EPropertyList properties;
    fillArticleProperties(properties, crossSection, false);
    parts.createArticle(articleNumber, kArticleVariant, properties);
}

void ZefCableDefinition::updateArticle(const EString& articleNumber, const double& crossSection,
                                       IPartsManagement& parts) const
{
    EPropertyList properties;
    fillArticleProperties(properties, crossSection, true);
    parts.updateArticle(articleNumber, kArticleVariant, properties, 0);
}

void ZefCableDefinition::createCableTemplates(const EString& articleNumber, const double& crossSection,
                                              IPartsManagement& parts) const
{
    // The cable's own template goes in first and is the only one passed with true; those of the
    // wires and the outer shield follow with false.
    parts.addTemplate(articleNumber, kArticleVariant, DMFctDefTag(EString(zefTemplateTag(ZefTemplateKind::Cable))),
                      EPropertyList(), true);
    const bool bundleSearch = isBundleSearch();
    for (std::size_t i = 0; i < m_vecWires.size(); ++i) {
        DMFctDefTag tag;
        EPropertyList properties;
        // The position of the wire is passed only for coloured cables with inner shielding;
        // otherwise it is 0. The full wire list goes along with each call.
        m_vecWires[i].getArticleDBFunctionTemplate(m_vecWires, tag, properties, isOuterShielded(), m_sOuterShieldName,
                                                   bundleSearch, bundleSearch ? static_cast<unsigned int>(i) : 0u);
        // The article's own cross-section goes onto every wire.
        if (crossSection != 0.0)
            properties.setStringProperty(EPropDescr(ZefPropertyId::TemplateNumber, 0), EString::number(crossSection));
        parts.addTemplate(articleNumber, kArticleVariant, tag, properties, false);
    }
    if (isOuterShielded()) {
        EPropertyList properties;
        properties.setStringProperty(EPropDescr(ZefPropertyId::TemplateDesignation, 1), m_sOuterShieldName);
        properties.setStringProperty(EPropDescr(ZefPropertyId::PotentialCode, 0),
                                     EString().set(kZefOuterShieldPotentialCode));
        parts.addTemplate(articleNumber, kArticleVariant,
                          DMFctDefTag(EString(zefTemplateTag(ZefTemplateKind::OuterShield))), properties, false);
    }
}

// Decides how many articles the definition becomes. A list of 1.5 and 2.5 gives two, provided at
// least one wire lacks its own cross-section. Otherwise a single 0.0 stands for one article
// without a cross-section in its number.
std::vector<double> ZefCableDefinition::articleCrossSections() const
{
    if (isCableWithWireCrossSection() || getCrossSections().empty())
        return std::vector<double>(1, 0.0);
    return getCrossSections();
}

// Forms the article numbers exactly as import does, so the check covers what import would write.
// The loop goes on after a refusal so that each refused article is reported.
bool ZefCableDefinition::checkArticleKinds(ZefArticleKindCheck& check, const zefcableartnumformat& format) const
{
    bool allowed = true;
    for (const double& crossSection : articleCrossSections())
        if (!check.check(createCableArticleNumber(crossSection, format), kArticleVariant))
            allowed = false;
    return allowed;
}

bool ZefCableDefinition::import(AfInterfaceSmartPtr<IPartsManagement> partsManagement, ZefArticleImportMode mode,
                                const zefcableartnumformat& format, const EString& catalogue,
                                ZefArticlesWritten& written)
{
    // A repeated call succeeds without writing again. A missing parts management fails and leaves
    // the definition unmarked, so a later call can still import it.
    if (isImported())
        return true;
    IPartsManagement* parts = partsManagement.get();
    if (!parts)
        return false;

    // One transaction spans all articles of the definition, and the commit comes only after the
    // last one.
    DMTransactionHelper transaction(false);
    for (const double& crossSection : articleCrossSections()) {
        const EString articleNumber = createCableArticleNumber(crossSection, format);
        // Existence is asked before anything is written, because the answer together with the mode
        // chooses between creating, updating and adding templates.
        const ZefArticleActions actions = zefArticleActions(mode, parts->articleExists(articleNumber, kArticleVariant));
        // Of a cable's values only the description is offered here; the others come back empty.
        const auto keptValue = [&](ZefArticleValue value) {
            return value == ZefArticleValue::Description ? EPropertyValue(m_description) : EPropertyValue();
        };
        if (actions.create) {
            createArticle(articleNumber, crossSection, *parts);
            // The notes go into the object the caller passes in. A later definition that leads to
            // the same article number can then be compared with what this one wrote.
            zefNoteWhatACreationWrites(g_zefCableArticleTable, g_zefCableArticleTableSize, keptValue, articleNumber,
                                       written);
        }
        if (actions.update) {
            zefNameWhatAnUpdateKeeps(g_zefCableArticleTable, g_zefCableArticleTableSize, keptValue, articleNumber,
                                     catalogue, written);
            updateArticle(articleNumber, crossSection, *parts);
        }
        if (actions.templates)
            createCableTemplates(articleNumber, crossSection, *parts);
    }
    markAsImported();
    transaction.commit();
    return true;
}

// Builds the same sequence as createCableTemplates (cable, wires, outer shield), but in memory and
// without an article's cross-section. The caller's vector is emptied first, and wire i ends up at
// position i + 1. A change to one of the two methods usually concerns the other.
void ZefCableDefinition::convertIntoTemplates(std::vector<DMFunctionTemplate>& templates) const
{
    templates.clear();
    const unsigned char libraryIndex = ProjectImport::s_fctDefLibraryIndex;
    templates.emplace_back(DMFctDefTag(EString(zefTemplateTag(ZefTemplateKind::Cable))), libraryIndex);
    const bool bundleSearch = isBundleSearch();
    for (std::size_t i = 0; i < m_vecWires.size(); ++i) {
        DMFunctionTemplate wireTemplate;
        m_vecWires[i].initFunctionTemplate(m_vecWires, wireTemplate, isOuterShielded(), m_sOuterShieldName,
                                           bundleSearch, bundleSearch ? static_cast<unsigned int>(i) : 0u);
        templates.push_back(wireTemplate);
    }
    if (isOuterShielded()) {
        DMFunctionTemplate shield(DMFctDefTag(EString(zefTemplateTag(ZefTemplateKind::OuterShield))), libraryIndex);
        shield.setProperty(EPropDescr(ZefPropertyId::TemplateDesignation, 1), m_sOuterShieldName);
        shield.setProperty(EPropDescr(ZefPropertyId::PotentialCode, 0), EString().set(kZefOuterShieldPotentialCode));
        templates.push_back(shield);
    }
}

void ZefCableDefinition::addTemplatesToFunction(BaseHandle& object) const
{
    std::vector<DMFunctionTemplate> templates;
    convertIntoTemplates(templates);
    // The object is tried as a function first and as an article second. One that is neither gets
    // no templates, and nothing is reported to the caller.
    DMFunctionHandle function = handle_cast<DMFunctionHandle>(object);
    if (function.isValid()) {
        for (const DMFunctionTemplate& functionTemplate : templates)
            function.addTemplate(functionTemplate);
        return;
    }
    ArticleHandle article = handle_cast<ArticleHandle>(object);
    if (article.isValid())
        for (const DMFunctionTemplate& functionTemplate : templates)
            article.addTemplate(functionTemplate);
}
