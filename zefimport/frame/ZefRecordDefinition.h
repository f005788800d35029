#pragma once

class EString;

// How the field text of a record is cut into fields.
enum class ZefFieldSplit : int {
    WholeText = 0,      // the whole field text is the one field
    EverySeparator = 1, // every separator ends a field
    LastTakesRest = 2,  // the first (field count - 1) separators end a field; the last takes the rest
};

// What a record with fewer fields than its row's count gets appended (whether it is also told as
// too short is the row's "whole from" count).
enum class ZefFieldPadding : int {
    None = 0,         // nothing
    OneZero = 1,      // one field "0"
    OneEmpty = 2,     // one empty field
    EmptyToCount = 3, // empty fields up to the count
};

// One row of the record definition table: a record's whole reading rule, in one place: how its
// field text is cut into fields, how many fields a whole record has, what a record with fewer is
// padded with and from how many fields on it is taken without the "too few fields" message.
// A record with more fields than the count is told as having too many.
struct ZefRecordDefinition {
    int m_iRecordNumber;    // -1 describes every negative record number without a row of its own
    int m_iPrecedingRecord; // the record this one must follow for the row to apply; -1 = any
    int m_iFieldCount;      // the fields of a whole record; 0: not counted, nothing told or padded
    ZefFieldSplit m_eSplit;
    ZefFieldPadding m_ePadding;
    // The least number of fields a record is whole with: the count, or fewer for a record whose
    // last fields the format leaves off when they are empty (it is padded all the same).
    int m_iWholeFrom;

    // How many separators may end a field; -1 for no limit.
    int splitLimit() const
    {
        if (m_eSplit != ZefFieldSplit::LastTakesRest || m_iFieldCount <= 0)
            return -1;
        return m_iFieldCount - 1;
    }

    // The row for a record: the first row in table order with that number (a negative number
    // without a row of its own is looked up as -1) whose preceding record is -1 or equals the
    // given one. Record 24 takes the row after its first matching row while alternateRow is set.
    // Null for a record number without a row (0 included).
    static const ZefRecordDefinition* findRecordDefinition(int recordNumber, int precedingRecord,
                                                           bool alternateRow = false);

    // The whole table, in table order, without its closing row (record number 0).
    static const ZefRecordDefinition* getTable();
    static int getRowCount();
};
