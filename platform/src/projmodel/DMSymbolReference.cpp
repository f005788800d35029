/*
 * Implements symbol references and functions, creates pages and finds the functions of a document.
 * Settings are named fields of the stored object, and texts per connection point are JSON arrays
 * addressed by index. Embedded graphics, local property texts and contact images are separate
 * objects owned by the reference. Until switchCurrentSelectedPropertySetToLocalInstances has
 * copied them, a function without a contact image of its own shows that of its symbol variant.
 * Full names also serve as index keys, so nameKey has to follow the way names are compared.
 */
#include <algorithm>

#include <objhandles/BaseHandle.h>
#include <objhandles/Q7HandleFields.h>
#include <objhandles/Q7Store.h>
#include <projmodel/ConnectionDefinitionPointHandle.h>
#include <projmodel/DMFunctionBaseQuery.h>
#include <projmodel/DMProject.h>
#include <projmodel/FunctionBaseHandle.h>
#include <projmodel/PageHandle.h>
#include <projmodel/SymbolReferenceHandle.h>

#include "Q7FunctionNames.h"

#include <string>

namespace {

// The class name decides what is created and H only how it is viewed, so the two must belong
// together at each call.
template <class H> H createIn(unsigned long ulDatabaseId, const char* className)
{
    BaseHandle h = BaseHandle::create(static_cast<DbDatabaseId>(ulDatabaseId), className);
    return H(h.getDbObjectId(), 0);
}

// A name list as the host shows it: plant levels (1100 to 1199, "=") first, then location
// levels (1200 to 1299, "+"), then the other parts ("-"), each value behind its prefix in list
// order; empty values are left out.
EString nameText(const EPropertyList& name)
{
    // One text per group, joined only at the end: 20 "C", 1200 "B" and 1100 "A" give "=A+B-C"
    // although the list has them the other way round.
    EString parts[3];
    for (const EPropertyList::Entry& entry : name) {
        const EString value = entry.second.getAsString();
        if (value.isEmpty())
            continue;
        const unsigned id = entry.first.getId();
        const int group = id >= 1100 && id <= 1199 ? 0 : id >= 1200 && id <= 1299 ? 1 : 2;
        parts[group] += group == 0 ? L"=" : group == 1 ? L"+" : L"-";
        parts[group] += value;
    }
    return parts[0] + parts[1] + parts[2];
}

bool twoCorners(const std::vector<EPoint>& points, EPoint& a, EPoint& b)
{
    // With any other number of points a and b keep their values. The points are handed on in
    // stored order, without sorting them into lower and upper.
    if (points.size() != 2)
        return false;
    a = points[0];
    b = points[1];
    return true;
}

} // namespace

// --- symbol references ---

void SymbolReferenceHandle::setSymbolData(const DMSymbolData& data)
{
    if (!isValid())
        return;
    setFieldInt("library", data.getSymbolLibId());
    setFieldInt("symbol", data.getSymbolId());
    setFieldInt("variant", data.getVariant());
}

DMSymbolData SymbolReferenceHandle::getSymbolData() const
{
    // The symbol field speaks for all three: when it is absent, library and variant are not looked
    // at.
    if (!hasField("symbol"))
        return DMSymbolData();
    return DMSymbolData(static_cast<std::uint16_t>(getFieldInt("library")),
                        static_cast<std::uint16_t>(getFieldInt("symbol")),
                        static_cast<std::uint8_t>(getFieldInt("variant")));
}

unsigned short SymbolReferenceHandle::getConnectionPointCount() const
{
    // Counts the same list as DMFunctionHandle::getConnPointDesignationCount, so places with an
    // empty text are included.
    const nlohmann::json* names = findField("connPointDesignations");
    return names && names->is_array() ? static_cast<unsigned short>(names->size()) : 0;
}

