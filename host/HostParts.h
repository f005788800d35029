#pragma once
// The parts database of q7host: the file the host's parts management is kept in between runs.
// It is named by --parts FILE, else it is "q7host/parts.json" in the user's settings folder
// ($XDG_CONFIG_HOME, else $HOME/.config). Without either, the operations work on an empty
// parts database that is not saved, and q7host says so.
//
// The file is read before the first verb that needs it and written after each such verb that
// succeeded, through a temporary file beside it: an import that fails or is cut short leaves
// the file as it was. What the operation did is printed only once it is saved.

#include "HostPaths.h"

#include <sysio/ESafeFile.h>

#include <string>

class EProgress;

class HostParts {
public:
    // The file given with --parts ("" for the default).
    static void setFile(const std::string& path);
    // The file the parts database is kept in; "" when there is none.
    static std::string file();
    // Whether the file was given with --parts.
    static bool isGiven();

    // Whether the file can be read (a missing one is an empty parts database) and, for a verb
    // that changes it, written. False with a message.
    static bool check(const std::string& verb, bool written);
    // Reads the parts database once and starts counting what an operation does to it. False,
    // with a message, when the file cannot be read.
    static bool open(const std::string& verb);
    // For an operation that only may ask the parts management (a project import asks it for
    // article function definitions): the file is read when the operation first asks, and it is
    // never written. A file that cannot be read then gives a warning and an empty database.
    static void openForReading();
    // The parts database written under its temporary name beside its file (the folders made for
    // it, which go again when it is not put in place and they stay empty).
    struct Prepared {
        ESafeFile::Pending file;
        HostTargetFolder folder;
    };
    // Writes the parts database after an operation that succeeded under its temporary name (its
    // folder made when missing), as a step of its own in the progress. False, with a message, when
    // it cannot be written; true without a file when there is none.
    static bool prepare(const std::string& verb, EProgress* progress, Prepared& prepared);
    // Puts the prepared parts database in place (HostPlacement::placeFile). False, with a message,
    // when it cannot be.
    static bool place(const std::string& verb, Prepared& prepared);
    // Prints what the last operation did: articles created, updated, skipped; templates added.
    static void printSummary();
    // Prints where the last prepare wrote the parts database ("not saved" without a file).
    static void printSaved();
};
