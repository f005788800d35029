#pragma once
// IEsMacro: the host interface "Macro": loads host macro and form files into a project. The
// import uses it to bring the host's own forms that the company's form mapping names into a
// new project.

#include <appshell/IAfInterface.h>
#include <projmodel/PageHandle.h>

class EFileName;

// The context of one load of a form file (the host keeps its form-generator state in it).
class EsKqfContext {
public:
    EsKqfContext() = default;
};

class IEsMacro : public IAfInterface {
public:
    ~IEsMacro() override = default;

    // The database later loads go into.
    virtual void setDatabase(unsigned long databaseId) = 0;
    // Loads a host form file into the database set before: the stand-in creates a form named
    // by the file's name without extension, whose document type is the number after the "f"
    // of the extension (".f10" gives 10; any other extension 0), and records the load in the
    // host log (kind Action, text "IEsMacro::loadFormFile", parameters "database" and "file").
    // It may throw on demand (fault point "IEsMacro::loadFormFile").
    virtual FormHandle loadFormFile(const EFileName& file, EsKqfContext& context) = 0;
};
