#pragma once
// ZefMacroHeadData: the head of an old macro: number of its macro box, box rectangle, time,
// description, file name, page format and scale, as the head records of the macro file give
// them. Every value keeps its default until a record sets it; a record without a field (or
// with one that is no number, for numbers) leaves its value as it was. The values of the records
// as read go with the head (ZefRecordsRead, shared by the copies the macro takes of the head) until
// the code that writes them takes them.

#include "forms/ZefMacroHeadRecordTable.h"
#include "frame/ZefPlace.h"
#include "frame/ZefRecordsRead.h"

#include <corekit/EMultiLangString.h>
#include <sysio/EFileName.h>

#include <memory>

class BaseParser;
class ZefEntry;

class ZefMacroHeadData {
public:
    ZefMacroHeadData() = default;
    ZefMacroHeadData(const ZefMacroHeadData&) = default;
    ZefMacroHeadData& operator=(const ZefMacroHeadData&) = default;

    // Keeps the record's value by its row of the head table and sets the value of the row's head
    // field from the record's first field; old language texts go through the reader's language
    // conversion.
    void takeRecord(const ZefReaderRow& row, const ZefEntry& entry, BaseParser& parser);

    // The values of the head's records as read, shared by every copy of this head.
    ZefRecordsRead& recordsRead() const { return *m_pRecordsRead; }

    wchar_t m_cFormat = L'0';       // 923
    int m_iScale = 0;               // 912
    int m_iValue909 = 3;            // 909
    int m_iMacroBoxNumber = 0;      // 600, 901, 700
    int m_iBoxX = 0;                // 602
    int m_iBoxY = 0;                // 603
    int m_iBoxWidth = 0;            // 604
    int m_iBoxHeight = 0;           // 605
    int m_iValue606 = 0;            // 606
    EFileName m_fileName;           // 607, 707
    EMultiLangString m_description; // 608, 708
    ZefPlace m_descriptionPlace;    // where the description was read ("DEMO line 7")

private:
    std::shared_ptr<ZefRecordsRead> m_pRecordsRead = std::make_shared<ZefRecordsRead>();
};