namespace {

// The first object of a class owned by the reference, made when there is none.
template <class H, class Maker> H embeddedOf(const SymbolReferenceHandle& hReference, const char* className, Maker make)
{
    if (!hReference.isValid())
        return H();
    // Looking before making is what lets repeated calls return the same object, provided that what
    // make creates is owned by the reference.
    for (std::uint32_t id : Q7Store::instance().ownedObjectIds(hReference.getDatabaseId(), hReference.getObjectId())) {
        H h(DbObjectId(hReference.getDatabaseId(), id), 0);
        if (h.getClassName() == className)
            return h;
    }
    return make(hReference);
}

// Texts kept by index in one field of an object: the list grows with "" as needed.
void setTextAt(DMHandleBase& h, const char* field, int iIndex, const EString& text)
{
    if (!h.isValid() || iIndex < 0)
        return;
    nlohmann::json texts = Q7HandleFields(h).getField(field);
    if (!texts.is_array())
        texts = nlohmann::json::array();
    // Writing index 3 into a list of one appends three empty texts to reach size 4. The list does
    // not shrink here: an empty text written at the end keeps its place.
    while (texts.size() <= static_cast<size_t>(iIndex))
        texts.push_back("");
    texts[static_cast<size_t>(iIndex)] = text.toUtf8();
    Q7HandleFields(h).setField(field, std::move(texts));
}

EString textAt(const DMHandleBase& h, const char* field, int iIndex)
{
    const nlohmann::json texts = Q7HandleFields(h).getField(field);
    // A place filled with "" and an index past the end both read as an empty text, so callers
    // cannot tell them apart.
    if (!texts.is_array() || iIndex < 0 || static_cast<size_t>(iIndex) >= texts.size() ||
        !texts[static_cast<size_t>(iIndex)].is_string())
        return EString();
    return EString::fromUtf8(texts[static_cast<size_t>(iIndex)].get<std::string>());
}

void areaOf(const SymbolReferenceHandle& hReference, EPoint& a, EPoint& b)
{
    // Without a stored area both corners go to the origin, and a line or shielding built from them
    // shrinks to a point there.
    if (!twoCorners(Q7HandleFields(hReference).getFieldPoints("logicalArea"), a, b))
        a = b = EPoint(0.0, 0.0);
}

} // namespace

DmgLineHandle SymbolReferenceHandle::getEmbeddedLine() const
{
    // Although const, this may create the line and does write its ends. They are set from the
    // logical area on each call, so a changed area shows at the next call and ends set elsewhere
    // are overwritten.
    DmgLineHandle h = embeddedOf<DmgLineHandle>(
        *this, "DmgLine", [](const SymbolReferenceHandle& r) { return DmgLine::createEmbedded(r); });
    EPoint a, b;
    areaOf(*this, a, b);
    h.setStartPoint(a);
    h.setEndPoint(b);
    return h;
}

DmgShieldingHandle SymbolReferenceHandle::getEmbeddedShielding() const
{
    // As with the embedded line, the area is written again on each call and not only when the
    // shielding is made.
    DmgShieldingHandle h = embeddedOf<DmgShieldingHandle>(
        *this, "DmgShielding", [](const SymbolReferenceHandle& r) { return DmgShielding::createEmbedded(r); });
    EPoint a, b;
    areaOf(*this, a, b);
    h.setArea(a, b);
    return h;
}

DmgRectangleHandle SymbolReferenceHandle::getEmbeddedRectangle() const
{
    // Unlike the line and the shielding, an existing rectangle is returned as it is, without
    // taking over the logical area.
    return embeddedOf<DmgRectangleHandle>(*this, DmgRectangleHandle::q7ClassName(), [](const SymbolReferenceHandle& r) {
        return DmgRectangle::createEmbedded(r);
    });
}

SymbolReferenceHandle DMSymbolReference::create(unsigned long ulDatabaseId, bool, long)
{
    return createIn<SymbolReferenceHandle>(ulDatabaseId, "DMSymbolReference");
}

