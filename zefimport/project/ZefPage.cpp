#include "project/ZefPage.h"

#include "devices/ZefFluidBoxManager.h"
#include "devices/ZefPlugDefinitionBoxManager.h"
#include "frame/ZefMessageId.h"
#include "frame/ZefMessages.h"
#include "frame/ZefPropertyId.h"

#include "document/ZefBaseComponent.h"
#include "document/ZefBitmap.h"
#include "forms/ZefMacroPlaceholderManager.h"
#include "frame/XZefMsgHandler.h"
#include "frame/ZefEntry.h"
#include "frame/ZefErrorManager.h"
#include "frame/ZefImportHelper.h"
#include "frame/ZefImportOnce.h"
#include "frame/ZefLanguageMap.h"
#include "frame/ZefNotConverted.h"
#include "frame/ZefProjektParam.h"
#include "project/ZefActingRecords.h"
#include "frame/ZefProjectMessageManager.h"
#include "frame/ZefSettingKeys.h"
#include "frame/ZefSettings.h"
#include "frame/ZefUnmappedValues.h"
#include "frame/ZefV5GetParameterSet.h"
#include <corekit/EStringTokenizer.h>
#include "frame/ZefTrace.h"
#include "project/ProjectImport.h"
#include "project/ZefChangeEqualNameFunctor.h"
#include "project/ZefPageNameParser.h"
#include "project/ZefPageRecordTable.h"
#include "project/ZefPageTypeTable.h"
#include "project/ZefProject.h"

#include <attrlib/EPropertyDef.h>
#include <confstore/ESNodeHandle.h>
#include <corekit/EBaseException.h>
#include <corekit/ERectangle.h>
#include <drawmodel/DmgInstanceQuery.h>
#include <drawmodel/DmgTextHandle.h>
#include <objhandles/DMTransactionHelper.h>
#include <projmodel/DMForm.h>
#include <projmodel/DMMacroBox.h>
#include <projstore/EsDatabaseInterface.h>
#include <projstore/EsFileNameUtility.h>
#include <sheetview/XGedFrame.h>
#include <sysio/EFileName.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// the name of the macro a page of a macro project holds (record 918 by the property mapping); the
// macro box takes its file name from it, and it is cleared once the box is made
constexpr std::uint16_t kPageMacroName = 11910;

// The page's cable record takes the articles of this many -22 boxes; those of the boxes after
// them are ignored and named with this text (reader channel: a note that does not fail the
// import).
constexpr std::size_t kBoxArticleMaps = 3;

bool containsAny(const EString& text, const std::vector<EString>& markers)
{
    for (const EString& marker : markers)
        if (text.contains(marker))
            return true;
    return false;
}

} // namespace

ZefPage::ZefPage(ZefProject* project) : m_pProject(project)
{
    // Every page starts without a macro placeholder object.
    ZefMacroPlaceholderManager::getInstance()->clear();
    // Boxes affect only the components of their own page.
    ZefFluidBoxManager::getInstance()->clearEntries();
    ZefPlugDefinitionBoxManager::getInstance()->clearEntries();
    // The markers configured for schematics-generator macros, empty ones left out.
    const EString node(ZefSettingKeys::kSchematicsGeneratorNode);
    m_vecBeginMarkers = ZefImportHelper::getNonEmptyValues(node, ZefSettingKeys::kBeginMarkers);
    m_vecEndMarkers = ZefImportHelper::getNonEmptyValues(node, ZefSettingKeys::kEndMarkers);
}

ZefPage::~ZefPage() = default;

unsigned char ZefPage::convV5PageTypeToQ7PageType(unsigned oldType) { return zefLookupHostPageType(oldType); }

bool ZefPage::addEntry(ZefEntry& entry)
{
    const ZefReaderRow* row = g_zefPageRecordTable.find(entry.getRecordNumber());
    if (row) {
        m_recordsRead.keep(entry, *row);
        readRecord(*row, entry);
        return true;
    }
    // A record that the page does not take is not converted: it is named with its value when the
    // page is finished, as a component names a record it does not take, or with what the import
    // did with it.
    m_recordsRead.keepRefused(entry, ZefActingRecords::refusedText(entry, m_pProject != nullptr));
    return false;
}

