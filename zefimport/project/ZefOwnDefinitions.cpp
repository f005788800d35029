/*
 * Remembers the cable, plug and contactor definitions an old project brings along, and at the end
 * tells what became of those the new project does not use. startDefinition opens a definition,
 * addDetail adds records to the latest one of its kind, and keptAs ties a cable or plug object to
 * it by address. The chose calls then mark which definitions were taken and which were passed
 * over, while contactors are settled at the end by part number. nameWhatIsNotWritten reports the
 * outcome and empties the lists, so it has to come after all the choices.
 */
#include "project/ZefOwnDefinitions.h"

#include "frame/XZefMsgHandler.h"
#include "frame/ZefEntry.h"
#include "frame/ZefErrorManager.h"
#include "frame/ZefMessageId.h"
#include "frame/ZefMessages.h"
#include "frame/ZefNotConverted.h"
#include "frame/ZefUnmappedValues.h"
#include "symbols/ZefCableDefinition.h"
#include "symbols/ZefPlugDefinition.h"

#include <algorithm>

namespace {

using What = ZefNotConverted::What;

EString decimal(long long i) { return EString::number(i); }

// The definition record of each kind, as a detail without one names it.
constexpr int kDefinitionRecord[] = {997008, 997015, 997036};

// The values of a definition record that the project writes nowhere when no definition of the
// new project takes the definition: each is named on its own.
constexpr ZefReaderRow s_aNotWritten[] = {
    written(997008).field(2).languageText().naming(What::Description).note("a cable definition's description"),
    written(997040).field(8).languageText().naming(What::Description).note("a cable definition's description"),
    written(997015).field(1).languageText().naming(What::Description).note("a plug definition's description"),
    written(997036).field(1).naming(What::Description).note("a contactor definition's description"),
    written(997036).field(4).naming(What::AdditionalText).note("a contactor definition's additional text"),
};

// The separator is left out while the text is still empty, so empty parts at the front vanish but
// later ones show: with ", " the parts "", "a" give "a", and "a", "", "b" give "a, , b".
EString joined(const std::vector<EString>& parts, const wchar_t* separator)
{
    EString text;
    for (const EString& part : parts)
        text += (text.isEmpty() ? EString() : EString(separator)) + part;
    return text;
}

// A wire as record 997009 gives it (its name and attributes), with the cross-section and bundle
// of a record 997025 when it has them (a wire without has no bundle, -1).
EString wireText(const ZefCablePartDefinition& wire)
{
    EString text = wire.getWireNumber() + L"," + decimal(wire.getAttributes());
    // Either value brings in both, so a wire text has two parts or four and the position of a part
    // tells what it is.
    if (wire.hasCrossSection() || wire.getIndex() != -1)
        text += L"," + EString::number(wire.getCrossSection()) + L"," + decimal(wire.getIndex());
    return text;
}

ZefValueOwner headerOwner()
{
    ZefValueOwner owner;
    owner.sOwner = ZefErrorManager::text(ZefMessageId::ProjectHeaderOwner);
    return owner;
}

} // namespace

EString ZefOwnDefinitions::trimmed(EString text)
{
    text.trim();
    return text;
}

// The record as the line gave it: its number and its fields, with the old file and line.
EString ZefOwnDefinitions::recordAsRead(const ZefEntry& entry)
{
    const ZefRecordPlace place = ZefRecordPlace::of(entry);
    const EString fields = ZefNotConverted::fieldsAsRead(entry);
    // A record without fields is given as its bare number, with no blank after it.
    EString record = decimal(entry.getRecordNumber());
    if (!fields.isEmpty())
        record += L" " + fields;
    return ZefErrorManager::text(ZefMessageId::OwnDefinitionRecord, place.sFile, decimal(place.iLine), record);
}

// One record can match several rows: 997036 keeps both its description and its additional text. A
// record number without a row keeps nothing.
void ZefOwnDefinitions::keepNotWritten(Definition& definition, const ZefEntry& entry)
{
    for (const ZefReaderRow& row : s_aNotWritten)
        if (row.holds(entry.getRecordNumber()))
            definition.notWritten.keep(entry, row);
}

