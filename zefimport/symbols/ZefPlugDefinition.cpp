/*
 * Gathers one plug type, from project records or from a binary catalogue, and turns it into
 * function templates. Both sources fill the same members, and these must be complete before
 * anything is written. The templates go either straight onto a function or, through import, onto
 * an article in the parts management. The pin names decide the templates: without them none are
 * made, though the article itself can still be created.
 */
#include "symbols/ZefPlugDefinition.h"

#include "frame/AfInterfaceSmartPtr.h"
#include "frame/ZefEntry.h"
#include "frame/ZefNotConverted.h"
#include "frame/ZefErrorManager.h"
#include "frame/ZefPropertyId.h"
#include "frame/ZefProtectiveEarth.h"
#include "project/ProjectImport.h"
#include "symbols/ZefCatalogueFile.h"
#include "symbols/ZefArticleKindCheck.h"
#include "symbols/ZefArticlesWritten.h"
#include "symbols/ZefPartsTables.h"

#include <attrlib/EPropertyList.h>
#include <corekit/DbDTString.h>
#include <objhandles/DMTransactionHelper.h>
#include <projmodel/DMFunctionTemplate.h>
#include <projmodel/FunctionBaseHandle.h>
#include <services/IPartsManagement.h>
#include <services/IV5LanguageTool.h>
#include <v5import/V5ImportRecords.h>

namespace {

// Existence check, creation, templates and kind check all address the article by plug type plus
// this variant, so they must share one value.
const wchar_t* const kArticleVariant = L"1";

DMFctDefTag templateTag(ZefTemplateKind kind) { return DMFctDefTag(EString(zefTemplateTag(kind))); }

// Shared by the function and the article path, so that a pin gets the same kind of template in
// both.
DMFctDefTag pinTag(const EString& pinName)
{
    return templateTag(ZefProtectiveEarth::isNamedIn(pinName) ? ZefTemplateKind::PEPin : ZefTemplateKind::Pin);
}

} // namespace

namespace {

using What = ZefNotConverted::What;

// The rows only describe; the reading is done by the switch in addEntry, so a record added there
// needs a row here.
constexpr ZefReaderRow s_aDefinitionRows[] = {
    written(997015)
        .allFields()
        .naming(What::PlugDefinition)
        .note("a plug definition of a project: its type, description and pin count give the templates of the plugs "
              "of that type"),
    written(997016).naming(What::Value).note("a pin of the definition: a template of the plugs of its type"),
};

} // namespace

const ZefReaderTable ZefPlugDefinition::s_readerTable("ZefPlugDefinition", s_aDefinitionRows);

// Pins are appended in the order of their records. A further 997015 on the same object replaces
// type and pin count but leaves the pins already collected.
bool ZefPlugDefinition::addEntry(ZefEntry& entry)
{
    switch (entry.getRecordNumber()) {
    case 997015: {
        m_sPlugType = entry.getField(0);
        // Without a language tool the description stays as it was; type and pin count are still
        // taken and the record counts as read.
        if (IV5LanguageTool* tool = getLanguageTool()) {
            tool->convertToMultiLang(entry.getField(1), m_description);
            ZefErrorManager::getInstance()->setSeverityFlag(severityOfHostStatus(tool->getLastStatus()));
        }
        // The pins come with their own records; the count from the file sizes nothing.
        m_iPinCount = entry.getFieldInt(2);
        return true;
    }
    case 997016:
        m_vecPinNames.push_back(entry.getField(0));
        return true;
    default:
        return false;
    }
}

// Each record holds the head, the pin count, the sort flag and then the pins. The language tool is
// used without a test here, unlike in addEntry, so the caller must pass one.
bool ZefPlugDefinition::readPlugDefinitionFileDirectly(const EString& fileName, IV5LanguageTool* languageTool,
                                                       std::list<ZefPlugDefinition>& definitions,
                                                       ZefCatalogueFile::Outcome* outcome)
{
    // The definitions join the list only when the whole file could be read.
    std::list<ZefPlugDefinition> read;
    const bool ok = ZefCatalogueFile::forEachRecord(
        fileName,
        [&](ZefCatalogueFile& file, long long) {
            ZefCatalogueFile::RecordHead head;
            EString pinCount, sortFlag;
            if (!head.read(file) || !file.readString(pinCount) || !file.readString(sortFlag))
                return false;
            ZefPlugDefinition def;
            head.decode(*languageTool, def.m_sPlugType, def.m_description);
            // The stated count is kept even where fewer pins follow: a count of 4 in a file that
            // ends after 3 pins gives 3 names and a pin count of 4, and that 4 is what
            // articleValue hands out.
            pinCount.get(def.m_iPinCount);
            // A damaged pin count would ask for far more pins than the file holds: the pins end
            // at the end of the file.
            for (int i = 0; i < def.m_iPinCount && !file.atEnd(); ++i) {
                EString pin;
                if (!file.readString(pin))
                    continue;
                // The marks are spelled out on the text as read, before the conversion can change
                // it; pinTag later judges the resulting name.
                ZefProtectiveEarth::spellOutFileMarks(pin);
                languageTool->convertLine(pin);
                def.m_vecPinNames.push_back(pin);
            }
            // Only the flag "0" sorts the names; with another value the file's order stays. The
            // order matters because the templates follow it.
            if (sortFlag == L"0")
                DbDTString::sortEStrings(def.m_vecPinNames);
            read.push_back(def);
            return true;
        },
        outcome);
    if (ok)
        definitions.splice(definitions.end(), read);
    return ok;
}