void ZefPage::readRecord(const ZefReaderRow& row, ZefEntry& entry)
{
    const int record = entry.getRecordNumber();
    // A text of the page is its whole text as written, separators and all.
    const EString value = entry.getTextFrom(0);
    m_mapRecordPlaces[record] = entry.place();
    switch (row.kind<ZefPageRecordKind>()) {
    case ZefPageRecordKind::LanguageText:
    case ZefPageRecordKind::LanguageArray: {
        EMultiLangString& target = m_mapLanguageTexts[record];
        target = EMultiLangString();
        convV5LanguageToQ7Language(value, target);
        break;
    }
    case ZefPageRecordKind::Text:
        m_mapTexts[record] = value;
        break;
    case ZefPageRecordKind::TextNoBackslash: {
        EString& target = m_mapTexts[record];
        target = value;
        if (!target.isEmpty() && target[0] == L'\\')
            target.erase(0, 1);
        break;
    }
    case ZefPageRecordKind::Time:
        m_mapTimes[record] = convV5TimeToETime(value);
        break;
    case ZefPageRecordKind::FormName:
        m_sFormName = value;
        break;
    case ZefPageRecordKind::Flag:
        if (entry.getFieldCount() >= 1)
            m_bMappedFlag = entry.getFieldInt(0) != 0;
        break;
    case ZefPageRecordKind::Scale:
        entry.getFieldNumber(0, m_iScale);
        break;
    case ZefPageRecordKind::DocumentFile:
        m_sDocumentFile = value;
        break;
    case ZefPageRecordKind::Raster:
        entry.getFieldNumber(0, m_iRasterCode);
        break;
    case ZefPageRecordKind::PageType:
        entry.getFieldNumber(0, m_iOldPageType);
        break;
    case ZefPageRecordKind::FormatCharacter:
        setFormatRecord(value);
        break;
    case ZefPageRecordKind::ReportData:
        m_sReportData = value;
        break;
    case ZefPageRecordKind::GraphicalFormPage:
        m_bGraphicalFormPage = true;
        m_sParameterSetBase = value;
        break;
    case ZefPageRecordKind::Designation:
        m_designation.addEntry(entry);
        break;
    case ZefPageRecordKind::NotConverted: // named once the page has its name (import)
    case ZefPageRecordKind::Ignored:
        break;
    }
}

const EString& ZefPage::text(int record) const
{
    static const EString none;
    const auto it = m_mapTexts.find(record);
    return it == m_mapTexts.end() ? none : it->second;
}

const EMultiLangString& ZefPage::languageText(int record) const
{
    static const EMultiLangString none;
    const auto it = m_mapLanguageTexts.find(record);
    return it == m_mapLanguageTexts.end() ? none : it->second;
}

ETime ZefPage::time(int record) const
{
    const auto it = m_mapTimes.find(record);
    return it == m_mapTimes.end() ? ETime() : it->second;
}

bool ZefPage::isLogicalPage() const
{
    return m_iOldPageType == 1 || m_iOldPageType == 14 || m_iOldPageType == 20 || m_iOldPageType == 22;
}

bool ZefPage::isPlacementPage() const
{
    switch (m_iOldPageType) {
    case 1:
    case 2:
    case 9:
    case 14:
    case 18:
    case 20:
    case 22:
        return true;
    default:
        return false;
    }
}

double ZefPage::getGridSize() const
{
    switch (m_iRasterCode) {
    case 0:
        return 1.0;
    case 1:
        return 2.0;
    case 2:
        return 2.5;
    case 3:
        return 4.0;
    case 4:
        return 5.0;
    default:
        return 4.0;
    }
}

ZefBaseDocument::RasterSize ZefPage::getRasterSize() const
{
    // The old grid codes 1, 2 and 4 select the host's raster sizes 0, 1 and 3; every other
    // code the middle one.
    switch (m_iRasterCode) {
    case 1:
        return static_cast<RasterSize>(0);
    case 2:
        return RASTER_SIZE_1;
    case 4:
        return RASTER_SIZE_3;
    default:
        return RASTER_SIZE_2;
    }
}

DmgDocumentHandle ZefPage::getDmgDocumentHandle() const { return DmgDocumentHandle(m_hPage.getDbObjectId(), 0); }

void ZefPage::cacheBaseReference(const DmgBaseReferenceHandle& reference) const
{
    m_vecBaseReferences.push_back(reference);
}

void ZefPage::clearBaseReferenceCache() const { m_vecBaseReferences.clear(); }

void ZefPage::computeSzPos(const ZefBaseComponent& component, EPoint& result) const
{
    if (!isLogicalPage()) {
        computeFgrafSzPos(component, result);
        return;
    }
    computeRasteredSzPos(component, getGridSize(), result);
}

bool ZefPage::getMappedProperty(int record, EPropertyDef& def, EPropDescr& descr) const
{
    return ZefLanguageMap::getZefPropertyDef(0, record, def, descr);
}

bool ZefPage::getMappedValueProperty(int record, const EString& value, EPropertyDef& def, EPropDescr& descr) const
{
    if (getMappedProperty(record, def, descr))
        return true;
    const ZefPlace place = pagePlace(record);
    ZefMessageTally::Where where = ZefMessageTally::Where::atLine(place.file(), place.line());
    where.sPage = place.pageText();
    ZefUnmappedValues::add(record, ZefUnmappedValues::Kind::Page, value, place.text(), where);
    return false;
}

