/*
 * Reads an old text from its records and writes it as a host text. addEntry collects contents,
 * attributes and the number of the record that held them. importComponent later branches on that
 * number and makes a plain text, a path text or a placeholder text, or puts a variable definition
 * into the placeholder object of the macro manager. Placeholder texts are looked up by
 * special-text number and page type, and createTextPlacement then sets position and attributes.
 * Reading has to be finished first, since the import works from the stored members.
 */
#include "document/ZefText.h"

#include "frame/ZefMessageId.h"
#include "frame/ZefMessages.h"
#include "frame/ZefPropertyId.h"
#include "symbols/ZefGroupSymbolData.h"

#include "document/ZefBaseDocument.h"
#include "document/ZefPageLink.h"
#include "forms/ZefMacroPlaceholderManager.h"
#include "frame/ZefEntry.h"
#include "frame/ZefErrorManager.h"
#include "frame/ZefLanguageMap.h"
#include "frame/ZefProjectMessageManager.h"
#include "frame/ZefTrace.h"

#include <drawmodel/DmgTextHandle.h>
#include <fillinlogic/XEsPlaceHolderManager.h>
#include <objhandles/BaseHandle.h>
#include <projmodel/DMPathText.h>
#include <projmodel/DMPlaceHolder.h>
#include <projmodel/DMPlaceHolderText.h>
#include <projmodel/PageHandle.h>

#include <map>
#include <mutex>
#include <utility>

namespace {
const wchar_t* const kSource = L"ZefText";

using What = ZefNotConverted::What;

// The rows describe the records, while addEntry holds the code that reads them, so a change in one
// place needs its match in the other.
constexpr ZefReaderRow s_aRows[] = {
    written(28)
        .allFields()
        .naming(What::Value)
        .note("the position of a property text, of which a text reads the size (value 4): its size from its layer, or "
              "hidden at -128; taken with the text. A text shows no property text, so a position's offset, angle and "
              "justification have nothing to place: other than 0 they are named (keepPositionWithoutText)"),
    silent(205, "the old program's own record of a text, of which nothing is read"),
    written(-999)
        .field(4)
        .languageText()
        .naming(What::Text)
        .note("a free text: the host text, or (a bullet text) a variable or the values of the macro's placeholder "
              "object; values 1 to 3 are its size, angle and justification, value 0 is read by no step"),
    written(105).field(4).languageText().naming(What::Text).note("a free text, as record -999"),
    written(106).field(4).languageText().naming(What::Text).note("a path text"),
    written(203)
        .field(4)
        .toEnd()
        .languageText()
        .naming(What::Text)
        .note("a text of layer 206: a placeholder text (on a page a plain text where no placeholder stands for it), or "
              "the text of a hyperlink"),
};

// Page types on which an unmapped special text is expected and not reported.
bool isSilentPageType(int t) { return t == 10 || t == 25 || t == 27; }

// The page type of the document: the form's page type on a page, else the host page's type or
// the form's document type.
int documentPageType(const DmgDocumentHandle& hDocument, ZefBaseDocument* pDocument, bool bOnPage)
{
    // 0 stands for no answer: off a page it is the start value, and on a page a 0 from the form
    // also leads on to the host page and the document type.
    int t = bOnPage ? ZefPageLink::getFormPageType(pDocument, PlaceHolderTextHandle()) : 0;
    if (t != 0)
        return t;
    const PageHandle hPage = handle_cast<PageHandle>(hDocument);
    if (hPage.isValid())
        return static_cast<unsigned char>(hPage.getPageType());
    return ZefPageLink::getFormDocumentType(hDocument);
}

// (special-text number, page type) pairs whose text is drawn in a text box.
bool isBoxText(int n, int t)
{
    // n is -1000 minus the record number: record -1403 gives 403, which is drawn in a box on page
    // types 9, 12 and 28.
    return (n == 403 && (t == 9 || t == 12 || t == 28)) || (n == 910 && (t == 10 || t == 27)) || (n == 514 && t == 11);
}
}

