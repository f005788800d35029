/*
 * Keeps the settings of an evaluation block in named fields of an object owned by another object.
 * createEmbedded makes that object through Factory and wraps its id, after which each setter
 * writes one field on its own. No setter checks its value against other settings, so fields that
 * belong together, such as a schema's name and data, have to be kept in step by the caller.
 */
#include <projmodel/DMEvaluationBlock.h>

#include <attrlib/EPropertyValue.h>
#include <corekit/ETime.h>
#include <objhandles/Q7ClassRegistry.h>

namespace {

// Constructing this object registers the class during static initialisation.
Q7ClassRegistration s_class("DMEvaluationBlock", "");

class Factory : public DMEvaluationBlockHandle {
public:
    static DbObjectId make(const DMHandleBase& owner)
    {
        return createObject(owner.getDatabaseId(), q7ClassName(), owner);
    }
};

} // namespace

// An invalid owner gives a default-constructed block, so callers should test the result before
// setting fields on it.
DMEvaluationBlock DMEvaluationBlock::createEmbedded(const DMHandleBase& owner)
{
    if (!owner.isValid())
        return DMEvaluationBlock();
    return DMEvaluationBlock(DMHandleBase(Factory::make(owner)));
}

// Replaces the whole page list. The field is removed first because addFieldLink adds to what is
// there, so the former pages would otherwise remain. An empty list leaves the field removed.
void DMEvaluationBlock::setPages(const std::list<PageHandle>& pages)
{
    removeField("pages");
    for (const PageHandle& page : pages)
        addFieldLink("pages", page);
}

// Handles are built straight from the stored ids without checking that the pages still exist, so
// test each one before use.
std::list<PageHandle> DMEvaluationBlock::getPages() const
{
    std::list<PageHandle> pages;
    for (const DbObjectId& id : getFieldLinks("pages"))
        pages.emplace_back(id, 0);
    return pages;
}

// The date is stored as text in the form EPropertyValue gives it, so anything reading the field
// has to expect that form.
void DMEvaluationBlock::setCreateDate(const ETime& date)
{
    setFieldText("createDate", EPropertyValue(date).getAsString());
}

// ---------------------------------------------------------------- DMEvaluationBlock.h

void DMEvaluationBlock::setDeviceTag(const EString& tag) { setFieldText("deviceTag", tag); }

EString DMEvaluationBlock::getDeviceTag() const { return getFieldText("deviceTag"); }

// The cast to unsigned char keeps codes above 127 positive. Where char is signed, the byte 0xC4 is
// -60 and would be stored as such; with the cast it is stored as 196, which is also what getType
// returns.
void DMEvaluationBlock::setType(char cType) { setFieldInt("type", static_cast<unsigned char>(cType)); }

unsigned char DMEvaluationBlock::getType() const { return static_cast<unsigned char>(getFieldInt("type")); }

void DMEvaluationBlock::setForm(const EString& form) { setFieldText("form", form); }

EString DMEvaluationBlock::getForm() const { return getFieldText("form"); }

void DMEvaluationBlock::setAutoDescribe(bool on) { setFieldBool("autoDescribe", on); }

void DMEvaluationBlock::setUseFormForUpdate(bool on) { setFieldBool("useFormForUpdate", on); }

bool DMEvaluationBlock::getUseFormForUpdate() const { return getFieldBool("useFormForUpdate"); }

void DMEvaluationBlock::setHierarchyFilter(const EString& filter) { setFieldText("hierarchyFilter", filter); }

EString DMEvaluationBlock::getHierarchyFilter() const { return getFieldText("hierarchyFilter"); }

void DMEvaluationBlock::setKindOfOutput(KindOfOutput kind) { setFieldInt("kindOfOutput", kind); }

// Returns the stored number as an int, not as KindOfOutput, so a caller needing the enum has to
// convert it.
int DMEvaluationBlock::getKindOfOutput() const { return static_cast<int>(getFieldInt("kindOfOutput")); }

void DMEvaluationBlock::setSupplementaryField(const EString& text) { setFieldText("supplementaryField", text); }

EString DMEvaluationBlock::getSupplementaryField() const { return getFieldText("supplementaryField"); }

void DMEvaluationBlock::setCreator(const EString& creator) { setFieldText("creator", creator); }

void DMEvaluationBlock::setSortSchemaName(const EString& name) { setFieldText("sortSchemaName", name); }

// Writes only the data; the name set by setSortSchemaName is not touched. The filter and new page
// schemas are split the same way.
void DMEvaluationBlock::setSortSchemaData(const EString& data) { setFieldText("sortSchemaData", data); }

EString DMEvaluationBlock::getSortSchemaData() const { return getFieldText("sortSchemaData"); }

void DMEvaluationBlock::setFilterSchemaName(const EString& name) { setFieldText("filterSchemaName", name); }

EString DMEvaluationBlock::getFilterSchemaName() const { return getFieldText("filterSchemaName"); }

void DMEvaluationBlock::setFilterSchemaData(const EString& data) { setFieldText("filterSchemaData", data); }

EString DMEvaluationBlock::getFilterSchemaData() const { return getFieldText("filterSchemaData"); }

void DMEvaluationBlock::setNewPageSchemaName(const EString& name) { setFieldText("newPageSchemaName", name); }

void DMEvaluationBlock::setNewPageSchemaData(const EString& data) { setFieldText("newPageSchemaData", data); }

// This and the three setters below take an int, not a bool, and store the number unchanged, so
// values other than 0 and 1 are kept.
void DMEvaluationBlock::setIncludeDeviceTagsWithoutPartNumber(int value)
{
    setFieldInt("includeDeviceTagsWithoutPartNumber", value);
}

void DMEvaluationBlock::setIncludeTerminalParts(int value) { setFieldInt("includeTerminalParts", value); }

void DMEvaluationBlock::setIncludeCableParts(int value) { setFieldInt("includeCableParts", value); }

void DMEvaluationBlock::setDissectAssemblies(int value) { setFieldInt("dissectAssemblies", value); }
