#include "forms/ZefFormular.h"

#include "document/ZefBaseComponent.h"
#include "forms/ZefFormTypeTable.h"
#include "frame/ZefEntry.h"
#include "frame/ZefErrorManager.h"
#include "frame/ZefFileAccess.h"
#include "frame/ZefImportOnce.h"
#include "frame/ZefMessageId.h"
#include "frame/ZefNotConverted.h"
#include "frame/ZefOldParameter.h"
#include "frame/ZefProjektParam.h"
#include "frame/ZefPropertyId.h"
#include "frame/ZefSettings.h"
#include "frame/ZefV5GetParameterSet.h"
#include "frame/ZefTrace.h"
#include "project/ZefActingRecords.h"
#include "project/ZefPage.h"

#include <corekit/EBaseException.h>
#include <drawmodel/DmgGroupHandle.h>
#include <fillinlogic/XEsPlaceHolderManager.h>
#include <formsvc/EsFormParser.h>
#include <modelcore/DMSettingNodeHandle.h>
#include <objhandles/DMTransactionHelper.h>
#include <projmodel/DMForm.h>
#include <projmodel/DMFrame.h>
#include <projmodel/DMPlaceHolderText.h>
#include <projmodel/DMProject.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

const wchar_t* const kSource = L"ZefFormular";
constexpr long kLastArgument = 2147483647;
// No frame is divided into more columns than this: a division width far below an old drawing
// unit comes only from a damaged parameter file.
constexpr int kMaxColumns = 100000;

// The properties of a form or plot frame that this file writes more than once.
// description (record 608, multi-language)
constexpr std::uint16_t kDescription = 18011;
// the old file's date (record 601)
constexpr std::uint16_t kFileDate = 14021;
// the time of the import on a plot frame, the old file's date on a form; what it means to the
// host is not known here, so it keeps its number
constexpr std::uint16_t kDate14023 = 14023;
// 1.0 on a plot frame, 4.0 on a form; what it means to the host is not known here, so it keeps
// its number
constexpr std::uint16_t kValue18061 = 18061;
// the pieces of the header text around its markers, index 1, 2, ... (the whole text at index 1
// where it maps no marker; multi-language)
constexpr std::uint16_t kHeaderTextPiece = 18041;
// false on a new form; true on a cable overview whose placeholder 508 sets the flag
constexpr std::uint16_t kCableOverviewFlag2 = 13009;
// 0.0 on a new form, minus the text size when the form's column values are given; what it
// means to the host is not known here, so it keeps its number
constexpr std::uint16_t kTableValue13010 = 13010;
// The table of a form: how many places it has and their distance, across and down. The rows of a
// table that runs across (13008) go across, those of any other table down; of the positions of
// special texts the y positions count down, the x positions across.
constexpr std::uint16_t kTableCountAcross = 13004;
constexpr std::uint16_t kTableDistanceAcross = 13006;
constexpr std::uint16_t kTableCountDown = 13005;
constexpr std::uint16_t kTableDistanceDown = 13007;

// a / b truncated; 0 when b is 0 or the quotient is no number of the long range.
long truncatedQuotient(double a, double b)
{
    if (b == 0.0)
        return 0;
    const double q = std::trunc(a / b);
    if (!std::isfinite(q) || q > static_cast<double>(std::numeric_limits<int>::max()) ||
        q < static_cast<double>(std::numeric_limits<int>::min()))
        return 0;
    return static_cast<long>(q);
}

bool isOneOf(unsigned char type, std::initializer_list<int> types)
{
    return std::find(types.begin(), types.end(), type) != types.end();
}

// The header property a marker of the header text stands for on a form of the type; 0 when
// the marker has none there.
unsigned short markerProperty(int marker, unsigned char type)
{
    switch (marker) {
    case 1:
        return ZefPropertyId::DeviceTag;
    case 2:
        if (isOneOf(type, {9, 10, 27, 28}))
            return ZefPropertyId::FunctionDefinition;
        if (isOneOf(type, {11, 26}))
            return ZefPropertyId::CableDescription;
        return 0;
    case 3:
        return isOneOf(type, {9, 10, 11, 26, 27, 28}) ? ZefPropertyId::OutputGroup : 0;
    default:
        return 0;
    }
}

