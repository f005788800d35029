#pragma once
// Functions (devices) and their placements.
#include <attrlib/EPropertyList.h>
#include <projmodel/DMFctDefTag.h>
#include <projmodel/SymbolReferenceHandle.h>

class FunctionBaseHandle : public SymbolReferenceHandle {
public:
    using SymbolReferenceHandle::SymbolReferenceHandle;
    FunctionBaseHandle() = default;
    static const char* q7ClassName() { return "DMFunctionBase"; }

    // Full and visible device-tag names and the rest text, stored as given.
    void setBothNames(const EPropertyList& full, const EPropertyList& visible, const EString& rest);
    EPropertyList getFullName() const;
    EPropertyList getVisibleName() const;
    EString getNameRest() const { return getFieldText("nameRest"); }
};

class DMFunctionHandle : public FunctionBaseHandle {
public:
    using FunctionBaseHandle::FunctionBaseHandle;
    DMFunctionHandle() = default;
    static const char* q7ClassName() { return "DMFunction"; }

    void setFctDef(int iLibraryIndex, const DMFctDefTag& tag, bool bFlag = true);
    void setFctDefTag(const DMFctDefTag& tag);
    DMFctDefTag getFctDefTag() const;
    // Whether the function definition of the function makes it a main function (a flag set
    // by tests and by the function-definition data; false by default).
    bool isMainFunctionDefinition() const { return getFieldBool("mainFunctionDefinition"); }
    void setMainFunctionDefinition(bool b) { setFieldBool("mainFunctionDefinition", b); }
    void setMainFunction(bool b) { setFieldBool("mainFunction", b); }
    bool isMainFunction() const { return getFieldBool("mainFunction"); }
    // Whether articles can be written onto the function (true unless a test says otherwise).
    bool canHaveArticleData() const { return getFieldBool("canHaveArticleData", true); }

    void setManualPlacementType(int iType) { setFieldInt("manualPlacementType", iType); }
    int getManualPlacementType() const { return static_cast<int>(getFieldInt("manualPlacementType")); }

    // Extent and logical area: two corners relative to the location.
    void setExtent(const EPoint& lowerLeft, const EPoint& upperRight) { setFieldPoints("extent", {lowerLeft, upperRight}); }
    bool getExtent(EPoint& lowerLeft, EPoint& upperRight) const;
    void setLogicalArea(const EPoint& lowerLeft, const EPoint& upperRight) {
        setFieldPoints("logicalArea", {lowerLeft, upperRight});
    }
    bool getLogicalArea(EPoint& lowerLeft, EPoint& upperRight) const;
    // True when the point lies in the logical area moved to the location (edges included).
    bool isPointInsideLogicalArea(const EPoint& p) const;
};

class DMFunction {
public:
    static DMFunctionHandle create(unsigned long ulDatabaseId, bool bFlag, long lLast);
};
