#pragma once

#include "document/ZefGraphicalAttributes.h"
#include "frame/ZefRecordsRead.h"

#include <corekit/EString.h>

class ZefEntry;

// One connection point of a placed old symbol: its designation (record 851), its direction
// set and special flag (record 852, or record 119 of an old connection point component) and
// the line attributes of the connection at it (records 852, 119 and 206).
class ZefConnectionPoint {
public:
    ZefConnectionPoint() = default;
    explicit ZefConnectionPoint(const EString& name) : m_sName(name) {}
    ZefConnectionPoint(const ZefConnectionPoint&) = default;
    ZefConnectionPoint& operator=(const ZefConnectionPoint&) = default;
    virtual ~ZefConnectionPoint() = default;

    // Reads record 852 or 119 (kind, flag, line type, pen, pattern length, line width) or
    // record 206 (line type, pen, pattern length); the point is filled afterwards.
    void readEntry(const ZefEntry& entry);

    const EString& getName() const { return m_sName; }
    void setName(const EString& name) { m_sName = name; }
    // Host terminal directions 1 up, 2 right, 4 down, 8 left, or a combination.
    int getKind() const { return m_iKind; }
    void setKind(int iKind) { m_iKind = iKind; }
    // The point is of the special type (logical type 9, manual placement type 7).
    bool getFlag() const { return m_bFlag; }
    const ZefGraphicalAttributes& getLineAttributes() const { return m_attributes; }
    bool isFilled() const { return m_bFilled; }
    // The record that filled the point last (852, 119 or 206; 0 for none) and where it was read.
    int getRecord() const { return m_iRecord; }
    const ZefRecordPlace& getPlace() const { return m_place; }
    // Whether the point holds something of its records: line attributes other than the default,
    // or the special flag.
    bool carriesData() const { return m_bFlag || !m_attributes.isDefault(); }

private:
    EString m_sName;
    int m_iKind = 0;
    bool m_bFlag = false;
    ZefGraphicalAttributes m_attributes;
    bool m_bFilled = false;
    int m_iRecord = 0;
    ZefRecordPlace m_place;
};