// What a form of the type shows in its header when its header text maps no marker.
void addDefaultHeader(EsFormParser& parser, unsigned char type)
{
    parser.reset();
    if (isOneOf(type, {9, 10, 11, 25, 26, 27, 28}))
        parser.addFormatItem(2, 1);
    else if (type == 12)
        parser.addHeaderObjectProperty(EPropDescr(ZefPropertyId::FunctionDefinition, 0));
}

using What = ZefNotConverted::What;

constexpr ZefReaderRow s_aRows[] = {
    silent(600, "the version of the old file's format, which the reader's header check reads"),
    written(601)
        .naming(What::Value)
        .note("the old file's date: property 14021 of the form or plot frame (and 14023 "
              "of a form); taken when the form is written"),
    silent(602, 606,
           "the old program's values of a head that a macro reads as its box's position and size (and a value of "
           "its own): a form has no box, and nothing reads them"),
    silent(607, "the old file's own name: the form is named after its file"),
    written(608)
        .naming(What::Description)
        .languageText()
        .note("the description: property 18011 of the form or plot frame; taken when the form is written"),
    written(903)
        .naming(What::HeaderText)
        .note("the header text: the form's format string and the pieces of its header (18041), taken when the form "
              "is finished; a plot frame has none, and a form of types 9 to 12 and 25 to 28 shows its default header "
              "when the text maps no marker, so the text is named then"),
    written(923)
        .naming(What::Value)
        .note("the page-format character: the size of the page the form or plot frame is "
              "laid out on; taken when the form is written"),
    silent(940, "the field separator, which the reader takes in its analyse pass"),
};

} // namespace

const ZefReaderTable ZefFormular::s_readerTable("ZefFormular", s_aRows);

ZefFormular::ZefFormular(const EString& name, const EFileName& file, unsigned char documentType,
                         unsigned terminalDiagramProperty13029, int terminalDiagramProperty13027, double scale,
                         int frameValue, bool specialTerminalDiagram, bool skipDefaultMap,
                         const zefprojectframedata& frameData)
    : m_sName(name), m_cDocumentType(documentType),
      m_iTerminalDiagramProperty13029(static_cast<int>(terminalDiagramProperty13029)),
      m_iTerminalDiagramProperty13027(terminalDiagramProperty13027), m_frameData(frameData), m_dScale(scale),
      m_iFrameValue(frameValue), m_bSpecialTerminalDiagram(specialTerminalDiagram), m_bSkipDefaultMap(skipDefaultMap),
      m_sDirectory(file.getDir())
{
    setFormatCharacter(frameData.character);
    if (m_cDocumentType == 0) {
        int oldType = -1;
        getDocumentTypeFromExtension(file, m_cDocumentType, oldType);
    }
    m_bIsFrame = m_cDocumentType == 255;
    if (m_languageTool.isNull())
        m_languageTool = AfInterfaceSmartPtr<IV5LanguageTool>(L"V5LanguageTool", kSource, 76);
}

ZefFormular::~ZefFormular() = default;

// ---------------------------------------------------------------- document types

void ZefFormular::getDocumentTypeFromExtension(const EFileName& file, unsigned char& documentType, int& oldType)
{
    documentType = 0;
    oldType = -1;
    const EString extension = file.getExtension(false).lower();
    if ((extension.length() == 3 && extension.startsWith(L"nt")) || extension.startsWith(L"sk")) {
        const wchar_t letter = extension.charAt(2);
        for (std::size_t i = 0; i < g_zefFormLetterTableSize; ++i) {
            if (g_zefFormLetterTable[i].letter != letter)
                continue;
            oldType = g_zefFormLetterTable[i].oldType;
            documentType = ZefPage::convV5PageTypeToQ7PageType(static_cast<unsigned>(oldType));
            if (documentType == 8)
                documentType = 29;
            return;
        }
    } else if (extension == L"exp") {
        documentType = 255;
    }
}

EString ZefFormular::getExtensionFromDocumentType(unsigned char documentType)
{
    for (std::size_t i = 0; i < g_zefFormExtensionTableSize; ++i)
        if (g_zefFormExtensionTable[i].documentType == documentType)
            return g_zefFormExtensionTable[i].extension;
    zefCheckTrace(L"Fehlender Dokumententyp", kSource, 1293);
    return EString();
}

