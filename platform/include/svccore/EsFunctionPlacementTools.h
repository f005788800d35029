#pragma once
// EsFunctionPlacementTools: the host's placement tools of one page: they evaluate the names of
// the functions placed on it (device tags that follow from the page and the placements).

#include <attrlib/EPropertyList.h>
#include <projmodel/ConnectionDefinitionPointHandle.h>
#include <projmodel/FunctionBaseHandle.h>
#include <projmodel/PageHandle.h>

#include <vector>

class EsFunctionPlacementTools {
public:
    explicit EsFunctionPlacementTools(const PageHandle& page);
    virtual ~EsFunctionPlacementTools();

    const PageHandle& getPage() const { return m_page; }

    // Evaluates and sets the names of every function on the page. The stand-in records the
    // call in the host log (kind Action, text "EsFunctionPlacementTools::evaluateAndSetAllNames",
    // parameter "page") and changes no name.
    void evaluateAndSetAllNames();
    // The functions placed on the page ("logicals"): the function bases the page holds and the
    // connection definition points of the page's connections, by position (ascending x, then
    // ascending y of the location; creation order among equal ones).
    void getSortedListOfLogicals(std::vector<FunctionBaseHandle>& functions) const;
    // Evaluates the name of one function into the list: the name its placements give it
    // (FunctionBaseHandle::setPlacementName, set by tests); without one, a list that already
    // holds a name (the caller's proposal) stays as given and an empty list gets the function's
    // full name. An invalid function gives an empty list and false. The call is recorded (text
    // "EsFunctionPlacementTools::evaluateName", parameters "page" and "function"); the fault
    // point of the same name can make it throw.
    bool evaluateName(const FunctionBaseHandle& function, EPropertyList& name);
    // Makes the visible name of one function its evaluated name; recorded (text
    // "EsFunctionPlacementTools::adjustVisibleName", parameters "page" and "function").
    void adjustVisibleName(const FunctionBaseHandle& function);
    // The connection a connection definition point belongs to takes its new name; the
    // stand-in records the call (text "EsFunctionPlacementTools::updateConnectionDefinitionPointsParent",
    // parameters "page" and "function").
    void updateConnectionDefinitionPointsParent(const ConnectionDefinitionPointHandle& point);
    // The plug designation of a PLC function drawn on the page follows its name; the stand-in
    // records the call (text "EsFunctionPlacementTools::updateGeometricPlcPlugDesignation",
    // parameters "page" and "function").
    void updateGeometricPlcPlugDesignation(const DMFunctionHandle& function);

protected:
    // Collects the placements of the page before names are evaluated; the stand-in records the
    // call (text "EsFunctionPlacementTools::doInitPlacements", parameter "page").
    virtual void doInitPlacements();

private:
    PageHandle m_page;
};
