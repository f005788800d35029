#pragma once

class EString;

// How the field text of a record is cut and padded (the format's kinds 0 to 4). The format
// tells kinds 1 and 2, and kinds 3 and 4, apart; the reader treats each pair alike.
enum class ZefRecordKind : int {
    SplitPadZero = 0,     // split at every separator; a short record is padded with "0"
    LastTakesRest = 1,    // the last field takes the rest of the field text
    LastTakesRestToo = 2, // read as LastTakesRest
    SplitPadEmpty = 3,    // split at every separator; a short record is padded with an empty field
    SplitPadEmptyToo = 4, // read as SplitPadEmpty
};

// What a record of a splitting kind (0, 3 or 4) with fewer fields than its row asks for gets.
enum class ZefRecordReport : int {
    PadMissing = 0,    // one padding field is appended
    ReportMissing = 1, // a message names the record; nothing is appended
};

// One row of the record definition table: how the field text of a record is cut into
// fields, how many fields the record must have and what happens when it has fewer.
//
// A field count of 0 or -1 means the count is not checked; 1 makes the whole field text
// the one field, whatever the kind.
struct ZefRecordDefinition {
    int m_iRecordNumber;    // -1 describes every negative record number
    int m_iPrecedingRecord; // the record this one must follow for the row to apply; -1 = any
    int m_iFieldCount;
    ZefRecordKind m_eKind;
    ZefRecordReport m_eReport;

    // The last field takes the rest of the text once count - 1 separators were used up.
    bool lastFieldTakesRest() const
    {
        return m_eKind == ZefRecordKind::LastTakesRest || m_eKind == ZefRecordKind::LastTakesRestToo;
    }
    // How many separators may end a field; -1 for no limit.
    int splitLimit() const
    {
        if (m_iFieldCount <= 0 || !lastFieldTakesRest())
            return -1;
        return m_iFieldCount - 1;
    }
    // The text appended to a record that has fewer fields than its row asks for:
    // "0" for SplitPadZero, empty for every other kind and always empty for records 28 and 251.
    const wchar_t* paddingValue() const;

    // The row for a record: the first row in table order with that number (every negative
    // number is looked up as -1) whose preceding record is -1 or equals the given one.
    // Record 24 takes the row after its first matching row while alternateRow is set.
    // Null for a record number without a row (0 included).
    static const ZefRecordDefinition* findRecordDefinition(int recordNumber, int precedingRecord,
                                                           bool alternateRow = false);

    // The whole table, in table order, without its closing row (record number 0).
    static const ZefRecordDefinition* getTable();
    static int getRowCount();
};

// A record that may leave off its last fields: with at least the least field count it is
// accepted without the short-record message although its row asks for more (and padded as
// its row says); with fewer it is told as every other short record.
struct ZefShortRecordDefinition {
    int m_iRecordNumber;
    int m_iLeastFieldCount;

    // Null when the record number has no row in the short-record table.
    static const ZefShortRecordDefinition* findShortRecordDefinition(int recordNumber);
    static const ZefShortRecordDefinition* getTable();
    static int getRowCount();
};
