/*
 * Creates image objects and keeps their file name, area, description and the fixXtoY flag as
 * fields of the object. The area is a single field of two points, written by setArea and taken
 * apart again by getArea. The description passes through EPropertyValue on its way to JSON and
 * back.
 */
#include <drawmodel/DmgImageHandle.h>

#include <attrlib/EPropertyValue.h>

// The description is written like every multi-language text of the database file.
void DmgImageHandle::setDescription(const EMultiLangString& text)
{
    setField("description", EPropertyValue(text).toJson());
}

EMultiLangString DmgImageHandle::getDescription() const
{
    // An image without a description reads as an empty text, and fromJson is not asked to convert
    // a field that is not there.
    if (!hasField("description"))
        return EMultiLangString();
    return EPropertyValue::fromJson(getField("description"), EPropertyValue::TypeMultiLang).getMultiLangString();
}

bool DmgImageHandle::getArea(EPoint& lowerLeft, EPoint& upperRight) const
{
    const std::vector<EPoint> points = getFieldPoints("area");
    // Anything but two points means there is no usable area; both output points then keep the
    // caller's values.
    if (points.size() != 2)
        return false;
    lowerLeft = points[0];
    upperRight = points[1];
    return true;
}

DmgImageHandle DmgImageHandle::createNew(unsigned long ulDatabaseId)
{
    return DmgImageHandle(createObject(static_cast<DbDatabaseId>(ulDatabaseId), q7ClassName()), 0);
}

DmgImageHandle DmgImage::create(unsigned long ulDatabaseId, bool, long)
{
    return DmgImageHandle::createNew(ulDatabaseId);
}

// ---------------------------------------------------------------- DmgImageHandle.h

void DmgImageHandle::setFileName(const EString& name) { setFieldText("fileName", name); }

EString DmgImageHandle::getFileName() const { return getFieldText("fileName"); }

void DmgImageHandle::setFixXtoY(bool bFix) { setFieldBool("fixXtoY", bFix); }

bool DmgImageHandle::getFixXtoY() const { return getFieldBool("fixXtoY"); }

void DmgImageHandle::setArea(const EPoint& lowerLeft, const EPoint& upperRight)
{
    // The order matters: getArea takes the first point as lower left and the second as upper
    // right, and nothing here sorts them.
    setFieldPoints("area", {lowerLeft, upperRight});
}
