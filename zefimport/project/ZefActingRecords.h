#pragma once
// The records that an import acts on wherever they stand, whatever reader they stand in: a
// structure record of the project (956 to 958, 963, 966), which the analyse pass reads as the
// header's; a list of the project's old symbol files (950, 970); a description of its plants or
// locations (997034, 997035); a record that names a form or a
// plot frame the project import takes (910, 107002, 108002, 204; 917); a record
// that names a file the import copies (202, also in a form or macro; 203001 and 922 in a project).
// A reader that has no place for such a record names it with what the import did with it, not as
// a record that nothing converts. Every reader asks here, so that the rule is written once.

#include "frame/ZefMessageId.h"

#include <corekit/EString.h>

#include <optional>

class ZefEntry;

class ZefActingRecords {
public:
    // The text that names a record the reader does not take (record, value, owner, the reader's
    // kind): what the import did with it, or RecordNotTakenBy for a record it did not act on.
    // IN_PROJECT: the reader stands in an old project (the project import reads it), not in a form
    // or macro file.
    static ZefNoteText<4> refusedText(const ZefEntry& entry, bool bInProject);
    // The text that names the value of such a record that the reader took and did not write
    // (record, value, owner); none for a record the import did not act on.
    static std::optional<ZefNoteText<3>> notWrittenText(const ZefEntry& entry, bool bInProject);

    // The document that record 922 names, as the project import copies it into the new project's
    // document folder: its name relative to the old project's folder, without its mark; empty when
    // the record names none to copy (an absolute name, one of the master data's images, a mark
    // alone).
    static EString linkedDocumentToCopy(const EString& oldName);
};