// ---------------------------------------------------------------- records

bool ZefFormular::addEntry(ZefEntry& entry)
{
    const ZefReaderRow* pRow = s_readerTable.find(entry.getRecordNumber());
    if (!pRow) {
        // Any other record before the form's first component has no place in the form: it is
        // named when the form is finished (a bitmap's, whose file the import copied, as such).
        m_recordsRead.keepRefused(entry, ZefActingRecords::refusedText(entry, false));
        return true;
    }
    m_recordsRead.keep(entry, *pRow);
    if (entry.getFieldCount() < 1)
        return true;
    const EString& value = entry.getField(0);
    switch (entry.getRecordNumber()) {
    case 600: // the version of the old file's format, which its reader checks: nothing to convert
        break;
    case 601:
        m_date = convV5TimeToETime(value);
        break;
    case 602:
    case 603:
    case 604:
    case 605:
    case 606:
        // The old program's values of the head (a macro's box position and size); a form has
        // no box, and nothing reads them.
        m_aiValues602[entry.getRecordNumber() - 602] = entry.getFieldInt(0);
        break;
    case 607: // the old file's own name: the form is named after its file
        break;
    case 608:
        convV5LanguageToQ7Language(value, m_description);
        break;
    case 903:
        m_sHeaderText = value;
        break;
    case 923:
        setFormatRecord(value);
        break;
    default:
        break;
    }
    return true;
}

void ZefFormular::convV5LanguageToQ7Language(const EString& oldText, EMultiLangString& out)
{
    if (m_languageTool.isNull())
        return;
    m_languageTool->convertToMultiLang(oldText, out);
    ZefErrorManager::getInstance()->setSeverityFlag(severityOfHostStatus(m_languageTool->getLastStatus()));
}

bool ZefFormular::holdsPositionOf(const ZefBaseComponent& component) const
{
    return !(component.xPos() > 32767 && component.yPos() > 32767);
}

void ZefFormular::computeSzPos(const ZefBaseComponent& component, EPoint& result) const
{
    // A component at a position the form does not hold sits at the origin of the old page.
    if (!holdsPositionOf(component)) {
        computeFgrafSzPos(EPoint(0, 0), result);
        return;
    }
    computeFgrafSzPos(component, result);
}

void ZefFormular::addTypedPlaceHolderText(unsigned char documentType, int oldPlaceHolderId,
                                          const PlaceHolderTextHandle& text)
{
    m_typedPlaceHolderTexts.push_back({documentType, oldPlaceHolderId, text});
}

void ZefFormular::setCableOverviewFlag(int oldPlaceHolderId, bool flag)
{
    if (oldPlaceHolderId == 509)
        m_bCableOverviewFlag1 = flag;
    else if (oldPlaceHolderId == 508)
        m_bCableOverviewFlag2 = flag;
}

void ZefFormular::addUsedV5PlaceHolderId(int id)
{
    if (!isV5PlaceHolderIdUsed(id))
        m_usedPlaceHolderIds.push_back(id);
}

bool ZefFormular::isV5PlaceHolderIdUsed(int id)
{
    return std::find(m_usedPlaceHolderIds.begin(), m_usedPlaceHolderIds.end(), id) != m_usedPlaceHolderIds.end();
}

int ZefFormular::getColumnCount(double width) const
{
    if (m_frameData.fixedColumnCount)
        return std::min(m_frameData.columnCount, kMaxColumns);
    double rest = width - m_frameData.firstColumnWidth;
    if (rest <= 0.0)
        return 1;
    // A division width of 0 or less divides nothing further.
    if (m_frameData.columnWidth <= 0.0)
        return 1;
    int count = 1;
    while (rest > 0.0 && count < kMaxColumns) {
        rest -= m_frameData.columnWidth;
        ++count;
    }
    return count;
}

// ---------------------------------------------------------------- import

bool ZefFormular::import(unsigned long databaseId)
{
    return zefImportOnce(*this, ZefMarkImported::Always, [&](DMTransactionHelper& transaction) {
        if (m_bIsFrame)
            importFrame(databaseId);
        else
            importForm(databaseId);
        // The date and the description are properties of either; the page-format character
        // gave the size of the page it is laid out on.
        m_recordsRead.take(601);
        m_recordsRead.take(608);
        takeFormatRecord(m_recordsRead);
        DmgGroup::enableCache(false);
        transaction.commit();
        return true;
    });
}