// Two definitions of the same name stay separate entries; which of them counts is decided later.
void ZefOwnDefinitions::startDefinition(Kind kind, const ZefEntry& entry)
{
    Definition definition;
    definition.kind = kind;
    // settleContactors looks this name up among the asked part numbers, so blanks around it would
    // prevent a match.
    definition.sName = trimmed(entry.getField(0));
    definition.place = ZefRecordPlace::of(entry);
    definition.records.push_back(recordAsRead(entry));
    // Contactors have no object tied to them by keptAs, so their values are gathered from the
    // records themselves. Cables and plugs get theirs from valuesOf when they are passed over.
    if (kind == Kind::Contactor)
        definition.values.push_back(Value{ZefMessageId::HoldsValue, ZefNotConverted::fieldsAsRead(entry)});
    keepNotWritten(definition, entry);
    // Taken before the push_back, so the size is the index of the new definition. An index is kept
    // and not a pointer, because the vector may move its elements as it grows.
    m_aiLast[static_cast<int>(kind)] = static_cast<int>(m_definitions.size());
    m_definitions.push_back(std::move(definition));
}

// Has to follow the startDefinition of the same cable and come before that of the next one, or the
// object is tied to the wrong entry. The address is the key, so the object must not move until the
// choices are made. Without a cable definition started, nothing is tied.
void ZefOwnDefinitions::keptAs(const ZefCableDefinition& definition)
{
    if (m_aiLast[static_cast<int>(Kind::Cable)] >= 0)
        m_byObject[&definition] = static_cast<std::size_t>(m_aiLast[static_cast<int>(Kind::Cable)]);
}

void ZefOwnDefinitions::keptAs(const ZefPlugDefinition& definition)
{
    if (m_aiLast[static_cast<int>(Kind::Plug)] >= 0)
        m_byObject[&definition] = static_cast<std::size_t>(m_aiLast[static_cast<int>(Kind::Plug)]);
}

// Answers false when no definition of the kind has been started; the record is then kept apart,
// with the reason, and belongs to no definition.
bool ZefOwnDefinitions::addDetail(Kind kind, const ZefEntry& entry)
{
    const int iLast = m_aiLast[static_cast<int>(kind)];
    if (iLast < 0) {
        // Its definition record would have named the definition it belongs to.
        m_withoutDefinition.keepNamed(entry.getRecordNumber(), ZefRecordPlace::of(entry), What::Value,
                                      ZefNotConverted::fieldsAsRead(entry), ZefMessageId::NotConvertedBecause,
                                      ZefErrorManager::text(ZefMessageId::ReasonNoDefinitionBefore,
                                                            decimal(kDefinitionRecord[static_cast<int>(kind)])));
        return false;
    }
    Definition& definition = m_definitions[static_cast<std::size_t>(iLast)];
    definition.records.push_back(recordAsRead(entry));
    if (kind == Kind::Contactor)
        definition.values.push_back(Value{ZefMessageId::HoldsContacts, ZefNotConverted::fieldsAsRead(entry)});
    return true;
}

std::vector<ZefOwnDefinitions::Value> ZefOwnDefinitions::valuesOf(const ZefCableDefinition& definition)
{
    std::vector<EString> wires;
    for (const ZefCablePartDefinition& wire : definition.getWires())
        wires.push_back(wireText(wire));
    std::vector<EString> crossSections;
    for (double crossSection : definition.getCrossSections())
        crossSections.push_back(EString::number(crossSection));
    // The inner wires show only when there are some: 12 wires with 4 inner ones give "12/4",
    // without them "12".
    EString count = decimal(definition.getWireCount());
    if (definition.getInnerWireCount() != 0)
        count += L"/" + decimal(definition.getInnerWireCount());
    // Each kind of value stands here once, which lets namePassedOver pair the values of two cables
    // by kind.
    return {{ZefMessageId::HoldsKind, decimal(definition.getFlags())},
            {ZefMessageId::HoldsDescription, ZefUnmappedValues::textOf(definition.getDescription())},
            {ZefMessageId::HoldsWireCount, count},
            {ZefMessageId::HoldsWires, joined(wires, L"; ")},
            {ZefMessageId::HoldsCrossSection, joined(crossSections, L"; ")}};
}

