#pragma once
// ZefOneContactDefinition: one contact of a contactor definition: the symbol it is drawn with
// (symbol file and symbol number), its old component-type flag and the designations of its two
// connection points. A contact is read from record 997037.

#include <corekit/EString.h>

class ZefOneContactDefinition {
public:
    // Neither a symbol nor a designation.
    bool isEmpty() const { return m_iSymbolNumber == -1 && m_sDesignation1.isEmpty() && m_sDesignation2.isEmpty(); }

    int m_iFirstNumber = -1;  // field 0 of the record
    EString m_sSymbolFile;    // the standard contactor symbol file when the contact was read
    int m_iSymbolNumber = -1; // in the symbol file; an accepted contact keeps bits 0-11
    int m_iBauteilFlag = -1;  // old component-type flag of the contact's symbol
    EString m_sDesignation1;  // designation of the first connection point
    EString m_sDesignation2;  // designation of the second connection point
    // Where the contact was read and its record's fields as read, for a message.
    EString m_sFile;
    int m_iLine = 0;
    EString m_sFields;
};
