// Finishing passes of cables: the cable data that cable pages kept, copied to the cables of
// that name; the composition texts of the cables; the host's cable creation and the completion
// of the cables from the cable catalogue.

#include "frame/ZefErrorManager.h"
#include "frame/ZefMessageId.h"
#include "frame/ZefNotConverted.h"
#include "frame/ZefPropertyId.h"
#include "project/ZefPassProgress.h"
#include "project/ZefProject.h"

#include <listgather/EsCableNameListCollector.h>
#include <objhandles/BaseHandle.h>
#include <modelcore/DMSchemeProjectSetting.h>
#include <objhandles/DMTransactionHelper.h>
#include <objhandles/handle_cast.h>
#include <projmodel/DMFunctionQuery.h>
#include <services/IEsCableServices.h>
#include <services/IXCCableCreator.h>
#include <taskmeter/EProgress.h>

#include <list>

namespace {

// The records of a cable's own values that the data of its cable page replaces.
constexpr int kCablePageRecords[] = {109005, 109006, 103001, 109001, 109003};

} // namespace

// Moves the records that page data may replace out of the cable's read and keeps them, with their
// owner and the cable's own values, under the function. Whether they were written or replaced can
// be told only when the page data is copied, in nameCableValuesPageReplaces.
void ZefProject::keepCablePageValues(const DMFunctionHandle& function, ZefRecordsRead& read, const ZefValueOwner& owner,
                                     const ZefPageCableData& own)
{
    CablePageValues& kept = m_mapCablePageValues[function];
    for (int iRecord : kCablePageRecords)
        read.handOver(iRecord, iRecord, kept.read, ZefRecordsRead::Handed::Taken);
    kept.owner = owner;
    kept.own = own;
}

// Settles each kept record by comparing the cable's own value with the page's: equal values count
// as taken, different ones are reported as replaced, with the page as source. A cable without kept
// values has nothing to settle.
void ZefProject::nameCableValuesPageReplaces(const DMFunctionHandle& function, const EString& name,
                                             const ZefPageCableData& data)
{
    const auto kept = m_mapCablePageValues.find(function);
    if (kept == m_mapCablePageValues.end())
        return;
    ZefRecordsRead& read = kept->second.read;
    const ZefPageCableData& own = kept->second.own;
    const EString source = ZefErrorManager::text(ZefMessageId::SourceCablePage, name);
    // A value the page repeats is written; one it gives otherwise is named with the page's.
    const auto settle = [&](std::initializer_list<int> records, bool bSame, ZefNotConverted::What what,
                            const EString& pageValue) {
        // Only the text shown in the message is trimmed; the callers compare the values untrimmed.
        EString shown = pageValue;
        shown.trim();
        if (bSame)
            read.takeLast(records);
        else
            read.replacedBySource(records, source, ZefErrorManager::text(ZefNotConverted::textOf(what), shown));
    };
    using What = ZefNotConverted::What;
    settle({109005}, own.m_sCableType == data.m_sCableType, What::CableType, data.m_sCableType);
    settle({109006}, own.m_sWireCount == data.m_sWireCount, What::WireCount, data.m_sWireCount);
    // The page writes a cross-section only when it has one.
    if (!data.m_sCrossSectionValue.isEmpty())
        settle({103001, 109001},
               own.m_sCrossSectionValue == data.m_sCrossSectionValue &&
                   own.m_iCrossSectionUnit == data.m_iCrossSectionUnit,
               What::CrossSection, data.m_sCrossSectionValue);
    settle({109003}, own.m_sCableText == data.m_sCableText, What::CableText, data.m_sCableText);
    // Cross-section records are still unsettled here when the page gave none, so this has to
    // follow the last settle.
    read.nameNotTaken(kept->second.owner);
    // read and own refer into this entry, so it may go only after their last use.
    m_mapCablePageValues.erase(kept);
}

