// The objects of a symbol library: its library object with the error list, its symbols and
// their variants.

#include <corekit/ETime.h>
#include <objhandles/Q7ClassRegistry.h>
#include <objhandles/Q7HandleFields.h>
#include <objhandles/Q7Store.h>
#include <projmodel/DMFctDefTag.h>
#include <projmodel/SymbolHandle.h>
#include <projmodel/SymbolLibraryHandle.h>
#include <projmodel/SymbolVariantHandle.h>

#include "../objhandles/Q7TreeCopy.h"

#include <algorithm>
#include <cstdio>

namespace {

// These objects are there for what their constructors do during static initialisation; the code
// below does not refer to them.
Q7ClassRegistration s_library("DMSymbolLibrary", "");
Q7ClassRegistration s_symbol("DMSymbol", "");
Q7ClassRegistration s_variant("DMSymbolVariant", "DmgGroup");
Q7ClassRegistration s_error("DMSymbolErrorMessage", "");

// The host clock as "YYYY-MM-DD hh:mm:ss".
std::string clockText()
{
    // The clock is read once, so that all parts of the text belong to the same moment, even when a
    // second or a day ends meanwhile.
    const ETime now = ETime::now();
    // The usual text takes 19 characters and the closing null; snprintf keeps anything longer
    // within the buffer.
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", now.getYear(), now.getMonth(), now.getDay(),
                  now.getHour(), now.getMinute(), now.getSecond());
    return text;
}

// Derives from the handle class because createObject is inherited from it; the two factories below
// do the same.
class ErrorFactory : public DMHandleBase {
public:
    static DMHandleBase make(const DMHandleBase& library)
    {
        return DMHandleBase(createObject(library.getDatabaseId(), "DMSymbolErrorMessage", library), 0);
    }
};

class SymbolFactory : public SymbolHandle {
public:
    static SymbolHandle make(DbDatabaseId db, const DMHandleBase& owner)
    {
        return SymbolHandle(createObject(db, q7ClassName(), owner), 0);
    }
};

class VariantFactory : public SymbolVariantHandle {
public:
    // Made without an owner, unlike a symbol: the variant belongs to no symbol until insertVariant
    // or setSymbol gives it one.
    static SymbolVariantHandle make(DbDatabaseId db) { return SymbolVariantHandle(createObject(db, q7ClassName()), 0); }
};

} // namespace

// ---------------------------------------------------------------- the library object

bool SymbolLibraryHandle::setCreateInfo() { return setField("createInfo", clockText()); }

bool SymbolLibraryHandle::setChangeInfo() { return setField("changeInfo", clockText()); }

bool SymbolLibraryHandle::writeErrorMessage(const DMSymbolErrorMessage& message)
{
    if (!isValid())
        return false;
    // The entry is made as an object owned by the library, which is how getErrorMessages finds it
    // again.
    Q7HandleFields entry(ErrorFactory::make(*this));
    return entry.isValid() && entry.setFieldInt("propertyId", message.getDescriptor().getId()) &&
           entry.setFieldInt("propertyIndex", message.getDescriptor().getIndex()) &&
           entry.setFieldText("symbol", message.getSymbolName()) &&
           entry.setFieldInt("variant", message.getVariant()) && entry.setFieldText("text", message.getText());
}

std::vector<DMSymbolErrorMessage> SymbolLibraryHandle::getErrorMessages() const
{
    std::vector<DMSymbolErrorMessage> messages;
    if (!isValid())
        return messages;
    // The library object owns its symbols as well as its error messages, so the class of each
    // owned object is checked before its fields are read.
    for (std::uint32_t id : Q7Store::instance().ownedObjectIds(getDatabaseId(), getObjectId())) {
        const Q7HandleFields entry(DMHandleBase(DbObjectId(getDatabaseId(), id), 0));
        if (entry.isA("DMSymbolErrorMessage"))
            messages.emplace_back(EPropDescr(static_cast<std::uint16_t>(entry.getFieldInt("propertyId")),
                                             static_cast<std::int16_t>(entry.getFieldInt("propertyIndex"))),
                                  entry.getFieldText("symbol"), static_cast<int>(entry.getFieldInt("variant")),
                                  entry.getFieldText("text"));
    }
    return messages;
}

