// Builds the fixed-layout catalogue files of the old generation byte by byte (the cable
// catalogue "KABEL.KLB" and the plug catalogue "STECKER.KLS"): an 80-byte header whose int16
// at offset 8 is the last index, 6-byte index entries (uint32 record offset, int16 in-use
// flag), then the records, each led by its int16 length, with CR LF after every text.
#pragma once

#include <string>
#include <vector>

// One record of a catalogue: its bytes after the length field.
struct CatalogueRecord {
    std::string body;
    bool inUse = true;
    int lengthAdjust = 0; // added to the true record length (to leave data past the end)

    CatalogueRecord& line(const std::string& text)
    {
        body += text + "\r\n";
        return *this;
    }
    CatalogueRecord& byte(unsigned char b)
    {
        body += static_cast<char>(b);
        return *this;
    }
};

// The catalogue of the records; lastIndex -2 means "the last record".
inline std::string buildCatalogue(const std::vector<CatalogueRecord>& records, int lastIndex = -2)
{
    const int last = lastIndex == -2 ? static_cast<int>(records.size()) - 1 : lastIndex;
    std::string header(80, '\0');
    header[8] = static_cast<char>(last & 0xFF);
    header[9] = static_cast<char>((last >> 8) & 0xFF);
    std::string index;
    std::string data;
    std::size_t offset = 80 + 6 * records.size();
    for (const CatalogueRecord& r : records) {
        const std::size_t length = 2 + r.body.size() + r.lengthAdjust;
        for (int i = 0; i < 4; ++i)
            index += static_cast<char>((offset >> (8 * i)) & 0xFF);
        index += static_cast<char>(r.inUse ? 1 : 0);
        index += '\0';
        data += static_cast<char>(length & 0xFF);
        data += static_cast<char>((length >> 8) & 0xFF);
        data += r.body;
        offset += 2 + r.body.size();
    }
    return header + index + data;
}

// The catalogue of one record named by one index entry per shift: each entry names the byte
// that many bytes into the record (0: its start).
inline std::string buildCatalogueNamingOneRecordAt(const CatalogueRecord& record, const std::vector<int>& shifts)
{
    const std::string one = buildCatalogue({record});
    const std::size_t offset = 80 + 6 * shifts.size();
    std::string index;
    for (int shift : shifts) {
        for (int b = 0; b < 4; ++b)
            index += static_cast<char>(((offset + shift) >> (8 * b)) & 0xFF);
        index += static_cast<char>(record.inUse ? 1 : 0);
        index += '\0';
    }
    const int last = static_cast<int>(shifts.size()) - 1;
    std::string catalogue = one.substr(0, 80) + index + one.substr(86);
    catalogue[8] = static_cast<char>(last & 0xFF);
    catalogue[9] = static_cast<char>((last >> 8) & 0xFF);
    return catalogue;
}

// The catalogue of one record whose `entries` index entries all name that record.
inline std::string buildCatalogueNamingOneRecord(const CatalogueRecord& record, int entries)
{
    return buildCatalogueNamingOneRecordAt(record, std::vector<int>(static_cast<std::size_t>(entries), 0));
}

// The head of a cable record: type, description "Description of <type>", flag byte and the
// list of wire specifications; the wire data follows.
inline CatalogueRecord cableRecord(const std::string& type, unsigned char flags, const std::string& specs)
{
    CatalogueRecord r;
    r.line(type).line("Description of " + type).byte(flags).line(specs);
    return r;
}

// A plug record: type, description "Plug <type>", pin count, sort flag and pin names.
inline CatalogueRecord plugRecord(const std::string& type, const std::string& count, const std::string& sort,
                                  const std::vector<std::string>& pins)
{
    CatalogueRecord r;
    r.line(type).line("Plug " + type).line(count).line(sort);
    for (const std::string& p : pins)
        r.line(p);
    return r;
}
