/*
 * Turns the collected records of one old terminal into a host function and, when record 360017
 * asks for it, a second function for the terminal's strip or plug. addEntry first gathers the
 * records into members; importComponent then works through them in a fixed order: placement,
 * function definition, device tag, properties, connection texts, connection points, articles and
 * text positions. Some later steps read back what earlier ones put on the function, such as its
 * symbol data, definition tag and connection points, so the order matters. Steps that use up a
 * record mark it with take, which keeps the account of converted records in line with what was
 * written.
 */
#include "devices/ZefTerminal.h"

#include "devices/ZefPlugDefinitionBoxManager.h"
#include "devices/ZefTerminalConnectionTextTable.h"
#include "devices/ZefTerminalNameParser.h"
#include "frame/XZefMsgHandler.h"
#include "frame/ZefEntry.h"
#include "frame/ZefErrorManager.h"
#include "frame/ZefLanguageMap.h"
#include "frame/ZefMessageId.h"
#include "frame/ZefMessages.h"
#include "frame/ZefOldParameter.h"
#include "frame/ZefProjektParam.h"
#include "frame/ZefPropertyId.h"
#include "frame/ZefSettings.h"
#include "frame/ZefTrace.h"
#include "project/ProjectImport.h"
#include "project/ZefPage.h"
#include "project/ZefProject.h"
#include "symbols/ZefSymbolMappingManager.h"

#include <projmodel/DMProject.h>
#include <projmodel/SymbolHandle.h>
#include <projmodel/SymbolLibraryHandle.h>

#include <iterator>
#include <list>

namespace {

// The largest value of a signed 32-bit integer; the terminal and its strip or plug are both
// created with it as their third argument.
constexpr long s_lLast = 2147483647L;
const EPropDescr s_noDescr;

// The terminal function definitions that a terminal in a plug-definition box hands to the box.
bool isBoxTerminalTag(const DMFctDefTag& tag)
{
    // All three parts must match, and both ends of the ID range count: (101, 2, 1) and (101, 2, 9)
    // pass, (101, 2, 10) does not.
    return tag.getCategory() == 101 && tag.getGroup() == 2 && tag.getID() >= 1 && tag.getID() <= 9;
}

using What = ZefNotConverted::What;

// These rows tell what becomes of each record that addEntry keeps here or hands to the strip and
// plug data. They repeat knowledge held in the switch and in the writing steps, so a change to
// either has to be carried over to the matching row.
constexpr ZefReaderRow s_aRows[] = {
    written(90)
        .oneValue()
        .unreadFields(1, 7)
        .naming(What::Text)
        .note("field 0: the mapped property of old property 90 (writeTerminalProperties); fields 1 to 7 are read by "
              "no step"),
    written(100)
        .allFields()
        .naming(What::Value)
        .note("the terminal's flags, type, connection texts and position marks: properties 20811, 20810, 20808, "
              "20035, the four connection texts 20801 and 20802, the turn of the marked text positions"),
    written(232)
        .allFields()
        .naming(What::Value)
        .note("the terminal's level, property 20034 when above 0; one of 0 or below is named"),
    silent(233, "the old program's own record of a terminal, of which nothing is read"),
    written(251).allFields().naming(What::Value).note("the position of the terminal's own device-tag text (20010)"),
    written(360017)
        .allFields()
        .naming(What::Value)
        .note("whether the terminal makes its terminal strip (1) or its plug (2)"),
    written(95)
        .allFields()
        .naming(What::Value)
        .note("the flags of the strip or plug the terminal makes (20851, 20853); a terminal that makes none has no "
              "place for them"),
    written(107001)
        .allFields()
        .naming(What::Value)
        .note("the terminal templates of the strip the terminal makes (360017 = 1)"),
    written(107002).naming(What::Text).note("the text of the strip the terminal makes (20806, 360017 = 1)"),
    written(108000)
        .naming(What::PlugType)
        .note("the pin templates of the plug the terminal makes (360017 = 2), when the plug catalogue knows the "
              "type"),
    written(108002).naming(What::Text).note("the text of the plug the terminal makes (20806, 360017 = 2)"),
};

} // namespace