const ZefReaderTable ZefText::s_readerTable("ZefText", s_aRows, &ZefBaseComponent::s_readerTable);

ZefText::ZefText(ZefBaseDocument* pDocument) : ZefBaseComponent(pDocument) {}
ZefText::ZefText(const ZefText& other) = default;
ZefText& ZefText::operator=(const ZefText& other) = default;
ZefText::~ZefText() = default;

std::unique_ptr<ZefText> ZefText::createObject(ZefBaseDocument* pDocument)
{
    return std::make_unique<ZefText>(pDocument);
}


const ZefReaderTable& ZefText::readerTable() const { return withOwnRecord(s_readerTable); }

const ZefReaderTable& ZefText::withOwnRecord(const ZefReaderTable& classTable, const char* pszNotConverted) const
{
    const int iOwn = getSchaltzeichenNummer();
    // A number that already has a row, such as -999, needs no table of its own.
    if (classTable.find(iOwn))
        return classTable;
    // The row of the own record before the rows of the class.
    struct OwnRecordTable {
        // aRows has to be declared before table: members are initialised in the order of
        // declaration, and table is built from the finished row.
        ZefReaderRow aRows[1];
        ZefReaderTable table;
        OwnRecordTable(const ZefReaderTable& base, int iRecord, const char* pszNotConverted)
            : aRows{(pszNotConverted ? notConverted(iRecord) : written(iRecord))
                        .field(4)
                        .languageText()
                        .naming(What::Text)
                        .note(pszNotConverted ? pszNotConverted
                                              : "the text's own record (its symbol number as record number): read and "
                                                "written as the text records are, on layer 450")},
              table(base.reader(), aRows, &base)
        {}
    };
    // Callers get references into this cache, so its entries are not removed while the program
    // runs. The lock covers search and creation together, so two threads cannot build the same
    // entry twice.
    static std::mutex s_mutex;
    static std::map<std::pair<const ZefReaderTable*, int>, std::unique_ptr<OwnRecordTable>> s_tables;
    const std::lock_guard<std::mutex> lock(s_mutex);
    // The key holds the class table and the number but not pszNotConverted. The first call for a
    // pair fixes the note, so a class has to pass the same one for a number every time.
    std::unique_ptr<OwnRecordTable>& pTable = s_tables[{&classTable, iOwn}];
    if (!pTable)
        pTable = std::make_unique<OwnRecordTable>(classTable, iOwn, pszNotConverted);
    return pTable->table;
}

void ZefText::takeText()
{
    // This takes the record that was read and not m_iTextRecord, which importAttributeText changes
    // to 105.
    takeLast(m_iTextRecordRead);
    take(28);
}

bool ZefText::isAllowedInDocument(const DmgDocumentHandle&) { return true; }

void ZefText::storeTextAttributes(ZefEntry& entry)
{
    m_textAttributes.setAngle(entry.getFieldInt(2));
    // The size passes through a signed byte, so a field of 128 arrives as -128.
    m_textAttributes.setTextSize(static_cast<signed char>(entry.getFieldInt(1)));
    m_textAttributes.setJustification(entry.getFieldInt(3));
}