// Orders by X and then by Y, both ascending: (1, 2), (1, 9), (2, 0). Comparing exactly keeps this
// a strict ordering, which std::sort needs; a tolerance could make a equal b and b equal c while a
// still differs from c.
bool DMSymbolReference::placementSortFunc(const SymbolReferenceHandle& a, const SymbolReferenceHandle& b)
{
    const EPoint pa = a.getLocation();
    const EPoint pb = b.getLocation();
    if (pa.getX() != pb.getX())
        return pa.getX() < pb.getX();
    return pa.getY() < pb.getY();
}

// --- functions ---

void FunctionBaseHandle::setBothNames(const EPropertyList& full, const EPropertyList& visible, const EString& rest)
{
    if (!isValid())
        return;
    // Writes full name, visible name and rest in one go, whereas setName and setVisibleName change
    // one of them and leave the others as they were.
    setField("fullName", full.toJson());
    setField("visibleName", visible.toJson());
    setFieldText("nameRest", rest);
}

void FunctionBaseHandle::setName(const EPropertyList& full)
{
    if (isValid())
        setField("fullName", full.toJson());
}

void FunctionBaseHandle::setPlacementName(const EPropertyList& name)
{
    if (isValid())
        setField("placementName", name.toJson());
}

namespace {
// A name kept in a field, read in place.
EPropertyList nameIn(const nlohmann::json* field) { return field ? EPropertyList::fromJson(*field) : EPropertyList(); }

// A full name as a key of the store's index: each entry with a text, as its descriptor, the length
// of its text and the text's characters. Two names are equal after dropping empty values exactly
// when their keys are, and a name begins with the entries of another exactly when its key begins
// with the other's key (the length ends each entry).
std::string nameKey(const EPropertyList& name)
{
    std::string key;
    for (const EPropertyList::Entry& entry : name) {
        const EString text = entry.second.getAsString();
        if (text.empty())
            continue;
        // Without the length, a name whose last text is "A" would pass for the beginning of one
        // that has "AB" in that place; with it the keys already differ at 1 and 2.
        key += entry.first.toKey();
        key += ':';
        key += std::to_string(text.size());
        key += ':';
        // append counts bytes, hence the factor: two characters take 8 bytes where wchar_t has 4.
        // Keys therefore differ between platforms with different wide characters.
        key.append(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(wchar_t));
    }
    return key;
}

// Gives the store the key of a stored name. It has to go through nameKey, because
// objectIdsOfFullName builds the key it looks for with that function.
std::string nameKeyOfField(const nlohmann::json& value) { return nameKey(EPropertyList::fromJson(value)); }

} // namespace

std::vector<std::uint32_t> objectIdsOfFullName(DbDatabaseId db, const EPropertyList& name, bool nested)
{
    // A name made only of empty values gives an empty key, with which every other key begins.
    return Q7Store::instance().objectIdsByFieldKey(db, "fullName", &nameKeyOfField, nameKey(name), nested);
}

// A missing field gives an empty list, just like a stored empty name; hasPlacementName tells the
// two apart.
EPropertyList FunctionBaseHandle::getPlacementName() const { return nameIn(findField("placementName")); }

EPropertyList FunctionBaseHandle::getFullName() const { return nameIn(findField("fullName")); }
EPropertyList FunctionBaseHandle::getVisibleName() const { return nameIn(findField("visibleName")); }

void DMFunctionHandle::setFctDef(int iLibraryIndex, const DMFctDefTag& tag, bool)
{
    if (!isValid())
        return;
    // Library index and tag are set together here. setFctDefTag alone leaves the index as it was,
    // so a tag from another library has to be set through this method.
    setFieldInt("fctDefLibrary", iLibraryIndex);
    setFctDefTag(tag);
}

void DMFunctionHandle::setFctDefTag(const DMFctDefTag& tag) { setFieldText("fctDefTag", tag.getAsString()); }

