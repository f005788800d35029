#pragma once

#include <corekit/EObject.h>

class DMGraphTermDef;

// The order of host terminal definitions: left to right, then top to bottom (y grows upwards
// in host coordinates, so a greater y comes first). Exact comparisons of the doubles.
class XZefV5GraphTermDefSortCriterion : public EObject {
public:
    EString getClassName() const override { return L"XZefV5GraphTermDefSortCriterion"; }
    bool operator()(const DMGraphTermDef& a, const DMGraphTermDef& b) const;
};
