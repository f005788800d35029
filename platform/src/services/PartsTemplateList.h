#pragma once
// The function templates of a parts article as the parts store keeps them, in the article's field
// "templates".
//
// The parts management writes them as one compact list: a JSON binary value (of its own subtype)
// that holds the templates one after the other, each as the three numbers of its tag, the number
// of its properties and each property's id, index, type and value (the value as MessagePack). A
// template of a numbered wire (its number and its potential code) takes about twenty bytes, where
// its JSON object took about three kilobytes; a cable catalogue may ask for millions of them.
//
// The parts database file holds the list as a JSON array of {"tag": "a.b.c", "properties": [{"prop",
// "type", "value"}]} objects (the list writes itself so into the file), and a list read from the
// file stays such an array: both forms answer the same templates.

#include <services/PartsDatabase.h>

#include <nlohmann/json.hpp>

#include <vector>

class DMFctDefTag;
class EPropertyList;

namespace PartsTemplateList {

// A list without templates, compact.
nlohmann::json empty();
// Appends a template: to the compact list, or to a JSON array as it was read from the file. Any
// other value becomes a compact list of this template.
void append(nlohmann::json& list, const DMFctDefTag& tag, const EPropertyList& properties);
// The templates of a list in either form, in order (nothing for another value).
std::vector<PartsTemplate> templatesOf(const nlohmann::json& list);

} // namespace PartsTemplateList
