#pragma once
// A list of names kept in a field of an object (JSON strings, in the order they came).

#include <corekit/EString.h>
#include <objhandles/DMHandleBase.h>

#include <string>
#include <vector>

// Appends a name unless the list holds it already; false when the object is invalid.
bool q7AddNameOnce(DMHandleBase& object, const std::string& field, const EString& name);
std::vector<EString> q7NamesOf(const DMHandleBase& object, const std::string& field);