bool ZefText::addEntry(ZefEntry& entry)
{
    // The base class is asked first, and a record it accepts does not reach the text records
    // below.
    if (ZefBaseComponent::addEntry(entry))
        return true;
    const int record = entry.getRecordNumber();
    if (record == 28) {
        m_textAttributes.takeSizeOfPositionRecord(entry);
        keepPositionWithoutText(entry);
        return true;
    }
    if (record == 205)
        return true; // the old program's own record of a text, of which nothing is read
    short layer = 0;
    // The fixed numbers are tested before the symbol number, so a text whose own number is -999
    // gets layer 108 and not 450.
    if (record == 105 || record == -999)
        layer = 108;
    else if (record == 106)
        layer = 110;
    else if (record == 203)
        layer = 206;
    else if (record == getSchaltzeichenNummer())
        layer = 450;
    else
        return false;
    m_textAttributes.setLayer(layer);
    // A later text record replaces number, layer and attributes of an earlier one, and the
    // contents too when it has more than four fields.
    m_iTextRecord = record;
    m_iTextRecordRead = record;
    // With four fields or fewer there is no text: m_text stays as it was, but size, angle and
    // justification are still taken below.
    if (entry.getFieldCount() > 4) {
        // The text runs to the end of the line (record 203 is split at every separator).
        const EString oldText = entry.getTextFrom(4);
        convV5LanguageToQ7Language(oldText, m_text);
        // True when no line feed followed by character 31 occurs in the text; importComponent then
        // sets language mode 1 on the host text.
        m_bLanguageMode = oldText.find(EString(L"\n") + EString(static_cast<wchar_t>(31))) == EString::npos;
        const bool hasText = m_text.getNumberOfLanguages() >= 1;
        // The flags belong to the numbers 509 and 508 (-1000 minus -1509 is 509), for which
        // registerTypedPlaceHolderText passes them to the form. hasText keeps getFirstString from
        // being asked of a text without languages.
        m_bFlag49 = getSchaltzeichenNummer() == -1509 && hasText && m_text.getFirstString().equalsNoCase(L"49");
        m_bFlag48 = getSchaltzeichenNummer() == -1508 && hasText && m_text.getFirstString().equalsNoCase(L"48");
    }
    storeTextAttributes(entry);
    return true;
}

DmgTextHandle ZefText::importPlaceHolderText(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId,
                                             bool& bBoxText, int& iBoxChars, int& iBoxLines)
{
    ZefBaseDocument* pDocument = getActualDocument();
    const bool bOnPage = ZefPageLink::isPage(pDocument);
    // On a page an empty text makes no host text, and the invalid handle ends the import.
    // Elsewhere an empty placeholder text goes on.
    if (bOnPage && !m_text.containsData())
        return DmgTextHandle();

    // -2799 bypasses the placeholder lookup and becomes a plain text. On a page its contents also
    // go to the page link, with an empty handle because no placeholder is made.
    if (m_iTextRecord == -2799) {
        if (bOnPage) {
            ZefPageLink::setCableText(pDocument, m_text);
            ZefPageLink::addFormPlaceHolderText(pDocument, PlaceHolderTextHandle(), -2799, m_text);
        }
        return DmgText::create(ulDatabaseId, false, Q7_CREATE_LAST);
    }

    // The special-text number and the page type of the document.
    int n = -1000 - m_iTextRecord;
    int t = documentPageType(hDocument, pDocument, bOnPage);

    ZefQ7PlaceholderId mapped;
    // The language map is asked with the record number and wins over the host's lookup. A text
    // mapped there is not drawn in a box.
    const bool bCompanyMapping = ZefLanguageMap::getMappedPlaceholderId(m_iTextRecord, mapped);
    if (!bCompanyMapping) {
        bBoxText = isBoxText(n, t);
        if (bBoxText && !bOnPage && m_text.containsData())
            readTextBoxSize(iBoxChars, iBoxLines);
    }
    // Page type and number are adjusted only after isBoxText, which compares the unadjusted
    // values.
    if (t == 4 && bOnPage && ZefPageLink::isGraphicalFormPage(pDocument))
        t = 22;
    // Both ends count: 414 becomes 3414 and 437 becomes 3437. The changed number is also the one
    // used for registration and in the messages.
    if (pDocument && pDocument->isSpecialTerminalDiagram() && n >= 414 && n <= 437)
        n += 3000;
    if (bOnPage && t == 8)
        t = 29;

    DMRelationDescr relation;
    EPropDescr property;
    // Group type 1 and placeholder type 0 stay in force for a text mapped by the language map;
    // otherwise getFromV5 receives both variables.
    int groupType = 1;
    int placeHolderType = 0;
    if (bCompanyMapping) {
        // The company's mapping gives relation and property only.
        relation = mapped.getRelation();
        property = mapped.getProperty();
    } else if (!XEsPlaceHolderManager::getInstance()->getFromV5(static_cast<std::uint8_t>(t), static_cast<unsigned>(n),
                                                                relation, property, groupType, placeHolderType)) {
        // The placeholder object is created after this return, so an unmapped text leaves no
        // unused one in the database.
        return reportUnmappedText(hDocument, ulDatabaseId, n, t);
    }

    PlaceHolderTextHandle hPlaceHolder = DMPlaceHolderText::create(ulDatabaseId, false, Q7_CREATE_LAST);
    registerTypedPlaceHolderText(hPlaceHolder, n, t);
    if (pDocument && (n == 400 || n == 450))
        pDocument->setSpecialPlaceHolderText(n, hPlaceHolder);

    hPlaceHolder.setRelationDescr(relation);
    hPlaceHolder.setPropDescr(property);
    hPlaceHolder.setGroupType(groupType);
    hPlaceHolder.setPlaceHolderType(placeHolderType);

    // The page a placeholder text of a table of contents names goes with it (record 360020).
    if (bOnPage &&
        ZefPageLink::registerPlaceHolderText(pDocument, hPlaceHolder, m_iTextRecord, m_text, m_sourcePageName))
        take(360020);
    return hPlaceHolder;
}