// The tag is stored in its text form and parsed again on each call; a function without one yields
// a default tag.
DMFctDefTag DMFunctionHandle::getFctDefTag() const
{
    if (!hasField("fctDefTag"))
        return DMFctDefTag();
    return DMFctDefTag(getFieldText("fctDefTag"));
}

bool DMFunctionHandle::getExtent(EPoint& lowerLeft, EPoint& upperRight) const
{
    return twoCorners(getFieldPoints("extent"), lowerLeft, upperRight);
}

bool DMFunctionHandle::getLogicalArea(EPoint& lowerLeft, EPoint& upperRight) const
{
    return twoCorners(getFieldPoints("logicalArea"), lowerLeft, upperRight);
}

bool DMFunctionHandle::isPointInsideLogicalArea(const EPoint& p) const
{
    EPoint a, b;
    if (!getLogicalArea(a, b))
        return false;
    // The area is kept relative to the location and is moved there before the test: (0, 0) to (4,
    // 4) at location (10, 10) contains (12, 12) but not (2, 2).
    ERectangle area(a, b);
    area.move(getLocation());
    return area.contains(p);
}

void DMFunctionHandle::setDefinitionNameText(int iNumber, const EString& text)
{
    setTextAt(*this, "definitionNameTexts", iNumber, text);
}

EString DMFunctionHandle::getDefinitionNameText(int iNumber) const
{
    return textAt(*this, "definitionNameTexts", iNumber);
}

DMFunctionHandle DMFunction::create(unsigned long ulDatabaseId, bool, long)
{
    return createIn<DMFunctionHandle>(ulDatabaseId, "DMFunction");
}

PageHandle DMPage::create(unsigned long ulDatabaseId, bool, long)
{
    return createIn<PageHandle>(ulDatabaseId, "DMPage");
}

// --- queries ---

int DMFunctionBaseQuery::getFunctions(const DmgDocumentHandle& hDocument, std::vector<FunctionBaseHandle>& result) const
{
    // Cleared before the checks, so old hits do not survive a failed call. The code is 0 when at
    // least one function was found; an invalid document, one from another database and one without
    // functions all give 1.
    result.clear();
    if (!hDocument.isValid())
        return 1;
    const Q7Store& store = Q7Store::instance();
    const DbDatabaseId db = static_cast<DbDatabaseId>(m_ulDatabaseId);
    if (hDocument.getDatabaseId() != db)
        return 1;
    // A function lies in the document when one of its first 64 owners is the document: the
    // objects the document owns, what they own and so on, 64 levels down, through the store's
    // index of owners (every object has one owner, so each is reached once); in id order.
    std::vector<std::uint32_t> inside;
    // Works level by level: if the document owns 5 and 9 and 5 owns 7, level holds 5 and 9, then
    // 7, and after the sort inside is 5, 7, 9.
    std::vector<std::uint32_t> level{hDocument.getObjectId()};
    for (int depth = 0; depth < 64 && !level.empty(); ++depth) {
        std::vector<std::uint32_t> next;
        // The document's own id is left out, so a loop of owners cannot list the document among
        // its contents.
        for (std::uint32_t owner : level)
            for (std::uint32_t id : store.ownedObjectIds(db, owner))
                if (id != hDocument.getObjectId())
                    next.push_back(id);
        inside.insert(inside.end(), next.begin(), next.end());
        level.swap(next);
    }
    // std::unique removes only neighbouring repeats, so the sort has to come first.
    std::sort(inside.begin(), inside.end());
    inside.erase(std::unique(inside.begin(), inside.end()), inside.end());
    for (std::uint32_t id : inside) {
        // Other objects cast to an invalid handle and drop out only now, since functions may lie
        // below them and the walk had to pass through.
        FunctionBaseHandle h = handle_cast<FunctionBaseHandle>(DMHandleBase(DbObjectId(db, id), 0));
        if (h.isValid())
            result.push_back(h);
    }
    return result.empty() ? 1 : 0;
}

