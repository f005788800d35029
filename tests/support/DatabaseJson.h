// Look-ups in the JSON document of a database file, the way a user reads it.
#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <string>
#include <vector>

// The objects of one host class, in id order.
inline std::vector<nlohmann::json> objectsOfClass(const nlohmann::json& doc, const std::string& className)
{
    std::vector<nlohmann::json> out;
    for (const auto& o : doc["objects"])
        if (o["class"] == className)
            out.push_back(o);
    return out;
}

// The objects of one host class that the given object owns directly, in id order.
inline std::vector<nlohmann::json> objectsOfClass(const nlohmann::json& doc, const std::string& className,
                                                  const nlohmann::json& ownerId)
{
    std::vector<nlohmann::json> out;
    for (const auto& o : objectsOfClass(doc, className))
        if (o["owner"] == ownerId)
            out.push_back(o);
    return out;
}

// The object of an id; null when there is none.
inline nlohmann::json objectWithId(const nlohmann::json& doc, std::uint32_t id)
{
    for (const auto& o : doc["objects"])
        if (o["id"] == id)
            return o;
    return nlohmann::json();
}

// The objects a page, group or object holds directly, in id order.
inline std::vector<nlohmann::json> objectsOwnedBy(const nlohmann::json& doc, std::uint32_t ownerId)
{
    std::vector<nlohmann::json> out;
    for (const auto& o : doc["objects"])
        if (o["owner"] == ownerId)
            out.push_back(o);
    return out;
}