void ZefProject::copyPageCableData(const EString& name, const ZefPageCableData& data)
{
    // The map is keyed by function, so a name is found by going through all entries; several
    // cables of one name each get the data.
    for (const auto& entry : m_mapCableFunctionNames) {
        if (entry.second != name)
            continue;
        DMFunctionHandle function = entry.first;
        if (!function.isValid())
            continue;
        nameCableValuesPageReplaces(function, name, data);
        function.setProperty(EPropDescr(ZefPropertyId::CableType, 0), data.m_sCableType);
        function.setProperty(EPropDescr(ZefPropertyId::CableWireCount, 0), data.m_sWireCount);
        // Value and unit are written together or not at all, so a page without a cross-section
        // leaves both of the cable's own in place.
        if (!data.m_sCrossSectionValue.isEmpty()) {
            function.setProperty(EPropDescr(ZefPropertyId::CableCrossSection, 0), data.m_sCrossSectionValue);
            function.setProperty(EPropDescr(ZefPropertyId::CableCrossSectionUnit, 0), data.m_iCrossSectionUnit);
        }
        function.setProperty(EPropDescr(ZefPropertyId::CableText, 0), data.m_sCableText);
        // Unlike the values above, this one only fills a gap: a text the cable has already is
        // kept.
        if (function.getPropertyText(EPropDescr(ZefPropertyId::CableSecondValue, 0)).isEmpty())
            function.setProperty(EPropDescr(ZefPropertyId::CableSecondValue, 0), data.m_sSecondValue);
        // Replaces the cable's articles as a whole, even when the page has none.
        m_mapFunctionArticles[function] = data.m_articles;
        // The page's articles: no component handed them over.
        m_mapFunctionArticlesHandedBy.erase(function);
        ++m_summary.cableDataCopied;
    }
}

bool ZefProject::copyAllPageCableData(EProgress* progress)
{
    if (progress && !m_mapPageCableData.empty())
        progress->setNeededSteps(static_cast<int>(m_mapPageCableData.size()));
    for (const auto& entry : m_mapPageCableData) {
        if (finishStopped())
            break;
        copyPageCableData(entry.first, entry.second);
        if (progress)
            progress->step(1);
    }
    // Cleared after a stop too, so data of pages not reached by then is dropped.
    m_mapPageCableData.clear();
    // A cable whose page gave no data keeps its own values, as written.
    m_mapCablePageValues.clear();
    return true;
}


// Builds one text per cable from the functions found under its name, nested ones included. Parts
// with count 3 and value 1.5, then count 2 and value 0.75, give "3x1.5", then "3x1.5/2x0.75".
bool ZefProject::writeCableCompositions()
{
    ZefPassProgress progress(EString(), static_cast<int>(m_vecCableFunctions.size()));
    for (const DMFunctionHandle& cable : m_vecCableFunctions) {
        if (finishStopped())
            break;
        progress.step();
        if (!cable.isValid())
            continue;
        DMFunctionQuery query(m_lDatabaseId, 0);
        query.getFunctionsAndNestedFunctionsByName(cable);
        EString composition;
        for (const DMFunctionHandle& part : query) {
            const EString count = part.getPropertyText(EPropDescr(ZefPropertyId::CableWireCount, 0));
            const EString value = part.getPropertyText(EPropDescr(ZefPropertyId::CableCrossSection, 0));
            // A part lacking either value is left out entirely, so no half entry such as "3x"
            // arises.
            if (count.isEmpty() || value.isEmpty())
                continue;
            // Parts are joined by "/"; a text never begins with one.
            if (!composition.isEmpty())
                composition += L"/";
            composition += EString::formatted(L"%sx%s", count, value);
        }
        // Without a usable part the cable keeps whatever composition text it has.
        if (composition.isEmpty())
            continue;
        DMFunctionHandle target = cable;
        target.setProperty(EPropDescr(20067, 0), composition); // the composition text ("3x1.5/2x0.75")
        ++m_summary.compositionsWritten;
    }
    return true;
}

