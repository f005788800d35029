#pragma once
// The content of the installation's function-definition library: the function definitions
// (tags) it holds. Every function-definition library a project embeds holds the same content;
// it is loaded on first use from model/functiondefinitions.json of the configuration directory.
//
// File shape: {"definitions": ["203.1.1", "100.1.2", ...]}

#include <projmodel/DMFctDefTag.h>

#include <string>

class ProjectHandle;

class DMFunctionDefinitionLibrary {
public:
    // Whether the project has a function definition of that tag in its function-definition
    // library of that index (0: the project's own definitions, which are those of its first
    // library; 1 and up: the libraries it embedded, EsProject::embedFunctionDefinitionLibrary).
    // False for an invalid project or an index the project has no library for.
    static bool hasFunctionDefinition(const ProjectHandle& project, unsigned char libraryIndex, const DMFctDefTag& tag);

    // The name of the installation's standard function-definition library (EsProject keeps it:
    // "STDFCT" unless set).
    static EString getStandardFctDefLibName();

    // Tests: load another file instead of the default one (false, content unchanged, when it
    // cannot be read), add a definition, or empty the content.
    static bool loadFile(const std::string& path);
    static void define(const DMFctDefTag& tag);
    static void clear();
    // The default file: $Q7_CONFIG_DIR/model/functiondefinitions.json, else the built-in
    // configuration directory.
    static std::string defaultFile();
};
