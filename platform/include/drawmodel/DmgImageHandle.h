#pragma once
// Images placed on a drawing: a file name (usually through a path variable), the area the
// image fills, whether its x extent follows its y extent, and a description.
#include <corekit/EMultiLangString.h>
#include <drawmodel/DmgVisibleInstanceHandle.h>

class DmgImageHandle : public DmgVisibleInstanceHandle {
public:
    using DmgVisibleInstanceHandle::DmgVisibleInstanceHandle;
    DmgImageHandle() = default;
    static const char* q7ClassName() { return "DmgImage"; }

    // "fileName" in the database file, stored as given (path variables are not expanded).
    void setFileName(const EString& name);
    EString getFileName() const;
    void setFixXtoY(bool bFix);
    bool getFixXtoY() const;
    // "description": language code -> text.
    void setDescription(const EMultiLangString& text);
    EMultiLangString getDescription() const;
    // "area": lower-left and upper-right corner in millimetres.
    void setArea(const EPoint& lowerLeft, const EPoint& upperRight);
    bool getArea(EPoint& lowerLeft, EPoint& upperRight) const;

private:
    friend class DmgImage;
    static DmgImageHandle createNew(unsigned long ulDatabaseId);
};

class DmgImage {
public:
    static DmgImageHandle create(unsigned long ulDatabaseId, bool bFlag, long lLast);
};
