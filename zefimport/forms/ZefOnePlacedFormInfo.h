#pragma once
// ZefOnePlacedFormInfo: a form placed on a page as a group reference (a mounting-plate
// caption). It collects every placeholder text of its page and becomes an evaluation block on
// its reference when the page is finished.

#include "forms/ZefOneFormInfo.h"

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
    // An evaluation block on the reference for the page (nothing for an invalid page).
    void createEvaluationBlock(const PageHandle& page) const;

private:
    DMGroupReferenceHandle m_hReference;
    DmgGroupHandle m_hGroup;
};
