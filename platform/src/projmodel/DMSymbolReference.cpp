#include <objhandles/BaseHandle.h>
#include <objhandles/Q7Store.h>
#include <projmodel/ConnectionDefinitionPointHandle.h>
#include <projmodel/DMFunctionBaseQuery.h>
#include <projmodel/FunctionBaseHandle.h>
#include <projmodel/PageHandle.h>
#include <projmodel/SymbolReferenceHandle.h>

namespace {

template <class H> H createIn(unsigned long ulDatabaseId, const char* className) {
    BaseHandle h = BaseHandle::create(static_cast<DbDatabaseId>(ulDatabaseId), className);
    return H(h.getDbObjectId(), 0);
}

nlohmann::json listToJson(const EPropertyList& list) {
    nlohmann::json a = nlohmann::json::array();
    for (const EPropertyList::Entry& e : list)
        a.push_back({{"prop", e.first.toKey()}, {"type", e.second.getPropertyType()}, {"value", e.second.toJson()}});
    return a;
}

EPropertyList listFromJson(const nlohmann::json& a) {
    EPropertyList list;
    if (!a.is_array())
        return list;
    for (const auto& e : a) {
        const std::string key = e.value("prop", std::string("0.0"));
        const size_t dot = key.find('.');
        const int id = std::stoi(key.substr(0, dot));
        const int index = dot == std::string::npos ? 0 : std::stoi(key.substr(dot + 1));
        list.setProperty(EPropDescr(static_cast<std::uint16_t>(id), static_cast<std::int16_t>(index)),
                         EPropertyValue::fromJson(e["value"], e.value("type", static_cast<unsigned short>(7))));
    }
    return list;
}

bool twoCorners(const std::vector<EPoint>& points, EPoint& a, EPoint& b) {
    if (points.size() != 2)
        return false;
    a = points[0];
    b = points[1];
    return true;
}

// A list of texts by connection-point index (designations, their second texts, descriptions)
// with the text of one index set; indexes in between hold "".
nlohmann::json withTextAt(nlohmann::json texts, int iIndex, const EString& text) {
    if (!texts.is_array())
        texts = nlohmann::json::array();
    while (texts.size() <= static_cast<size_t>(iIndex))
        texts.push_back("");
    texts[static_cast<size_t>(iIndex)] = text.toUtf8();
    return texts;
}

// The text of one index of such a list; "" when the list does not reach it.
EString textAt(const nlohmann::json* texts, int iIndex) {
    if (!texts || !texts->is_array() || iIndex < 0 || static_cast<size_t>(iIndex) >= texts->size())
        return EString();
    return EString::fromUtf8((*texts)[static_cast<size_t>(iIndex)].get<std::string>());
}

} // namespace

// --- symbol references ---

void SymbolReferenceHandle::setSymbolData(const DMSymbolData& data) {
    if (!isValid())
        return;
    setFieldInt("library", data.getSymbolLibId());
    setFieldInt("symbol", data.getSymbolId());
    setFieldInt("variant", data.getVariant());
}

DMSymbolData SymbolReferenceHandle::getSymbolData() const {
    if (!hasField("symbol"))
        return DMSymbolData();
    return DMSymbolData(static_cast<std::uint16_t>(getFieldInt("library")),
                        static_cast<std::uint16_t>(getFieldInt("symbol")),
                        static_cast<std::uint8_t>(getFieldInt("variant")));
}

unsigned short SymbolReferenceHandle::getConnectionPointCount() const {
    const nlohmann::json* names = findField("connPointDesignations");
    return names && names->is_array() ? static_cast<unsigned short>(names->size()) : 0;
}

DmgRectangleHandle SymbolReferenceHandle::getEmbeddedRectangle() {
    if (!isValid())
        return DmgRectangleHandle();
    for (std::uint32_t id : Q7Store::instance().ownedObjectIds(getDatabaseId(), getObjectId())) {
        const DmgRectangleHandle h = handle_cast<DmgRectangleHandle>(DMHandleBase(DbObjectId(getDatabaseId(), id), 0));
        if (h.isValid())
            return h;
    }
    return DmgRectangle::createEmbedded(*this);
}

SymbolReferenceHandle DMSymbolReference::create(unsigned long ulDatabaseId, bool, long) {
    return createIn<SymbolReferenceHandle>(ulDatabaseId, "DMSymbolReference");
}

bool DMSymbolReference::placementSortFunc(const SymbolReferenceHandle& a, const SymbolReferenceHandle& b) {
    const EPoint pa = a.getLocation();
    const EPoint pb = b.getLocation();
    if (pa.getX() != pb.getX())
        return pa.getX() < pb.getX();
    return pa.getY() < pb.getY();
}

// --- functions ---

void FunctionBaseHandle::setBothNames(const EPropertyList& full, const EPropertyList& visible, const EString& rest) {
    if (!isValid())
        return;
    setField("fullName", listToJson(full));
    setField("visibleName", listToJson(visible));
    setFieldText("nameRest", rest);
}

EPropertyList FunctionBaseHandle::getFullName() const { return listFromJson(getField("fullName")); }
EPropertyList FunctionBaseHandle::getVisibleName() const { return listFromJson(getField("visibleName")); }

void DMFunctionHandle::setFctDef(int iLibraryIndex, const DMFctDefTag& tag, bool) {
    if (!isValid())
        return;
    setFieldInt("fctDefLibrary", iLibraryIndex);
    setFctDefTag(tag);
}

void DMFunctionHandle::setFctDefTag(const DMFctDefTag& tag) { setFieldText("fctDefTag", tag.getAsString()); }