// ---------------------------------------------------------------- symbols

SymbolHandle DMSymbol::create(unsigned long ulDatabaseId, bool, long)
{
    const DbDatabaseId db = static_cast<DbDatabaseId>(ulDatabaseId);
    // The library object becomes the owner of the symbol, so it has to be in the database before
    // the first symbol is created.
    return SymbolFactory::make(db, DMSymbolLibrary::getSymbolLibrary(db));
}

bool SymbolHandle::setFctDefTag(const DMFctDefTag& tag) { return setFieldText("fctDefTag", tag.getAsString()); }

DMFctDefTag SymbolHandle::getFctDefTag() const
{
    // A symbol that never had a tag gives a default tag instead of one parsed from a text that is
    // not there.
    return hasField("fctDefTag") ? DMFctDefTag(getFieldText("fctDefTag")) : DMFctDefTag();
}

bool SymbolHandle::setCreateInfo() { return setField("createInfo", clockText()); }

std::vector<SymbolVariantHandle> SymbolHandle::getVariants(bool) const
{
    std::vector<SymbolVariantHandle> variants;
    if (!isValid())
        return variants;
    // Objects the symbol owns that are not variants give an invalid handle in the cast and are
    // left out.
    for (std::uint32_t id : Q7Store::instance().ownedObjectIds(getDatabaseId(), getObjectId())) {
        SymbolVariantHandle variant =
            handle_cast<SymbolVariantHandle>(DMHandleBase(DbObjectId(getDatabaseId(), id), 0));
        if (variant.isValid())
            variants.push_back(variant);
    }
    // Ordered by variant index, whatever the order of insertion: 2, 0, 1 becomes 0, 1, 2. The sort
    // is stable, so variants with the same index keep the order in which the store lists them.
    std::stable_sort(variants.begin(), variants.end(), [](const SymbolVariantHandle& a, const SymbolVariantHandle& b) {
        return a.getVariantIdx() < b.getVariantIdx();
    });
    return variants;
}

SymbolVariantHandle SymbolHandle::getVariant(int iVariantIdx) const
{
    // Where two variants share an index, the first in the order of getVariants is returned; an
    // index that no variant has gives an invalid handle.
    for (const SymbolVariantHandle& variant : getVariants(true))
        if (variant.getVariantIdx() == iVariantIdx)
            return variant;
    return SymbolVariantHandle();
}

bool SymbolHandle::insertVariant(const SymbolVariantHandle& hVariant)
{
    // Owner and variant must lie in the same database. A variant of another database is first
    // copied with deepCopyObject2Db, and the copy is inserted.
    if (!isValid() || !hVariant.isValid() || hVariant.getDatabaseId() != getDatabaseId())
        return false;
    SymbolVariantHandle variant(hVariant);
    return variant.setOwner(*this);
}

SymbolHandle SymbolHandle::copyObject2Db(unsigned long ulDatabaseId, bool bTransient, bool) const
{
    if (!isValid())
        return SymbolHandle();
    const DbDatabaseId db = static_cast<DbDatabaseId>(ulDatabaseId);
    const SymbolLibraryHandle library = DMSymbolLibrary::getSymbolLibrary(db);
    // The copy is placed under the library object of the target database, or gets owner 0 when
    // that database has none.
    SymbolHandle copy(q7CopyObject(getDbObjectId(), db, library.isValid() ? library.getObjectId() : 0, bTransient), 0);
    // The creation time belongs to the source symbol, so the copy starts without one until
    // setCreateInfo is called on it.
    copy.removeField("createInfo");
    return copy;
}