void ZefText::readTextBoxSize(int& iBoxChars, int& iBoxLines) const
{
    // "width" or "width,2": the characters of a line and, with 2, two lines.
    const EString first = m_text.getFirstString();
    // "40,2" gives 40 characters and two lines, "40" gives 40 characters and the caller's one
    // line. Only the first character after the comma is looked at, and a width that is no number
    // leaves the caller's 30.
    const int comma = first.findFirst(L',');
    const EString width = comma >= 0 ? first.left(comma) : first;
    int chars = iBoxChars;
    if (width.get(chars))
        iBoxChars = chars;
    if (comma >= 0 && first.charAt(comma + 1) == L'2')
        iBoxLines = 2;
}

DmgTextHandle ZefText::reportUnmappedText(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId, int n, int t)
{
    // The outcomes are asked in order: a plain text on a page, an entry in a form's error list if
    // it can be written, else a message to the user. The last two return an invalid handle and so
    // take the text here, because importComponent stops before its own takeText.
    ZefBaseDocument* pDocument = getActualDocument();
    if (!isSilentPageType(t))
        zefDebugTrace(kSource, 182, L"PlaceHolderText-Mapping fehlt f\u00fcr Sondertext %d", m_iTextRecord);
    if (ZefPageLink::isPage(pDocument)) {
        // The plain text is made for the silent page types as well; they only go without trace and
        // message.
        DmgTextHandle hText = DmgText::create(ulDatabaseId, false, Q7_CREATE_LAST);
        if (!isSilentPageType(t))
            ZefProjectMessageManager::getInstance()->addMessage(ZefMessageId::ProjectList::NoPlaceholderForSpecialText,
                                                                EString::number(static_cast<long long>(n)),
                                                                BaseHandle(hText), BaseHandle());
        return hText;
    }
    // The form's error list names the text with its value, and q7host shows that list after the
    // import; a plot frame has no such list.
    if (ZefPageLink::isForm(pDocument) && !isSilentPageType(t) &&
        ZefPageLink::writeFormErrorMessage(hDocument, ZefErrorManager::text(ZefMessageId::SymbolTextNotOnForm,
                                                                            EString::number(static_cast<long long>(n)),
                                                                            shownText()))) {
        takeText(); // named by the form's error list
        return DmgTextHandle();
    }
    // Outside a page no plain text stands in for it, and no error list names it: the text is
    // gone, which the user is told.
    tellNotConverted(ZefMessageId::NoPlaceholder, EString::number(static_cast<long long>(n)),
                     EString::number(static_cast<long long>(t)));
    takeText();
    return DmgTextHandle();
}

EString ZefText::describeElement() const { return ZefErrorManager::text(ZefMessageId::TextElement, shownText()); }

EString ZefText::shownText() const
{
    // One line of a message: a line feed of a text of several lines shows as a blank.
    EString text = m_text.getNumberOfLanguages() > 0 ? m_text.getFirstString() : EString();
    // Every character below the blank is replaced, tabs included, but only in this copy: m_text
    // keeps its line feeds for the host text.
    for (wchar_t& c : text)
        if (c < L' ')
            c = L' ';
    return text;
}