// --- local property texts, names, connection points ---

void SymbolReferenceHandle::switchCurrentSelectedPropertySetToLocalInstances()
{
    // The flag guards against a second run, which would put another set of copies beside the ones
    // already owned.
    if (!isValid() || getUseLocalPropertyInstances())
        return;
    // The property texts of the symbol variant become texts the reference owns, in the
    // variant's order, once; so does the variant's contact image.
    const SymbolVariantHandle variant = getSymbolVariant();
    for (const DMContextPropertyInstanceHandle& text : DMContextPropertyInstance::getEmbedded(variant)) {
        // A copy becomes part of the reference only through setOwner. One that fails is skipped
        // and does not stop the rest.
        DmgInstanceHandle copy = text.deepCopyObject2Db(getDatabaseId(), false, false);
        if (copy.isValid())
            copy.setOwner(*this);
    }
    const DMContactImageHandle image = DMContactImage::getEmbedded(variant);
    if (image.isValid()) {
        DmgInstanceHandle copy = image.deepCopyObject2Db(getDatabaseId(), false, false);
        if (copy.isValid())
            copy.setOwner(*this);
    }
    // Set after the copying and also when the variant had nothing to copy. From then on
    // getContactImage no longer looks at the variant.
    setUseLocalPropertyInstances(true);
}

DMContactImageHandle DMFunctionHandle::getContactImage() const
{
    const DMContactImageHandle own = DMContactImage::getEmbedded(*this);
    // With local instances in use, an invalid own image is the answer too: the function then has
    // no image and does not borrow the variant's.
    if (own.isValid() || !isValid() || getUseLocalPropertyInstances())
        return own;
    // Without local property instances the function shows those of its symbol variant.
    return DMContactImage::getEmbedded(getSymbolVariant());
}

void FunctionBaseHandle::setVisibleName(const EPropertyList& visible)
{
    if (isValid())
        setField("visibleName", visible.toJson());
}

void DMFunctionHandle::setConnPointDesignation(int iIndex, const EString& designation)
{
    // This can raise the point count: index 3 on an empty list makes getConnPointDesignationCount
    // answer 4.
    setTextAt(*this, "connPointDesignations", iIndex, designation);
}

EString DMFunctionHandle::getConnPointDesignation(int iIndex) const
{
    return textAt(*this, "connPointDesignations", iIndex);
}

std::set<EString> DMFunctionHandle::getConnPointDesignations(bool) const
{
    // The set sorts and drops repeats, so "1", "2", "" and "1" give two entries while the count is
    // 4.
    std::set<EString> designations;
    for (int i = 0; i < getConnPointDesignationCount(); ++i) {
        const EString designation = getConnPointDesignation(i);
        if (!designation.isEmpty())
            designations.insert(designation);
    }
    return designations;
}

void DMFunctionHandle::setConnPointSecondText(int iIndex, const EString& text)
{
    setTextAt(*this, "connPointTexts", iIndex, text);
}

EString DMFunctionHandle::getConnPointSecondText(int iIndex) const { return textAt(*this, "connPointTexts", iIndex); }

void DMFunctionHandle::initFunctionDataWithFunctionDefinitionData(bool, bool, unsigned short usValue)
{
    if (isValid())
        setFieldInt("fctDefDataInitialised", usValue);
}

std::vector<std::uint16_t> FunctionBaseHandle::getNameFormat() const
{
    std::vector<std::uint16_t> format;
    const nlohmann::json* stored = findField("nameFormat");
    // Elements not held as unsigned integers are passed over and the others keep their order.
    if (stored && stored->is_array())
        for (const auto& id : *stored)
            if (id.is_number_unsigned())
                format.push_back(id.get<std::uint16_t>());
    return format;
}

