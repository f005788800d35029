/*
 * Keeps a page's data as named fields of its object and derives answers from them: its name and
 * hierarchy names, whether it is interactive, which form it uses and which bits are on. The name
 * is an ordered list of id and text pairs that the other name methods walk through getName. The
 * form and frame accessors at the end read stored fields or the store's ownership index in the
 * same manner.
 */
#include <projmodel/PageHandle.h>

#include <attrlib/EPropertyList.h>
#include <metaquery/DMQueryBase.h>
#include <objhandles/Q7Store.h>
#include <projmodel/DMForm.h>

#include <algorithm>

void PageHandle::setName(const EPropertyList& name)
{
    nlohmann::json elements = nlohmann::json::array();
    // A list of pairs keeps the order of the elements. Only the id is stored; getName gives each
    // element index 0 again.
    for (const EPropertyList::Entry& element : name)
        elements.push_back({element.first.getId(), element.second.getAsString().toUtf8()});
    setField("name", std::move(elements));
}

EPropertyList PageHandle::getName() const
{
    EPropertyList name;
    const nlohmann::json* elements = findField("name");
    if (elements && elements->is_array())
        for (const auto& element : *elements)
            if (element.is_array() && element.size() == 2 && element[0].is_number_unsigned() && element[1].is_string())
                name.setStringProperty(EPropDescr(element[0].get<std::uint16_t>(), 0),
                                       EString::fromUtf8(element[1].get<std::string>()));
    return name;
}

void PageHandle::getIdentifiingName(EString& text) const
{
    text.clear();
    // Joined without a separator, unlike getHierarchyFullName, which puts dots between the
    // elements.
    for (const EPropertyList::Entry& element : getName())
        text += element.second.getAsString();
}

bool PageHandle::isInteractive() const
{
    // A stored value overrules the page type: after setInteractive(true) even a page of type 4 is
    // interactive.
    if (hasField("interactive"))
        return getFieldBool("interactive");
    switch (static_cast<unsigned char>(getPageType())) {
    case 4:
    case 9:
    case 10:
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
    case 19:
    case 21:
    case 22:
    case 23:
    case 25:
    case 26:
    case 27:
    case 28:
    case 29:
    case 30:
    case 31:
    case 35:
        return false;
    default:
        return true;
    }
}

EString PageHandle::getHierarchyFullName(std::uint16_t hierarchyId) const
{
    // Each known hierarchy id stands for a block of 20 element ids, which starts here: 10004
    // covers 1200 to 1219. An unknown id gives an empty text.
    std::uint16_t firstLevel = 0;
    switch (hierarchyId) {
    case 10002:
        firstLevel = 1100;
        break;
    case 10004:
        firstLevel = 1200;
        break;
    case 10005:
        firstLevel = 1700;
        break;
    case 10006:
        firstLevel = 1500;
        break;
    case 10007:
        firstLevel = 1600;
        break;
    default:
        return EString();
    }
    EString text;
    for (const EPropertyList::Entry& element : getName()) {
        if (element.first.getId() < firstLevel || element.first.getId() >= firstLevel + 20)
            continue;
        // The dot is added only once there is text before it: "A" at 1200 and "B" at 1201 give
        // "A.B" for 10004.
        if (!text.isEmpty())
            text += L".";
        text += element.second.getAsString();
    }
    return text;
}

void PageHandle::setChangeInfo(bool bCreated, bool bChanged)
{
    // Read by place: created first, changed second.
    setField("changeInfo", nlohmann::json::array({bCreated, bChanged}));
}

// Looks for a form with the page's form name and page type first, then for the first form of that
// name with any type. An invalid page or an empty name gives an empty handle.
FormHandle PageHandle::getForm() const
{
    const EString name = getPropertyText(EPropDescr(11015, 0));
    if (!isValid() || name.isEmpty())
        return FormHandle();
    DMFormQuery query(getDatabaseId(), 0);
    // 0 means the query found something, so first() has a form to give.
    if (query.getForm(name, static_cast<unsigned char>(getPageType())) == 0)
        return query.first();
    const DbObjectId any = [&] {
        for (const DbObjectId& id : query.findObjects(FormHandle::q7ClassName()))
            if (DMFormBase(DMHandleBase(id, 0)).getName() == name)
                return id;
        // With no form of that name the default id goes into the handle returned below.
        return DbObjectId();
    }();
    return FormHandle(any, 0);
}

void PageHandle::switchBitOn(int iBit)
{
    // Leaving early for a bit that is already on keeps the list free of duplicates.
    if (!isValid() || isBitOn(iBit))
        return;
    nlohmann::json bits = getField("bitsOn");
    if (!bits.is_array())
        bits = nlohmann::json::array();
    std::vector<int> values = bits.get<std::vector<int>>();
    values.push_back(iBit);
    // Kept in ascending order: adding 5 to 2 and 7 stores 2, 5, 7.
    std::sort(values.begin(), values.end());
    setField("bitsOn", values);
}

bool PageHandle::isBitOn(int iBit) const
{
    const nlohmann::json* bits = findField("bitsOn");
    if (!bits || !bits->is_array())
        return false;
    for (const auto& b : *bits)
        if (b.is_number_integer() && b.get<int>() == iBit)
            return true;
    return false;
}

// Both answer from the store's index of owners without building the element list: a caller that
// asks for every element by index walks the list once.
int FormBaseHandle::getElementCount() const
{
    if (!isValid())
        return 0;
    return static_cast<int>(Q7Store::instance().ownedObjectCount(getDatabaseId(), getObjectId()));
}

DMHandleBase FormBaseHandle::getElement(int index) const
{
    // A negative index has to be caught before the cast to size_t, which would make it a huge one.
    if (!isValid() || index < 0)
        return DMHandleBase();
    const std::uint32_t id =
        Q7Store::instance().ownedObjectAt(getDatabaseId(), getObjectId(), static_cast<std::size_t>(index));
    // The store answers id 0 when there is no such element, and that becomes an empty handle.
    return id != 0 ? DMHandleBase(DbObjectId(getDatabaseId(), id), 0) : DMHandleBase();
}

// ---------------------------------------------------------------- PageHandle.h

void PageHandle::setPageType(char cType) { setFieldInt("pageType", cType); }

// The value may be negative for types above 127 where char is signed, which is why callers cast it
// to unsigned char before comparing.
char PageHandle::getPageType() const { return static_cast<char>(getFieldInt("pageType")); }

void PageHandle::setInteractive(bool bInteractive) { setFieldBool("interactive", bInteractive); }

// A page that never stored the field counts as supporting it.
bool PageHandle::supportsAutoconnecting() const { return getFieldBool("supportsAutoconnecting", true); }

void PageHandle::setSupportsAutoconnecting(bool b) { setFieldBool("supportsAutoconnecting", b); }

// True as well when nothing is stored; DMFrame::create writes the value for each frame it makes.
bool FrameHandle::getLadderDirection() const { return getFieldBool("ladderDirection", true); }

void FrameHandle::setLadderDirection(bool bLadder) { setFieldBool("ladderDirection", bLadder); }
