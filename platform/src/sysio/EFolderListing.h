#pragma once
// The entries of local folders, for finding a name that is not there under its exact bytes:
// in another case, or in the other encoding of an old project's names.
//
// A folder is listed once and kept for the run: the next look-up in it asks the folder's status
// only (one stat) and lists it again only when the folder changed since (its modification time,
// which every entry made, removed or renamed in it moves, whoever does it: this run writing into a
// folder drops what was kept of it). A folder changed shortly before it was listed is listed again
// at its next look-up, until its listing is older than the coarsest clock a file system keeps
// (two seconds), so that a change in the same tick of that clock is never missed.
//
// Two names stand for one another when they decode alike and differ at most in case (ASCII and
// Latin-1 letters, EString::toUpper): a name on the disk decodes as UTF-8, and one that is no valid
// UTF-8 keeps its bytes (EString::fromUtf8); such a name also stands for the name its bytes give
// in Windows-1252, the code page of the old projects, whose own references (a form, a bitmap, a
// symbol file) are read in it. So "S\xE4" (bytes) answers to "S\u00e4" and "s\u00c4" of an old file,
// but not to the UTF-8 "S\xC3\xA4" nor to "S\xFC".

#include <corekit/EString.h>

#include <string>
#include <vector>

class EFolderListing {
public:
    struct Found {
        // The entry the name stands for; "" when none, or when several do and none of them
        // exactly (then candidates names them, in name order).
        std::string entry;
        std::vector<std::string> candidates;
    };

    // The entry of the local folder that name stands for (see above): the one entry that does,
    // else the one of them that decodes to name exactly. A folder that cannot be read has none
    // (noted as EResourceFailure notes every failed read).
    static Found find(const std::string& folder, const EString& name);
};
