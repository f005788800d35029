#pragma once
#include <tagsyntax/EsObjectNameParser.h>

// The host's device-tag parser: a name parser for the device tags of one kind of object
// (the object type is the id of its name format: 10074 functions, 10075 normal devices,
// 10079 terminals, 10081 cables, 10082 location boxes, 10083 fluid devices, 10084
// distributors). It parses with the grammar of EsBaseNameParser and adds:
//   - the split of a terminal name "device:terminal" at its first ":";
//   - the special cable mode: a flag and a cable code that a cable name parser switches per
//     name part while it parses. The mode is a property of the running parse (it changes
//     while a const parser parses) and does not change what a name parses into.
class EsDeviceTagParser : public EsObjectNameParser {
public:
    explicit EsDeviceTagParser(std::uint32_t databaseId, std::uint16_t objectType = 10074);
    EsDeviceTagParser(const EsDeviceTagParser&) = default;
    EsDeviceTagParser& operator=(const EsDeviceTagParser&) = default;
    ~EsDeviceTagParser() override;

    // Splits a terminal name at its first ":" into the device part before it and the terminal
    // part after it. False without a ":" (device and terminal are then left as they were).
    // The split flag is taken as the host passes it; both values split the same way.
    bool splitBmkFromTerminal(const EString& name, EString& device, EString& terminal, bool splitFlag) const;
    // Parses a full device tag that may carry an additional name part after a ":" (a
    // connection point, a terminal): the tag's elements go into the list, the additional part
    // names no element of a function and is left out. False when the tag does not parse.
    bool parseFullnameAndAdditionalNamePart(const EString& text, EPropertyList& result) const;

    void enableSpecialCableMode(const EString& cableCode) const;
    void disableSpecialCableMode() const;
    bool isSpecialCableModeActive() const { return m_bSpecialCableMode; }
    // The cable code given when the mode was switched on last ("" while it is off).
    const EString& getSpecialCableCode() const { return m_specialCableCode; }

private:
    mutable bool m_bSpecialCableMode = false;
    mutable EString m_specialCableCode;
};
