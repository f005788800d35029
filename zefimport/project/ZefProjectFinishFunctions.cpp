// Finishing passes of what functions take from other functions: definitions, merges, articles, texts.

#include "devices/ZefDeviceDesignation.h"
#include "devices/ZefDeviceTagParser.h"
#include "frame/XZefMsgHandler.h"
#include "frame/ZefErrorManager.h"
#include "frame/ZefMessageId.h"
#include "frame/ZefMessages.h"
#include "frame/ZefNotConverted.h"
#include "frame/ZefProjectMessageManager.h"
#include "frame/ZefPropertyId.h"
#include "frame/ZefTrace.h"
#include "project/ProjectImport.h"
#include "project/ZefPassProgress.h"
#include "project/ZefProject.h"

#include <projmodel/DMFunctionQuery.h>
#include <tagsyntax/EsDeviceTagParser.h>

#include <algorithm>
#include <vector>

namespace {

// The designations of a function's connection points joined by ";" in their set order.
EString joinedDesignations(const std::set<EString>& designations)
{
    EString text;
    for (const EString& designation : designations) {
        if (!text.isEmpty())
            text += L";";
        text += designation;
    }
    return text;
}

// Decides by the property positions in use, the same positions that the merge below moves, so a
// function counts as carrying articles as soon as one position is taken.
bool hasArticleProperties(const DMFunctionHandle& function)
{
    return !DMArticleReference::getPropertyIndexesUsedForArticles(function).empty();
}

} // namespace

// Gives functions collected with a device tag the definition that the main function of that tag
// computes for them. The tag is parsed into a name, the name finds the main function, and the
// result is written back to the collected function. The map is emptied at the end even after a
// stop, so entries not reached by then are dropped.
bool ZefProject::setArticleFunctionDefinitions()
{
    ZefPassProgress progress(EString(), static_cast<int>(m_mapFunctionDeviceTags.size()));
    const EsDeviceTagParser parser(m_lDatabaseId, ZefPropertyId::DeviceTagParser);
    for (const auto& entry : m_mapFunctionDeviceTags) {
        if (finishStopped())
            break;
        progress.step();
        DMFunctionHandle function = entry.first;
        if (!function.isValid())
            continue;
        const DMFctDefTag definition = function.getFctDefTag();
        // Begins as the function's own definition and stays so when the tag finds no valid main
        // function. The write at the end of the loop then stores the own definition again.
        DMFctDefTag result = definition;
        EPropertyList name;
        parser.parseName(entry.second, name);
        DMFunctionQuery query(m_lDatabaseId, 0);
        if (query.getMainFunction(name) == 0 && !query.isEmpty()) {
            const DMFunctionHandle main = query.first();
            if (main.isValid() && main.getFctDefTag().isValidTag()) {
                // The answer comes back through result. When it is no valid tag, the function's
                // own definition is put back, so a failed computation does not cost the function
                // its definition.
                main.getFctDefTag().computeArticleFctDefTag(result);
                if (!result.isValidTag())
                    result = definition;
            }
        }
        if (result.isValidTag())
            function.setFctDef(ProjectImport::s_fctDefLibraryIndex, result, true);
    }
    m_mapFunctionDeviceTags.clear();
    return true;
}

// Leaves one main function in a group of candidates: it picks the one to keep, moves the articles
// of the others to it and takes the main function flag from those others. The ids become handles
// first, because the choice goes over the group up to three times.
bool ZefProject::mergeMainFunctions()
{
    ZefPassProgress progress(EString(), static_cast<int>(m_mapMergeCandidates.size()));
    for (const auto& entry : m_mapMergeCandidates) {
        if (finishStopped())
            break;
        progress.step();
        // A single candidate has nothing to merge with and keeps its flag and articles.
        if (entry.second.size() < 2)
            continue;
        std::vector<DMFunctionHandle> functions;
        for (const DbObjectId& id : entry.second)
            functions.emplace_back(id, 0);
        // The main function: the first that carries articles, else the first the host does not
        // count as a secondary one, else the first recorded.
        DMFunctionHandle main;
        for (const DMFunctionHandle& function : functions)
            if (function.isValid() && hasArticleProperties(function)) {
                main = function;
                break;
            }
        if (!main.isValid())
            for (const DMFunctionHandle& function : functions)
                if (function.isValid() && !function.isSecondaryFunction()) {
                    main = function;
                    break;
                }
        // The group has at least two entries here, so front() exists. It may still be an invalid
        // handle, which the next check catches.
        if (!main.isValid())
            main = functions.front();
        if (!main.isValid())
            continue;
        for (DMFunctionHandle other : functions) {
            if (!other.isValid() || other == main)
                continue;
            // Both sets of positions are read before anything moves, so the loop below runs over a
            // fixed list while the articles leave the other function.
            const std::set<short> positions = DMArticleReference::getPropertyIndexesUsedForArticles(other);
            if (!positions.empty()) {
                // Read again for each function merged, so that articles moved from an earlier one
                // count as used. New positions follow the highest used one and gaps are not
                // filled: with 1, 2 and 5 used on the main function, articles at 1 and 3 of the
                // other go to 6 and 7. With none used they start at 1.
                const std::set<short> used = DMArticleReference::getPropertyIndexesUsedForArticles(main);
                short next = used.empty() ? 1 : static_cast<short>(*used.rbegin() + 1);
                for (short position : positions)
                    V5Artikel::moveArticleProperties(other, position, main, next++);
            }
            other.setMainFunction(false);
        }
    }
    m_mapMergeCandidates.clear();
    return true;
}

