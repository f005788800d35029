#pragma once
// Evaluation blocks: what the host's report generator needs to regenerate a report (terminal
// diagram, connection list, parts list …): the pages it fills, its type and form, the device
// tags and hierarchy it covers, and its sort and filter schemas. A block is embedded in the page
// (or in the group reference of a placed form) that it belongs to.
//
// In the database file a block is an object of class "DMEvaluationBlock" owned by its page or
// group reference; every value set is a field of the same name: "pages" (object ids),
// "deviceTag", "type", "form", "autoDescribe", "useFormForUpdate", "hierarchyFilter",
// "kindOfOutput", "supplementaryField", "creator", "createDate" ("YYYY-MM-DD hh:mm:ss"),
// "sortSchemaName", "sortSchemaData", "filterSchemaName", "filterSchemaData",
// "newPageSchemaName", "newPageSchemaData", "includeDeviceTagsWithoutPartNumber",
// "includeTerminalParts", "includeCableParts", "dissectAssemblies". A value never set is absent.
#include <objhandles/DMHandleBase.h>
#include <projmodel/PageHandle.h>

#include <list>

class ETime;

class DMEvaluationBlockHandle : public DMHandleBase {
public:
    using DMHandleBase::DMHandleBase;
    DMEvaluationBlockHandle() = default;
    static const char* q7ClassName() { return "DMEvaluationBlock"; }
};

class DMEvaluationBlock : public DMEvaluationBlockHandle {
public:
    // Kinds of output: which part of the project one report output covers (the host's
    // numbering; 16 = one output per output group).
    enum KindOfOutput {
        KindOfOutput0 = 0,
        KindOfOutput1 = 1,
        KindOfOutput3 = 3,
        KindOfOutput5 = 5,
        KindOfOutput7 = 7,
        KindOfOutput16 = 16
    };

    DMEvaluationBlock() = default;
    DMEvaluationBlock(const DMHandleBase& h) : DMEvaluationBlockHandle(h.getDbObjectId(), 0)
    {
        if (!h.isA(q7ClassName()))
            invalidate();
    }

    // A new block embedded in a page or a group reference; invalid when the owner is not valid.
    static DMEvaluationBlock createEmbedded(const DMHandleBase& owner);

    void setPages(const std::list<PageHandle>& pages);
    std::list<PageHandle> getPages() const;
    void setDeviceTag(const EString& tag) { setFieldText("deviceTag", tag); }
    EString getDeviceTag() const { return getFieldText("deviceTag"); }
    void setType(char cType) { setFieldInt("type", static_cast<unsigned char>(cType)); }
    unsigned char getType() const { return static_cast<unsigned char>(getFieldInt("type")); }
    void setForm(const EString& form) { setFieldText("form", form); }
    EString getForm() const { return getFieldText("form"); }
    void setAutoDescribe(bool on) { setFieldBool("autoDescribe", on); }
    void setUseFormForUpdate(bool on) { setFieldBool("useFormForUpdate", on); }
    bool getUseFormForUpdate() const { return getFieldBool("useFormForUpdate"); }
    void setHierarchyFilter(const EString& filter) { setFieldText("hierarchyFilter", filter); }
    EString getHierarchyFilter() const { return getFieldText("hierarchyFilter"); }
    void setKindOfOutput(KindOfOutput kind) { setFieldInt("kindOfOutput", kind); }
    int getKindOfOutput() const { return static_cast<int>(getFieldInt("kindOfOutput")); }
    void setSupplementaryField(const EString& text) { setFieldText("supplementaryField", text); }
    EString getSupplementaryField() const { return getFieldText("supplementaryField"); }
    void setCreator(const EString& creator) { setFieldText("creator", creator); }
    void setCreateDate(const ETime& date);
    void setSortSchemaName(const EString& name) { setFieldText("sortSchemaName", name); }
    void setSortSchemaData(const EString& data) { setFieldText("sortSchemaData", data); }
    EString getSortSchemaData() const { return getFieldText("sortSchemaData"); }
    void setFilterSchemaName(const EString& name) { setFieldText("filterSchemaName", name); }
    EString getFilterSchemaName() const { return getFieldText("filterSchemaName"); }
    void setFilterSchemaData(const EString& data) { setFieldText("filterSchemaData", data); }
    EString getFilterSchemaData() const { return getFieldText("filterSchemaData"); }
    // The schema that starts a new page when one of its properties changes.
    void setNewPageSchemaName(const EString& name) { setFieldText("newPageSchemaName", name); }
    void setNewPageSchemaData(const EString& data) { setFieldText("newPageSchemaData", data); }
    void setIncludeDeviceTagsWithoutPartNumber(int value) { setFieldInt("includeDeviceTagsWithoutPartNumber", value); }
    void setIncludeTerminalParts(int value) { setFieldInt("includeTerminalParts", value); }
    void setIncludeCableParts(int value) { setFieldInt("includeCableParts", value); }
    void setDissectAssemblies(int value) { setFieldInt("dissectAssemblies", value); }
};