void ZefText::registerTypedPlaceHolderText(PlaceHolderTextHandle& hPlaceHolder, int n, int t)
{
    ZefBaseDocument* pDocument = getActualDocument();
    // For type 15 on a page just the words of a non-empty 404 are passed on, while types 21 and 12
    // on a form hand over the placeholder handle itself.
    if (ZefPageLink::isPage(pDocument) && t == 15) {
        if (n == 404 && !m_text.getFirstString().empty())
            ZefPageLink::addStripDesignation(pDocument, m_text.getFirstString());
    } else if (t == 21 && (n == 508 || n == 509) && ZefPageLink::isForm(pDocument)) {
        ZefPageLink::addTypedPlaceHolderText(pDocument, 21, n, hPlaceHolder);
        ZefPageLink::setFormFlag(pDocument, n, n == 509 ? m_bFlag49 : m_bFlag48);
    } else if (t == 12 && ZefPageLink::isForm(pDocument)) {
        ZefPageLink::addTypedPlaceHolderText(pDocument, 12, n, hPlaceHolder);
    }
}

void ZefText::importMacroVariableText(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId, int iNumber,
                                      const EString& sName)
{
    ZefMacroPlaceholderManager* pManager = ZefMacroPlaceholderManager::getInstance();
    // The first variable text creates the object and so decides where it stands; later ones find a
    // valid handle and add their entry to the same object.
    if (!pManager->getMacroPlaceholder().isValid()) {
        DMPlaceHolderHandle hPlaceholder = DMPlaceHolder::create(ulDatabaseId, false, Q7_CREATE_LAST);
        pManager->setMacroPlaceholder(hPlaceholder);
        ZefBaseDocument* pDocument = getActualDocument();
        EPoint position;
        if (pDocument)
            pDocument->computeSzPos(*this, position);
        hPlaceholder.setLocation(position);
        // The object is added only when it has no page yet, so that it does not become a member
        // twice.
        if (hPlaceholder.isValid() && !hPlaceholder.getPage().isValid())
            DmgDocumentHandle(hDocument).addMember(hPlaceholder, false, true);
    }
    // 0 is a valid variable number. A negative one means that the text gives values and defines no
    // variable.
    if (iNumber >= 0)
        pManager->setVariableName(iNumber, sName);
    else
        pManager->addValueRecord(sName);
}

