#pragma once
// Functions (devices) and their placements.
#include <attrlib/EPropertyList.h>
#include <projmodel/DMContactImage.h>
#include <projmodel/DMFctDefTag.h>
#include <projmodel/DMFunctionTemplate.h>
#include <projmodel/DMLogicalDefinition.h>
#include <projmodel/SymbolReferenceHandle.h>

#include <cstdint>
#include <set>
#include <vector>

class FunctionBaseHandle : public SymbolReferenceHandle {
public:
    using SymbolReferenceHandle::SymbolReferenceHandle;
    FunctionBaseHandle() = default;
    static const char* q7ClassName() { return "DMFunctionBase"; }

    // Full and visible device-tag names and the rest text, stored as given.
    void setBothNames(const EPropertyList& full, const EPropertyList& visible, const EString& rest);
    EPropertyList getFullName() const;
    EPropertyList getVisibleName() const;
    // The visible name as the host shows it, written like the identifying name below; "" for a
    // function without a visible name.
    EString getVisibleNameText() const;
    // The full name alone ("fullName").
    void setName(const EPropertyList& full);
    EString getNameRest() const;
    // The identifying name: the values of the full name behind their prefixes, plant levels
    // (1100 to 1199, "=") first, then location levels (1200 to 1299, "+"), then the other parts
    // ("-"), each in list order; "" for a function without a full name.
    EString getIdentName() const;
    EString getIdentifiingName() const { return getIdentName(); }
    // The visible name alone ("visibleName").
    void setVisibleName(const EPropertyList& visible);
    // The format the visible name is shown in ("visibleNameFormat"; "" when never set). Leading
    // line feeds move the shown name down by one line each.
    EString getVisibleNameFormat() const;
    void setVisibleNameFormat(const EString& format);
    // The element ids the name is written in ("nameFormat"; empty when never set).
    std::vector<std::uint16_t> getNameFormat() const;
    void setNameFormat(const std::vector<std::uint16_t>& format);
    // The name the host's placement sets give the function when they evaluate it
    // ("placementName"; a test's setting: without one the evaluation gives the full name).
    void setPlacementName(const EPropertyList& name);
    EPropertyList getPlacementName() const;
    bool hasPlacementName() const;
    // How the function is placed: the manual placement type it was given
    // (DMFunctionHandle::setManualPlacementType: 1, 3, -3, 7 …, kept as given; 0 when never set).
    int getPlacementType() const;
    // Whether the placement is a graphical one (true unless a test says otherwise).
    bool isGraphicalPlacement() const;
    void setGraphicalPlacement(bool b);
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
    bool isMainFunctionDefinition() const;
    void setMainFunctionDefinition(bool b);
    void setMainFunction(bool b);
    // A new function is a main function until it is told otherwise.
    bool isMainFunction() const;
    // Whether articles can be written onto the function (true unless a test says otherwise).
    bool canHaveArticleData() const;

    // The function's ordered list of function templates.
    bool addTemplate(const DMFunctionTemplate& functionTemplate)
    {
        return DMFunctionTemplate::appendTo(*this, functionTemplate);
    }
    std::vector<DMFunctionTemplate> getTemplates() const { return DMFunctionTemplate::listOf(*this); }
    int getTemplateCount() const { return DMFunctionTemplate::countOf(*this); }
    // Template i of the list (an empty template for an index the list does not have), and
    // writing it back at its place (false for such an index).
    DMFunctionTemplate getTemplate(int i) const { return DMFunctionTemplate::at(*this, i); }
    bool setTemplate(int i, const DMFunctionTemplate& functionTemplate)
    {
        return DMFunctionTemplate::replaceAt(*this, i, functionTemplate);
    }
    bool clearTemplates() { return DMFunctionTemplate::clearOf(*this); }

    // The manual placement type ("manualPlacementType"; 0 when never set); the function's
    // placement type (getPlacementType) answers it.
    void setManualPlacementType(int iType);
    int getManualPlacementType() const { return getPlacementType(); }

    // Extent and logical area: two corners relative to the location.
    void setExtent(const EPoint& lowerLeft, const EPoint& upperRight);
    bool getExtent(EPoint& lowerLeft, EPoint& upperRight) const;
    void setLogicalArea(const EPoint& lowerLeft, const EPoint& upperRight);
    bool getLogicalArea(EPoint& lowerLeft, EPoint& upperRight) const;
    // True when the point lies in the logical area moved to the location (edges included).
    bool isPointInsideLogicalArea(const EPoint& p) const;

    // Designation of the connection point with a terminal index ("connPointDesignations": one
    // text per index, "" for an index never named).
    void setConnPointDesignation(int iIndex, const EString& designation);
    EString getConnPointDesignation(int iIndex) const;
    int getConnPointDesignationCount() const;
    // The designations that are not empty, as a set; the flag is the host's.
    std::set<EString> getConnPointDesignations(bool bFlag) const;
    // The second text the host keeps beside the designation of a connection point
    // ("connPointTexts", "" for an index never given one).
    void setConnPointSecondText(int iIndex, const EString& text);
    EString getConnPointSecondText(int iIndex) const;

    // The value the function-definition part reports beside its tag ("fctDefValue", 0 unless
    // set), and the host's initialisation of the function's data from its function definition,
    // recorded with that value as "fctDefDataInitialised".
    unsigned short getFctDefValue() const;
    void setFctDefValue(unsigned short usValue);
    void initFunctionDataWithFunctionDefinitionData(bool bFlag1, bool bFlag2, unsigned short usValue);
    // The host's argument-less yes/no query that the merge of main functions asks (false
    // unless a test sets "secondaryFunction").
    bool isSecondaryFunction() const;
    void setSecondaryFunction(bool b);
    // Description of the connection point with a terminal index ("connPointDescriptions": one
    // text per index, "" for an index never described).
    void setConnPointDescription(int iIndex, const EString& description);
    EString getConnPointDescription(int iIndex) const;

    // The logical definition: the one written back last, else one connection point (signal 0,
    // type 0) per connection-point designation index, else the two connection points of a
    // terminal or pin function definition (category 102 or 103); false when that gives no point.
    bool getLogicalDefinition(DMLogicalDefinition& definition) const;
    void setLogicalDefinition(const DMLogicalDefinition& definition);

    // The name texts of the function's definition data by number ("definitionNameTexts", one
    // text per number; "" for a number never set). A shield takes its shield name as text 0.
    void setDefinitionNameText(int iNumber, const EString& text);
    EString getDefinitionNameText(int iNumber) const;

    // The function's contact image: the one it owns; for a function that does not use local
    // property instances, the one of its symbol variant (read in the symbol library: switch to
    // local property instances before changing it); invalid when it has none.
    DMContactImageHandle getContactImage() const;
};

class DMFunction {
public:
    static DMFunctionHandle create(unsigned long ulDatabaseId, bool bFlag, long lLast);
};