ZefPlace ZefPage::pagePlace(int record) const
{
    auto it = m_mapRecordPlaces.find(record);
    ZefPlace place = it == m_mapRecordPlaces.end() ? ZefPlace() : it->second;
    return place.onPage(m_hPage, getZefDocumentName());
}

EString ZefPage::valueTextIfRead(int record, const EString& value) const
{
    return m_mapRecordPlaces.count(record) != 0 ? value : EString();
}

EString ZefPage::documentFileText() const
{
    EFileName file(m_sDocumentFile);
    switch (ZefBitmap::getStorageLocationAndCorrectName(file)) {
    case ZefBitmap::ProjectImages: // relative to the old project directory: the project's documents
        return EString(L"$doc\\") + file.getFullName();
    case ZefBitmap::Absolute:
        return file.getFullName();
    default:
        return EString();
    }
}

bool ZefPage::containsBeginMarker(const EString& text) const { return containsAny(text, m_vecBeginMarkers); }

bool ZefPage::containsEndMarker(const EString& text) const { return containsAny(text, m_vecEndMarkers); }

void ZefPage::storeFunctionDeviceTag(const DMFunctionHandle& function, const EString& tag)
{
    if (m_pProject)
        m_pProject->setFunctionDeviceTag(function, tag);
}

void ZefPage::writeMappedProperties()
{
    EPropertyDef def;
    EPropDescr descr;
    for (const ZefReaderRow& row : g_zefPageRecordTable)
        for (int record = row.iFirst; record <= row.iLast; ++record)
            writeRecordProperty(row.kind<ZefPageRecordKind>(), record, row.iFirst, def, descr);
}

void ZefPage::writeRecordProperty(ZefPageRecordKind kind, int record, int first, EPropertyDef& def, EPropDescr& descr)
{
    // The value as a message names it when the mapping gives it no host property; a value the
    // mapping does not map is named by it, so the record is taken either way, unless what the
    // mapped property receives leaves the value out (writes = false) and the mapping's message
    // does not name it either.
    auto mapped = [&](const EString& value, bool writes = true) {
        const bool isMapped = getMappedValueProperty(record, value, def, descr);
        if (writes || (!isMapped && !value.isEmpty()))
            m_recordsRead.take(record);
        return isMapped;
    };
    switch (kind) {
    case ZefPageRecordKind::LanguageText:
        if (languageText(record).containsData() && mapped(ZefUnmappedValues::textOf(languageText(record))))
            m_hPage.setProperty(descr, languageText(record));
        break;
    case ZefPageRecordKind::LanguageArray:
        if (languageText(record).containsData() && mapped(ZefUnmappedValues::textOf(languageText(record))))
            m_hPage.setProperty(EPropDescr(descr.getId(), static_cast<std::int16_t>(record - first + 1)),
                                languageText(record));
        break;
    case ZefPageRecordKind::TextNoBackslash:
        // A backslash alone is the mark without a text.
        if (text(record).isEmpty())
            m_recordsRead.take(record);
        [[fallthrough]];
    case ZefPageRecordKind::Text:
        if (!text(record).isEmpty() && mapped(ZefUnmappedValues::textOf(text(record))))
            m_hPage.setProperty(descr, text(record));
        break;
    case ZefPageRecordKind::Time:
        if (mapped(ZefUnmappedValues::textOf(time(record))))
            m_hPage.setProperty(descr, time(record));
        break;
    case ZefPageRecordKind::FormName:
        if (!m_sFormName.isEmpty() && mapped(ZefUnmappedValues::textOf(m_sFormName))) {
            m_hPage.setProperty(descr, m_sFormName);
            checkSpecialTerminalDiagram();
        }
        break;
    case ZefPageRecordKind::Flag:
        if (mapped(valueTextIfRead(record, m_bMappedFlag ? L"1" : L"0")))
            m_hPage.setProperty(descr, m_bMappedFlag);
        break;
    case ZefPageRecordKind::Scale:
        // A scale of 0 is no value; one that a page of its type does not keep (import made it 0)
        // is not converted.
        if (mapped(m_iScale != 0 ? EString::number(static_cast<long long>(m_iScale)) : EString(), !m_bScaleDropped)) {
            if (m_iScale != 0)
                m_hPage.setProperty(descr, static_cast<double>(m_iScale));
            else
                m_hPage.removeProperty(descr);
        }
        break;
    case ZefPageRecordKind::DocumentFile: {
        // A document that the import copies into the new project's folder is named with its copy
        // when the mapping gives the page no property for its link.
        if (!ZefActingRecords::linkedDocumentToCopy(m_sDocumentFile).isEmpty() &&
            !getMappedProperty(record, def, descr)) {
            const ZefPlace& place = m_mapRecordPlaces[record];
            m_recordsRead.takeLast(record); // an earlier record is replaced by it
            m_recordsRead.nameAt(record, ZefRecordPlace{place.file(), place.line()},
                                 ZefMessageId::DocumentCopiedNoPageProperty);
            break;
        }
        // A document of the master data's images gets no name on the new page.
        const EString file = m_sDocumentFile.isEmpty() ? EString() : documentFileText();
        if (!m_sDocumentFile.isEmpty() && mapped(ZefUnmappedValues::textOf(m_sDocumentFile), !file.isEmpty()))
            m_hPage.setProperty(descr, file);
        break;
    }
    case ZefPageRecordKind::Raster:
        m_hPage.setProperty(EPropDescr(ZefPropertyId::PageGridSize, 0), m_iRasterCode != 0 ? getGridSize() : 1.0);
        m_recordsRead.take(record);
        break;
    default: // the other kinds are no property of the host page
        break;
    }
}

