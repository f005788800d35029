// The demo's old files (examples/demo), which tests hand to the import or to q7host as a user would.
#pragma once

#include <filesystem>
#include <string>

// The folder of the demo's old project, symbol file, forms and catalogues.
inline std::filesystem::path demoDir() { return std::filesystem::path(ZEF_SOURCE_DIR) / "examples" / "demo"; }

// One file of the demo, as a path for the command line ("" gives the folder, ending in "/").
inline std::string demo(const std::string& file) { return (demoDir() / file).string(); }