DMFctDefTag DMFunctionHandle::getFctDefTag() const {
    if (!hasField("fctDefTag"))
        return DMFctDefTag();
    return DMFctDefTag(getFieldText("fctDefTag"));
}

bool DMFunctionHandle::getExtent(EPoint& lowerLeft, EPoint& upperRight) const {
    return twoCorners(getFieldPoints("extent"), lowerLeft, upperRight);
}

bool DMFunctionHandle::getLogicalArea(EPoint& lowerLeft, EPoint& upperRight) const {
    return twoCorners(getFieldPoints("logicalArea"), lowerLeft, upperRight);
}

bool DMFunctionHandle::isPointInsideLogicalArea(const EPoint& p) const {
    EPoint a, b;
    if (!getLogicalArea(a, b))
        return false;
    ERectangle area(a, b);
    area.move(getLocation());
    return area.contains(p);
}

DMFunctionHandle DMFunction::create(unsigned long ulDatabaseId, bool, long) {
    return createIn<DMFunctionHandle>(ulDatabaseId, "DMFunction");
}

PageHandle DMPage::create(unsigned long ulDatabaseId, bool, long) { return createIn<PageHandle>(ulDatabaseId, "DMPage"); }

// --- queries ---

int DMFunctionBaseQuery::getFunctions(const DmgDocumentHandle& hDocument, std::vector<FunctionBaseHandle>& result) const {
    result.clear();
    if (!hDocument.isValid())
        return 1;
    const Q7Store& store = Q7Store::instance();
    const DbDatabaseId db = static_cast<DbDatabaseId>(m_ulDatabaseId);
    for (std::uint32_t id : store.objectIds(db)) {
        FunctionBaseHandle h = handle_cast<FunctionBaseHandle>(DMHandleBase(DbObjectId(db, id), 0));
        if (!h.isValid())
            continue;
        // Walk up the owners: the function lies in the document when one of them is it.
        DbObjectId owner = h.getOwner();
        for (int i = 0; i < 64 && !owner.isNull(); ++i) {
            if (owner == hDocument.getDbObjectId()) {
                result.push_back(h);
                break;
            }
            owner = DMHandleBase(owner, 0).getOwner();
        }
    }
    return result.empty() ? 1 : 0;
}

// --- local property texts, names, connection points ---

void SymbolReferenceHandle::switchCurrentSelectedPropertySetToLocalInstances() {
    if (!isValid() || getUseLocalPropertyInstances())
        return;
    setUseLocalPropertyInstances(true);
}

void FunctionBaseHandle::setVisibleName(const EPropertyList& visible) {
    if (isValid())
        setField("visibleName", listToJson(visible));
}

void DMFunctionHandle::setConnPointDesignation(int iIndex, const EString& designation) {
    if (isValid() && iIndex >= 0)
        setField("connPointDesignations", withTextAt(getField("connPointDesignations"), iIndex, designation));
}

EString DMFunctionHandle::getConnPointDesignation(int iIndex) const {
    return textAt(findField("connPointDesignations"), iIndex);
}

std::set<EString> DMFunctionHandle::getConnPointDesignations(bool) const {
    std::set<EString> designations;
    for (int i = 0; i < getConnPointDesignationCount(); ++i) {
        const EString designation = getConnPointDesignation(i);
        if (!designation.isEmpty())
            designations.insert(designation);
    }
    return designations;
}

void DMFunctionHandle::setConnPointSecondText(int iIndex, const EString& text) {
    if (isValid() && iIndex >= 0)
        setField("connPointTexts", withTextAt(getField("connPointTexts"), iIndex, text));
}

EString DMFunctionHandle::getConnPointSecondText(int iIndex) const {
    return textAt(findField("connPointTexts"), iIndex);
}

void DMFunctionHandle::initFunctionDataWithFunctionDefinitionData(bool, bool, unsigned short usValue) {
    if (isValid())
        setFieldInt("fctDefDataInitialised", usValue);
}

std::vector<std::uint16_t> FunctionBaseHandle::getNameFormat() const {
    std::vector<std::uint16_t> format;
    const nlohmann::json* stored = findField("nameFormat");
    if (stored && stored->is_array())
        for (const auto& id : *stored)
            if (id.is_number_unsigned())
                format.push_back(id.get<std::uint16_t>());
    return format;
}

void FunctionBaseHandle::setNameFormat(const std::vector<std::uint16_t>& format) {
    if (isValid())
        setField("nameFormat", format);
}

void DMFunctionHandle::setConnPointDescription(int iIndex, const EString& description) {
    if (isValid() && iIndex >= 0)
        setField("connPointDescriptions", withTextAt(getField("connPointDescriptions"), iIndex, description));
}

EString DMFunctionHandle::getConnPointDescription(int iIndex) const {
    return textAt(findField("connPointDescriptions"), iIndex);
}

int DMFunctionHandle::getConnPointDesignationCount() const {
    const nlohmann::json* names = findField("connPointDesignations");
    return names && names->is_array() ? static_cast<int>(names->size()) : 0;
}

bool DMFunctionHandle::getLogicalDefinition(DMLogicalDefinition& definition) const {
    if (!isValid())
        return false;
    const nlohmann::json* stored = findField("logicalDefinition");
    if (!stored || !stored->is_array()) {
        definition = DMLogicalDefinition(getConnPointDesignationCount());
        return definition.getConnPointsCount() > 0;
    }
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
    return true;
}

void DMFunctionHandle::setLogicalDefinition(const DMLogicalDefinition& definition) {
    if (!isValid())
        return;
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

EString FunctionBaseHandle::getIdentName() const {
    // Plant levels first, then location levels, then the other parts, each in list order.
    EString parts[3];
    for (const EPropertyList::Entry& entry : getFullName()) {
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
