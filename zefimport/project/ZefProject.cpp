#include "project/ZefProject.h"

#include "devices/ZefSpsInfoFormatManager.h"
#include "frame/ZefEntry.h"
#include "frame/ZefErrorManager.h"
#include "frame/ZefFileAccess.h"
#include "frame/ZefLanguageMap.h"
#include "frame/ZefMessageId.h"
#include "frame/ZefMessages.h"
#include "frame/ZefNotConverted.h"
#include "frame/ZefProjektParam.h"
#include "frame/ZefSettings.h"
#include "frame/ZefUnmappedValues.h"
#include "project/ProjectImport.h"
#include "project/ZefNameParserTable.h"
#include "project/ZefProjectRecordTable.h"
#include "project/ZefStructureTables.h"

#include <attrlib/EPropertyDef.h>
#include <corekit/EBaseException.h>
#include <corekit/EContext.h>
#include <modelcore/DMSettingNodeHandle.h>
#include <tagsyntax/EsObjectNameParser.h>
#include <objhandles/DMTransactionHelper.h>
#include <sysio/EFileName.h>

#include <climits>

namespace {
// Header values in the order they are written; the times and the last texts follow later.
const int s_headerOrder[] = {15, 16, 17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27};
} // namespace

ZefProject::ZefProject(const ProjectImport* importer, unsigned long databaseId, const ProjectHandle& project)
    : m_pProjectImport(importer), m_lDatabaseId(databaseId), m_hProject(project)
{
    try {
        DMSettingNodeHandle node(static_cast<DbDatabaseId>(databaseId), L"CableLog.CableManuell");
        m_sShieldName = node.getStringSetting(L"ShieldName", 0);
    } catch (...) {
        m_sShieldName.clear();
    }
    if (m_sShieldName.isEmpty())
        m_sShieldName = L"SH";
    m_sTitle = ZefErrorManager::text(ZefMessageId::ProgressFinishingProject);
}

ZefProject::~ZefProject() { ProjectImport::s_multiPartComponentList.clearList(); }