std::vector<ZefOwnDefinitions::Value> ZefOwnDefinitions::valuesOf(const ZefPlugDefinition& definition)
{
    return {{ZefMessageId::HoldsDescription, ZefUnmappedValues::textOf(definition.getDescription())},
            {ZefMessageId::HoldsPins, joined(definition.getPinNames(), L", ")}};
}

// An object that keptAs never tied did not come from the old project's own definitions, so it is
// named by the catalogue of its kind.
EString ZefOwnDefinitions::sourceOf(Kind kind, const void* chosen) const
{
    const auto own = m_byObject.find(chosen);
    if (own == m_byObject.end())
        return ZefErrorManager::text(ZefMessageId::SourceCatalogueDefinition, m_catalogues[static_cast<int>(kind)]);
    return ZefErrorManager::text(ZefMessageId::SourceEarlierDefinition,
                                 decimal(m_definitions[own->second].place.iLine));
}

// Works on addresses alone, so chosen and others have to be the very objects given to keptAs, not
// copies of them. Objects that were not tied are skipped on both sides.
template <class T> void ZefOwnDefinitions::choose(Kind kind, const T& chosen, const std::vector<const T*>& others)
{
    const auto own = m_byObject.find(&chosen);
    if (own != m_byObject.end())
        m_definitions[own->second].bChosen = true;
    for (const T* other : others) {
        const auto found = m_byObject.find(other);
        if (found == m_byObject.end())
            continue;
        Definition& definition = m_definitions[found->second];
        // The first look-up that passes a definition over decides what it is compared with; later
        // ones leave that alone.
        if (definition.bPassedOver)
            continue;
        definition.bPassedOver = true;
        // Its own values, made now as those of the other: the same look-up made both.
        definition.values = valuesOf(*other);
        // The values are copied as text, so the report at the end does not need the chosen object
        // any more.
        definition.passedOverFor = Other{sourceOf(kind, &chosen), valuesOf(chosen)};
    }
}

void ZefOwnDefinitions::chose(const ZefCableDefinition& chosen, const std::vector<const ZefCableDefinition*>& others)
{
    choose(Kind::Cable, chosen, others);
}

void ZefOwnDefinitions::chose(const ZefPlugDefinition& chosen, const std::vector<const ZefPlugDefinition*>& others)
{
    choose(Kind::Plug, chosen, others);
}

void ZefOwnDefinitions::settleContactors()
{
    // The last definition of an asked part number is the one the project keeps; each before it is
    // passed over for it.
    std::map<EString, std::size_t> last;
    // A later index overwrites an earlier one of the same name. If definitions 0 and 3 share an
    // asked part number, the map ends with 3, and 0 is passed over for it. Names nobody asked for
    // stay out of the map and keep both flags unset.
    for (std::size_t i = 0; i < m_definitions.size(); ++i)
        if (m_definitions[i].kind == Kind::Contactor &&
            m_asked[static_cast<int>(Kind::Contactor)].count(m_definitions[i].sName) != 0)
            last[m_definitions[i].sName] = i;
    for (std::size_t i = 0; i < m_definitions.size(); ++i) {
        Definition& definition = m_definitions[i];
        const auto kept = last.find(definition.sName);
        // The kind is tested as well as the name, since a cable or plug may bear the same name as
        // a contactor.
        if (definition.kind != Kind::Contactor || kept == last.end())
            continue;
        if (kept->second == i) {
            definition.bChosen = true;
            continue;
        }
        const Definition& later = m_definitions[kept->second];
        definition.bPassedOver = true;
        definition.passedOverFor =
            Other{ZefErrorManager::text(ZefMessageId::SourceLaterDefinition, decimal(later.place.iLine)), later.values};
    }
}

