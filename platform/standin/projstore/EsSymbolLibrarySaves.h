#pragma once
// The saves of symbol libraries that q7host holds back until its operation succeeded: while saves
// are held, a library closed for saving (EsSymbolLibrary::close) waits, completely written, under a
// temporary name beside its file until the host commits it (commitHeldSaves) or drops it
// (discardHeldSaves), and the earlier file stays as it was.

#include <corekit/EString.h>
#include <sysio/ESafeFile.h>

#include <string>
#include <vector>

class EsSymbolLibrarySaves {
public:
    // Whether closing a library holds its save back until commitHeldSaves (false: saved at once).
    // Holding saves again forgets the saves of the time before.
    static void setSavesHeld(bool held);
    // Whether a library closed while saves were held could not be written (a full disk, a file
    // the work read): then file is the library's file and reason says why (the first such).
    static bool heldSaveFailed(EString* file = nullptr, std::string* reason = nullptr);
    // Puts every held save in place (the library files it wrote in written); false with the
    // first reason in error when one could not be put in place, and then, when a held save
    // could not be written at all, none is. A library whose file a removal gave up replaces
    // it; the others are placed as placing says (NewOnly: never over a file that appeared
    // meanwhile, and a failure takes back the new files placed before it).
    static bool commitHeldSaves(std::vector<std::string>* written = nullptr, std::string* error = nullptr,
                                ESafeFile::Placing placing = ESafeFile::Placing::Replace);
    // A held save that the host puts in place by its own placing: the library file complete under
    // its temporary name, the file it is for, and whether it replaces a file that a removal gave up.
    struct HeldSave {
        std::string temporary;
        std::string target;
        bool replaces = false;
    };
    // Hands every held save over to the host (ESafeFile::handOver), which owns its temporary file
    // from then on; none is held afterwards. A save that could not be written is none of them
    // (heldSaveFailed says it).
    static std::vector<HeldSave> handOverHeldSaves();
    // Takes back the library files the last commitHeldSaves put in place as new files (while they
    // are still those files), when a later part of the result cannot be placed.
    static void withdrawCommittedSaves();
    // Drops every held save: the files stay as they were.
    static void discardHeldSaves();
};