// Makes the two sides of a pair agree on the function definition, with the first side as the
// model. Partners are found by equal sets of connection point designations, so the order of the
// points does not matter. A changed partner is reported with both functions.
bool ZefProject::checkPairCrossReferences()
{
    ZefPassProgress progress(EString(), static_cast<int>(m_mapPairCrossReferences.size()));
    for (const auto& entry : m_mapPairCrossReferences) {
        if (finishStopped())
            break;
        progress.step();
        // The message names the key only up to its bracket: a key "X1[2]" is shown as "X1".
        const EString keyName = entry.first.substr(0, entry.first.find(L'['));
        for (const DMFunctionHandle& first : entry.second.first) {
            if (!first.isValid())
                continue;
            const std::set<EString> designations = first.getConnPointDesignations(false);
            // Two functions without designations would compare as equal, so a function without
            // them is not paired at all.
            if (designations.empty())
                continue;
            for (DMFunctionHandle second : entry.second.second) {
                if (!second.isValid() || second.getConnPointDesignations(false) != designations)
                    continue;
                if (second.getFctDefTag() != first.getFctDefTag()) {
                    second.setFctDefTag(first.getFctDefTag());
                    ZefProjectMessageManager::getInstance()->addMessage(
                        ZefMessageId::ProjectList::FunctionDefinitionOfPair,
                        keyName + L":" + joinedDesignations(designations), BaseHandle(first), BaseHandle(second));
                }
                // The first partner with the same designations ends the search, also when its
                // definition already agreed and nothing was written.
                break;
            }
        }
    }
    m_mapPairCrossReferences.clear();
    return true;
}

// Differs from the pass above in that connection points play no part: valid functions of the
// second side take the definition of the first wherever it differs, and the search goes on after a
// match.
bool ZefProject::checkFluidPairCrossReferences()
{
    ZefPassProgress progress(EString(), static_cast<int>(m_mapFluidPairCrossReferences.size()));
    for (const auto& entry : m_mapFluidPairCrossReferences) {
        if (finishStopped())
            break;
        progress.step();
        for (const DMFunctionHandle& first : entry.second.first) {
            if (!first.isValid())
                continue;
            for (DMFunctionHandle second : entry.second.second) {
                if (!second.isValid() || second.getFctDefTag() == first.getFctDefTag())
                    continue;
                second.setFctDefTag(first.getFctDefTag());
                // The new definition alone is not enough here: the function's data is initialised
                // as well, with the definition value of the first function.
                second.initFunctionDataWithFunctionDefinitionData(false, false, first.getFctDefValue());
                ZefProjectMessageManager::getInstance()->addMessage(ZefMessageId::ProjectList::FunctionDefinitionOfPair,
                                                                    entry.first, BaseHandle(first), BaseHandle(second));
            }
        }
    }
    m_mapFluidPairCrossReferences.clear();
    return true;
}