// ---------------------------------------------------------------- variants

SymbolVariantHandle DMSymbolVariant::create(unsigned long ulDatabaseId, bool, long)
{
    return VariantFactory::make(static_cast<DbDatabaseId>(ulDatabaseId));
}

bool SymbolVariantHandle::setSymbol(const SymbolHandle& hSymbol)
{
    // The counterpart of insertVariant, seen from the variant: the same rule about the database
    // holds, and the result is the same ownership.
    if (!hSymbol.isValid() || hSymbol.getDatabaseId() != getDatabaseId())
        return false;
    return setOwner(hSymbol);
}

SymbolHandle SymbolVariantHandle::getSymbol() const { return handle_cast<SymbolHandle>(DMHandleBase(getOwner(), 0)); }

namespace {

// Writes the form that fromJson reads, so the keys of the two must stay the same. Direction 8,
// index 0 at (10, 5) becomes {"direction": 8, "index": 0, "position": [10, 5]}.
nlohmann::json toJson(const DMGraphTermDef& def)
{
    return nlohmann::json{{"direction", static_cast<int>(def.getDirection())},
                          {"index", def.getTerminalIdx()},
                          {"position", nlohmann::json::array({def.getX(), def.getY()})}};
}

// Reads leniently: a part that is missing or has the wrong type keeps the default of
// DMGraphTermDef, while the other parts are still taken over.
DMGraphTermDef fromJson(const nlohmann::json& value)
{
    DMGraphTermDef def;
    if (!value.is_object())
        return def;
    if (value.contains("index") && value["index"].is_number())
        def.setTerminalIdx(value["index"].get<int>());
    if (value.contains("direction") && value["direction"].is_number())
        def.setDirection(static_cast<char>(value["direction"].get<int>()));
    // The position is taken as a whole or not at all; an array of one or three numbers, or one
    // with a text in it, leaves the default position.
    const auto position = value.find("position");
    if (position != value.end() && position->is_array() && position->size() == 2 && (*position)[0].is_number() &&
        (*position)[1].is_number())
        def.setTerminalPos(EPoint((*position)[0].get<double>(), (*position)[1].get<double>()));
    return def;
}

const char* const kDefinitions = "terminalDefinitions";

} // namespace

bool SymbolVariantHandle::addGraphTermDef(const DMGraphTermDef& def)
{
    // In place: a long list of definitions is not copied for each definition added.
    return isValid() && appendToField(kDefinitions, toJson(def));
}

int SymbolVariantHandle::getGraphTermDefCount() const
{
    // A variant to which no definition was added has no such field, which counts as an empty list.
    const nlohmann::json* list = findField(kDefinitions);
    return list && list->is_array() ? static_cast<int>(list->size()) : 0;
}

DMGraphTermDef SymbolVariantHandle::getGraphTermDef(int iPosition) const
{
    const nlohmann::json* list = findField(kDefinitions);
    // Positions run from 0 to the count less one; anything else gives a default definition, which
    // the caller cannot tell from a stored one by the result alone.
    if (!list || !list->is_array() || iPosition < 0 || iPosition >= static_cast<int>(list->size()))
        return DMGraphTermDef();
    return fromJson((*list)[static_cast<std::size_t>(iPosition)]);
}

std::vector<DMGraphTermDef> SymbolVariantHandle::getGraphTermDefs() const
{
    std::vector<DMGraphTermDef> defs;
    const nlohmann::json* list = findField(kDefinitions);
    if (list && list->is_array())
        for (const nlohmann::json& value : *list)
            defs.push_back(fromJson(value));
    return defs;
}