ZefFormular::FrameDivisions ZefFormular::divisionsAlongTheHeight(double width, double height) const
{
    FrameDivisions d;
    double sum = 0.0;
    for (int i = 0; i < m_frameData.rowCount && i < kMaxColumns; ++i) {
        d.rows.push_back(i == 0 ? m_frameData.firstColumnWidth : m_frameData.columnWidth);
        sum += d.rows.back();
    }
    const double rest = height - sum;
    if (std::fabs(rest) > 0.00001)
        d.origin = EPoint(0.0, rest);
    d.extra.assign(static_cast<std::size_t>(std::max(0, std::min(m_frameData.value1271, kMaxColumns) - 1)), 0.0);
    d.columns.push_back(width / m_frameData.value1271);
    d.ladderDirection = false;
    d.value12011 = m_frameData.rowHeight != 0.0 ? 1 : 0;
    d.value12009 = m_frameData.value1204 == 1 ? 1 : 0;
    d.value12060 = m_dScale;
    d.value12061 = m_iFrameValue == 0 ? 5.0 : m_iFrameValue == 2 ? -5.0 : 0.0;
    return d;
}

ZefFormular::FrameDivisions ZefFormular::divisionsAlongTheWidth(double width, double height) const
{
    FrameDivisions d;
    const double rowHeight = m_frameData.rowHeight;
    const int count = getColumnCount(width);
    for (int i = 0; i < count; ++i)
        d.columns.push_back(i == 0 ? m_frameData.firstColumnWidth : m_frameData.columnWidth);
    if (m_frameData.frameNumber == 19 && !d.columns.empty())
        d.columns.back() = m_frameData.firstColumnWidth;
    d.rows.push_back(height);
    if (rowHeight > 0.0)
        d.rows.assign(static_cast<std::size_t>(std::min<double>(height / rowHeight, kMaxColumns)), rowHeight);
    d.ladderDirection = true;
    d.value12011 = m_frameData.value1204 == 1 ? 1 : 0;
    d.value12009 = rowHeight != 0.0 ? 1 : 0;
    d.value12060 = m_frameData.value1229 + 3.0;
    d.value12061 = m_dScale;
    return d;
}

void ZefFormular::importFrame(unsigned long databaseId)
{
    if (m_frameData.value1271 == 0)
        m_frameData.value1271 = 1;
    const bool alongTheHeight = ZefOldParameter::laysOutAlongTheHeight(ZefSettings::s_ZefProjectParam);
    const double width = getPageXSize();
    const double height = getPageYSize();
    const double rowHeight = m_frameData.rowHeight;
    const FrameDivisions d =
        alongTheHeight ? divisionsAlongTheHeight(width, height) : divisionsAlongTheWidth(width, height);
    if (rowHeight > 0.0 && DMProject::getProject(databaseId).isValid())
        DMSettingNodeHandle(static_cast<DbDatabaseId>(databaseId), EString())
            .setStringSetting(L"EsCrossReference.Format.SeparatorBetweenPathAndPos", EString());

    m_hFrame = DMFrame::create(databaseId, d.columns, d.rows, d.origin, d.ladderDirection, true, true, d.extra, false,
                               kLastArgument);
    writeFrameProperties(alongTheHeight, d, width, height);
    m_hDocument = m_hFrame;
}