// The plug's template comes first, then the pins in stored order: two ordinary pins and one
// protective earth pin give four templates.
void ZefPlugDefinition::addTemplatesToFunction(DMFunctionHandle& function) const
{
    if (m_vecPinNames.empty())
        return;
    const unsigned char libraryIndex = ProjectImport::s_fctDefLibraryIndex;
    function.addTemplate(DMFunctionTemplate(templateTag(ZefTemplateKind::Plug), libraryIndex));
    for (const EString& pin : m_vecPinNames) {
        DMFunctionTemplate pinTemplate(pinTag(pin), libraryIndex);
        pinTemplate.setProperty(EPropDescr(ZefPropertyId::TemplateNumber, 0), pin);
        function.addTemplate(pinTemplate);
    }
}

// A value that is neither description nor pin count gives an empty property value.
EPropertyValue ZefPlugDefinition::articleValue(ZefArticleValue value) const
{
    if (value == ZefArticleValue::Description)
        return EPropertyValue(m_description);
    if (value == ZefArticleValue::PinCountText)
        return EPropertyValue(EString::number(static_cast<long long>(m_iPinCount)));
    return EPropertyValue(); // not a value of a plug
}

void ZefPlugDefinition::createArticle(IPartsManagement& parts) const
{
    EPropertyList properties;
    zefArticleProperties(
        g_zefPlugArticleTable, g_zefPlugArticleTableSize, false,
        [&](ZefArticleValue value) { return articleValue(value); }, properties);
    parts.createArticle(m_sPlugType, kArticleVariant, properties);
}

// The templates are attached by part number and variant, so import calls this after createArticle.
void ZefPlugDefinition::createPlugTemplates(IPartsManagement& parts) const
{
    if (m_vecPinNames.empty())
        return;
    parts.addTemplate(m_sPlugType, kArticleVariant, templateTag(ZefTemplateKind::Plug), EPropertyList(), true);
    for (const EString& pin : m_vecPinNames) {
        EPropertyList properties;
        properties.setStringProperty(EPropDescr(ZefPropertyId::TemplateNumber, 0), pin);
        parts.addTemplate(m_sPlugType, kArticleVariant, pinTag(pin), properties, false);
    }
}

bool ZefPlugDefinition::checkArticleKind(ZefArticleKindCheck& check) const
{
    return check.check(m_sPlugType, kArticleVariant);
}

bool ZefPlugDefinition::import(AfInterfaceSmartPtr<IPartsManagement> partsManagement, ZefArticleImportMode mode,
                               const EString& catalogue, ZefArticlesWritten& written)
{
    if (isImported())
        return true;
    IPartsManagement* parts = partsManagement.get();
    if (!parts)
        return false;

    // One transaction spans the article and its templates; commit is reached only after both steps
    // have returned.
    DMTransactionHelper transaction(false);
    // A plug article has no update: an existing one gets its templates again.
    const ZefArticleActions actions = zefArticleActions(mode, parts->articleExists(m_sPlugType, kArticleVariant));
    const auto valueOf = [&](ZefArticleValue value) { return articleValue(value); };
    if (actions.create) {
        createArticle(*parts);
        zefNoteWhatACreationWrites(g_zefPlugArticleTable, g_zefPlugArticleTableSize, valueOf, m_sPlugType, written);
    } else if (actions.templates) {
        // A plug article has no update: it keeps its description and pin count.
        zefNameWhatAnUpdateKeeps(g_zefPlugArticleTable, g_zefPlugArticleTableSize, valueOf, m_sPlugType, catalogue,
                                 written);
    }
    if (actions.templates)
        createPlugTemplates(*parts);
    // Set even when the mode asked for no action, so a second call returns at the top.
    markAsImported();
    transaction.commit();
    return true;
}