bool ZefProject::addEntry(ZefEntry& entry)
{
    const int record = entry.getRecordNumber();
    const ZefReaderRow* row = g_zefProjectRecordTable.find(record);
    if (!row) {
        // A record the header does not take is named with its value when the header is written.
        m_recordsRead.keepRefused(entry);
        return true;
    }
    // A text of the header is its whole text as written, separators and all (a company's name
    // and address, a description), whatever the record's layout splits it into.
    const EString first = entry.getTextFrom(0);
    const ZefProjectRecordKind kind = row->kind<ZefProjectRecordKind>();
    keepHeaderPlace(kind, entry);
    switch (kind) {
    case ZefProjectRecordKind::CurrentTagText:
        readCurrentTagText(entry);
        return true;
    case ZefProjectRecordKind::TagText1:
    case ZefProjectRecordKind::TagText2:
        readTagText(entry, kind == ZefProjectRecordKind::TagText1 ? m_mapTagTexts1 : m_mapTagTexts2);
        return true;
    default:
        // The texts for device tags go on with the tags that take them (above); every other value
        // stays here until the header writes it.
        m_recordsRead.keep(entry, *row);
        break;
    }
    switch (kind) {
    case ZefProjectRecordKind::LanguageText:
        convV5LanguageToQ7Language(first, m_mapHeaderLanguageTexts[record]);
        return true;
    case ZefProjectRecordKind::Text:
        m_mapHeaderTexts[record] = first;
        return true;
    case ZefProjectRecordKind::Time:
        m_mapHeaderTimes[record] = convV5TimeToETime(entry.getField(0));
        return true;
    case ZefProjectRecordKind::LanguageTextIfTool:
        if (entry.getFieldCount() >= 1 && getLanguageTool())
            convV5LanguageToQ7Language(first, m_mapHeaderLanguageTexts[record]);
        return true;
    case ZefProjectRecordKind::TextIfField:
        if (entry.getFieldCount() >= 1)
            m_mapHeaderTexts[record] = first;
        return true;
    case ZefProjectRecordKind::LanguageArray:
        convV5LanguageToQ7Language(first, m_aDescriptionLines[record - row->iFirst]);
        return true;
    case ZefProjectRecordKind::HeaderBlock1:
        m_aHeaderBlock1[record % 1000 - 1] = first;
        return true;
    case ZefProjectRecordKind::HeaderBlock2:
        m_aHeaderBlock2[record % 1000 - 1] = first;
        return true;
    case ZefProjectRecordKind::State:
        m_lState = entry.getFieldInt(0);
        m_bStateRead = true;
        return true;
    case ZefProjectRecordKind::Plant:
        m_sPlant = first;
        return true;
    case ZefProjectRecordKind::Location:
        m_sLocation = first;
        return true;
    case ZefProjectRecordKind::CableDefinition:
        m_ownDefinitions.startDefinition(ZefOwnDefinitions::Kind::Cable, entry);
        return addCableDefinition(entry);
    case ZefProjectRecordKind::CableDetail:
        // A detail without a definition of its own before it belongs to none (not to the last
        // definition of the catalogue): it is named.
        return m_ownDefinitions.addDetail(ZefOwnDefinitions::Kind::Cable, entry) && !m_lstCableDefinitions.empty() &&
               m_lstCableDefinitions.back().addEntry(entry);
    case ZefProjectRecordKind::PlugDefinition:
        m_ownDefinitions.startDefinition(ZefOwnDefinitions::Kind::Plug, entry);
        return addPlugDefinition(entry);
    case ZefProjectRecordKind::PlugDetail:
        return m_ownDefinitions.addDetail(ZefOwnDefinitions::Kind::Plug, entry) && !m_lstPlugDefinitions.empty() &&
               m_lstPlugDefinitions.back().addEntry(entry);
    case ZefProjectRecordKind::ContactorDefinition:
        m_ownDefinitions.startDefinition(ZefOwnDefinitions::Kind::Contactor, entry);
        return addContactorDefinition(entry);
    case ZefProjectRecordKind::ContactorDetail:
        return m_ownDefinitions.addDetail(ZefOwnDefinitions::Kind::Contactor, entry) &&
               m_itCurrentContactorDefinition != m_mapContactorDefinitions.end() &&
               m_itCurrentContactorDefinition->second.addEntry(entry);
    case ZefProjectRecordKind::ExporterMessage:
        reportExporterMessage(entry);
        return true;
    case ZefProjectRecordKind::CurrentTagText:
    case ZefProjectRecordKind::TagText1:
    case ZefProjectRecordKind::TagText2:
    case ZefProjectRecordKind::Analysed:
    case ZefProjectRecordKind::Ignored:
        return true;
    }
    return true;
}

bool ZefProject::addCableDefinition(ZefEntry& entry)
{
    ZefCableDefinition def;
    const bool ok = def.addEntry(entry);
    def.setOuterShieldName(m_sShieldName);
    if (ok) {
        m_lstCableDefinitions.push_back(def);
        m_ownDefinitions.keptAs(m_lstCableDefinitions.back());
    }
    return ok;
}

bool ZefProject::addPlugDefinition(ZefEntry& entry)
{
    ZefPlugDefinition def;
    const bool ok = def.addEntry(entry);
    if (ok) {
        m_lstPlugDefinitions.push_back(def);
        m_ownDefinitions.keptAs(m_lstPlugDefinitions.back());
    }
    return ok;
}

// A contactor definition of the project has no project of its own and no symbol library: it is
// kept, not written into the parts management. A later one of the same article number replaces
// it.
bool ZefProject::addContactorDefinition(ZefEntry& entry)
{
    ZefContactorDefinition def;
    if (!def.addEntry(entry))
        return false;
    const EString articleNumber = def.getArticleNumber();
    m_itCurrentContactorDefinition = m_mapContactorDefinitions.insert_or_assign(articleNumber, def).first;
    return true;
}