// Looks up the definition that the project's cable selection scheme names. The type and count
// texts are handed back even when no definition is found, because completeCables uses them as
// defaults; callers must expect a null result.
ZefCableDefinition* ZefProject::getPreselectedCableDefinition(EString& cableType, EString& wireCountText,
                                                              bool& fallbackUsed)
{
    DMSchemeProjectSetting scheme;
    scheme.init(L"CableLog.CableAutoSelectionScheme", static_cast<DbDatabaseId>(m_lDatabaseId));
    cableType = scheme.getStringSetting(L"PreSelCables.CableType");
    wireCountText = scheme.getStringSetting(L"PreSelCables.MultiCountOfWiresSeparated");
    int a = 0, b = 0;
    splitWireCount(wireCountText, a, b);
    return selectCableDefinition(cableType, a, b, fallbackUsed, false);
}

// Makes one part per wire, numbered from 1. Split numbers 4 and 2 give eight parts, "1" to "8"; 4
// and 0 give four. A first number of zero or less leaves the list empty, which the caller takes as
// nothing to add.
void ZefProject::buildCablePartDefinitions(std::vector<ZefCablePartDefinition>& parts, const EString& wireCountText)
{
    parts.clear();
    int a = 0, b = 0;
    splitWireCount(wireCountText, a, b);
    if (a <= 0)
        return;
    const int count = b > 0 ? a * b : a;
    for (int i = 1; i <= count; ++i) {
        ZefCablePartDefinition part;
        part.setWireNumber(EString::number(static_cast<long long>(i)));
        parts.push_back(part);
    }
}

// Gives each cable its wire templates, from a catalogue definition where one is found, else from
// the bare wire count. The texts and the templates are decided separately: a cable may get new
// templates and keep its texts, or the reverse.
void ZefProject::completeCables(std::vector<DMFunctionHandle>& cables)
{
    EString preselectedType;
    EString preselectedCount;
    bool preselectedFallback = false;
    ZefCableDefinition* preselected =
        getPreselectedCableDefinition(preselectedType, preselectedCount, preselectedFallback);
    AfInterfaceSmartPtr<IEsCableServices> services(L"IEsCableServices", L"ZefProject", 3617);
    ZefPassProgress progress(EString(), static_cast<int>(cables.size()));
    for (DMFunctionHandle& cable : cables) {
        if (finishStopped())
            break;
        progress.step();
        if (!cable.isValid())
            continue;
        const EString ownType = cable.getPropertyText(EPropDescr(ZefPropertyId::CableType, 0));
        EString type = ownType;
        EString count = cable.getPropertyText(EPropDescr(ZefPropertyId::CableWireCount, 0));
        // The preselected count is used only together with the preselected type; a cable with a
        // type of its own but no count keeps the count empty.
        if (type.isEmpty()) {
            type = preselectedType;
            if (count.isEmpty())
                count = preselectedCount;
        }
        int wires = 0;
        count.get(wires);
        const bool hasTemplates = cable.getTemplateCount() > 0;
        // Templates and a wire count together mean that the cable is complete, so it is left
        // untouched.
        if (hasTemplates && wires != 0)
            continue;

        bool fallbackUsed = preselectedFallback;
        ZefCableDefinition* definition = preselected;
        // A cable that matches the preselection reuses the definition looked up before the loop;
        // only a different type or count needs a look-up of its own.
        if (type != preselectedType || count != preselectedCount) {
            int a = 0, b = 0;
            splitWireCount(count, a, b);
            definition = selectCableDefinition(type, a, b, fallbackUsed, false);
        }
        // A cable that took its data from a cable page or a name keeps its texts.
        bool keepTexts = false;
        cable.getProperty(EPropDescr(ZefPropertyId::CableWriteBack, 0), keepTexts);
        const bool writeBack = !keepTexts;
        // Templates the cable has already stay, unless the branch below finds another definition.
        bool replaceTemplates = !hasTemplates;
        if (definition) {
            // A fallback of this kind may not fit the cable, so the host is asked for the cable's
            // numbers and the look-up is repeated with the first of them. Without the service that
            // number stays 0.
            if (fallbackUsed && definition->getCableKind() == ZefCableDefinition::NAMED &&
                !definition->isOuterShielded()) {
                int first = 0, second = 0;
                if (!services.isNull())
                    services->getCableNumbers(cable, first, second);
                bool largerFallback = false;
                if (ZefCableDefinition* larger = selectCableDefinition(type, first, 0, largerFallback, true)) {
                    definition = larger;
                    // The definition has changed, so templates already on the cable have to give
                    // way as well.
                    replaceTemplates = true;
                }
            }
            if (writeBack) {
                // The count comes from the definition chosen in the end, so this has to follow the
                // second look-up.
                cable.setProperty(EPropDescr(ZefPropertyId::CableWireCount, 0),
                                  definition->getShieldCorrectedWireCountAsString(true, false));
                // Filled in only for a cable without a type of its own, which then shows the
                // preselected one.
                if (ownType.isEmpty())
                    cable.setProperty(EPropDescr(ZefPropertyId::CableType, 0), type);
            }
            if (replaceTemplates) {
                // Old templates go first, so that those of the definition do not join them.
                cable.clearTemplates();
                BaseHandle target(cable);
                definition->addTemplatesToFunction(target);
                ++m_summary.cablesCompleted;
            }
            continue;
        }
        // Without a definition there is nothing better to offer a cable that has templates.
        if (!replaceTemplates)
            continue;
        std::vector<ZefCablePartDefinition> parts;
        buildCablePartDefinitions(parts, count);
        // No wire number could be derived from the count, so the cable stays as it is, texts
        // included.
        if (parts.empty())
            continue;
        // For a cable without type and count this writes the preselected count, the same one its
        // parts were built from.
        if (writeBack)
            cable.setProperty(EPropDescr(ZefPropertyId::CableWireCount, 0), count);
        BaseHandle target(cable);
        ZefCableDefinition(parts).addTemplatesToFunction(target);
        ++m_summary.cablesCompleted;
    }
}

