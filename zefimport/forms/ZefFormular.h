#pragma once
// ZefFormular: one old form (a report template of one page type) or plot frame (the frame
// drawn around the pages) while its file is read. The form manager creates it at the header
// record, writes it into the host database before its first component (import) and finishes
// it after the last one: the header text becomes the form's format string, the table layout
// that the form's special texts described becomes the form's table geometry, and the old
// placeholder numbers are exchanged through the "defaultMap.lga" beside the form.

#include "document/ZefBaseDocument.h"
#include "document/ZefFormLayoutValues.h"
#include "frame/AfInterfaceSmartPtr.h"
#include "frame/ZefReaderTable.h"
#include "frame/ZefRecordsRead.h"

#include <corekit/EMultiLangString.h>
#include <corekit/ETime.h>
#include <projmodel/PageHandle.h>
#include <services/IV5LanguageTool.h>
#include <sysio/EFileName.h>
#include <v5import/V5ImportRecords.h>

#include <vector>

class EsFormParser;

class ZefFormular : public ZefBaseDocument {
public:
    // A placeholder text of the form that the finishing works on again.
    struct TypedPlaceHolderText {
        unsigned char documentType;
        int oldPlaceHolderId;
        PlaceHolderTextHandle text;
    };

    ZefFormular(const EString& name, const EFileName& file, unsigned char documentType,
                unsigned terminalDiagramProperty13029, int terminalDiagramProperty13027, double scale, int frameValue,
                bool specialTerminalDiagram, bool skipDefaultMap, const zefprojectframedata& frameData);
    ~ZefFormular() override;
    ZefFormular(const ZefFormular&) = delete;
    ZefFormular& operator=(const ZefFormular&) = delete;

    EString getClassName() const override { return L"ZefFormular"; }

    // The header records (600 to 608, 903, 923) by the rows of its table; always true. Any other
    // record (but the separator 940) has no place in the form: it is kept and named as a record
    // the form does not take when the form is finished.
    bool addEntry(ZefEntry& entry) override;
    // What the form does with each record it takes before its first component.
    static const ZefReaderTable s_readerTable;
    // Writes the form or frame into the database once; false when the host raised an
    // exception (the document counts as imported all the same).
    bool import(unsigned long databaseId);
    // The base document's finishing, then (forms only) format string, table geometry,
    // placeholder texts and the "defaultMap.lga" exchange. False when the base finishing or a
    // host exception failed it, or a "defaultMap.lga" that is there could not be read. Then the
    // values of its records that nothing wrote are named.
    bool finish() override;
    // The form as the texts of what was not converted name it: "the form DEMOKL", "the plot
    // frame DEMOFRM".
    EString describeOwner() const;

    // The host document type of a form file by its extension (0 for none, 255 for a plot
    // frame) and the old page type of the form (-1 for none).
    static void getDocumentTypeFromExtension(const EFileName& file, unsigned char& documentType, int& oldType);
    // The three-letter extension of the form file of a host document type; an unknown type
    // is reported as an internal check and gives "".
    static EString getExtensionFromDocumentType(unsigned char documentType);

    // The number of columns a plot frame divides a width into.
    int getColumnCount(double width) const;

    // Converts an old text through the form's language tool; without a tool nothing changes.
    void convV5LanguageToQ7Language(const EString& oldText, EMultiLangString& out);

    unsigned char getDocumentType() const { return m_cDocumentType; }
    const EString& getName() const { return m_sName; }

    // What the texts of the form hand it.
    ZefFormLayoutValues& getLayoutValues() { return m_layout; }
    void addTypedPlaceHolderText(unsigned char documentType, int oldPlaceHolderId, const PlaceHolderTextHandle& text);
    // The flag of placeholder 509 (cable-overview flag 1) or 508 (flag 2).
    void setCableOverviewFlag(int oldPlaceHolderId, bool flag);
    void addUsedV5PlaceHolderId(int id) override;
    bool isV5PlaceHolderIdUsed(int id) override;

    // ZefBaseDocument
    bool isGroupSymbolMacro() const override { return false; }
    DmgDocumentHandle getDmgDocumentHandle() const override { return m_hDocument; }
    void computeSzPos(const ZefBaseComponent& component, EPoint& result) const override;
    // A form places nothing at both coordinates beyond 32767 (a negative coordinate read unsigned
    // is beyond it too).
    bool holdsPositionOf(const ZefBaseComponent& component) const override;
    short getDefaultLayer() const override { return m_bIsFrame ? 201 : 200; }
    // Whether the form is a plot frame (document type 255).
    bool isPlotFrame() const { return m_bIsFrame; }
    const EString& getZefDocumentName() const override { return m_sName; }
    bool isSpecialTerminalDiagram() const override { return m_bSpecialTerminalDiagram; }
    void addGraphicalBoxes(ZefGraphicalBoxEntry&&) override {}
    void addSpsBoxes(DMFunctionHandle&) override {}

protected:
    bool isLogicalPage() const override { return false; }

private:
    // How a plot frame is divided, and the values of its properties 12011, 12009, 12060 and
    // 12061 that follow from the way.
    struct FrameDivisions {
        std::vector<double> columns;
        std::vector<double> rows;
        std::vector<double> extra;
        EPoint origin = EPoint(0.0, 0.0);
        bool ladderDirection = true;
        long value12011 = 0;
        long value12009 = 0;
        double value12060 = 0.0;
        double value12061 = 0.0;
    };
    FrameDivisions divisionsAlongTheHeight(double width, double height) const;
    FrameDivisions divisionsAlongTheWidth(double width, double height) const;
    void importFrame(unsigned long databaseId);
    void writeFrameProperties(bool alongTheHeight, const FrameDivisions& divisions, double width, double height);
    void importForm(unsigned long databaseId);
    // What finish adds for a form: format string, table geometry, placeholder texts and the
    // "defaultMap.lga" exchange; false when a host exception failed it or the map could not be read.
    bool finishForm();
    void writeFormatString(EsFormParser& parser);
    void writeTableGeometry();
    void adjustCableOverviewTexts();
    void addLineUpPlaceHolderTexts();
    bool exchangeDefaultMapPlaceHolderIds();

    int m_aiValues602[5] = {0, 0, 0, 0, 0};
    EMultiLangString m_description;
    EString m_sName;
    ETime m_date;
    DmgDocumentHandle m_hDocument;
    FrameHandle m_hFrame;
    FormHandle m_hForm;
    bool m_bIsFrame = false;
    unsigned char m_cDocumentType = 0;
    int m_iTerminalDiagramProperty13029 = 4;
    int m_iTerminalDiagramProperty13027 = 0;
    ZefFormLayoutValues m_layout;
    std::vector<TypedPlaceHolderText> m_typedPlaceHolderTexts;
    EString m_sHeaderText;
    zefprojectframedata m_frameData;
    bool m_bCableOverviewFlag1 = false;
    bool m_bCableOverviewFlag2 = false;
    std::vector<int> m_usedPlaceHolderIds;
    double m_dScale = 0.0;
    int m_iFrameValue = 0;
    AfInterfaceSmartPtr<IV5LanguageTool> m_languageTool;
    bool m_bSpecialTerminalDiagram = false;
    bool m_bSkipDefaultMap = false;
    EString m_sDirectory;
    // The values of the header records until the code that writes them takes them.
    ZefRecordsRead m_recordsRead;
};