// Record 997999: a message the old exporter left in the file, about a file (message number +
// 1000) or a directory (message 1500; a name without a folder is told without one, a folder alone
// as a folder, and no name at all with the number). The number comes from the file: a number whose
// text is missing, or takes more than the file's name, is told by message 1049 with the number.
// The name is the rest of the line as written.
void ZefProject::reportExporterMessage(ZefEntry& entry)
{
    const long long number = entry.getFieldInt(0);
    const EFileName file(entry.getTextFrom(1));
    if (file.getExtension(false).isEmpty()) {
        // A folder alone, or no name at all, leaves no slot of the text empty.
        if (file.getFileName(true).isEmpty() && file.getDir().isEmpty())
            ZefMessages::tell(ZefMessageId::OldExporterProblemNamingNothing, EString::number(number));
        else if (file.getFileName(true).isEmpty())
            ZefMessages::tell(ZefMessageId::OldExporterProblemWithFolder, file.getDir());
        else if (file.getDir().isEmpty())
            ZefMessages::tell(ZefMessageId::OldExporterProblemWithoutFolder, file.getFileName(true));
        else
            ZefMessages::tell(ZefMessageId::OldExporterProblemInDirectory, file.getFileName(true), file.getDir());
        return;
    }
    if (const auto problem = ZefMessageId::oldExporterProblem(number))
        ZefMessages::tell(*problem, file.getFullName());
    else
        ZefMessages::tell(ZefMessageId::OldExporterProblemWithoutText, file.getFullName(), EString::number(number));
}

// Records 997043 and 997045: the text for the device tags that follow. A text that no device tag
// took before the next one replaces it is not converted.
void ZefProject::readCurrentTagText(const ZefEntry& entry)
{
    keepCurrentTagTextNotHandedOn();
    m_currentTagText = TagText();
    m_currentTagText.sText = entry.getField(0);
    m_currentTagText.iTextRecord = entry.getRecordNumber();
    m_currentTagText.textPlace = ZefRecordPlace::of(entry);
}

void ZefProject::keepCurrentTagTextNotHandedOn()
{
    const ZefReaderRow* pRow = g_zefProjectRecordTable.find(m_currentTagText.iTextRecord);
    if (!m_bCurrentTagTextHandedOn && pRow)
        m_recordsRead.keep(*pRow, m_currentTagText.iTextRecord, m_currentTagText.textPlace, m_currentTagText.sText);
    m_bCurrentTagTextHandedOn = false;
}

// Records 997044 and 997046: a device tag takes the current text; the finishing writes it onto the
// tag's main function. A later record of the same list and tag replaces it.
void ZefProject::readTagText(const ZefEntry& entry, std::map<EString, TagText>& texts)
{
    TagText text = m_currentTagText;
    text.sTag = entry.getField(0);
    text.iRecord = entry.getRecordNumber();
    text.place = ZefRecordPlace::of(entry);
    m_bCurrentTagTextHandedOn = true;
    auto found = texts.find(text.sTag);
    if (found == texts.end()) {
        texts.emplace(text.sTag, text);
        return;
    }
    if (found->second.sText != text.sText)
        nameTagTextReplaced(found->second, text);
    found->second = text;
}

void ZefProject::keepHeaderPlace(ZefProjectRecordKind kind, const ZefEntry& entry)
{
    switch (kind) {
    case ZefProjectRecordKind::LanguageText:
    case ZefProjectRecordKind::Text:
    case ZefProjectRecordKind::Time:
    case ZefProjectRecordKind::LanguageTextIfTool:
    case ZefProjectRecordKind::TextIfField:
    case ZefProjectRecordKind::LanguageArray:
    case ZefProjectRecordKind::HeaderBlock1:
    case ZefProjectRecordKind::HeaderBlock2:
    case ZefProjectRecordKind::State:
        m_mapHeaderPlaces[entry.getRecordNumber()] = entry.place();
        break;
    default: // no header value of the new project
        break;
    }
}

bool ZefProject::getMappedHeaderProperty(int oldNumber, const EString& value, EPropDescr& descr) const
{
    EPropertyDef def;
    if (ZefLanguageMap::getZefPropertyDef(0, oldNumber, def, descr))
        return true;
    const auto it = m_mapHeaderPlaces.find(oldNumber);
    const ZefPlace place = it == m_mapHeaderPlaces.end() ? ZefPlace() : it->second;
    ZefUnmappedValues::add(oldNumber, ZefUnmappedValues::Kind::ProjectHeader, value, place.text(),
                           ZefMessageTally::Where::atLine(place.file(), place.line()));
    return false;
}

// Each header value is taken where it is written, or where the mapping names it as having no
// property (getMappedHeaderProperty).
bool ZefProject::mappedHeaderValue(int record, const EString& value, EPropDescr& descr)
{
    const bool mapped = getMappedHeaderProperty(record, value, descr);
    if (mapped || !value.isEmpty())
        m_recordsRead.take(record);
    return mapped;
}

