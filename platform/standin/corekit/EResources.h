#pragma once
// Numbered texts of the modules, read from one JSON table per module in the resource
// directory (<dir>/<Module>.json: {"texts": {"584": "text", ...}}).

#include <corekit/EString.h>

#include <string>

class EResources {
public:
    // Text of number n of module; "" when the module or the number is unknown.
    static EString load(unsigned number, const EString& module);
    // Resource directory: what was set here, else $Q7_RESOURCE_DIR, else the compiled-in default.
    static void setDirectory(const std::string& directory);
    static std::string getDirectory();
    // Drops every loaded table so that the next look-up reads the files again.
    static void reset();
};