void FunctionBaseHandle::setNameFormat(const std::vector<std::uint16_t>& format)
{
    if (isValid())
        setField("nameFormat", format);
}

void DMFunctionHandle::setConnPointDescription(int iIndex, const EString& description)
{
    setTextAt(*this, "connPointDescriptions", iIndex, description);
}

EString DMFunctionHandle::getConnPointDescription(int iIndex) const
{
    return textAt(*this, "connPointDescriptions", iIndex);
}

int DMFunctionHandle::getConnPointDesignationCount() const
{
    const nlohmann::json* names = findField("connPointDesignations");
    return names && names->is_array() ? static_cast<int>(names->size()) : 0;
}

bool DMFunctionHandle::getLogicalDefinition(DMLogicalDefinition& definition) const
{
    if (!isValid())
        return false;
    const nlohmann::json* stored = findField("logicalDefinition");
    // A stored definition takes precedence; the designations are consulted only when there is
    // none.
    if (!stored || !stored->is_array()) {
        // One point per named connection point; a terminal or a pin (function-definition
        // category 102 or 103) that names none has the two its definition gives it.
        int iCount = getConnPointDesignationCount();
        const int iCategory = getFctDefTag().getCategory();
        if (iCount == 0 && (iCategory == 102 || iCategory == 103))
            iCount = 2;
        // Category 102 without designations gives 2 points and with three designations 3. In
        // another category without designations the count is 0 and the answer false, yet
        // definition has been replaced all the same.
        definition = DMLogicalDefinition(iCount);
        return definition.getConnPointsCount() > 0;
    }
    // Built aside and assigned at the end, so a member of the wrong type, on which value throws,
    // leaves definition untouched. A missing member takes the default given with its name.
    DMLogicalDefinition result(static_cast<int>(stored->size()));
    for (size_t i = 0; i < stored->size(); ++i) {
        const nlohmann::json& p = (*stored)[i];
        DMConnectionPoint point;
        point.setSignal(p.value("signal", 0));
        point.setType(p.value("type", 0));
        point.setTerminalTarget(p.value("terminalTarget", false));
        point.setCableConnectionPoint(p.value("cableConnectionPoint", false));
        result.setConnPoint(static_cast<int>(i), point);
    }
    definition = result;
    // True for a stored empty array as well, where the derived branch would answer false.
    return true;
}

void DMFunctionHandle::setLogicalDefinition(const DMLogicalDefinition& definition)
{
    if (!isValid())
        return;
    // The position in the array is the number of the point, and the member names must match those
    // getLogicalDefinition reads. Once stored, even without points, the definition no longer
    // follows changes to the designations.
    nlohmann::json points = nlohmann::json::array();
    for (int i = 0; i < definition.getConnPointsCount(); ++i) {
        const DMConnectionPoint p = definition.getConnPoint(i);
        points.push_back({{"signal", p.getSignal()},
                          {"type", p.getType()},
                          {"terminalTarget", p.isTerminalTarget()},
                          {"cableConnectionPoint", p.isCableConnectionPoint()}});
    }
    setField("logicalDefinition", std::move(points));
}

EString FunctionBaseHandle::getIdentName() const { return nameText(getFullName()); }

EString FunctionBaseHandle::getVisibleNameText() const { return nameText(getVisibleName()); }

SymbolVariantHandle SymbolReferenceHandle::getSymbolVariant() const
{
    const SymbolHandle symbol = getSymbol();
    // Without a valid symbol there is no variant to ask for, and the caller gets an invalid
    // handle.
    return symbol.isValid() ? symbol.getVariant(getSymbolData().getVariant()) : SymbolVariantHandle();
}

// ---------------------------------------------------------------- SymbolReferenceHandle.h

void SymbolReferenceHandle::setSelectedPropertyInstanceSet(int iSet) { setFieldInt("propertyInstanceSet", iSet); }

