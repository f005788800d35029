#pragma once
// ZefCatalogueFile: reads the fixed-layout catalogue files of the old generation (the cable
// catalogue "KABEL.KLB" and the plug catalogue "STECKER.KLS"): little-endian numbers, bytes
// and text lines at absolute positions, all through the host's file class; text lines are
// read and decoded by the host's line reader. No read ever passes the end of the file: a read
// that would answers false and leaves the position at the end.

#include "frame/ZefFileAccess.h"

#include <corekit/EMultiLangString.h>
#include <corekit/EString.h>
#include <sysio/EFile.h>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

class IV5LanguageTool;

class ZefCatalogueFile {
public:
    ZefCatalogueFile() = default;

    // Opens the file: Open, Missing, or Unreadable with the reason (see ZefFileAccess).
    ZefFileAccess::State open(const EString& fileName, EString& reason);

    std::size_t getLength() const { return m_length; }
    std::size_t getPosition() const;
    bool atEnd() const { return getPosition() >= m_length; }
    // Moves to an absolute position; a position past the end moves to the end and answers false.
    bool seek(std::size_t position);

    bool readBytes(unsigned char* out, std::size_t count);
    bool readByte(unsigned char& value);
    bool readInt16(int16_t& value);
    bool readUInt32(uint32_t& value);
    // One line of text, as the host's line reader gives it (without its line end, decoded from
    // the old single-byte text); the last text of the file loses the end-of-file marks that end
    // it and a CR before them, or a CR alone at the very end (ZefFileAccess::endText). False at
    // the end of the file.
    bool readString(EString& line);

    // The 80-byte header and the index that follows it: one (record offset, in-use flag) per
    // slot. False when the header is short or says the catalogue is empty. A slot whose
    // entry is cut off by the end of the file counts as free.
    bool readIndex(std::vector<std::pair<uint32_t, int16_t>>& index);

    // What a read found about the file as a whole.
    struct Outcome {
        // False for a file that is no catalogue: shorter than the header, a count of entries
        // below 0 (a last index below -1), an index that reaches past the end of the file, or
        // entries in use none of which gave a record that visit took. A catalogue of no entries
        // (last index -1) or of free entries only is one.
        bool isCatalogue = true;
        // Entries in use that name a record another entry names, at its start or at a byte inside
        // it (by its length; the entries taken by their offsets from the lowest up): the record is
        // read once.
        int repeatedEntries = 0;
        // Why a file that is there could not be read ("it is a folder", "Permission denied",
        // "read error at byte N"); empty when it was read or is not there.
        EString unreadable;
    };

    // Opens a catalogue and hands each record in use to visit: the file stands after the
    // record's length field; the record ends at recordEnd; visit answers whether the record gave
    // a definition. Slots that are free, point past the end of the file or have no length field
    // are passed over, and so is a slot that starts at or inside a record a slot of a lower offset
    // names (a message names the file and the number of such slots). False when the file is not there
    // or cannot be opened or read to its end; true for an empty catalogue. The outcome, when asked
    // for, tells whether the file is a catalogue at all, and why one that is there could not be
    // read.
    using RecordVisitor = std::function<bool(ZefCatalogueFile& file, long long recordEnd)>;
    static bool forEachRecord(const EString& fileName, const RecordVisitor& visit, Outcome* outcome = nullptr);

    // The head every record of a catalogue starts with: the type (the cable or plug type) and
    // its description, as the file holds them.
    struct RecordHead {
        EString type;
        EString description;
        // Reads both texts; false at the end of the file.
        bool read(ZefCatalogueFile& file) { return file.readString(type) && file.readString(description); }
        // Decodes both with the language tool: the type as one line of text, the description into
        // a text of every language.
        void decode(IV5LanguageTool& tool, EString& typeOut, EMultiLangString& descriptionOut);
    };

private:
    EFile m_file;
    std::size_t m_length = 0;
};