void ZefPage::checkSpecialTerminalDiagram()
{
    // Only terminal and plug diagrams with a form can be special ones; pages of any other type
    // keep their placeholder numbers.
    const unsigned char type = convV5PageTypeToQ7PageType(static_cast<unsigned>(m_iOldPageType));
    if ((type != 9 && type != 28) || m_sFormName.isEmpty())
        return;
    m_bSpecialTerminalDiagram = true;
    DMFormQuery query(m_hPage.getDatabaseId(), 0);
    if (query.getForm(m_sFormName, type) != 0)
        return;
    // A form with column counts or widths lays its columns out itself.
    const FormHandle form = query.first();
    for (int id : {ZefPropertyId::FormColumnCount1, ZefPropertyId::FormColumnCount2, ZefPropertyId::FormColumnCount3,
                   ZefPropertyId::FormColumnCount4}) {
        int value = 0;
        if (form.getProperty(EPropDescr(static_cast<std::uint16_t>(id), 0), value) && value > 0)
            m_bSpecialTerminalDiagram = false;
    }
    for (int id : {ZefPropertyId::FormColumnWidth1, ZefPropertyId::FormColumnWidth2, ZefPropertyId::FormColumnWidth3,
                   ZefPropertyId::FormColumnWidth4}) {
        double value = 0.0;
        if (form.getProperty(EPropDescr(static_cast<std::uint16_t>(id), 0), value) && value > 0.0)
            m_bSpecialTerminalDiagram = false;
    }
}

bool ZefPage::findOrCopyFormOfSet(const EString& setFormName, unsigned char type,
                                  const std::function<ZefV5GetParameterSet*()>& setOfCopy, FormHandle& form,
                                  bool& copied)
{
    copied = false;
    const DbDatabaseId db = m_hPage.getDatabaseId();
    DMFormQuery query(db, 0);
    if (query.getForm(setFormName, type) == 0) {
        form = query.first();
        return true;
    }
    if (query.getForm(m_sFormName, type) != 0 || !query.first().isValid())
        return false;
    // The page's own copy of the form, with the placeholders of its parameter set.
    form = handle_cast<FormHandle>(query.first().deepCopyObject2Db(db, false, false));
    form.setProperty(EPropDescr(ZefPropertyId::FormName, 0), setFormName);
    copied = true;
    if (ZefV5GetParameterSet* set = setOfCopy())
        set->exchangeFormPlaceHolderIds(form);
    return true;
}

void ZefPage::findOrCopyGraphicalForm(unsigned char lookupType)
{
    const EString combinedName = m_sFormName + L"_" + m_sParameterSetBase;
    FormHandle form;
    bool copied = false;
    // A copy makes the page's form that of the set, with the set named by its base.
    findOrCopyFormOfSet(
        combinedName, lookupType,
        [this]() {
            m_formPageInfo.setParameterSetString(ZefV5GetParameterSet::setFileNameOf(m_sParameterSetBase, 22));
            return m_formPageInfo.getParameterSet();
        },
        form, copied);
    if (copied)
        m_sFormName = combinedName;
    // The set's name is kept in the name of the form of the set; a page without a form of its
    // type has no form to name so, and the name is named.
    if (form.isValid()) {
        DMFormBase(form).setDocumentType(4);
        m_recordsRead.take(926);
    }
}

