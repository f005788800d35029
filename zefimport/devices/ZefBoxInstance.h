#pragma once

#include "devices/ZefBaseSymbolInstance.h"
#include "document/ZefGraphicalAttributes.h"
#include "forms/ZefGraphicalBoxEntry.h"

#include <corekit/EPoint.h>
#include <projmodel/FunctionBaseHandle.h>

#include <memory>

// A box placed on an old page: a black box, a location box, a macro box, a plug-definition box,
// a PLC box, a panel-layout box or a group-symbol box. It reads the records of one such
// component and turns it into one host object (a box function with its logical area and frame,
// a location box or a macro box; a group-symbol box only gives its group a page and a grip
// point), lays out the box's property texts and hands the boxes that later work needs to the
// box lists, the project or the page.
class ZefBoxInstance : public ZefBaseSymbolInstance {
public:
    explicit ZefBoxInstance(ZefBaseDocument* pDocument);
    ZefBoxInstance(const ZefBoxInstance& other) = default;
    ZefBoxInstance& operator=(const ZefBoxInstance& other) = default;
    ~ZefBoxInstance() override = default;
    static std::unique_ptr<ZefBoxInstance> createObject(ZefBaseDocument* pDocument)
    {
        return std::make_unique<ZefBoxInstance>(pDocument);
    }

    EString getClassName() const override { return L"ZefBoxInstance"; }
    bool addEntry(ZefEntry& entry) override;
    const ZefReaderTable& readerTable() const override;
    static const ZefReaderTable s_readerTable;

    // The host object the box became (box function or location box); invalid for the others.
    const SymbolReferenceHandle& getSymbolReference() const { return m_hReference; }

protected:
    bool importComponent(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId) override;
    ZefUnmappedValues::Kind valueKind() const override { return ZefUnmappedValues::Kind::Box; }

    // The box's area as two corners relative to its insertion point; on logical documents it is
    // widened by the margins of the old generation.
    void computeLogicalArea(EPoint& lowerLeft, EPoint& upperRight, const SymbolReferenceHandle& hBox) const;
    // Lays out the seven property texts of a box as a chain of the reference's own texts.
    bool createPropertyInstances(SymbolReferenceHandle hReference, char cReferencePoint, const EPoint& location,
                                 int iAttachment, double dAngle, int iDocking, bool bReverseOrder,
                                 bool bDockingBlockCentered);

private:
    void importGroupSymbol();
    void importLocationBox(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId);
    void importBoxFunction(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId);
    void importMacroBox(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId);
    // The panel-layout caption of -21 boxes: property 20440 and the project's caption form.
    void importPanelCaption(DMFunctionHandle& hFunction);
    void importPlcProperties(DMFunctionHandle& hFunction);
    // The property texts by the property-instance code; answers the property whose text the
    // device-tag position moves (20024 or 20010).
    EPropDescr importPropertyTexts();
    // The graphical box for the project's finishing or the macro that replaces it, with the values
    // the box wrote onto itself.
    ZefGraphicalBoxEntry graphicalBoxEntry(const PageHandle& hPage);

    int m_iWidth = 0;
    int m_iHeight = 0;
    int m_iPropertyInstanceCode = 0;
    ZefGraphicalAttributes m_attributes;
    EString m_aSpsTexts[6];
    EString m_aMoreSpsTexts[10];
    int m_iNumber = 0;
    EString m_sPanelCaptionFormName;
    wchar_t m_cChildPage = L'0';
    int m_iGroupKey = -1;
    EString m_sBoxText;
    SymbolReferenceHandle m_hReference;
};
