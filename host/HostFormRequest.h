#pragma once
// What the form verbs (import-form, import-form-with-frame) share: the file, the target
// database and the request's common options, and how they fill the request.

#include "HostContext.h"

#include <CLI/CLI.hpp>
#include <storeids/DbObjectId.h>

#include <functional>
#include <string>

class HostFiles;

struct HostFormOptions {
    std::string file;
    std::string target;
    int type = 0;
    std::string displayName;
    std::string language;
    int shareDivisor = 1;

    // Declares FILE, --target, --type, --display-name, --language and --share-divisor.
    void addTo(CLI::App& verb, const char* fileText, const char* typeText);
    // Whether FILE can be read and is no old file of another kind (a macro file, a project's
    // exchange file), the target can be written, and an existing target holds a project database
    // (not a library or parts database).
    bool check(const std::string& verb) const;
    // The form file and the placeholder map beside it are read, the target written.
    void addFiles(HostFiles& files) const;
    // Runs the verb's import into the target database (its folders made, the file opened or a new
    // database created): import(database) fills the request and asks the module. Only a form
    // that was imported whole, without an error, reaches the file, and only what reached it is
    // shown (the objects it added and the messages); otherwise the file stays as it was. Answers
    // the verb's exit status, the module's operation named as given.
    int importInto(HostContext& host, const std::string& verb, const std::string& operation,
                   const std::function<bool(DbDatabaseId)>& import) const;

    // The request's file, display name, language, database, type, progress and share.
    template <class Request> void fill(Request& request, HostContext& host, DbDatabaseId database) const
    {
        request.formFile = HostContext::modulePathOf(file);
        request.displayName = displayName.empty() ? request.formFile.getFileName(true) : EString::fromUtf8(displayName);
        request.language = EString::fromUtf8(language);
        request.databaseId = static_cast<uint32_t>(database);
        request.documentType = static_cast<uint8_t>(type);
        request.progress = host.progress();
        request.shareDivisor = shareDivisor;
    }
};
