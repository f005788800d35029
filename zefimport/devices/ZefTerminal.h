#pragma once

#include "devices/ZefPlugData.h"
#include "devices/ZefPropInstPosition.h"
#include "devices/ZefSymbolInstance.h"
#include "devices/ZefTerminalStripData.h"
#include "frame/AfInterfaceSmartPtr.h"

#include <services/ITrmnConnectionInfo.h>

#include <memory>

// A terminal or pin: a placed old symbol whose component type lies in 100 to 149. It becomes
// a host function with its device tag and terminal name, terminal properties, four connection
// texts and adjusted connection points. A terminal may carry the data of its own terminal
// strip or plug (records 107001/107002, 108000/108002); record 360017 then makes it create
// that strip or plug function too, which gets the same names and the articles.
class ZefTerminal : public ZefSymbolInstance {
public:
    explicit ZefTerminal(ZefBaseDocument* pDocument);
    ZefTerminal(const ZefTerminal&) = delete;
    ZefTerminal& operator=(const ZefTerminal&) = delete;
    ~ZefTerminal() override = default;
    static std::unique_ptr<ZefTerminal> createObject(ZefBaseDocument* pDocument)
    {
        return std::make_unique<ZefTerminal>(pDocument);
    }

    EString getClassName() const override { return L"ZefTerminal"; }
    bool addEntry(ZefEntry& entry) override;
    const ZefReaderTable& readerTable() const override;
    static const ZefReaderTable s_readerTable;

    // The terminal's own strip (record 360017 = 1) or plug (2) function; an empty handle for
    // any other value.
    DMFunctionHandle createStripOrPlugFunction(unsigned long ulDatabaseId);
    // Which connection points are the terminal's target and which carry a cable, as the host
    // knows them; only a terminal with two connection points is changed.
    void adjustConnectionPoints(DMFunctionHandle& hFunction);

protected:
    // Always true.
    bool importComponent(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId) override;
    ZefUnmappedValues::Kind valueKind() const override { return ZefUnmappedValues::Kind::Terminal; }

private:
    bool isOnTerminalDiagramPage() const;
    void setFunctionDefinition(DMFunctionHandle& hFunction, unsigned long ulDatabaseId);
    void setDeviceTag(DMFunctionHandle& hFunction, DMFunctionHandle& hStripOrPlug);
    void writeTerminalProperties(DMFunctionHandle& hFunction);
    void writeConnectionTexts(DMFunctionHandle& hFunction);
    void movePropertyTexts(DMFunctionHandle& hFunction);
    // Names the terminal's place and what of the old project gives its function other than two
    // connection points, beside the internal check of the count.
    void reportConnectionPointsNotTwo(const DMFunctionHandle& hFunction, int iCount) const;

    // Record 90: a text written to the property that the language map gives for old property 90.
    EString m_sMappedText;
    // Record 232: the terminal's level (property 20034).
    int m_iLevel = 0;
    bool m_bLevelIsNumber = true; // record 232 held a number (one that is none the reader told)
    // Record 100, field 1: bit 0 sets property 20811; bit 1 sets property 20810 in place of the
    // first terminal text; bits 2 to 4 the terminal type (0 to 4); bit 5 asks for property 20035;
    // bits 6 and 7 the position marks.
    int m_iBit0 = 0;
    int m_iBit1 = 0;
    int m_iTerminalType = 4;
    int m_iBit5 = 0;
    // Record 100, field 2 (bits 0 to 3) and field 3 (four 2-bit letters): the connection texts.
    int m_iConnectionBits = 0;
    int m_iConnectionLetters = 0;
    ZefPropInstPosition m_ownTextPosition;
    int m_iStripOrPlug = 0;
    ZefTerminalStripData m_stripData;
    ZefPlugData m_plugData;
    AfInterfaceSmartPtr<ITrmnConnectionInfo> m_connectionInfo;
    int m_iPositionMarks = 0;
};