void ZefFormular::writeFrameProperties(bool alongTheHeight, const FrameDivisions& d, double width, double height)
{
    DMFrame frame(m_hFrame);
    // 12060 and 12061 (and 12011 and 12009 below): values the way of dividing gives
    // (FrameDivisions); what they hold for the host is not known here.
    frame.setProperty(EPropDescr(12060, 0), d.value12060);
    frame.setProperty(EPropDescr(12061, 0), d.value12061);
    frame.setFrameArea(ERectangle(0.0, 0.0, width, height));
    frame.setProperty(EPropDescr(ZefPropertyId::FormName, 0), m_sName);
    frame.setProperty(EPropDescr(kDescription, 0), m_description);
    frame.setProperty(EPropDescr(kValue18061, 0), 1.0);
    frame.setProperty(EPropDescr(kFileDate, 0), m_date);
    frame.setProperty(EPropDescr(kDate14023, 0), ETime::now());
    // 12032: the letters A to Z without I and O; what it is to the host is not known here.
    if (m_frameData.value1204 == 1 || m_frameData.rowHeight > 0.0)
        frame.setProperty(EPropDescr(12032, 0), EString(L"ABCDEFGHJKLMNPQRSTUVWXYZ"));
    // 12011 and 12009: the other two values of the way of dividing.
    frame.setProperty(EPropDescr(12011, 0), d.value12011);
    frame.setProperty(EPropDescr(12009, 0), d.value12009);
    frame.setProperty(EPropDescr(12014, 0), true); // what it means to the host is not known here
    // 12029: the value of parameter 1686; 12026 (along the height) or 12025: that of parameter 1685.
    if (m_frameData.value1686 != 0)
        frame.setProperty(EPropDescr(12029, 0), m_frameData.value1686);
    if (m_frameData.value1685 != 0)
        frame.setProperty(EPropDescr(alongTheHeight ? 12026 : 12025, 0), m_frameData.value1685);
    // 12006: the row count (parameter 1688) of a frame laid out along the height.
    if (alongTheHeight && !m_frameData.fixedColumnCount)
        frame.setProperty(EPropDescr(12006, 0), static_cast<long>(m_frameData.rowCount));
}

void ZefFormular::importForm(unsigned long databaseId)
{
    m_hForm = DMForm::create(databaseId, false, kLastArgument);
    DMFormBase form(m_hForm);
    form.setDocumentType(static_cast<char>(m_cDocumentType == 3 ? 7 : m_cDocumentType));
    form.setProperty(EPropDescr(ZefPropertyId::FormName, 0), m_sName);
    form.setProperty(EPropDescr(kDescription, 0), m_description);
    form.setProperty(EPropDescr(kFileDate, 0), m_date);
    form.setProperty(EPropDescr(kDate14023, 0), m_date);
    form.setProperty(EPropDescr(kValue18061, 0), 4.0);
    // The initial values of a new form; what 13002, 13013 to 13016 and 13028 hold for the host is
    // not known here.
    form.setProperty(EPropDescr(13002, 0), false);
    for (unsigned short id : {13013, 13014, 13028})
        form.setProperty(EPropDescr(id, 0), 0.5);
    for (unsigned short id : std::initializer_list<std::uint16_t>{kTableValue13010, 13015, 13016})
        form.setProperty(EPropDescr(id, 0), 0.0);
    form.setProperty(EPropDescr(kCableOverviewFlag2, 0), false);
    // 13029 and 13027: the form settings A and B of a terminal or plug diagram (B from parameter
    // 1319).
    if (m_cDocumentType == 9 || m_cDocumentType == 28) {
        form.setProperty(EPropDescr(13029, 0), static_cast<long>(m_iTerminalDiagramProperty13029));
        form.setProperty(EPropDescr(13027, 0), static_cast<long>(m_iTerminalDiagramProperty13027));
    }
    m_hDocument = m_hForm;
}

// ---------------------------------------------------------------- finish

EString ZefFormular::describeOwner() const
{
    return ZefErrorManager::text(m_bIsFrame ? ZefMessageId::OwnerPlotFrame : ZefMessageId::OwnerForm, m_sName);
}

bool ZefFormular::finish()
{
    bool result = ZefBaseDocument::finish();
    if (!m_bIsFrame)
        result = finishForm() && result;
    ZefValueOwner owner;
    owner.sOwner = describeOwner();
    owner.sKind = ZefErrorManager::text(m_bIsFrame ? ZefMessageId::KindPlotFrameHead : ZefMessageId::KindFormHead);
    m_recordsRead.nameNotTaken(owner);
    return result;
}

bool ZefFormular::finishForm()
{
    bool result = true;
    try {
        DMTransactionHelper transaction(false);
        EsFormParser parser;
        writeFormatString(parser);
        writeTableGeometry();
        if (m_cDocumentType == 21)
            adjustCableOverviewTexts();
        if (m_cDocumentType == 12)
            addLineUpPlaceHolderTexts();
        if (!m_bSkipDefaultMap && m_hForm.isValid() && !exchangeDefaultMapPlaceHolderIds())
            result = false;
        transaction.commit();
    } catch (EBaseException& e) {
        ZefErrorManager::reportHostException(e);
        result = false;
    }
    return result;
}