bool ZefText::importComponent(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId)
{
    // A text whose component read no text record holds no text: nothing of it is written, which
    // the user is told.
    if (m_iTextRecord == 0) {
        ZefMessages::tell(atRecord().alike(symbolNumberText()), ZefMessageId::TextWithoutTextRecord);
        return true;
    }
    ZefBaseDocument* pDocument = getActualDocument();
    DmgTextHandle hText;
    bool bBoxText = false;
    // The box is 30 characters wide and one line high unless readTextBoxSize finds other numbers
    // in the text.
    int iBoxChars = 30;
    int iBoxLines = 1;

    if (m_iTextRecord == 105 || m_iTextRecord == -999) {
        ZefMacroPlaceholderManager* pManager = ZefMacroPlaceholderManager::getInstance();
        int iNumber = 0;
        EString sName;
        // isEECText is asked first, so an EEC text is drawn even if it could also be parsed as a
        // variable definition.
        if (!pManager->isEECText(m_text) && pManager->parseVariableDefinition(iNumber, sName, m_text)) {
            // A text that defines a variable, or gives values for variables, makes no text: it
            // goes into the placeholder object of the page or macro.
            importMacroVariableText(hDocument, ulDatabaseId, iNumber, sName);
            takeText();
            return true;
        }
        hText = DmgText::create(ulDatabaseId, false, Q7_CREATE_LAST);
        // importAttributeText sets this flag and arrives here with record 105. The text info is
        // read, changed and written back so that its other settings are kept.
        if (hText.isValid() && m_bAttributeFlag) {
            DmgTextInfo info = hText.getTextInfo();
            info.setAttribute(0x4000);
            hText.setTextInfo(info);
        }
    } else if (m_iTextRecord == 106) {
        hText = DMPathText::create(ulDatabaseId, false, Q7_CREATE_LAST);
    } else {
        // Record 203 and the text's own symbol number end here. The box values come back through
        // the references.
        hText = importPlaceHolderText(hDocument, ulDatabaseId, bBoxText, iBoxChars, iBoxLines);
    }
    if (!hText.isValid())
        return true;

    // The contents must be set before createTextPlacement, which can clear m_text.
    hText.setContents(m_text);
    takeText();
    if (bBoxText) {
        // A box of 40 characters and 2 lines, with a character width of 2.0 and a text height of
        // 2.5, is 2.0 * 40 = 80 wide and 2.5 * 2 * 1.9 = 9.5 high.
        hText.setBox(m_textAttributes.getCharWidth() * iBoxChars, m_textAttributes.getTextHeight() * iBoxLines * 1.9);
        m_textAttributes.setUseTextBox(true);
    }
    createTextPlacement(hDocument, hText, ZefMacroPlaceholderManager::getInstance()->isEECText(m_text));
    if (m_bLanguageMode)
        hText.setLanguageMode(1);
    // Placement may already have brought the text onto a page, for instance through a group; it is
    // not added again then.
    if (!hText.getPage().isValid())
        DmgDocumentHandle(hDocument).addMember(hText, false, true);
    // The copy is made last, when contents, position and attributes are set, so it carries them
    // and needs only another property.
    if (m_iTextRecord == -1601 && !ZefPageLink::isPage(pDocument)) {
        // A copy of the text shows the designation (31011) of the object it belongs to.
        PlaceHolderTextHandle hCopy =
            handle_cast<PlaceHolderTextHandle>(hText.copyObject2Db(hText.getDatabaseId(), false, false));
        if (hCopy.isValid()) {
            hCopy.setPropDescr(EPropDescr(ZefPropertyId::ConnectionDesignation, 0));
            DmgDocumentHandle(hDocument).addMember(hCopy, false, true);
        }
    }
    return true;
}

void ZefText::createTextPlacement(const DmgDocumentHandle& hDocument, DmgBaseTextHandle& hText, bool bEECText)
{
    ZefBaseDocument* pDocument = getActualDocument();
    if (!pDocument)
        return;
    EPoint position;
    pDocument->computeSzPos(*this, position);
    const bool bLogical = ZefPageLink::isLogicalPage(pDocument);
    // Working on a copy keeps the justification shift below out of the stored attributes.
    ZefTextAttributes attributes = m_textAttributes;
    // A path text moves up by 2.0 except on a logical page: y 50 becomes 52. Other texts move down
    // by 2.0 on a logical page, 50 to 48, but an EEC text has its justification shifted there
    // instead.
    if (m_iTextRecord == 106) {
        if (!bLogical)
            position.setY(position.getY() + 2.0);
    } else if (bLogical) {
        if (bEECText)
            attributes.shiftJustificationBy20();
        else
            position.setY(position.getY() - 2.0);
    }
    hText.setLocation(position);
    attributes.applyTo(hText, pDocument->getScaleFactor(), false);
    if (m_iTextRecord == 106) {
        // Attachments 10, 11 and 12 of a path text become 13, 14 and 15. This reads the attachment
        // back from the text, so it has to follow applyTo.
        const int attachment = hText.getAttachment();
        if (attachment >= 10 && attachment <= 12)
            hText.setAttachment(attachment + 3);
    }
    if (hText.getTypeId() == 52 && hDocument.getTypeId() == 51) {
        hText.setVisibilityFlag(true);
        m_text.clear();
    }
    // A null group means there is nothing to join. The step comes last, so the group receives a
    // text whose position and attributes are already set.
    if (ZefGroupSymbolData* pGroup = joinGroupOfKey()) {
        pGroup->addMember(hText);
        pGroup->addBauteilFlag(getBauteilTyp());
    }
}
