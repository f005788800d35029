#pragma once

#include "document/ZefBaseComponent.h"
#include "document/ZefGraphicalAttributes.h"
#include "document/ZefTextAttributes.h"

#include <memory>

// A dimension (symbol numbers -110 and -111): a measure line and, for -111, a
// measure text. Dimensions are never imported one by one: the document keeps
// them until it is finished and then builds chains of them (ZefDimensionChains).
class ZefBemassung : public ZefBaseComponent {
public:
    explicit ZefBemassung(ZefBaseDocument* pDocument);
    ZefBemassung(const ZefBemassung& other);
    ZefBemassung& operator=(const ZefBemassung& other);
    ~ZefBemassung() override;

    static std::unique_ptr<ZefBemassung> createObject(ZefBaseDocument* pDocument);

    EString getClassName() const override { return L"ZefBemassung"; }
    bool addEntry(ZefEntry& entry) override;
    const ZefReaderTable& readerTable() const override;
    static const ZefReaderTable s_readerTable;
    bool needsDeferredProcessing() const override { return true; }

    int getEndOffsetX() const { return m_iEndX; }
    int getEndOffsetY() const { return m_iEndY; }
    int getTextOffsetX() const { return m_iTextX; }
    int getTextOffsetY() const { return m_iTextY; }
    const ZefGraphicalAttributes& getGraphicalAttributes() const { return m_graphicalAttributes; }
    const ZefTextAttributes& getTextAttributes() const { return m_textAttributes; }
    const EString& getText() const { return m_text; }
    int getDirectionCode() const { return m_iDirectionCode; }
    bool getChainFlag() const { return m_bChain; }

    // Symbol number -110 starts a chain; -111 is a dimension with a measure text.
    bool isChainStart() const { return getSchaltzeichenNummer() == -110; }
    // Whether a chain start gathers members in direction d (0 right, 1 up, 2 left, 3 down).
    bool searchesDirection(int d) const;
    static bool directionCodeSearches(int code, int d);

    // Draws the dimension straight into the document: a line and, for -111, its text.
    // The import flow does not use it (dimensions are deferred).
    bool importComponent(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId) override;

    // The dimension's line is drawn (on its own or as a point of a chain): takes its component
    // record and the records of its line (114, and the record 109 that gave the line).
    void takeLine();
    // The measure text is written: takes the text record read last (an earlier one it replaced is
    // named).
    void takeMeasureText();

private:
    // Values 0 to 5 of records 109 and 114: the end point and the line's attributes.
    void readEndPointAndLine(const ZefEntry& entry);
    int m_iEndX = 0;
    int m_iEndY = 0;
    ZefGraphicalAttributes m_graphicalAttributes;
    int m_iTextX = 0;
    int m_iTextY = 0;
    ZefTextAttributes m_textAttributes;
    EString m_text;
    int m_iDirectionCode = 0;
    bool m_bChain = false;
    // Where the record 109 that gave the line was read (a record 109 directly after another is a
    // measure text).
    ZefRecordPlace m_linePlace;
};