void ZefFormular::writeFormatString(EsFormParser& parser)
{
    DMFormBase form(m_hForm);
    const unsigned char type = m_cDocumentType;
    if (m_sHeaderText.isEmpty()) {
        addDefaultHeader(parser, type);
    } else {
        EString text = m_sHeaderText;
        if (type == 25) {
            text.eraseFirst(L"%2");
            text.eraseFirst(L"%3");
        }
        // The mapped markers, by their position in the text.
        struct Marker {
            int position;
            unsigned short property;
        };
        std::vector<Marker> markers;
        for (int marker = 1; marker <= 3; ++marker) {
            const int position = text.findFirst(EString(L"%") + EString::number(static_cast<long long>(marker)));
            const unsigned short property = markerProperty(marker, type);
            if (position >= 0 && property != 0)
                markers.push_back({position, property});
        }
        std::sort(markers.begin(), markers.end(),
                  [](const Marker& a, const Marker& b) { return a.position < b.position; });
        if (markers.empty()) {
            addDefaultHeader(parser, type);
            // These types show their default header: the text, which maps no marker, has no
            // place on them and is named.
            if (!(type >= 9 && type <= 12) && !(type >= 25 && type <= 28)) {
                m_recordsRead.take(903);
                EMultiLangString converted;
                convV5LanguageToQ7Language(text, converted);
                form.setProperty(EPropDescr(kHeaderTextPiece, 1), converted);
                parser.addFormProperty(EPropDescr(kHeaderTextPiece, 1));
            }
        } else {
            m_recordsRead.take(903);
            parser.reset();
            int start = 0;
            for (std::size_t i = 0; i <= markers.size(); ++i) {
                const int end = i < markers.size() ? markers[i].position : text.getLength();
                const EString piece = text.mid(start, end - start);
                const short index = static_cast<short>(i + 1);
                if (piece == L"\n") {
                    parser.addFormatItem(8, 1);
                } else if (!piece.isEmpty()) {
                    EMultiLangString converted;
                    convV5LanguageToQ7Language(piece, converted);
                    form.setProperty(EPropDescr(kHeaderTextPiece, index), converted);
                    parser.addFormProperty(EPropDescr(kHeaderTextPiece, index));
                }
                if (i == markers.size())
                    break;
                if (markers[i].property == ZefPropertyId::DeviceTag)
                    parser.addFormatItem(2, 1);
                else
                    parser.addHeaderObjectProperty(EPropDescr(markers[i].property, 0));
                start = markers[i].position + 2;
            }
        }
    }
    const EString format = parser.getFormString();
    if (!format.isEmpty())
        form.setProperty(EPropDescr(13019, 0), format); // the format string of the header
}