// Runs in three progress parts: the host creates the cables, completeCables and the host complete
// them, and the host numbers them. The later two do work only if creation reported cables, but
// their parts are opened either way so that the progress reaches its end. Without the host's
// creator the answer is still true.
bool ZefProject::createCables()
{
    AfInterfaceSmartPtr<IXCCableCreator> creator(L"IXCCableCreator", L"ZefProject", 3486);
    if (creator.isNull())
        return true;
    EProgress progress(m_sTitle);
    progress.setNeededParts(2);
    progress.beginPart(33.3, m_sPartTitle);
    if (creator->isProjectSupported(m_hProject))
        creator->prepareProject(m_hProject);
    std::vector<DMFunctionTemplate> templates;
    EString type;
    EString count;
    bool fallbackUsed = false;
    // Without a preselected definition the template list stays empty, and the creation below is
    // called with the empty list.
    if (const ZefCableDefinition* preselected = getPreselectedCableDefinition(type, count, fallbackUsed)) {
        preselected->convertIntoTemplates(templates);
        creator->registerTemplates(m_hProject, templates, true);
    }
    std::vector<DMFunctionHandle> created;
    const bool madeCables = creator->createCables(m_hProject, templates, false, created, true);
    progress.endPart();

    progress.beginPart(33.3, m_sPartTitle);
    if (madeCables) {
        DMTransactionHelper transaction(false);
        std::vector<DMFunctionHandle> cables;
        for (const BaseHandle& entry : EsCableNameListCollector(m_hProject, true)) {
            // The collector lists entries by cable name; the creator finds the cable for each, and
            // entries without a valid one are dropped.
            const DMFunctionHandle cable = creator->lookupCable(handle_cast<DMFunctionHandle>(entry));
            if (cable.isValid())
                cables.push_back(cable);
        }
        completeCables(cables);
        // The texts and templates set by completeCables are committed before the host's own
        // completion starts.
        transaction.commit();
        std::list<DMFunctionHandle> completed;
        creator->completeCables(m_hProject, false, completed);
    }
    progress.endPart();

    progress.beginPart(33.3, m_sPartTitle);
    // Numbering comes last, after both completions.
    if (madeCables)
        creator->numberCables(m_hProject, EString(), true, false, true, true, true);
    progress.endPart();
    return true;
}
