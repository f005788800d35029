#pragma once
// ZefOnePlacedFormInfo: a form placed on a page as a group reference (a mounting-plate
// caption). It collects every placeholder text of its page and becomes an evaluation block on
// its reference when the page is finished.

#include "forms/ZefOneFormInfo.h"
#include "frame/ZefRecordsRead.h"

#include <drawmodel/DmgGroupHandle.h>
#include <projmodel/DMGroupReference.h>
#include <projmodel/PageHandle.h>

class ZefOnePlacedFormInfo : public ZefOneFormInfo {
public:
    ZefOnePlacedFormInfo() = default;
    ZefOnePlacedFormInfo(const ZefOnePlacedFormInfo& other) = default;
    ZefOnePlacedFormInfo& operator=(const ZefOnePlacedFormInfo& other) = default;
    ~ZefOnePlacedFormInfo() override;

    EString getClassName() const override { return L"ZefOnePlacedFormInfo"; }

    // The reference is valid and a placed form (documentation type 29).
    bool isValid() const override;
    // The reference's documentation type (0 for an invalid reference).
    unsigned char getType() const override;

    // The reference, the form's group, and the text the form was placed under (key 0).
    void setPlacedForm(const DMGroupReferenceHandle& reference, const DmgGroupHandle& group, const EString& text);
    DmgGroupHandle getFormGroup() const { return m_hGroup; }
    // Every object of the page belongs to every placed form of it.
    bool containsObject(const DMHandleBase&) const { return true; }
    // The values of the records that gave the form its device tag, handed over from TAGREAD.
    void keepDeviceTagRead(ZefRecordsRead& tagRead, const ZefValueOwner& owner);
    // An evaluation block on the reference for the page (nothing for an invalid page). When the
    // form collected texts of another kind beside its device tag, the block gets no device tag,
    // and the values that gave the tag are named.
    void createEvaluationBlock(const PageHandle& page);

private:
    // Names the values that gave the device tag when the block got none.
    void nameDeviceTagDropped(const EString& deviceTag);

    DMGroupReferenceHandle m_hReference;
    DmgGroupHandle m_hGroup;
    ZefRecordsRead m_tagRead;
    ZefValueOwner m_tagOwner;
};
