#pragma once
// ZefDeviceDesignation: the device tag of one old component as the exchange file gives it:
// the full tag, which names the device with its whole structure (record 853), and the
// visible tag, which is what the old drawing showed (record 10, or 109004 for cables). Both
// are normalised as they arrive; a device-tag parser then turns them into host name lists.
//
// The class also keeps the cable naming settings of the running project import (cable
// code, cable name format, separator between cable destinations, and whether cable names
// are taken from the visible tag). They are one value for the whole process; every project
// import sets them afresh before it reads its pages.

#include <corekit/EString.h>

#include <cstdint>
#include <vector>

class ZefEntry;

class ZefDeviceDesignation {
public:
    // Cable name formats: 0 to 8 the old numeric formats, 9 the DIN format (old text "D"),
    // 10 no format set.
    enum ECableNameFormat {
        eCableFormat0 = 0,
        eCableFormat1 = 1,
        eCableFormat2 = 2,
        eCableFormat3 = 3,
        eCableFormat4 = 4,
        eCableFormat5 = 5,
        eCableFormat6 = 6,
        eCableFormat7 = 7,
        eCableFormat8 = 8,
        eCableFormatDin = 9,
        eCableFormatNone = 10
    };

    ZefDeviceDesignation();
    ZefDeviceDesignation(const ZefDeviceDesignation& other);
    ZefDeviceDesignation& operator=(const ZefDeviceDesignation& other);
    ~ZefDeviceDesignation();

    // The full tag; stored without its line feeds.
    const EString& getRealBmk() const { return m_realBmk; }
    void setRealBmk(const EString& tag);

    const EString& getVisibleBmk() const { return m_visibleBmk; }
    EString& getVisibleBmkByReference() { return m_visibleBmk; }
    void setVisibleBmk(const EString& tag) { m_visibleBmk = tag; }
    // True when a visible tag of one line feed was turned into "." (the old drawing showed
    // no tag).
    bool isVisibleBmkSuppressed() const { return m_bVisibleBmkSuppressed; }

    // Records 10 (visible tag), 853 (full tag) and 109004 (visible tag of a cable); false
    // for any other record.
    bool addEntry(ZefEntry& entry);

    // Cable naming settings of the running import.
    static void setCableCode(const EString& text);
    static const EString& getCableCode() { return sm_esCableCode; }
    static void setCableFormat(const EString& text);
    static ECableNameFormat getCableFormat() { return sm_eCableNameFormat; }
    static void setCableDestinationSeparator(const EString& text) { sm_esCableDestinationSeparator = text; }
    static const EString& getCableDestinationSeparator() { return sm_esCableDestinationSeparator; }
    static bool useCableVisualDevTagAsFullDevTag() { return sm_bUseCableVisualDevTagAsFullDevTag; }
    // Back to the values before any import: code "W", no format, separator "/", cable names
    // from the full tag. Called before each project import sets its own values, so that no
    // project inherits the cable naming of the one before.
    static void resetCableSettings();
    // Takes the cable format of the project (old parameter 1307) and corrects the cable
    // structure and name format of the new project: when the name format holds a project
    // hierarchy and the format is not DIN, cable names are taken from the visible tag, the
    // hierarchies leave both lists and the special DIN mode of cables is switched off.
    static void correctAndSetCableStructure(std::vector<std::uint16_t>& fullNameDescriptor,
                                            std::vector<std::uint16_t>& visibleNameDescriptor, bool& bDinFlag,
                                            const EString& formatText);

private:
    static void moveQuestionMark(EString& tag);
    void adjustSingleMinusInProductTag();
    void adjustDinCableDevTagWithDestinations();
    static void removeProjectStructuresFromDescriptor(std::vector<std::uint16_t>& descriptor);

    EString m_realBmk;
    EString m_visibleBmk;
    bool m_bVisibleBmkSuppressed = false;

    static EString sm_esCableCode;
    static ECableNameFormat sm_eCableNameFormat;
    static EString sm_esCableDestinationSeparator;
    static bool sm_bUseCableVisualDevTagAsFullDevTag;
};
