#pragma once
// Path variables. substitutePath replaces "$(VEMORA)", "$(md_img)", "$md_img", "$img" and
// "$doc" (ignoring case; "$img"/"$doc" only when followed by a separator or the end) by their
// values; "$img" and "$doc" are the "img" and "doc" directories of the project that a project
// setter made current, and stay as written while there is none.

#include <corekit/EString.h>

#include <vector>

class EPathMap {
public:
    static EString substitutePath(const EString& text);

    // name includes the "$" ("$(VEMORA)", "$img"); an empty value removes the variable.
    static void setVariable(const EString& name, const EString& value);
    static EString getVariable(const EString& name);
    static std::vector<EString> getVariableNames();
    // Directory of the current project ("" = none): sets "$img" and "$doc".
    static void setProjectDirectory(const EString& directory);
    static EString getProjectDirectory();
    // Back to the built-in table without a project.
    static void reset();
};