// The base class's table is linked in because addEntry also passes records to ZefSymbolInstance;
// the rows above need to cover only what a terminal adds.
const ZefReaderTable ZefTerminal::s_readerTable("ZefTerminal", s_aRows, &ZefSymbolInstance::s_readerTable);

const ZefReaderTable& ZefTerminal::readerTable() const { return s_readerTable; }

// The connection-info interface is requested by name here and may still be null afterwards, which
// is why adjustConnectionPoints tests isNull before each use.
ZefTerminal::ZefTerminal(ZefBaseDocument* pDocument)
    : ZefSymbolInstance(pDocument), m_connectionInfo(L"ITrmnConnectionInfo", L"ZefTerminal", 27)
{}

// Offers a record to the base class, the strip data, the plug data and finally the terminal's own
// cases; the first taker ends the search, except for record 95. False means that none of them
// knows the record.
bool ZefTerminal::addEntry(ZefEntry& entry)
{
    const int iRecord = entry.getRecordNumber();
    // Record 90 bypasses the base class so that its field 0 reaches m_sMappedText below.
    if (iRecord != 90 && ZefSymbolInstance::addEntry(entry))
        return true;
    // The flags of record 95 belong to the strip and to the plug the terminal may make.
    if (m_stripData.addEntry(entry)) {
        if (iRecord == 95)
            m_plugData.addEntry(entry);
        return true;
    }
    if (m_plugData.addEntry(entry))
        return true;
    switch (iRecord) {
    case 90:
        m_sMappedText = entry.getField(0);
        return true;
    case 100: {
        // Several flags are packed into field 0. A value of 77 (binary 1001101) gives bit 0 = 1,
        // bit 1 = 0, terminal type 3, bit 5 = 0 and position marks 1.
        int v = 0;
        entry.getFieldNumber(0, v);
        m_iBit0 = v & 1;
        m_iBit1 = (v >> 1) & 1;
        // Three bits can hold 0 to 7, but 5 to 7 are not terminal types; they leave the type as it
        // was, by default 4, for which no property is written.
        if (((v >> 2) & 7) <= 4)
            m_iTerminalType = (v >> 2) & 7;
        m_iBit5 = (v >> 5) & 1;
        m_iPositionMarks = (v >> 6) & 3;
        m_iConnectionBits = entry.getFieldInt(1);
        m_iConnectionLetters = entry.getFieldInt(2);
        return true;
    }
    case 232:
        // A field that is no number is told by the reader, as read as 0.
        m_iLevel = 0;
        // The flag tells a real 0, which writeTerminalProperties names as not converted, from the
        // 0 that stands for unreadable text, which must not be reported a second time.
        m_bLevelIsNumber = entry.getFieldNumber(0, m_iLevel);
        return true;
    case 233:
        // The old program's own record of a terminal, of which nothing is read: taken without a
        // word.
        return true;
    case 251:
        m_ownTextPosition.addEntry(entry);
        return true;
    case 360017:
        m_iStripOrPlug = entry.getFieldInt(0);
        return true;
    default:
        return false;
    }
}

// The cast gives null when the owning document is not a page, so a terminal in any other kind of
// document is treated as lying on an ordinary page.
bool ZefTerminal::isOnTerminalDiagramPage() const
{
    const ZefPage* pPage = dynamic_cast<const ZefPage*>(m_pDocument);
    return pPage && pPage->isV5PageType20();
}