// Tries three places in turn: the main function of the name, then a function of the document types
// to merge, then the category 8 functions. The first two get the articles written to them; the
// third is only checked. False means the articles found no place, which the caller reports.
bool ZefProject::assignArticlesToFunctionsByName(const EPropertyList& identName,
                                                 const std::map<int, V5Artikel>& articles)
{
    // The copy serves only the test for an empty name. The searches below use the name as it was
    // given, with its empty properties.
    EPropertyList name = identName;
    name.removeEmptyStringProperties();
    if (name.empty()) {
        // Articles of a function without a name have nowhere to go: the pass reports them.
        zefAssertTrace(L"false", L"ZefProject", 177);
        return false;
    }
    auto writeArticles = [&](DMFunctionHandle target) {
        // The map counts from 0 and the positions from 1, so the article with key 0 is stored at
        // position 1.
        for (const auto& article : articles)
            article.second.storeArticleAt(target, static_cast<short>(article.first + 1), this);
    };
    DMFunctionQuery query(m_lDatabaseId, 3);
    if (query.getMainFunction(identName) == 0 && !query.isEmpty()) {
        writeArticles(query.first());
        return true;
    }
    query.setDocTypeFilter(DMDocumentTypeManager::getFctDocTypesToMerge());
    const int found = query.getFunctionsByName(identName);
    // The document type filter must go before the next search, or it would also limit the category
    // 8 functions.
    query.clearDocTypeFilter();
    if (found == 0 && !query.isEmpty()) {
        DMFunctionHandle target = query.first();
        // No main function has this name, so the one found is made the main function before it
        // takes the articles.
        target.setMainFunction(true);
        writeArticles(target);
        return true;
    }
    // Functions of category 8 of the name (terminals of a strip, pins of a plug) carry the
    // articles themselves: every article must be found on as many of them as it counts.
    query.setCategoryFilter(8);
    query.getFunctionsByName(identName);
    std::map<EString, int> remaining;
    // Counts are summed by part number: two entries of one part with counts 2 and 3 need five
    // functions.
    for (const auto& article : articles)
        remaining[article.second.getPartNo()] += article.second.getCount();
    for (const DMFunctionHandle& function : query) {
        auto it = remaining.find(function.getPropertyText(EPropDescr(ZefPropertyId::PartNumber, 1)));
        if (it == remaining.end())
            continue;
        // A function that carries the part takes one off its count, and the part is struck out at
        // zero: a count of 2 is met by the second function. A part with a count of zero or less is
        // struck out by the first function that carries it, but still needs that one.
        if (it->second <= 0 || --it->second == 0)
            remaining.erase(it);
    }
    return remaining.empty();
}

bool ZefProject::assignFunctionArticles()
{
    ZefPassProgress progress(EString(), static_cast<int>(m_mapFunctionArticles.size()), 50.0);
    for (const auto& entry : m_mapFunctionArticles) {
        if (finishStopped())
            break;
        progress.step();
        const DMFunctionHandle& function = entry.first;
        if (!function.isValid())
            continue;
        if (!assignArticlesToFunctionsByName(function.getFullName(), entry.second))
            ZefProjectMessageManager::getInstance()->addMessage(ZefMessageId::ProjectList::ArticlesWithoutFunction,
                                                                functionOfArticles(function, entry.second),
                                                                BaseHandle(function), BaseHandle());
    }
    progress.nextPart(50.0, EString());
    // Both maps are emptied only after the loop, because the message for articles without a place
    // looks up in the second one who handed them over.
    m_mapFunctionArticles.clear();
    m_mapFunctionArticlesHandedBy.clear();
    return true;
}

EString ZefProject::functionOfArticles(const DMFunctionHandle& function, const std::map<int, V5Artikel>& articles) const
{
    const EString name = function.getIdentifiingName();
    if (!name.isEmpty())
        return name;
    // Without a name there is no function of the same name: the message says which component
    // handed which articles over.
    EString parts;
    // Builds a quoted list such as 'A1', 'B2'. Articles without a part number are left out, so the
    // list can be empty.
    for (const auto& article : articles)
        if (!article.second.getPartNo().isEmpty())
            parts += (parts.isEmpty() ? EString() : EString(L", ")) + L"'" + article.second.getPartNo() + L"'";
    // Articles that reached the function otherwise (a cable's from its cable-layout page) name no
    // component.
    const auto handedBy = m_mapFunctionArticlesHandedBy.find(function);
    if (handedBy == m_mapFunctionArticlesHandedBy.end() || handedBy->second.isEmpty())
        return ZefErrorManager::text(ZefMessageId::ArticlesOfUnnamedFunctionHandedOver, parts);
    return ZefErrorManager::text(ZefMessageId::ArticlesOfUnnamedFunction, handedBy->second, parts);
}