void ZefProject::writeHeaderText(int record)
{
    auto it = m_mapHeaderTexts.find(record);
    EPropDescr descr;
    if (it != m_mapHeaderTexts.end() && !it->second.isEmpty() &&
        mappedHeaderValue(record, ZefUnmappedValues::textOf(it->second), descr))
        m_hProject.setProperty(descr, it->second);
}

void ZefProject::writeHeaderLanguageText(int record)
{
    auto it = m_mapHeaderLanguageTexts.find(record);
    EPropDescr descr;
    if (it != m_mapHeaderLanguageTexts.end() && it->second.containsData() &&
        mappedHeaderValue(record, ZefUnmappedValues::textOf(it->second), descr))
        m_hProject.setProperty(descr, it->second);
}

void ZefProject::writeHeaderTime(int record, bool onlyValid)
{
    auto it = m_mapHeaderTimes.find(record);
    const ETime value = it == m_mapHeaderTimes.end() ? ETime() : it->second;
    if (onlyValid && !value.isValid())
        return;
    // A time the file does not hold, or holds as no valid time, is no value to name.
    EPropDescr descr;
    if (mappedHeaderValue(record, ZefUnmappedValues::textOf(value), descr))
        m_hProject.setProperty(descr, value);
}

bool ZefProject::import(const EFileName& /*targetFile*/)
{
    if (isImported())
        return true;
    DMTransactionHelper transaction(false);
    // The multi-part devices come first, outside the handler below: a host exception while they
    // are made passes to the caller, which reports the import failed and removes the half-made
    // project.
    ProjectImport::s_multiPartComponentList.createMultiPartComponents(this);
    try {
        writeHeaderValues();
    } catch (EBaseException& e) {
        // A value the host does not take ends the writing of the header; the import goes on.
        e.fixMessage();
    } catch (...) {
        // Any other failure ends the header the same way: it is written as far as it got.
    }
    transaction.commit();
    markAsImported();
    // The header is written: what it read and did not write is named now (a text for device tags
    // that no device tag took among them).
    keepCurrentTagTextNotHandedOn();
    ZefValueOwner owner;
    owner.sOwner = ZefErrorManager::text(ZefMessageId::ProjectHeaderOwner);
    owner.sKind = owner.sOwner;
    m_recordsRead.nameNotTaken(owner);
    return true;
}

void ZefProject::writeHeaderValues()
{
    for (int record : s_headerOrder) {
        writeHeaderLanguageText(record);
        writeHeaderText(record);
    }
    EPropDescr descr;
    for (int i = 0; i < 14; ++i)
        if (!m_aHeaderBlock1[i].isEmpty() &&
            mappedHeaderValue(28001 + i, ZefUnmappedValues::textOf(m_aHeaderBlock1[i]), descr))
            m_hProject.setProperty(descr, m_aHeaderBlock1[i]);
    for (int i = 0; i < 14; ++i)
        if (!m_aHeaderBlock2[i].isEmpty() &&
            mappedHeaderValue(29001 + i, ZefUnmappedValues::textOf(m_aHeaderBlock2[i]), descr))
            m_hProject.setProperty(descr, m_aHeaderBlock2[i]);
    writeHeaderLanguageText(951);
    writeHeaderText(952);
    writeHeaderLanguageText(953);
    for (int i = 0; i < 7; ++i)
        if (m_aDescriptionLines[i].containsData() &&
            mappedHeaderValue(954001 + i, ZefUnmappedValues::textOf(m_aDescriptionLines[i]), descr))
            m_hProject.setProperty(EPropDescr(descr.getId(), static_cast<std::int16_t>(i + 1)), m_aDescriptionLines[i]);
    for (int record : {955008, 955009, 955010})
        writeHeaderText(record);

    // The old states 0 to 2 are normal projects, 3 a macro project whose connections are not
    // updated; this holds whether or not the state is written into the new project.
    // The state decides whether connections are updated, whatever it is and whether it maps.
    m_recordsRead.take(959);
    if (m_bStateRead && m_lState >= 0 && m_lState <= 3) {
        const EString stateAsRead = EString::number(static_cast<long long>(m_lState));
        m_lState = m_lState == 3 ? 2 : 1;
        if (getMappedHeaderProperty(959, stateAsRead, descr))
            m_hProject.setProperty(descr, m_lState);
    }

    EString plant = m_sPlant;
    EString location = m_sLocation;
    // The page-name parser (the table's first) takes what the page names hold; the device tags
    // get the rest. A parser takes a plant or location where the new project's structure gives it
    // that level; one no parser takes is not converted.
    for (std::size_t i = 0; i < g_zefNameParserTableSize; ++i) {
        const ZefNameParserRow& row = g_zefNameParserTable[i];
        if (!row.takeProjectPlantAndLocation)
            continue;
        if (!plant.isEmpty() && row.parser->isValidProjectHierarchy(ZEF_ELEM_PLANT))
            m_recordsRead.take(960);
        if (!location.isEmpty() && row.parser->isValidProjectHierarchy(ZEF_ELEM_LOCATION))
            m_recordsRead.take(961);
        row.takeProjectPlantAndLocation(plant, location);
    }

    writeHeaderTime(962, false);
    writeHeaderTime(997020, true);
    writeHeaderText(968);
    writeHeaderText(30);
    writeHeaderTime(33, false);
    writeHeaderTime(31, false);
    writeHeaderTime(34001, false);
}

