#pragma once
// ZefFormPagesInfo: turns the report pages the old generation generated into host evaluation
// blocks, so that the host can regenerate those reports. The pages of a project arrive one by
// one as they are finished; consecutive compatible pages form a group, and a group is flushed
// when a page does not fit it and when the project is finished: every page of the group gets
// an evaluation block that lists all pages of the group.

#include "forms/ZefOneFormPageInfo.h"

#include <list>

class DMEvaluationBlock;
class DMPddObjectFilter;

class ZefFormPagesInfo : public EObject {
public:
    ZefFormPagesInfo() = default;
    ZefFormPagesInfo(const ZefFormPagesInfo& other) = default;
    ZefFormPagesInfo& operator=(const ZefFormPagesInfo& other) = default;
    ~ZefFormPagesInfo() override;

    EString getClassName() const override { return L"ZefFormPagesInfo"; }

    // A finished page: appended to the group (which is flushed first when the page does not
    // fit it); a page that is no report page only flushes the group.
    void addFormPageInfo(const ZefOneFormPageInfo& record);
    // A cable-layout page that collected no cable name takes the one of the page before it.
    void correctCableLayoutFormPageInfo(ZefOneFormPageInfo& record) const;
    // Flushes the group: one evaluation block on every page of it.
    void createFormEvaluationBlocks();

    bool isCompatibleToExistingList(const ZefOneFormPageInfo& record) const;
    static bool isSameKindOfOutputObject(const ZefOneFormPageInfo& a, const ZefOneFormPageInfo& b);
    static int getConnectionListType(const ZefOneFormPageInfo& record);
    const std::list<ZefOneFormPageInfo>& getGroup() const { return m_group; }

    // The filter texts of the parameter set's value filters (filter, text, negated, property).
    static void convertParameterSetFilter(DMPddObjectFilter& filter, const EString& text, bool negated,
                                          unsigned short property);
    static void convertAOParameterSetFilter(DMPddObjectFilter& filter, const EString& text, bool negated);
    static void pushAOData(DMPddObjectFilter& filter, const EString& part);

private:
    EString deviceTagOf(const ZefOneFormPageInfo& record) const;
    static void setHierachyFilter(DMEvaluationBlock& block, const ZefOneFormPageInfo& record);
    static void setConnectionListEvaluationBlocks(DMEvaluationBlock& block, const ZefOneFormPageInfo& record);
    static void setParameterSetEvaluationBlocks(DMEvaluationBlock& block, const ZefOneFormPageInfo& record,
                                                unsigned char type);

    std::list<ZefOneFormPageInfo> m_group;
};