// Writes the collected texts to the main functions of their device tags, the first map before the
// second, so on a shared function the text of the second map wins. Texts that find no main
// function and texts that are replaced by a different one are reported.
bool ZefProject::setMainFunctionTexts()
{
    ZefPassProgress progress(m_sPartTitle, static_cast<int>(m_mapTagTexts1.size() + m_mapTagTexts2.size()));
    // The text each main function took last: a later one replaces it.
    std::map<DMFunctionHandle, TagText> written;
    const auto setText = [&](const TagText& entry, const EString& tag) {
        const DMFunctionHandle function = setMainFunctionText(tag, entry.sText);
        if (!function.isValid()) {
            nameTagTextWithoutMainFunction(entry);
            return;
        }
        auto found = written.find(function);
        if (found == written.end()) {
            written.emplace(function, entry);
            return;
        }
        if (found->second.sText != entry.sText)
            nameTagTextReplaced(found->second, entry);
        // Done for equal texts too, so a later message names the latest record: if records 5 and 9
        // give "A" and record 12 gives "B", record 9 is reported as replaced.
        found->second = entry;
    };
    bool stopped = false;
    for (const auto& entry : m_mapTagTexts1) {
        if ((stopped = finishStopped()))
            break;
        progress.step();
        setText(entry.second, entry.first);
    }
    for (const auto& entry : m_mapTagTexts2) {
        // The flag carries a stop from the first loop over to this one, which then writes nothing.
        if (stopped || (stopped = finishStopped()))
            break;
        progress.step();
        EString tag = entry.first;
        // One colon at the end is not part of the tag to search for: "-K1:" is looked up as "-K1".
        if (!tag.isEmpty() && tag[tag.size() - 1] == L':')
            tag.erase(tag.size() - 1);
        setText(entry.second, tag);
    }
    m_mapTagTexts1.clear();
    m_mapTagTexts2.clear();
    return true;
}

// Returns the function written to, by which the caller notices two tags that lead to the same
// function. An invalid handle means that no main function was found and nothing was written.
DMFunctionHandle ZefProject::setMainFunctionText(const EString& deviceTag, const EString& text)
{
    ZefDeviceDesignation designation;
    designation.setRealBmk(deviceTag);
    EPropertyList fullName;
    EPropertyList visibleName;
    EString rest;
    s_deviceTagParser.parseDeviceTag(designation, fullName, visibleName, rest);
    DMFunctionQuery query(m_lDatabaseId, 0);
    if (query.getMainFunction(fullName) != 0 || query.isEmpty())
        return DMFunctionHandle();
    DMFunctionHandle function = query.first();
    function.setProperty(EPropDescr(ZefPropertyId::OutputGroup, 0), text);
    return function;
}

namespace {

// "Record R gives the text for device tags 'T' to the device tag 'D' of the project header", the
// start of the texts below (the text's first four values, then those given), with the old file
// and line of the tag's record in front.
template <int N, class... Values>
void outputTagText(const ZefProject::TagText& text, ZefNoteText<N> message, const Values&... values)
{
    // One kind: the same text and record.
    ZefMessages::At at = ZefMessages::At::atLine(ZefMessageTally::Where::atLine(text.place.sFile, text.place.iLine));
    at.iRecord = text.iRecord;
    ZefMessages::tell(at, message, EString::number(static_cast<long long>(text.iRecord)),
                      ZefErrorManager::text(ZefNotConverted::textOf(ZefNotConverted::What::DeviceTagTexts), text.sText),
                      text.sTag, ZefErrorManager::text(ZefMessageId::ProjectHeaderOwner), values...);
}

} // namespace

// An empty text is no value: nothing of it is lost, and a text it replaces is named without an
// empty quote.
void ZefProject::nameTagTextReplaced(const TagText& replaced, const TagText& by)
{
    if (replaced.sText.isEmpty())
        return;
    const EString record = EString::number(static_cast<long long>(by.iRecord));
    const EString line = EString::number(static_cast<long long>(by.place.iLine));
    if (by.sText.isEmpty())
        outputTagText(replaced, ZefMessageId::DeviceTagTextReplacedByEmpty, record, line);
    else
        outputTagText(replaced, ZefMessageId::DeviceTagTextReplaced, record, line, by.sText);
}

void ZefProject::nameTagTextWithoutMainFunction(const TagText& text)
{
    if (!text.sText.isEmpty())
        outputTagText(text, ZefMessageId::DeviceTagTextWithoutMainFunction);
}