bool ZefPage::import(const ZefProject* project)
{
    // A page that failed is not marked imported.
    const bool bResult = zefImportOnce(*this, ZefMarkImported::OnSuccess, [&](DMTransactionHelper& transaction) {
        ZefMacroPlaceholderManager::getInstance()->reset();

        EPropertyList name;
        s_pageNameParser.parse(m_designation, name);
        m_recordsRead.take(901);
        // The page's location is part of its name only where the project's pages describe
        // locations; its plant never is (the table names it).
        if (s_pageNameParser.describesLocations() && !m_designation.getLocation().isEmpty())
            m_recordsRead.take(907);

        const unsigned long databaseId = project ? project->getDatabaseId() : 0;
        m_hPage = DMPage::create(databaseId, false, 2147483647);
        m_hPage.setName(name);
        m_hPage.setChangeInfo(true, true);

        unsigned char type = convV5PageTypeToQ7PageType(static_cast<unsigned>(m_iOldPageType));
        if (type == 8 && !m_sFormName.isEmpty())
            type = 29;
        if (project && project->getProjectImport())
            type = project->getProjectImport()->getReportPageType(m_designation.getPageName(), type);
        if (m_bGraphicalFormPage) {
            findOrCopyGraphicalForm(type);
            type = 4;
        }
        m_hPage.setPageType(static_cast<char>(type));
        // The page type; the name of the form page's set is taken where its form is made
        // (findOrCopyGraphicalForm).
        m_recordsRead.take(902);
        // The format character places every component of the page from here on.
        takeFormatRecord(m_recordsRead);
        if (m_iScale != 0 && type != 8 && type != 7) {
            m_iScale = 0;
            m_bScaleDropped = true;
        }

        writeMappedProperties();
        DmgGroup::enableCache(false);
        transaction.commit();
        // The report-page record describes the new page.
        m_formPageInfo.readPageData(m_hPage);
        m_formPageInfo.setFormName(m_sFormName);
        m_formPageInfo.setCableLayout(m_bGraphicalFormPage);
        return true;
    });
    return bResult;
}

void ZefPage::nameValuesNotTaken()
{
    ZefValueOwner owner;
    owner.sOwner = pagePlace().pageText();
    owner.sKind = ZefErrorManager::text(ZefMessageId::KindPage);
    owner.sSummaryPage = owner.sOwner;
    m_recordsRead.nameNotTaken(owner);
}

bool ZefPage::finish(EProgress* /*progress*/)
{
    const bool result = ZefBaseDocument::finish();
    // A page of a macro project becomes a macro; its connections are not updated.
    const bool macroProject = m_pProject && m_pProject->isConnectionUpdateSuppressed();

    // Fluid pages of a project with user-defined fluid structure get their craft in front of
    // their name.
    if (ProjectImport::s_fluidUserDefined) {
        DMTransactionHelper transaction(false);
        ZefChangeEqualNameFunctor().doChangeFullPageName(
            m_hPage, convV5PageTypeToQ7PageType(static_cast<unsigned>(m_iOldPageType)));
        transaction.commit();
    }
    if (macroProject)
        finishMacroPage();
    createPlacedFormEvaluationBlocks();
    if (isPlacementPage())
        evaluatePlacementNames();
    handOverCollectedLists();
    if (!macroProject)
        updatePageConnections();

    // The page type read here is the one the later phases test; the cable-page phase may
    // change it for a moment but puts it back.
    unsigned char pageType = 0;
    {
        DMTransactionHelper transaction(false);
        pageType = static_cast<unsigned char>(m_hPage.getPageType());
        finishReportPageSymbols(pageType);
        transaction.commit();
    }
    {
        DMTransactionHelper transaction(false);
        finishCableLayoutPage();
        transaction.commit();
    }
    nameBoxArticlesNotWritten();
    if (!macroProject)
        placeSymbolFunctionsManually();
    copyReportFormGraphics(pageType);
    clearBaseReferenceCache();
    if (m_pProject)
        completeFormPageInfo(pageType);
    try {
        DMTransactionHelper transaction(false);
        alignPlacedFormToPlaceHolderTexts();
        transaction.commit();
    } catch (EBaseException& e) {
        e.fixMessage();
    } catch (...) {
        // the alignment is cosmetic: the page stays as it is
    }
    // The report data is taken by the finishing: what the page did not write is named now.
    nameValuesNotTaken();
    return result;
}

// ---------------------------------------------------------------- report pages and placed forms

unsigned char ZefPage::getFormPageType(const DMHandleBase& object) const
{
    if (object.isValid())
        for (const ZefOnePlacedFormInfo& placed : m_vecPlacedForms)
            if (placed.containsObject(object))
                return placed.getType();
    return m_formPageInfo.isValid() ? m_formPageInfo.getType() : 0;
}

