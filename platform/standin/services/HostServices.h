#pragma once
// What the stand-in's named interfaces "V5LanguageTool" and "IMsgManagementIf" were told, and
// the switches tests use on them. Every interface object the host hands out is a thin view
// over this shared state, so what one object is told, another answers. Creating either
// interface passes the fault point "interface:<name>" (Q7Faults), so tests can make the
// creation throw.

#include <corekit/EString.h>
#include <storeids/DbObjectId.h>

#include <vector>

class V5LanguageToolState {
public:
    // The language last set through any tool ("" until one is set).
    static EString getLanguage();
    // Number of line conversions made so far.
    static long getConvertLineCount();
    // Number of multi-language conversions made so far.
    static long getConvertToMultiLangCount();
    // The next conversion (line or multi-language) reports this status (1, 2, 4 or 5);
    // later conversions report 0 again.
    static void injectStatus(int status);
    // Back to the start: no language, counts 0, status 0, nothing injected.
    static void reset();
};

// One entry of a project's message list.
struct ProjectMessageEntry {
    unsigned long databaseId = 0; // the project database
    int group = 0;
    int number = 0;
    EString text;
    DbObjectId object; // the object concerned (null id when none)
    DbObjectId second; // a second object (null id when none)
};

class MsgManagementState {
public:
    // Every entry added so far, in order; the entries of a project go when its database is
    // removed or closed.
    static const std::vector<ProjectMessageEntry>& entries();
    // The entries of one project database, in order.
    static std::vector<ProjectMessageEntry> entriesOf(unsigned long databaseId);
    static void clear();
};