// Only creates and fills the function; it gets no placement here, and its names and articles
// follow in importComponent, once the terminal's tag has been parsed.
DMFunctionHandle ZefTerminal::createStripOrPlugFunction(unsigned long ulDatabaseId)
{
    // Taken before the test, so that a value asking for neither strip nor plug also counts as
    // dealt with.
    take(360017);
    if (m_iStripOrPlug != 1 && m_iStripOrPlug != 2)
        return DMFunctionHandle();
    DMFunctionHandle hFunction = DMFunction::create(ulDatabaseId, false, s_lLast);
    // The language map holds the two definitions under the keys -91 for a strip and -92 for a
    // plug. Without a valid entry the function is still created, just with no definition set here.
    const DMFctDefTag* pTag = ZefLanguageMap::getMappedFunctionDef(m_iStripOrPlug == 1 ? -91 : -92);
    if (pTag && pTag->isValidTag())
        hFunction.setFctDef(ProjectImport::s_fctDefLibraryIndex, *pTag, true);
    if (m_iStripOrPlug == 1) {
        m_stripData.storeImportedData(hFunction, recordsRead());
        // Only a strip receives the function text as well. The text stays in place, so
        // writeTerminalProperties can still write it to the terminal itself.
        if (getFunktionsText().containsData()) {
            hFunction.setProperty(EPropDescr(ZefPropertyId::FunctionDefinition, 0), getFunktionsText());
            take(13);
        }
    } else {
        m_plugData.storeImportedData(hFunction, getZefProject(), recordsRead());
    }
    return hFunction;
}

// Runs the whole conversion. The symbol data is read from the function when its definition is
// chosen, so the placement has to come before setFunctionDefinition.
bool ZefTerminal::importComponent(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId)
{
    DMFunctionHandle hFunction = DMFunction::create(ulDatabaseId, false, s_lLast);
    ZEF_ASSERT(hFunction.isValid(), L"ZefTerminal", 189);
    m_hFunction = hFunction;
    createPlacement(hDocument, hFunction, 0);
    DMFunctionHandle hStripOrPlug = createStripOrPlugFunction(ulDatabaseId);

    setFunctionDefinition(hFunction, ulDatabaseId);
    // The tag is read back from the function, so this check has to follow setFunctionDefinition. A
    // terminal that belongs to a plug-definition box is flagged with 20021, and the box's own
    // definition is changed to suit it.
    if (isBoxTerminalTag(hFunction.getFctDefTag()) && ZefPlugDefinitionBoxManager::getInstance()->isMember(hFunction)) {
        hFunction.setProperty(EPropDescr(ZefPropertyId::FunctionFlag20021, 0), true);
        ZefPlugDefinitionBoxManager::getInstance()->changeBoxFctDef(hFunction);
    }
    if (getBauteilTyp() == 149)
        hFunction.setManualPlacementType(-3);

    setDeviceTag(hFunction, hStripOrPlug);
    // A damaged terminal count of the strip is reported once the strip has the terminal's names.
    if (m_iStripOrPlug == 1 && hStripOrPlug.isValid())
        m_stripData.reportDamagedCount(hStripOrPlug);
    writeTerminalProperties(hFunction);
    writeConnectionTexts(hFunction);
    adjustConnectionPoints(hFunction);
    // The articles go to one function only: to the strip or plug when there is one, otherwise to
    // the terminal.
    importArticles(hStripOrPlug.isValid() ? hStripOrPlug : hFunction);
    movePropertyTexts(hFunction);
    setCDPsForACLAttributes(hFunction, false);
    return true;
}

// Tries up to three sources and keeps the first valid tag: the symbol on a diagram page, the
// component type, and for types 148 and 149 the symbol again. When none yields a tag, setFctDef is
// not called and the function stays as it was created.
void ZefTerminal::setFunctionDefinition(DMFunctionHandle& hFunction, unsigned long ulDatabaseId)
{
    DMFctDefTag tag;
    // On a terminal diagram page the placed symbol's own function definition comes first.
    if (isOnTerminalDiagramPage()) {
        const SymbolHandle hSymbol = hFunction.getSymbolData().getSymbol(DMProject::getProject(ulDatabaseId));
        if (hSymbol.isValid() && hSymbol.getFctDefTag().isValidTag())
            tag = hSymbol.getFctDefTag();
    }
    // The middle condition does work besides testing: getFctDefTag fills the tag when it succeeds
    // and leaves it unchanged when it returns false, so the symbol is consulted only after that
    // failure.
    if (!tag.isValidTag() &&
        !ZefSymbolInstance::getFctDefTag(ulDatabaseId, getBauteilTyp(), hFunction.getSymbolData(), tag) &&
        (getBauteilTyp() == 148 || getBauteilTyp() == 149)) {
        const SymbolHandle hSymbol = hFunction.getSymbol();
        if (hSymbol.isValid() && hSymbol.getFctDefTag().isValidTag())
            tag = hSymbol.getFctDefTag();
    }
    if (tag.isValidTag())
        hFunction.setFctDef(ProjectImport::s_fctDefLibraryIndex, tag, true);
}