// Replaces a definition and never adds one. The terminal index of the definition serves as its
// position in the list, so the two agree only if the definitions were added in the order of their
// indexes, from 0.
bool SymbolVariantHandle::setGraphTermDef(const DMGraphTermDef& def)
{
    const nlohmann::json* list = findField(kDefinitions);
    const int position = def.getTerminalIdx();
    // With three definitions, index 2 replaces the last and index 3 is refused. The check comes
    // before modify, so a refused call leaves the stored variant untouched.
    if (!list || !list->is_array() || position < 0 || position >= static_cast<int>(list->size()))
        return false;
    // In place, the other definitions are not copied.
    Q7Object* variant = Q7Store::instance().modify(getDbObjectId());
    if (!variant)
        return false;
    // The range check above matters here: indexing a JSON array past its end would lengthen it
    // with null values instead of failing.
    variant->fields[kDefinitions][static_cast<std::size_t>(position)] = toJson(def);
    return true;
}

std::vector<DmgInstanceHandle> SymbolVariantHandle::getDrawingInstances() const
{
    std::vector<DmgInstanceHandle> graphics;
    // Property texts and contact images are members of the variant too, but are not counted as its
    // drawing; the rest keep the order of getMembers.
    for (const DmgInstanceHandle& member : getMembers())
        if (!member.isA("DmgPropertyInstance") && !member.isA("DMContactImage"))
            graphics.push_back(member);
    return graphics;
}

SymbolVariantHandle SymbolVariantHandle::deepCopyObject2Db(unsigned long ulDatabaseId, bool bTransient, bool) const
{
    if (!isValid())
        return SymbolVariantHandle();
    // The copied tree gets owner 0, so the new variant belongs to no symbol until insertVariant or
    // setSymbol is called in the target database.
    return SymbolVariantHandle(q7CopyTree(getDbObjectId(), static_cast<DbDatabaseId>(ulDatabaseId), 0, bTransient), 0);
}

// ---------------------------------------------------------------- SymbolVariantHandle.h

bool SymbolVariantHandle::setVariantIdx(char cIndex) { return setFieldInt("variantIdx", cIndex); }

// An unset index reads as 0, so such a variant is found by getVariant(0) and sorts together with a
// variant whose index is really 0.
char SymbolVariantHandle::getVariantIdx() const { return static_cast<char>(getFieldInt("variantIdx", 0)); }

bool SymbolVariantHandle::setDefaultPropSet(unsigned char cSet) { return setFieldInt("defaultPropSet", cSet); }

unsigned char SymbolVariantHandle::getDefaultPropSet() const
{
    return static_cast<unsigned char>(getFieldInt("defaultPropSet", 0));
}

// ---------------------------------------------------------------- SymbolHandle.h

EString SymbolHandle::getName() const { return getFieldText("name"); }

bool SymbolHandle::setName(const EString& name) { return setFieldText("name", name); }

// The default is -1, not 0 as for the type and the placement type, so that a symbol without a
// number is not taken for symbol 0.
int SymbolHandle::getId() const { return static_cast<int>(getFieldInt("symbolId", -1)); }

bool SymbolHandle::setId(short id) { return setFieldInt("symbolId", id); }

bool SymbolHandle::setType(int iType) { return setFieldInt("type", iType); }

int SymbolHandle::getType() const { return static_cast<int>(getFieldInt("type", 0)); }

bool SymbolHandle::setPlacementType(unsigned char cType) { return setFieldInt("placementType", cType); }

unsigned char SymbolHandle::getPlacementType() const
{
    return static_cast<unsigned char>(getFieldInt("placementType", 0));
}

bool SymbolHandle::setFctDefLibraryId(short sIndex) { return setFieldInt("fctDefLibraryId", sIndex); }

// The indexes from DMSymbolLibrary::getFctDefLibraryIndex start at 1, so the 0 read from a missing
// field matches none of them.
short SymbolHandle::getFctDefLibraryId() const { return static_cast<short>(getFieldInt("fctDefLibraryId", 0)); }

EString SymbolHandle::getCreateInfo() const { return getFieldText("createInfo"); }
