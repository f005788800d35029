#pragma once
// ZefBaseDeviceTagParser: the common base of the module's device-tag and name parsers, over
// the host parser class T it derives from (EsDeviceTagParser or
// EsInterruptionPointNameParser). It fixes the hierarchy levels every parser starts with,
// parses both tags of a device designation in one call, removes blanks from the visible
// name, keeps the project's plant and location for tags that name none, and knows the old
// generation's way of writing terminal names ("device:terminal").

#include "devices/ZefNameParserFormatTable.h"

#include <attrlib/EPropertyList.h>
#include <corekit/EString.h>

#include <cstdint>
#include <vector>

class ZefDeviceDesignation;

template <class T> class ZefBaseDeviceTagParser : public T {
public:
    ZefBaseDeviceTagParser(const ZefBaseDeviceTagParser&) = default;
    ZefBaseDeviceTagParser& operator=(const ZefBaseDeviceTagParser&) = default;
    ~ZefBaseDeviceTagParser() override;

    // The project's plant and location as name elements (empty when the project names none
    // or the parser's name has no such hierarchy).
    const EPropertyList& getProjectPlant() const { return m_projectPlant; }
    const EPropertyList& getProjectLocation() const { return m_projectLocation; }

protected:
    // Builds the host parser for no database with the object type of the row and the row's
    // name format (a row without one keeps the host's default).
    explicit ZefBaseDeviceTagParser(const ZefNameParserFormatRow& format);
    // The same object type with a name format of the caller's.
    ZefBaseDeviceTagParser(const ZefNameParserFormatRow& format, const std::vector<std::uint16_t>& nameFormat);

    void setProjectsPlantAndLocation(const EString& plant, const EString& location);

    // Drops every blank of the text; true when one was dropped.
    static bool removeSpaces(EString& text);
    // Drops the blanks of every value of the list (each value is written back as a text);
    // true when a value changed.
    static bool removeSpacesFromProps(EPropertyList& list);

    // The four-argument parse that every parser offers under its own name: the full tag
    // into the full list, then the visible tag into the visible list and the rest, without
    // blanks. False when either does not parse. A full tag that the name format refuses
    // leaves the full list as it was and sets *pFullRefused; the visible tag is read all the
    // same, so that the object keeps at least the name it shows.
    bool parseBothTags(const ZefDeviceDesignation& designation, EPropertyList& fullList, EPropertyList& visibleList,
                       EString& rest, bool* pFullRefused = nullptr) const;

    // Old terminal names: "device:terminal". Without a ":" the whole name is the device part
    // when deviceFirst is set, else the terminal part. The device part is parsed (also an
    // empty one); the terminal part is handed back.
    bool parseFullTerminalNameLikeVEMORA5(const EString& name, bool deviceFirst, EPropertyList& list, EString& terminal,
                                          bool split = false) const;
    // The same for a visible name; onlyTerminal is set when the name is ":terminal".
    bool parseVisibleTerminalNameLikeVEMORA5(const EString& name, bool deviceFirst, bool& onlyTerminal,
                                             EPropertyList& list, EString& terminal, EString& rest,
                                             bool split = false) const;

    // The terminal form of the device parsers: device and terminal of both tags. A device
    // part of the full tag that the name format refuses sets *pFullRefused; the visible tag
    // is read all the same.
    bool parseTerminalTags(const ZefDeviceDesignation& designation, bool deviceFirst, EPropertyList& fullList,
                           EString& fullTerminal, bool& onlyTerminal, EPropertyList& visibleList,
                           EString& visibleTerminal, EString& visibleRest, bool* pFullRefused = nullptr) const;

private:
    void splitTerminalName(const EString& name, bool deviceFirst, EString& device, EString& terminal, bool split,
                           bool* pSplit) const;
    // Adds the project's plant and location to a full name that names a device but no plant
    // or location of its own.
    void addProjectStructures(EPropertyList& fullList) const;

    EPropertyList m_projectPlant;
    EPropertyList m_projectLocation;
};