namespace {

// The messages of the project's cable or plug catalogue: not found, and there but not readable.
struct CatalogueMessages {
    ZefToldText<1, ZefTold::Error> missing;
    ZefToldText<2, ZefTold::FileError> unreadable;
};

// One catalogue of an old project directory: its standard name, the old project parameter that
// gives its base name otherwise, the extension that goes with that name, and its messages.
struct CatalogueKind {
    const wchar_t* standardName;
    int parameter;
    const wchar_t* extension;
    CatalogueMessages messages;
};
const CatalogueKind s_plugCatalogue = {
    L"STECKER.KLS", 1333, L".KLS", {ZefMessageId::PlugCatalogueNotFound, ZefMessageId::PlugCatalogueUnreadable}};
const CatalogueKind s_cableCatalogue = {
    L"KABEL.KLB", 1326, L".KLB", {ZefMessageId::CableCatalogueNotFound, ZefMessageId::CableCatalogueUnreadable}};

// The catalogue of a project directory: the standard name, else the base name that old project
// parameter of the kind gives plus its extension. Something of the standard name that is there
// is taken even when it is no file (a folder): its reader tells why it cannot be read. Reports
// the missing catalogue with its name and answers an empty path when neither is there.
EString findCatalogue(const EString& directory, const CatalogueKind& kind)
{
    EString name = kind.standardName;
    EString path = directory + L"\\" + name;
    if (!ZefFileAccess::isThere(path)) {
        EString base;
        ZefSettings::s_ZefProjectParam.getValue(kind.parameter, base);
        if (!base.isEmpty()) {
            name = base + kind.extension;
            path = directory + L"\\" + name;
        }
    }
    if (!ZefFileAccess::isThere(path)) {
        ZefMessages::tell(kind.messages.missing, name);
        return EString();
    }
    return path;
}

// A catalogue that is there but cannot be read (a folder, a file the user may not read, a read
// error), and a file of the catalogue's name that is no catalogue (shorter than its header, a
// count of entries below 0, an index past the end of the file, or entries in use none of which
// gives a definition), would leave the project without its cable or plug types without a word:
// each is reported as an error, and nothing of it is kept.
bool keepCatalogue(bool read, const EString& path, const ZefCatalogueFile::Outcome& outcome,
                   const CatalogueMessages& messages)
{
    const EString name = EFileName(path).getFileName(true);
    if (!read) {
        // Gone since it was looked for: as one that is not there.
        if (outcome.unreadable.isEmpty())
            ZefMessages::tell(messages.missing, name);
        else
            ZefFileAccess::reportUnreadable(name, outcome.unreadable, messages.unreadable);
        return false;
    }
    if (outcome.isCatalogue)
        return true;
    ZefMessages::tell(ZefMessageId::NoCatalogue, name);
    return false;
}

// Reads the project directory's catalogue of the kind with `read` (path, language tool, the
// definitions read, the outcome) and adds its definitions to `into` when the whole catalogue
// could be read; `languageTool` gives the tool to read it with (null: none, nothing is read).
// Answers the catalogue's file name when its definitions were added, else an empty text.
template <class Definition, class LanguageTool, class Read>
EString loadCatalogue(const EString& directory, const CatalogueKind& kind, LanguageTool languageTool,
                      std::list<Definition>& into, Read read)
{
    const EString path = findCatalogue(directory, kind);
    if (path.isEmpty())
        return EString();
    AfInterfaceSmartPtr<IV5LanguageTool> ownTool;
    IV5LanguageTool* tool = languageTool(ownTool);
    if (!tool)
        return EString();
    std::list<Definition> definitions;
    ZefCatalogueFile::Outcome outcome;
    const bool wasRead = read(path, tool, definitions, &outcome);
    if (!keepCatalogue(wasRead, path, outcome, kind.messages))
        return EString();
    into.splice(into.end(), definitions);
    return EFileName(path).getFileName(true);
}

} // namespace