namespace {

// The counts and distances of a table given as a first and a second group: across, the first
// group runs across and the second down; else the other way round.
void writeTableCounts(DMFormBase& form, bool across, int firstCount, double firstDistance, int secondCount,
                      double secondDistance)
{
    form.setProperty(EPropDescr(across ? kTableCountDown : kTableCountAcross, 0), static_cast<long>(secondCount));
    form.setProperty(EPropDescr(across ? kTableDistanceDown : kTableDistanceAcross, 0), secondDistance);
    form.setProperty(EPropDescr(across ? kTableCountAcross : kTableCountDown, 0), static_cast<long>(firstCount));
    form.setProperty(EPropDescr(across ? kTableDistanceAcross : kTableDistanceDown, 0), firstDistance);
}

// A table measured from the positions of special texts: the first area is divided by the first
// distance, the second area by its step.
void writeTableFromPositions(DMFormBase& form, const ZefFormLayoutValues& l)
{
    form.setProperty(EPropDescr(kTableCountDown, 0), truncatedQuotient(l.m_dYPos, l.m_dFirstSize));
    form.setProperty(EPropDescr(kTableDistanceDown, 0), l.m_dFirstSize);
    const int secondCount = l.m_dSecondSize != 0.0 ? 2 : 1;
    form.setProperty(EPropDescr(kTableCountAcross, 0), static_cast<long>(secondCount));
    form.setProperty(EPropDescr(kTableDistanceAcross, 0), l.m_dSecondSize);
    // 13042: the second x position; 13043: the first x position divided by the second.
    form.setProperty(EPropDescr(13042, 0), l.m_dSecondXPos);
    form.setProperty(EPropDescr(13043, 0), truncatedQuotient(l.m_dFirstXPos, l.m_dSecondXPos));
}

// A table of given counts whose second distance, when not given, is the first corner's (else the
// second corner's) position across or down.
void writeTableFromCorners(DMFormBase& form, const ZefFormLayoutValues& l, bool across)
{
    EPoint point(l.m_dFirstCornerX, l.m_dFirstCornerY);
    if (point.getX() == 0.0 && point.getY() == 0.0)
        point = EPoint(l.m_dSecondCornerX, l.m_dSecondCornerY);
    double secondDistance = l.m_dSecondSize;
    if (secondDistance == 0.0)
        secondDistance = across ? point.getY() : point.getX();
    writeTableCounts(form, across, l.m_iFirstCount, l.m_dFirstSize, l.m_iSecondCount, secondDistance);
}

// A table of rows only: one group across (direction 1 and 3) or down (0 and 2), the rows at the
// row distance, against the direction for the directions 2 and 3.
void writeTableOfRows(DMFormBase& form, int direction, int rowCount, double rowDistance)
{
    if (direction != 0 && direction != 2) {
        form.setProperty(EPropDescr(kTableCountDown, 0), 1L);
        form.setProperty(EPropDescr(kTableDistanceDown, 0), 0.0);
        form.setProperty(EPropDescr(kTableCountAcross, 0), static_cast<long>(rowCount));
        form.setProperty(EPropDescr(kTableDistanceAcross, 0), direction == 1 ? rowDistance : -rowDistance);
    } else {
        form.setProperty(EPropDescr(kTableCountAcross, 0), 1L);
        form.setProperty(EPropDescr(kTableDistanceAcross, 0), 0.0);
        form.setProperty(EPropDescr(kTableCountDown, 0), static_cast<long>(rowCount));
        form.setProperty(EPropDescr(kTableDistanceDown, 0), direction == 0 ? rowDistance : -rowDistance);
    }
}

// The column groups of a table of rows, their widths taking the sign of the row distance.
void writeTableColumns(DMFormBase& form, const ZefFormLayoutValues& l, double rowDistance)
{
    // 13012 takes minus the text size as 13010 does, 13017 and 13018 take 0; the counts and
    // widths of the column groups 1 and 2 also go to 13040 and 13038, 13041 and 13039. What
    // these hold for the host is not known here.
    form.setProperty(EPropDescr(13012, 0), -l.m_dTextSizeValue);
    form.setProperty(EPropDescr(kTableValue13010, 0), -l.m_dTextSizeValue);
    form.setProperty(EPropDescr(13017, 0), 0.0);
    form.setProperty(EPropDescr(13018, 0), 0.0);
    static const unsigned short countIds[4][2] = {{ZefPropertyId::FormColumnCount1, 13040},
                                                  {ZefPropertyId::FormColumnCount2, 13038},
                                                  {ZefPropertyId::FormColumnCount3, 0},
                                                  {ZefPropertyId::FormColumnCount4, 0}};
    static const unsigned short widthIds[4][2] = {{ZefPropertyId::FormColumnWidth1, 13041},
                                                  {ZefPropertyId::FormColumnWidth2, 13039},
                                                  {ZefPropertyId::FormColumnWidth3, 0},
                                                  {ZefPropertyId::FormColumnWidth4, 0}};
    const double sign = rowDistance < 0.0 ? -1.0 : 1.0;
    for (int i = 0; i < 4; ++i) {
        for (unsigned short id : countIds[i])
            if (id != 0)
                form.setProperty(EPropDescr(id, 0), static_cast<long>(l.m_aiColumnCount[i]));
    }
    for (int i = 0; i < 4; ++i) {
        for (unsigned short id : widthIds[i])
            if (id != 0)
                form.setProperty(EPropDescr(id, 0), sign * l.m_adColumnSize[i]);
    }
}

} // namespace