void ZefOwnDefinitions::namePassedOver(const Definition& definition, const std::vector<Value>& own) const
{
    // Each value it holds that the other gives otherwise, with the other's; a kind of value the
    // other lacks is compared with an empty one.
    std::vector<EString> differing;
    // Marks the other's values already paired, so that several of one kind are compared in order.
    // If a contactor has the contact records A and B and the later one has A and C, A meets A and
    // B meets C, and B alone is told.
    std::vector<bool> matched(definition.passedOverFor.values.size(), false);
    for (const Value& value : own) {
        EString other;
        for (std::size_t i = 0; i < definition.passedOverFor.values.size(); ++i)
            if (!matched[i] && definition.passedOverFor.values[i].what == value.what) {
                other = definition.passedOverFor.values[i].text;
                matched[i] = true;
                break;
            }
        // An empty value loses nothing by being passed over, and an equal one is in the project
        // already.
        if (value.text.isEmpty() || value.text == other)
            continue;
        differing.push_back(ZefErrorManager::text(ZefMessageId::ValueWhereOtherGives,
                                                  ZefErrorManager::text(value.what, value.text), other));
    }
    // A definition that repeats the other in all it holds is passed over without a message.
    if (differing.empty())
        return;
    // Indexed by Kind like kDefinitionRecord, so both arrays have to keep the order of that
    // enumeration.
    static const ZefTextNumber<1> s_aOwn[] = {ZefMessageId::OwnCableDefinition, ZefMessageId::OwnPlugDefinition,
                                              ZefMessageId::OwnContactorDefinition};
    const EString at =
        ZefErrorManager::text(ZefMessageId::PlaceFileLine, definition.place.sFile, decimal(definition.place.iLine));
    ZefMessages::At told;
    told.where = ZefMessageTally::Where::atLine(definition.place.sFile, definition.place.iLine);
    told.iRecord = kDefinitionRecord[static_cast<int>(definition.kind)];
    ZefMessages::tell(told, ZefMessageId::OwnDefinitionPassedOver, at,
                      ZefErrorManager::text(s_aOwn[static_cast<int>(definition.kind)], definition.sName),
                      definition.passedOverFor.sSource, joined(differing, L"; "));
}

// Gathers the records of all definitions that were neither chosen nor passed over into one
// message, so that many unused definitions do not flood the list.
void ZefOwnDefinitions::nameNamedByNone() const
{
    EString records;
    for (const Definition& definition : m_definitions)
        if (!definition.bChosen && !definition.bPassedOver)
            for (const EString& record : definition.records)
                records += (records.isEmpty() ? EString() : EString(L"; ")) + record;
    if (records.isEmpty())
        return;
    ZefMessages::tell(ZefMessages::At(), ZefMessageId::OwnDefinitionsNamedByNone, records);
}

void ZefOwnDefinitions::nameWhatIsNotWritten()
{
    // Has to come first: contactors get their flags here, and without it each of them would be
    // reported as named by none.
    settleContactors();
    const ZefValueOwner owner = headerOwner();
    m_withoutDefinition.nameNotTaken(owner);
    for (Definition& definition : m_definitions) {
        // Chosen is asked first, so a definition that one look-up took and another passed over
        // counts as taken, and just its unwritten values are named.
        if (definition.bChosen)
            definition.notWritten.nameNotTaken(owner);
        else if (definition.bPassedOver)
            namePassedOver(definition, definition.values);
    }
    nameNamedByNone();
    // The object map and the last positions hold indexes into this vector, so they are reset with
    // it. Back at -1, a detail that comes before a new definition is again recognised as having
    // none.
    m_definitions.clear();
    m_byObject.clear();
    for (int& last : m_aiLast)
        last = -1;
}