IV5LanguageTool* ZefProject::catalogueLanguageTool(AfInterfaceSmartPtr<IV5LanguageTool>& ownTool)
{
    IV5LanguageTool* tool = getLanguageTool();
    if (!tool) {
        ownTool = AfInterfaceSmartPtr<IV5LanguageTool>(L"V5LanguageTool", L"ZefProject", 355);
        tool = ownTool.get();
    }
    return tool;
}

void ZefProject::loadPlugCatalogue(const EString& directory)
{
    const EString name = loadCatalogue(
        directory, s_plugCatalogue, [this](auto& ownTool) { return catalogueLanguageTool(ownTool); },
        m_lstPlugDefinitions, &ZefPlugDefinition::readPlugDefinitionFileDirectly);
    m_ownDefinitions.setCatalogue(ZefOwnDefinitions::Kind::Plug, name);
}

void ZefProject::loadCableCatalogue(const EString& directory)
{
    const EString name = loadCatalogue(
        directory, s_cableCatalogue, [this](auto& ownTool) { return catalogueLanguageTool(ownTool); },
        m_lstCableDefinitions,
        [this](const EString& path, IV5LanguageTool* tool, std::list<ZefCableDefinition>& definitions,
               ZefCatalogueFile::Outcome* outcome) {
            return ZefCableDefinition::readCableDefinitionFileDirectly(path, tool, definitions, m_sShieldName, outcome);
        });
    m_ownDefinitions.setCatalogue(ZefOwnDefinitions::Kind::Cable, name);
}

int ZefProject::getSymbolFileIndex(int set, const EString& name) const
{
    if (!m_pProjectImport || name.isEmpty() || set < 0 || set > 1)
        return -1;
    for (int i = 0; i < 8; ++i)
        if (m_pProjectImport->getSymbolFileName(set, i) == name)
            return i;
    return -1;
}

bool ZefProject::getPlacementVariantFlag() const
{
    return m_pProjectImport && m_pProjectImport->getPotentialArrowVariant();
}

const ZefPlugDefinition* ZefProject::findPlugDefinition(const EString& plugType) const
{
    m_ownDefinitions.ask(ZefOwnDefinitions::Kind::Plug, plugType);
    const ZefPlugDefinition* found = nullptr;
    std::vector<const ZefPlugDefinition*> passedOver;
    for (const ZefPlugDefinition& def : m_lstPlugDefinitions) {
        if (def.getPlugType() != plugType)
            continue;
        if (found)
            passedOver.push_back(&def);
        else
            found = &def;
    }
    if (found)
        m_ownDefinitions.chose(*found, passedOver);
    return found;
}

ZefContactorDefinition* ZefProject::findContactorDefinition(const EString& articleNumber)
{
    m_ownDefinitions.ask(ZefOwnDefinitions::Kind::Contactor, articleNumber);
    const auto it = m_mapContactorDefinitions.find(articleNumber);
    return it == m_mapContactorDefinitions.end() ? nullptr : &it->second;
}

const ZefContactorDefinition* ZefProject::findContactorDefinition(const EString& articleNumber) const
{
    m_ownDefinitions.ask(ZefOwnDefinitions::Kind::Contactor, articleNumber);
    const auto it = m_mapContactorDefinitions.find(articleNumber);
    return it == m_mapContactorDefinitions.end() ? nullptr : &it->second;
}