void ZefPage::addFormPlaceHolderText(const DMHandleBase& object, int placeholderId, const EMultiLangString& text)
{
    if (object.isValid()) {
        for (ZefOnePlacedFormInfo& placed : m_vecPlacedForms) {
            if (!placed.containsObject(object))
                continue;
            placed.addFilteredValue(placeholderId, text);
            DmgGroupHandle group = placed.getFormGroup();
            if (group.isValid())
                group.addMember(handle_cast<DmgInstanceHandle>(object), true, true);
        }
    }
    if (!m_formPageInfo.isValid())
        return;
    // A graphical form page keeps only the name its form page shows.
    if (m_bGraphicalFormPage) {
        if (placeholderId == -1617)
            m_formPageInfo.addValue(-1617, text);
    } else {
        m_formPageInfo.addFilteredValue(placeholderId, text);
    }
}

void ZefPage::addStripDesignation(const EString& designation)
{
    m_formPageInfo.setTerminalStripsOrPlugDesignation(designation);
}

void ZefPage::createPlacedFormEvaluationBlocks()
{
    for (ZefOnePlacedFormInfo& placed : m_vecPlacedForms) {
        DMTransactionHelper transaction(false);
        placed.createEvaluationBlock(m_hPage);
        transaction.commit();
    }
}

void ZefPage::completeFormPageInfo(unsigned char pageType)
{
    const EString& data = m_sReportData;
    ZefOneFormPageInfo& info = m_formPageInfo;
    // Each step that reads the report data takes it; on a page of another type, and where it is
    // no value the step knows, it is named.
    if (pageType == 19) {
        info.setConnectionListType(data);
        if (info.getConnectionListType() != ZefOneFormPageInfo::ConnectionListOther)
            m_recordsRead.take(924);
    } else if (pageType == 29) {
        info.addValue(0, data);
        m_recordsRead.take(924);
    }
    // The report data of terminal, plug and cable reports begins with the output group.
    const EString firstToken = data.contains(L":") ? EStringTokenizer(data, L":").first() : EString();
    if (info.hasTerminalOrPlugOutPutGroups(pageType) || info.hasCableOutPutGroups(pageType)) {
        if (data.contains(L":")) {
            info.setOutputGroup(firstToken);
            m_recordsRead.take(924);
        }
    } else if (pageType == 14) {
        // Only the output type 2 (the whole project) changes what the page lists.
        info.setOutputType(data, pageType);
        if (data == L"2")
            m_recordsRead.take(924);
    } else if (ZefV5GetParameterSet::isParameterSetPageType(pageType)) {
        if (!firstToken.isEmpty())
            m_recordsRead.take(924);
        findOrCopyParameterSetForm(pageType, firstToken);
    }
    DMTransactionHelper transaction(false);
    m_pProject->addFormPageInfo(info);
    transaction.commit();
}

void ZefPage::findOrCopyParameterSetForm(unsigned char pageType, const EString& setName)
{
    if (setName.isEmpty())
        return;
    const EString combinedName = (m_sFormName + L"_" + setName).makeUpper();
    m_formPageInfo.setParameterSetString(ZefV5GetParameterSet::setFileNameOf(setName, pageType));
    ZefV5GetParameterSet* set = m_formPageInfo.getParameterSet();
    DMTransactionHelper transaction(false);
    FormHandle form;
    bool copied = false;
    if (findOrCopyFormOfSet(
            combinedName, pageType, [set]() { return set; }, form, copied))
        m_hPage.setProperty(EPropDescr(ZefPropertyId::PageFormName, 0), combinedName);
    if (set)
        set->exchangePagePlaceHolderIds(m_hPage);
    transaction.commit();
}

void ZefPage::finishMacroPage()
{
    DMTransactionHelper transaction(false);
    ZefMacroPlaceholderManager* manager = ZefMacroPlaceholderManager::getInstance();
    EString macroName;
    if (!manager->getMacroPlaceholder().isValid() && m_hPage.getProperty(EPropDescr(kPageMacroName, 0), macroName) &&
        !macroName.isEmpty()) {
        manager->convertVariableSignPage(m_hPage);
        ERectangle rectangle;
        computeMacroRectangle(rectangle);
        if (rectangle.isValid()) {
            createMacroBox(rectangle, macroName);
        } else {
            // Nothing on the page has a position: the placeholder object goes to a fixed place.
            DMPlaceHolderHandle placeholder = manager->getMacroPlaceholder();
            if (placeholder.isValid()) {
                placeholder.setLocation(EPoint(4.0, 32.0));
                if (m_hPage.isValid())
                    m_hPage.addMember(placeholder, false, true);
            }
        }
    }
    manager->replaceVariablesInPage(m_hPage);
    transaction.commit();
}

