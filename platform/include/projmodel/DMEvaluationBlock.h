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
    void setDeviceTag(const EString& tag);
    EString getDeviceTag() const;
    void setType(char cType);
    unsigned char getType() const;
    void setForm(const EString& form);
    EString getForm() const;
    void setAutoDescribe(bool on);
    void setUseFormForUpdate(bool on);
    bool getUseFormForUpdate() const;
    void setHierarchyFilter(const EString& filter);
    EString getHierarchyFilter() const;
    void setKindOfOutput(KindOfOutput kind);
    int getKindOfOutput() const;
    void setSupplementaryField(const EString& text);
    EString getSupplementaryField() const;
    void setCreator(const EString& creator);
    void setCreateDate(const ETime& date);
    void setSortSchemaName(const EString& name);
    void setSortSchemaData(const EString& data);
    EString getSortSchemaData() const;
    void setFilterSchemaName(const EString& name);
    EString getFilterSchemaName() const;
    void setFilterSchemaData(const EString& data);
    EString getFilterSchemaData() const;
    // The schema that starts a new page when one of its properties changes.
    void setNewPageSchemaName(const EString& name);
    void setNewPageSchemaData(const EString& data);
    void setIncludeDeviceTagsWithoutPartNumber(int value);
    void setIncludeTerminalParts(int value);
    void setIncludeCableParts(int value);
    void setDissectAssemblies(int value);
};