void ZefFormular::writeTableGeometry()
{
    DMFormBase form(m_hForm);
    const ZefFormLayoutValues& l = m_layout;
    if (l.m_bFirstCountFixed)
        form.setProperty(EPropDescr(13106, 0), !l.m_bNoTableHeader); // the table has a header
    int rowCount = l.m_iNumberValue;
    const double rowDistance = l.m_dHeightValue;
    if (l.m_iFirstRow > 0 && rowCount > 0)
        rowCount = rowCount - l.m_iFirstRow + 1;
    const int direction = l.m_iTableDirection;
    const bool across = direction != 0 && direction != 2;
    form.setProperty(EPropDescr(13008, 0), across ? 1 : 0); // 1: the table runs across

    if (l.m_bDirectValuesGiven) {
        writeTableCounts(form, across, l.m_iFirstCount, l.m_dFirstSize, l.m_iSecondCount, l.m_dSecondSize);
    } else if (l.m_bPositionsGiven) {
        writeTableFromPositions(form, l);
    } else if (l.m_bSecondValuesGiven) {
        writeTableFromCorners(form, l, across);
    } else {
        writeTableOfRows(form, direction, rowCount, rowDistance);
        if (l.m_bColumnValuesGiven)
            writeTableColumns(form, l, rowDistance);
    }
}

void ZefFormular::adjustCableOverviewTexts()
{
    if (m_bCableOverviewFlag1)
        for (TypedPlaceHolderText& entry : m_typedPlaceHolderTexts)
            entry.text.setPropDescr(EPropDescr(20020, 0)); // what it holds for the host is not known here
    if (m_bCableOverviewFlag2)
        DMFormBase(m_hForm).setProperty(EPropDescr(kCableOverviewFlag2, 0), true);
}

void ZefFormular::addLineUpPlaceHolderTexts()
{
    const ZefFormLayoutValues& l = m_layout;
    const double offset = l.m_iFirstRow == 0 ? l.m_dHeightValue : (l.m_iFirstRow - 1) * l.m_dHeightValue;
    const unsigned long databaseId = m_hForm.getDatabaseId();
    for (const TypedPlaceHolderText& entry : m_typedPlaceHolderTexts) {
        DMRelationDescr relation;
        EPropDescr property;
        int groupType = 1;
        int placeHolderType = 0;
        if (!XEsPlaceHolderManager::getInstance()->getFromV5(entry.documentType,
                                                             static_cast<unsigned>(entry.oldPlaceHolderId), relation,
                                                             property, groupType, placeHolderType))
            continue;
        PlaceHolderTextHandle text = DMPlaceHolderText::create(databaseId, false, kLastArgument);
        text.setRelationDescr(relation);
        text.setPropDescr(property);
        text.setGroupType(groupType);
        text.setPlaceHolderType(placeHolderType);
        EPoint location = entry.text.getLocation();
        switch (l.m_iTableDirection) {
        case 0:
            location = EPoint(location.getX(), location.getY() - offset);
            break;
        case 1:
            location = EPoint(location.getX() - offset, location.getY());
            break;
        case 2:
            location = EPoint(location.getX(), location.getY() + offset);
            break;
        default:
            location = EPoint(location.getX() + offset, location.getY());
            break;
        }
        text.setLocation(location);
        text.setColorId(entry.text.getColorId());
        text.setRotation(entry.text.getRotation());
        text.setTextHeight(entry.text.getTextHeight());
        text.setAttachment(entry.text.getAttachment());
        text.setVisibilityFlag(entry.text.getVisibilityFlag());
        text.setContents(entry.text.getText());
        if (!text.getGroup().isValid())
            DmgDocumentHandle(m_hDocument).addMember(text, false, true);
    }
}

bool ZefFormular::exchangeDefaultMapPlaceHolderIds()
{
    const EString fileName = (m_sDirectory + L"\\defaultMap.lga").upper();
    ZefV5GetParameterSet defaultMap(fileName);
    const bool read = defaultMap.readData(m_cDocumentType);
    defaultMap.exchangeFormPlaceHolderIds(m_hForm);
    // A missing map is only mentioned by its reader. One that is there but cannot be read, or
    // holds nothing of its kind, has been told as an error: the form's placeholders keep their
    // old numbers, and the form is not complete.
    return read || !ZefFileAccess::isThere(fileName);
}
