#pragma once
// EsFunctionPlacementTools: the host's placement tools of one page: they evaluate the names of
// the functions placed on it (device tags that follow from the page and the placements).

#include <attrlib/EPropertyList.h>
#include <projmodel/FunctionBaseHandle.h>
#include <projmodel/PageHandle.h>

class EsFunctionPlacementTools {
public:
    explicit EsFunctionPlacementTools(const PageHandle& page);
    virtual ~EsFunctionPlacementTools();

    const PageHandle& getPage() const { return m_page; }

    // Evaluates and sets the names of every function on the page. The stand-in records the
    // call in the host log (kind Action, text "EsFunctionPlacementTools::evaluateAndSetAllNames",
    // parameter "page") and changes no name.
    void evaluateAndSetAllNames();
    // Evaluates the name of one function into the list; the stand-in keeps the list as given
    // (names do not depend on placements here) and records the call (text
    // "EsFunctionPlacementTools::evaluateName", parameters "page" and "function").
    bool evaluateName(const FunctionBaseHandle& function, EPropertyList& name);
    // Makes the visible name of one function follow its evaluated name; the stand-in records
    // the call (text "EsFunctionPlacementTools::adjustVisibleName", parameters "page" and
    // "function") and changes no name.
    void adjustVisibleName(const FunctionBaseHandle& function);

private:
    PageHandle m_page;
};