// Fills the names once and gives them to both functions. On a diagram page the designation is read
// as a strip tag, so no terminal text or template number is written there.
void ZefTerminal::setDeviceTag(DMFunctionHandle& hFunction, DMFunctionHandle& hStripOrPlug)
{
    ZefTagNames names;
    bool bOnlyTerminal = false;
    if (isOnTerminalDiagramPage()) {
        s_terminalNameParser.parseStripDeviceTag(m_designation, names.full, names.visible, names.rest,
                                                 &names.fullRefused);
    } else {
        // A designation with only a visible tag would leave the full names without a source, so
        // the visible tag stands in. The member itself changes, and nameFromDesignation below sees
        // the filled-in value.
        if (m_designation.getRealBmk().isEmpty() && !m_designation.getVisibleBmk().isEmpty())
            m_designation.setRealBmk(m_designation.getVisibleBmk());
        EString firstTerminal;
        EString secondTerminal;
        bool bVisibleFits = true;
        s_terminalNameParser.parseDeviceTag(m_designation, names.full, firstTerminal, secondTerminal, bOnlyTerminal,
                                            names.visible, names.rest, &names.fullRefused, &bVisibleFits);
        names.visibleNotFitting = !bVisibleFits;
        // A terminal part of 12/3 arrives as first 12 and second 3; a plain 7 arrives as second 7
        // with an empty first, so it is written here and not as the terminal text.
        if (!secondTerminal.isEmpty())
            hFunction.setProperty(EPropDescr(ZefPropertyId::TemplateNumber, 0), secondTerminal);
        // Bit 1 wins over the text: when it is set, a first part such as 12 is not written at all.
        if (m_iBit1 == 1)
            hFunction.setProperty(EPropDescr(20810, 0), true); // record 100, bit 1
        else if (!firstTerminal.isEmpty())
            hFunction.setProperty(EPropDescr(ZefPropertyId::TerminalText, 0), firstTerminal);
    }
    nameFromDesignation(hFunction, names, m_designation);
    if (bOnlyTerminal)
        hFunction.setProperty(EPropDescr(ZefPropertyId::OnlyTerminal, 0), true);
    // The strip or plug takes full, visible and remaining names from the same parse, which keeps
    // its names equal to those of the terminal.
    if (hStripOrPlug.isValid())
        setLogicalName(hStripOrPlug, names.full, names.visible, names.rest);
}

void ZefTerminal::writeTerminalProperties(DMFunctionHandle& hFunction)
{
    // The function text is written (or named by the mapping's look-up); the terminal's other
    // descriptive texts are not, and are named after the import.
    if (getFunktionsText().containsData()) {
        writeMappedValue(hFunction, 17, 13, EPropertyValue(getFunktionsText()));
        take(13);
    }
    if (!m_sMappedText.isEmpty()) {
        writeMappedValue(hFunction, 17, 90, EPropertyValue(m_sMappedText));
        take(90);
    }
    if (m_iBit5 == 1) {
        if (!ZefOldParameter::laysOutAlongTheHeight(ZefSettings::s_ZefProjectParam))
            hFunction.setProperty(EPropDescr(20035, 0), 1); // record 100, bit 5
    }
    // A level of 0 or below is none: the terminal has no level, and the number is named.
    if (m_iLevel > 0 || !m_bLevelIsNumber) {
        take(232);
        if (m_iLevel > 0)
            hFunction.setProperty(EPropDescr(ZefPropertyId::TerminalLevel, 0), m_iLevel);
    } else {
        recordsRead().takeLastNamed({232}, ZefMessageId::NotConvertedBecause,
                                    ZefErrorManager::text(ZefMessageId::ReasonTerminalLevel));
    }
    // Terminal types 0 to 3; type 4 (the default) writes nothing.
    static const int s_aTypeValues[] = {4, 1, 2, 3};
    // The type serves as an index into the table, so the range test also guards the access: type 0
    // writes 4, type 3 writes 3.
    if (m_iTerminalType >= 0 && m_iTerminalType <= 3)
        hFunction.setProperty(EPropDescr(20808, 0), s_aTypeValues[m_iTerminalType]); // the host's terminal type
    if (m_iBit0 == 1)
        hFunction.setProperty(EPropDescr(20811, 0), true); // record 100, bit 0
}