void ZefPage::createMacroBox(const ERectangle& rectangle, const EString& macroName)
{
    const DbDatabaseId db = m_hPage.getDatabaseId();
    DMMacroBox box(DMMacroBox::create(db, false, 2147483647));
    if (!box.isValid()) {
        zefAssertTrace(L"hMacroBox.isValid()", L"ZefPage", 1039);
        return;
    }
    const EPoint upperLeft = rectangle.getUpperLeft();
    box.setLocation(upperLeft);
    box.setInsertionPoint(upperLeft);
    box.setInsertionPointActive(true);
    box.set(rectangle.getLowerLeft(), rectangle.getUpperRight());
    DmgInstanceQuery query(db);
    box.setReferences(query.getInstances(m_hPage));
    box.setReferencesActive(true);

    EString fileName = macroName + EsFileNameUtility::getDotExtension(28);
    fileName.makeUpper();
    m_hPage.setProperty(EPropDescr(kPageMacroName, 0), EString());
    box.setProperty(EPropDescr(ZefPropertyId::MacroBoxName, 0), fileName);
    // The page's texts 11911 (the macro file's box name) and 11034 (the macro file's own file name),
    // records 920002 and 920003 by the property mapping.
    box.setProperty(EPropDescr(ZefPropertyId::MacroFileBoxName, 0), m_hPage.getPropertyText(EPropDescr(11911, 0)));
    box.setProperty(EPropDescr(ZefPropertyId::MacroBoxPageText11034, 0), m_hPage.getPropertyText(EPropDescr(11034, 0)));
    box.setProperty(EPropDescr(ZefPropertyId::MacroDatabaseName, 0), EsDatabaseInterface::getFullDatabaseName(db));
    box.setProperty(EPropDescr(ZefPropertyId::MacroDescription, 0), languageText(903)); // the page's record 903
    if (m_hPage.isValid()) {
        m_hPage.addMember(box, false, true);
        ZefProjectMessageManager::getInstance()->checkMacroBox(box);
    }
    ZefMacroPlaceholderManager* manager = ZefMacroPlaceholderManager::getInstance();
    manager->convertVariableSignProperties(box);

    DMPlaceHolderHandle placeholder = manager->getMacroPlaceholder();
    if (placeholder.isValid()) {
        double grid = 0.0;
        m_hPage.getProperty(EPropDescr(ZefPropertyId::PageGridSize, 0), grid);
        placeholder.setLocation(EPoint(upperLeft.getX() + grid, upperLeft.getY() - grid));
        if (m_hPage.isValid()) {
            m_hPage.addMember(placeholder, false, true);
            box.addReference(placeholder);
        }
    }
}

void ZefPage::computeMacroRectangle(ERectangle& result)
{
    const DbDatabaseId db = m_hPage.getDatabaseId();
    DmgInstanceQuery query(db);
    const std::vector<DmgInstanceHandle> instances = query.getInstances(m_hPage);
    if (!instances.empty()) {
        // The corners start at the far ends of the number range, so that objects left of or
        // below the origin extend them as well as any other.
        const double farthest = std::numeric_limits<double>::max();
        EPoint upperLeft(farthest, -farthest);
        EPoint lowerRight(-farthest, farthest);
        bool extended = false;
        for (const DmgInstanceHandle& instance : instances)
            if (instance.isValid() && extendByInstance(instance, upperLeft, lowerRight))
                extended = true;
        if (extended)
            result.span(upperLeft, lowerRight);
    }

    // Texts that mark the begin and the end of the macro give its rectangle instead.
    const std::vector<DmgInstanceHandle> texts = query.filterObjectsByType(30, true, true);
    if (texts.size() > 1) {
        bool beginFound = false;
        bool endFound = false;
        EPoint begin;
        EPoint end;
        for (const DmgInstanceHandle& instance : texts) {
            const DmgTextHandle text = handle_cast<DmgTextHandle>(instance);
            if (!text.isValid())
                continue;
            const EString contents = text.getText().getAsString();
            if (containsBeginMarker(contents)) {
                beginFound = true;
                begin = EPoint(text.getLocation().getX(), text.getLocation().getY() + text.getTextHeight());
                m_hPage.destroy(text);
            } else if (containsEndMarker(contents)) {
                endFound = true;
                end = text.getLocation();
                m_hPage.destroy(text);
            }
        }
        if (beginFound && endFound)
            result.set(begin.getX(), begin.getY(), end.getX(), end.getY());
    }

    // A macro is at least one grid wide and high; a flat one grows downwards.
    double grid = 0.0;
    m_hPage.getProperty(EPropDescr(ZefPropertyId::PageGridSize, 0), grid);
    if (!result.isValid())
        return;
    if (result.getWidth() < grid)
        result.span(result.getUpperLeft(), EPoint(result.getUpperLeft().getX() + grid, result.getLowerRight().getY()));
    if (result.getHeight() < grid)
        result.span(result.getUpperLeft(), EPoint(result.getLowerRight().getX(), result.getLowerRight().getY() - grid));
}