void ZefProject::splitWireCount(const EString& text, int& first, int& second)
{
    first = 0;
    second = 0;
    int p = text.findFirst(L'x');
    const int upper = text.findFirst(L'X');
    if (p < 0 || (upper >= 0 && upper < p))
        p = upper;
    if (p > 0 && p + 1 < text.getLength()) {
        text.left(p).get(first);
        text.mid(p + 1).get(second);
    } else if (!text.isEmpty()) {
        text.get(first);
    }
}

ZefCableDefinition* ZefProject::selectCableDefinition(const EString& cableType, int a, int b, bool& fallbackUsed,
                                                      bool allowLarger)
{
    fallbackUsed = false;
    m_ownDefinitions.ask(ZefOwnDefinitions::Kind::Cable, cableType);
    ZefCableDefinition* best = nullptr;
    ZefCableDefinition* largest = nullptr;
    int largestCount = -1;
    int smallestLarger = INT_MAX;
    EString wanted = cableType;
    wanted.trim();
    for (ZefCableDefinition& d : m_lstCableDefinitions) {
        EString type = d.getCableType();
        type.trim();
        const int w = d.getWireCount();
        if (type != wanted || w == 0)
            continue;
        if (a > 0) {
            int n;
            if (d.getCableKind() == ZefCableDefinition::NAMED && d.hasInnerShielding())
                n = b > 0 ? a * (b + 1) : (d.getInnerWireCount() != 0 ? a + w / d.getInnerWireCount() : a);
            else
                n = b > 0 ? a * b : a;
            if (w == n) {
                noteCableDefinitionChosen(&d);
                return &d;
            }
            if (allowLarger && w > n && w < smallestLarger) {
                best = &d;
                smallestLarger = w;
            }
        }
        if (w > largestCount) {
            largest = &d;
            largestCount = w;
        }
    }
    ZefCableDefinition* chosen = best;
    if (!chosen) {
        fallbackUsed = true;
        chosen = largest;
    }
    noteCableDefinitionChosen(chosen);
    return chosen;
}

void ZefProject::noteCableDefinitionChosen(const ZefCableDefinition* chosen) const
{
    if (!chosen)
        return;
    // Every other definition of its type and wire count stands after it: the look-up would have
    // taken it in its place.
    EString type = chosen->getCableType();
    type.trim();
    std::vector<const ZefCableDefinition*> passedOver;
    for (const ZefCableDefinition& d : m_lstCableDefinitions) {
        EString other = d.getCableType();
        other.trim();
        if (&d != chosen && other == type && d.getWireCount() == chosen->getWireCount())
            passedOver.push_back(&d);
    }
    m_ownDefinitions.chose(*chosen, passedOver);
}

ZefCableDefinition* ZefProject::findCableDefinition(const EString& cableType, const EString& wireCountText,
                                                    bool& fallbackUsed)
{
    int a = 0, b = 0;
    splitWireCount(wireCountText, a, b);
    return selectCableDefinition(cableType, a, b, fallbackUsed, false);
}

AfInterfaceSmartPtr<IConnectionManager> ZefProject::getConnectionManager()
{
    if (m_pConnectionManager.isNull())
        m_pConnectionManager = AfInterfaceSmartPtr<IConnectionManager>(L"IConnectionManager", L"ZefProject", 598);
    return m_pConnectionManager;
}

AfInterfaceSmartPtr<IEsConnectionUpdateManager> ZefProject::getConnectionUpdateManager()
{
    if (m_pConnectionUpdateManager.isNull())
        m_pConnectionUpdateManager =
            AfInterfaceSmartPtr<IEsConnectionUpdateManager>(L"IEsConnectionUpdateManager", L"ZefProject", 608);
    return m_pConnectionUpdateManager;
}

void ZefProject::updateConnections(EProgress* /*progress*/, bool /*flag*/)
{
    if (m_lState == 2)
        return;
    AfInterfaceSmartPtr<IEsConnectionUpdateManager> manager = getConnectionUpdateManager();
    if (manager.isNull())
        return;
    EContext context;
    context.set(L"IgnoreDirtyFlag", false);
    manager->updateConnections(m_lDatabaseId, &context);
}