// Packs each text as first flag, second flag and letter. Letters value 228 (binary 11100100)
// yields A, B, C, D for k = 0 to 3; with connection bits 5, the texts become 1|1|A, 0|0|B, 1|1|C
// and 0|0|D. Without record 100 both values are 0 and each text off a diagram page is 1|0|A.
void ZefTerminal::writeConnectionTexts(DMFunctionHandle& hFunction)
{
    // With the flags of record 100 written before.
    take(100);
    const bool bDiagram = isOnTerminalDiagramPage();
    for (std::size_t k = 0; k < g_zefTerminalConnectionTextTableSize; ++k) {
        const ZefTerminalConnectionTextRow& row = g_zefTerminalConnectionTextTable[k];
        const int a = (m_iConnectionLetters >> (2 * k)) & 3;
        // The first flag is not stored separately but follows from the letter: A and C set it, B
        // and D clear it.
        bool bFirst = a == 0 || a == 2;
        bool bSecond = ((m_iConnectionBits >> k) & 1) != 0;
        wchar_t cLetter = static_cast<wchar_t>(L'A' + a);
        // Diagram pages ignore the record's bits and letters and use the fixed values of the row,
        // with the second flag off.
        if (bDiagram) {
            bFirst = row.bFixedFirstFlag;
            bSecond = false;
            cLetter = row.cFixedLetter;
        }
        const EString text =
            EString::formatted(L"%s|%s|%s", bFirst ? L"1" : L"0", bSecond ? L"1" : L"0", EString(cLetter));
        hFunction.setProperty(EPropDescr(row.propertyId, row.index), text);
    }
}

// Works on a copy of the logical definition and writes it back only when a point really changed.
// Any count other than two is traced and reported, and the function is left alone.
void ZefTerminal::adjustConnectionPoints(DMFunctionHandle& hFunction)
{
    DMLogicalDefinition definition;
    hFunction.getLogicalDefinition(definition);
    if (definition.getConnPointsCount() != 2) {
        zefCheckTrace(L"ConnPointCount of Terminal differs from two !", L"ZefTerminal", 667);
        reportConnectionPointsNotTwo(hFunction, definition.getConnPointsCount());
        return;
    }
    DMLogicalDefinition changed = definition;
    std::list<ITrmnConnectionInfo::Entry> entries;
    for (int i = 0; i < 2; ++i) {
        if (m_connectionInfo.isNull())
            continue;
        m_connectionInfo->getConnectionInfo(hFunction, i, entries);
        // Point i takes entry i of the list requested for that point, so point 1 needs at least
        // two entries; with a shorter list the point keeps its values.
        if (static_cast<int>(entries.size()) <= i)
            continue;
        const ITrmnConnectionInfo::Entry& entry = *std::next(entries.begin(), i);
        DMConnectionPoint point = changed.getConnPoint(i);
        point.setTerminalTarget(entry.terminalTarget);
        point.setCableConnectionPoint(entry.cableConnectionPoint);
        changed.setConnPoint(i, point);
    }
    if (changed != definition)
        hFunction.setLogicalDefinition(changed);
}

