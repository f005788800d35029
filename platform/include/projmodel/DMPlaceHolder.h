#pragma once
// The placeholder object of a macro: a placed object that holds the macro's named variables,
// records of values for them, and property entries that say which property of which object
// shows which variable.
//
// In the database file: "variables" (the names in the order they were added), "records" (one
// object per record: "name" and "values", a list of [variable, value] pairs in the order they
// were set) and "propertyEntries" (one object per entry: "object", "property" as
// "<id>.<index>" and "text"). A record name or an entry (object, property) given a second time
// keeps its place and takes the new values.
#include <drawmodel/DmgBaseReferenceHandle.h>

#include <cstddef>
#include <vector>

class DMPlaceHolderHandle : public DmgBaseReferenceHandle {
public:
    using DmgBaseReferenceHandle::DmgBaseReferenceHandle;
    DMPlaceHolderHandle() = default;
    static const char* q7ClassName() { return "DMPlaceHolder"; }
};

class DMPlaceHolder : public DMPlaceHolderHandle {
public:
    // What findVariable answers for a name the object does not have.
    static const std::size_t npos;

    DMPlaceHolder() = default;
    DMPlaceHolder(const DMPlaceHolderHandle& h) : DMPlaceHolderHandle(h) {}
    static DMPlaceHolderHandle create(unsigned long ulDatabaseId, bool bFlag, long lLast);

    // Adds a variable; false when the object already has one of that name (or is invalid).
    bool addVariable(const EString& name);
    // Position of a variable among the object's variables; npos when it has none of that name.
    std::size_t findVariable(const EString& name) const;
    std::vector<EString> getVariables() const;

    // Adds a record of values; false when one of that name exists already (or the object is
    // invalid).
    bool addRecord(const EString& recordName);
    // The value of a variable in a record; a record that does not exist yet is added first.
    bool setValue(const EString& recordName, const EString& variableName, const EString& value);
    // The value of a variable in a record; "" when there is none.
    EString getValue(const EString& recordName, const EString& variableName) const;
    std::vector<EString> getRecordNames() const;

    // Records that a property of an object shows the given text with its variables.
    bool setPropertyEntry(const DMHandleBase& object, unsigned short propertyId, short propertyIndex,
                          const EString& text);
    // The text of an entry; "" when there is none.
    EString getPropertyEntry(const DMHandleBase& object, unsigned short propertyId, short propertyIndex) const;
    std::size_t getPropertyEntryCount() const;
};