int SymbolReferenceHandle::getRealSelectedPropertyInstanceSet() const
{
    return static_cast<int>(getFieldInt("propertyInstanceSet"));
}

// Sets the flag and copies nothing. Setting it to true directly makes
// switchCurrentSelectedPropertySetToLocalInstances return at once, so the variant's texts would
// not be taken over.
void SymbolReferenceHandle::setUseLocalPropertyInstances(bool b) { setFieldBool("useLocalPropertyInstances", b); }

bool SymbolReferenceHandle::getUseLocalPropertyInstances() const { return getFieldBool("useLocalPropertyInstances"); }

void SymbolReferenceHandle::setSymbolWiringType(int iType) { setFieldInt("wiringType", iType); }

int SymbolReferenceHandle::getSymbolWiringType() const { return static_cast<int>(getFieldInt("wiringType")); }

// ---------------------------------------------------------------- FunctionBaseHandle.h

EString FunctionBaseHandle::getNameRest() const { return getFieldText("nameRest"); }

EString FunctionBaseHandle::getVisibleNameFormat() const { return getFieldText("visibleNameFormat"); }

void FunctionBaseHandle::setVisibleNameFormat(const EString& format) { setFieldText("visibleNameFormat", format); }

bool FunctionBaseHandle::hasPlacementName() const { return hasField("placementName"); }

// Reads the field that setManualPlacementType writes, despite the different names.
int FunctionBaseHandle::getPlacementType() const { return static_cast<int>(getFieldInt("manualPlacementType")); }

// A function without this field counts as graphically placed, so only an explicit false changes
// the answer.
bool FunctionBaseHandle::isGraphicalPlacement() const { return getFieldBool("graphicalPlacement", true); }

void FunctionBaseHandle::setGraphicalPlacement(bool b) { setFieldBool("graphicalPlacement", b); }

bool DMFunctionHandle::isMainFunctionDefinition() const { return getFieldBool("mainFunctionDefinition"); }

void DMFunctionHandle::setMainFunctionDefinition(bool b) { setFieldBool("mainFunctionDefinition", b); }

void DMFunctionHandle::setMainFunction(bool b) { setFieldBool("mainFunction", b); }

// Also true when nothing is stored. It is independent of isMainFunctionDefinition, which has a
// field of its own.
bool DMFunctionHandle::isMainFunction() const { return getFieldBool("mainFunction", true); }

bool DMFunctionHandle::canHaveArticleData() const { return getFieldBool("canHaveArticleData", true); }

void DMFunctionHandle::setManualPlacementType(int iType) { setFieldInt("manualPlacementType", iType); }

void DMFunctionHandle::setExtent(const EPoint& lowerLeft, const EPoint& upperRight)
{
    // The corners are stored in the order given and getExtent returns them that way, so the lower
    // left one has to be passed first.
    setFieldPoints("extent", {lowerLeft, upperRight});
}

void DMFunctionHandle::setLogicalArea(const EPoint& lowerLeft, const EPoint& upperRight)
{
    // The corners are relative to the function's location, as isPointInsideLogicalArea adds it;
    // moving the function needs no change here. The embedded line and shielding take their
    // geometry from this field.
    setFieldPoints("logicalArea", {lowerLeft, upperRight});
}

unsigned short DMFunctionHandle::getFctDefValue() const
{
    // setFctDefValue takes the same 16-bit type, so the narrowing gives back the value it stored.
    return static_cast<unsigned short>(getFieldInt("fctDefValue"));
}

void DMFunctionHandle::setFctDefValue(unsigned short usValue) { setFieldInt("fctDefValue", usValue); }

bool DMFunctionHandle::isSecondaryFunction() const { return getFieldBool("secondaryFunction"); }

// Leaves the mainFunction field alone, so changing a function's role from main to secondary takes
// both setters.
void DMFunctionHandle::setSecondaryFunction(bool b) { setFieldBool("secondaryFunction", b); }
