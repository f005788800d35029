#include <drawmodel/DmgImageHandle.h>

#include <objhandles/Q7Faults.h>

namespace {
nlohmann::json toJson(const EMultiLangString& text)
{
    nlohmann::json out = nlohmann::json::object();
    for (const auto& entry : text.getTexts())
        out[std::to_string(entry.first)] = entry.second.toUtf8();
    return out;
}

EMultiLangString fromJson(const nlohmann::json& value)
{
    EMultiLangString out;
    if (!value.is_object())
        return out;
    for (auto it = value.begin(); it != value.end(); ++it)
        if (it.value().is_string())
            out.setString(static_cast<ISO639Code::Language>(std::stoi(it.key())), EString::fromUtf8(it.value().get<std::string>()));
    return out;
}
}

void DmgImageHandle::setDescription(const EMultiLangString& text) { setField("description", toJson(text)); }

EMultiLangString DmgImageHandle::getDescription() const { return fromJson(getField("description")); }

bool DmgImageHandle::getArea(EPoint& lowerLeft, EPoint& upperRight) const
{
    const std::vector<EPoint> points = getFieldPoints("area");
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

DmgImageHandle DmgImage::create(unsigned long ulDatabaseId, bool, long) { return DmgImageHandle::createNew(ulDatabaseId); }