// Looks for a readable symbol file name in three steps: the property of the host's symbol library,
// the name in the old project, and at last the bare file number, so the message always has
// something to show.
void ZefTerminal::reportConnectionPointsNotTwo(const DMFunctionHandle& hFunction, int iCount) const
{
    // The terminal's place, and what of the old project gives it other than two points: its
    // component type, the function definition it gives, and its symbol, which a symbol library
    // may lack.
    const DMSymbolData data = hFunction.getSymbolData();
    const ProjectHandle hProject = DMProject::getProject(hFunction.getDatabaseId());
    const DbDatabaseId library =
        data.isValid() ? DMProject::getSymbolLibraryDatabase(hProject, data.getSymbolLibId()) : DB_ID_NONE;
    EString libraryName;
    if (library != DB_ID_NONE)
        DMSymbolLibrary::getSymbolLibrary(library).getProperty(EPropDescr(ZefPropertyId::OldSymbolFileName, 0),
                                                               libraryName);
    // A symbol file that gave no library: the name the old project gives it.
    const ZefProject* pProject = getZefProject();
    const ZefSymbolMappingManager::SlotPair slot =
        ZefSymbolMappingManager::slotOfSymbolFile(getSymbolFile(), isOnTerminalDiagramPage());
    // The slot pair is checked against 0 to 7 and 0 to 1 before use, and getSymbolFileName expects
    // the second number first.
    if (libraryName.isEmpty() && pProject && pProject->getProjectImport() && slot.first >= 0 && slot.first < 8 &&
        slot.second >= 0 && slot.second < 2)
        libraryName = pProject->getProjectImport()->getSymbolFileName(slot.second, slot.first);
    if (libraryName.isEmpty())
        libraryName = EString::number(static_cast<long long>(getSymbolFile()));
    // The library must exist and also hold the symbol; otherwise the text says that the symbol is
    // not in the library.
    const bool bHeld = library != DB_ID_NONE && data.getSymbol(hProject).isValid();
    const EString symbol =
        ZefErrorManager::text(bHeld ? ZefMessageId::TerminalSymbol : ZefMessageId::TerminalSymbolNotInLibrary,
                              EString::number(static_cast<long long>(getSchaltzeichenNummer())), libraryName);
    const DMFctDefTag tag = hFunction.getFctDefTag();
    const EString definition = tag.isValidTag()
                                   ? ZefErrorManager::text(ZefMessageId::TerminalFunctionDefinition, tag.getAsString())
                                   : ZefErrorManager::text(ZefMessageId::TerminalWithoutFunctionDefinition);
    // One note for every terminal of the same count, component type, definition and symbol.
    const EString count = EString::number(static_cast<long long>(iCount));
    const EString type = EString::number(static_cast<long long>(getBauteilTyp()));
    ZefMessages::At at;
    at.where = messageWhere(hFunction);
    // The place is left out of the values given to alike, because it differs between terminals and
    // would keep equal cases from sharing a note.
    ZefMessages::tell(at.alike(count, type, definition, symbol), ZefMessageId::TerminalConnectionPointsNotTwo,
                      describePlace(hFunction), count, type, definition, symbol);
}

// Position mark 1 belongs to the device-tag position and mark 2 to the terminal's own text, so a
// value of 3 adjusts both. An angle or justification found in the record is kept.
void ZefTerminal::movePropertyTexts(DMFunctionHandle& hFunction)
{
    // A marked position turns and justifies its text unless the record said how.
    ZefPropInstPosition basePosition = getDeviceTagPropertyInst();
    for (ZefPropInstPosition* pPosition : {&basePosition, &m_ownTextPosition}) {
        const int iMark = pPosition == &basePosition ? 1 : 2;
        if ((m_iPositionMarks & iMark) == 0)
            continue;
        if (!pPosition->isAngleFound())
            pPosition->setAngle(1);
        if (!pPosition->isJustificationFound())
            pPosition->setJustification(1);
    }
    // The loop changed a local copy of the device-tag position, so it has to be stored back;
    // m_ownTextPosition was changed in place.
    setDeviceTagPropertyInst(basePosition);
    take(28);
    take(251);
    importPropertyInstanceMovements(hFunction, false, EPropDescr(ZefPropertyId::TemplateNumber, 0), s_noDescr,
                                    basePosition, false, eRotatedTagRule);
    importPropertyInstanceMovements(hFunction, false, EPropDescr(ZefPropertyId::DeviceTag, 0), s_noDescr,
                                    m_ownTextPosition, false, eRotatedTagRule);
}
