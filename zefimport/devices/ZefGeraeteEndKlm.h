#pragma once

#include "devices/ZefPropInstPosition.h"
#include "devices/ZefSymbolInstance.h"

#include <projmodel/PotentialDefinitionHandle.h>

#include <memory>

// A device end terminal: one of the old connection-point symbols (device connection points,
// connection points on black boxes, potential points, PLC connection points and PLC card
// points). By its old symbol number and its device tag it becomes a host potential definition
// point or a function with a function definition, a device tag and the name of its connection
// point; PLC points also get their PLC addresses, and PLC card points a layout of their texts
// that the project applies when all pages are done.
class ZefGeraeteEndKlm : public ZefSymbolInstance {
public:
    explicit ZefGeraeteEndKlm(ZefBaseDocument* pDocument);
    ZefGeraeteEndKlm(const ZefGeraeteEndKlm& other) = default;
    ZefGeraeteEndKlm& operator=(const ZefGeraeteEndKlm& other) = default;
    ~ZefGeraeteEndKlm() override = default;
    static std::unique_ptr<ZefGeraeteEndKlm> createObject(ZefBaseDocument* pDocument)
    {
        return std::make_unique<ZefGeraeteEndKlm>(pDocument);
    }

    // True for the old symbol numbers of device end terminals.
    static bool isGeraeteEndKlm(int iSymbolNumber);

    EString getClassName() const override { return L"ZefGeraeteEndKlm"; }
    // Record 90 is not taken: the component manager reports it.
    bool addEntry(ZefEntry& entry) override;
    const ZefReaderTable& readerTable() const override;
    static const ZefReaderTable s_readerTable;

    // The potential definition point a potential point became; invalid for the others.
    const PotentialDefinitionHandle& getPotentialDefinition() const { return m_hPotentialDefinition; }

    // Builds the layout of the texts of a PLC card point from the format of its orientation
    // (project parameters 1433, 1436, 1437, 1438) and stores it for the end of the import; a
    // format with a character outside its grammar is reported (project message 2) and stores
    // nothing. With bHide the text of property 20038 is hidden.
    void createSpsInfoData(DMFunctionHandle& hFunction, bool bHide);

protected:
    bool importComponent(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId) override;
    ZefUnmappedValues::Kind valueKind() const override { return ZefUnmappedValues::Kind::DeviceEndTerminal; }

private:
    // The predefined property-instance set of the point (record -290 and record 29); takes record
    // 29, which gives it.
    int takeSetNumber();
    bool importPotentialPoint(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId);
    // A box connection point takes the variant of the nearest edge of every black box it sits on.
    void alignToBoxEdges(DMFunctionHandle& hFunction);
    void importPlcPoint(DMFunctionHandle& hFunction, const EString& fullConnectionText, bool bPlcCard);
    bool setPlcConnectionPoint(DMFunctionHandle& hFunction, int iCategory, int iGroup, const EString& address,
                               bool bPlcCard);
    void placePlcCardTexts(DMFunctionHandle& hFunction);
    void importOtherTerminal(DMFunctionHandle& hFunction, const EString& visibleConnectionText, bool bPageType20);
    // A tag record as read: its number, where and its text.
    struct ReadTag {
        int iRecord = 0;
        ZefRecordPlace place;
        EString sText;
    };
    // Keeps the tag as not converted when the connection text it gives is not the one written.
    void keepConnectionTextNotWritten(const ReadTag& tag, const EString& connection, const EString& written);
    // Switches the reference to its own property texts and makes every text of one property
    // show another.
    static void changePropertyInstances(SymbolReferenceHandle& hReference, const EPropDescr& from,
                                        const EPropDescr& to);

    bool m_bPlacementVariant = false;
    bool m_bAlternativeSetBase = false;
    int m_iSetOffset = 0;
    EString m_sSpsText;
    EString m_esSpsManualMasterAddress;
    EString m_sCardText;
    EString m_sAlternativeSpsText;
    int m_iAlternativeSpsRecord = 997019; // the record that gave it
    EString m_sConnectionDescription;
    int m_iSpsPointType = 0;
    ZefPropInstPosition m_firstTextPosition;
    ZefPropInstPosition m_secondTextPosition;
    EString m_sPotentialText;
    ReadTag m_fullTag;    // record 853
    ReadTag m_visibleTag; // record 10, or a cable's 109004
    PotentialDefinitionHandle m_hPotentialDefinition;
};