// --- functions collected for the project ---

void ZefPage::handOverCollectedLists()
{
    flushMainFunctions();
    flushPairCrossReferenceFunctions();
    flushPairCrossReferenceFluidFunctions();
    mergeBoxArticles();
}

// The articles of the first three boxes of the page become the articles of the page's cable
// record: with one box all are part 0; with more, the first box's are part 2, the second box's
// first article part 0 and its others part 1, the third box's part 3. The articles of later
// boxes are ignored, each named when the page hands its cable's data to the project.
void ZefPage::mergeBoxArticles()
{
    const std::size_t n = m_vecBoxArticles.size();
    if (n == 0)
        return;
    std::map<int, V5Artikel> merged;
    int k = 0;
    for (std::size_t i = 0; i < n && i < kBoxArticleMaps; ++i) {
        short assignment = n == 1 ? 0 : (i == 0 ? 2 : (i == 1 ? 0 : 3));
        int j = 0;
        for (const auto& slot : m_vecBoxArticles[i]) {
            if (i == 1 && j > 0)
                assignment = 1;
            V5Artikel article = slot.second;
            article.setPartAssignment(assignment);
            merged[k++] = article;
            ++j;
        }
    }
    m_pageCableData.m_articles = merged;
}

void ZefPage::reportIgnoredBoxArticles()
{
    for (std::size_t i = kBoxArticleMaps; i < m_vecBoxArticles.size(); ++i) {
        EString place = i < m_vecBoxPlaces.size() ? m_vecBoxPlaces[i] : EString();
        if (place.isEmpty())
            place = pagePlace().pageText();
        const EString box = EString::number(static_cast<long long>(i + 1));
        // One kind: every article of a fourth or later box, of whatever box and page.
        ZefMessageTally::Where where;
        if (i < m_vecBoxArticleValues.size()) {
            where.sComponent = m_vecBoxArticleValues[i].second.sSummaryOwner;
            where.sPage = m_vecBoxArticleValues[i].second.sSummaryPage;
        }
        for (const auto& slot : m_vecBoxArticles[i]) {
            where.sFile = slot.second.getPlace().sFile;
            where.iLine = slot.second.getPlace().iLine;
            ZefMessages::At at;
            at.where = where;
            ZefMessages::tell(at, ZefMessageId::BoxArticleIgnored, place, slot.second.getPartNo(), box);
        }
        // Each article of the box is named here.
        if (i < m_vecBoxArticleValues.size())
            m_vecBoxArticleValues[i].first.forget();
    }
}

void ZefPage::takeBoxArticles()
{
    m_bBoxArticlesToCable = true;
    reportIgnoredBoxArticles();
    for (std::size_t i = 0; i < kBoxArticleMaps && i < m_vecBoxArticles.size() && i < m_vecBoxArticleValues.size(); ++i)
        for (const auto& slot : m_vecBoxArticles[i])
            // An article without a part number is not written; the record read last of a slot is.
            if (!slot.second.getPartNo().isEmpty())
                m_vecBoxArticleValues[i].first.takeLast(16 + slot.first);
}

void ZefPage::nameBoxArticlesNotWritten()
{
    for (auto& [values, owner] : m_vecBoxArticleValues) {
        // A page that gave no articles to a cable had no place for any of them.
        if (!m_bBoxArticlesToCable)
            owner.notWrittenText = ZefMessageId::BoxArticlesNotOnCableLayout;
        values.nameNotTaken(owner);
    }
    m_vecBoxArticleValues.clear();
}

void ZefPage::flushMainFunctions()
{
    if (!m_pProject)
        return;
    for (const DMFunctionHandle& function : m_vecMainFunctions)
        if (function.isValid())
            m_pProject->addMergeCandidate(function);
    m_vecMainFunctions.clear();
}

void ZefPage::flushPairCrossReferenceFunctions()
{
    flushPairs(m_vecPairCrossReferences, &ZefProject::addPairCrossReferenceFunction);
}

void ZefPage::flushPairCrossReferenceFluidFunctions()
{
    flushPairs(m_vecFluidPairCrossReferences, &ZefProject::addFluidPairCrossReferenceFunction);
}

void ZefPage::flushPairs(std::vector<std::pair<DMFunctionHandle, int>>& pairs,
                         void (ZefProject::*pfnAdd)(const DMFunctionHandle&, int))
{
    if (!m_pProject)
        return;
    for (const auto& entry : pairs)
        (m_pProject->*pfnAdd)(entry.first, entry.second);
    pairs.clear();
}
