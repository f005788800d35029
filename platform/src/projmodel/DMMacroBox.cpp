#include <projmodel/DMMacroBoxHandle.h>
#include <projmodel/DMMacroBox.h>

#include <objhandles/Q7Store.h>

#include "../objhandles/Q7TreeCopy.h"

#include <algorithm>

// ---------------------------------------------------------------- DMMacroBoxHandle.h

int DMMacroBoxHandle::getVariantId() const { return static_cast<int>(getFieldInt("variantId")); }

void DMMacroBoxHandle::setVariantId(int iVariant) { setFieldInt("variantId", iVariant); }

// ---------------------------------------------------------------- DMMacroBox.h

namespace {

const char* const kReferences = "references";

bool isLinkTo(const nlohmann::json& value, std::uint32_t id)
{
    return (value.is_number_unsigned() || value.is_number_integer()) && value.get<long long>() == id;
}

// Where the last replacement of a reference ended, in the list of which box. The next one is
// looked for from there on first: a macro's finishing replaces its graphical boxes in the order
// the box references them, so replacing all of a long list takes time in proportion to it. Only
// a hint: the whole list is searched when the reference is not found from there.
struct LastReplacement {
    DbObjectId box;
    std::size_t end = 0;
};
LastReplacement s_lastReplacement;

// The place of the first link to the object in the list, searching from `from` to the end and
// then from the beginning; the list's size when there is none.
std::size_t placeOf(const nlohmann::json::array_t& list, std::uint32_t id, std::size_t from)
{
    from = std::min(from, list.size());
    for (std::size_t i = from; i < list.size(); ++i)
        if (isLinkTo(list[i], id))
            return i;
    for (std::size_t i = 0; i < from; ++i)
        if (isLinkTo(list[i], id))
            return i;
    return list.size();
}

} // namespace

void DMMacroBox::setInsertionPointActive(bool bActive) { setFieldBool("insertionPointActive", bActive); }

void DMMacroBox::setReferences(const std::vector<DmgInstanceHandle>& references)
{
    setField(kReferences, nlohmann::json::array());
    for (const DmgInstanceHandle& h : references)
        addFieldLink(kReferences, h);
}

void DMMacroBox::addReference(const DMHandleBase& reference) { addFieldLink(kReferences, reference); }

bool DMMacroBox::replaceReference(const DMHandleBase& reference, const std::vector<DmgInstanceHandle>& replacements)
{
    const nlohmann::json* list = findField(kReferences);
    if (reference.isNull() || reference.getDatabaseId() != getDatabaseId() || !list || !list->is_array())
        return false;
    const std::size_t from = s_lastReplacement.box == getDbObjectId() ? s_lastReplacement.end : 0;
    const std::size_t place = placeOf(list->get_ref<const nlohmann::json::array_t&>(), reference.getObjectId(), from);
    if (place == list->size())
        return false;
    // The replacements that are objects of the box's database, as addReference takes them.
    std::vector<nlohmann::json> links;
    for (const DmgInstanceHandle& h : replacements)
        if (!h.isNull() && h.getDatabaseId() == getDatabaseId())
            links.emplace_back(h.getObjectId());
    Q7Object* box = Q7Store::instance().modify(getDbObjectId());
    if (!box)
        return false;
    q7NoteLinkField(kReferences);
    // In place: the first replacement takes the reference's entry, the others follow it.
    auto& entries = box->fields[kReferences].get_ref<nlohmann::json::array_t&>();
    const auto at = entries.begin() + static_cast<std::ptrdiff_t>(place);
    if (links.empty()) {
        entries.erase(at);
    } else {
        *at = std::move(links.front());
        entries.insert(at + 1, std::make_move_iterator(links.begin() + 1), std::make_move_iterator(links.end()));
    }
    s_lastReplacement = {getDbObjectId(), place + links.size()};
    return true;
}

std::vector<DbObjectId> DMMacroBox::getReferences() const { return getFieldLinks(kReferences); }

void DMMacroBox::setReferencesActive(bool bActive) { setFieldBool("referencesActive", bActive); }
