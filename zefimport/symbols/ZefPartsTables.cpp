/*
 * Decides what an import does with a cable or plug article and which properties it writes, driven
 * by constant tables. The import mode gives the actions, and the table rows then fill the property
 * list for a creation or an update. Values written only on creation are noted by row index, and a
 * later update compares its own values with those notes, so both must be given the same table. The
 * small lookups for tags and codes fall back to an empty text or 0 when no row matches.
 */
#include "symbols/ZefPartsTables.h"

#include "frame/ZefErrorManager.h"
#include "frame/ZefMessageId.h"
#include "frame/ZefMessages.h"
#include "frame/ZefPropertyId.h"
#include "frame/ZefTrace.h"
#include "frame/ZefUnmappedValues.h"
#include "symbols/ZefArticleKindCheck.h"
#include "symbols/ZefArticlesWritten.h"

#include <attrlib/EPropertyList.h>
#include <corekit/EAssertAndTrace.h>
#include <services/IPartsManagement.h>
#include <v5import/V5ImportRecords.h>

// Templates follow the article: create-only with an existing article gives false for all three
// actions, and so does update-only with a missing one. In any other mode an existing article gives
// no creation, but an update and templates.
ZefArticleActions zefArticleActions(ZefArticleImportMode mode, bool articleExists)
{
    switch (mode) {
    case ZefArticleCreateOnly:
        return {!articleExists, false, !articleExists};
    case ZefArticleUpdateOnly:
        return {false, articleExists, articleExists};
    default:
        return {!articleExists, articleExists, true};
    }
}

// Wire and outer shield share one tag, so a tag cannot be turned back into a single kind.
const ZefTemplateTagRow g_zefTemplateTagTable[] = {
    {ZefTemplateKind::Cable, L"400.1.1"}, {ZefTemplateKind::Wire, L"4.1.4"},  {ZefTemplateKind::OuterShield, L"4.1.4"},
    {ZefTemplateKind::Plug, L"103.1.1"},  {ZefTemplateKind::Pin, L"101.2.1"}, {ZefTemplateKind::PEPin, L"101.2.2"},
};

// The header declares the tables without a bound, so users elsewhere cannot take their size and
// need this count.
const std::size_t g_zefTemplateTagTableSize = sizeof(g_zefTemplateTagTable) / sizeof(g_zefTemplateTagTable[0]);

const wchar_t* zefTemplateTag(ZefTemplateKind kind)
{
    for (std::size_t i = 0; i < g_zefTemplateTagTableSize; ++i)
        if (g_zefTemplateTagTable[i].kind == kind)
            return g_zefTemplateTagTable[i].tag;
    return L"";
}

// The last column decides what an update writes: here cable type, wire count and both
// cross-section rows. Constants and the description are set on creation only.
const ZefArticlePropertyRow g_zefCableArticleTable[] = {
    {ZefPropertyId::ArticleValue22138, ZefArticleValue::Constant, 1, false},
    {ZefPropertyId::ArticleKind, ZefArticleValue::Constant, ZefArticleKindCheck::Cable, false},
    {ZefPropertyId::ArticleKindValue, ZefArticleValue::Constant, 1, false},
    {ZefPropertyId::ArticleTypeValue, ZefArticleValue::Constant, 1, false},
    {22004, ZefArticleValue::Description, 0, false},
    {22030, ZefArticleValue::CableType, 0, true},
    {22031, ZefArticleValue::WireCountText, 0, true},
    {22032, ZefArticleValue::CrossSectionText, 0, true},
    {22068, ZefArticleValue::CrossSectionCode, 0, true},
};

const std::size_t g_zefCableArticleTableSize = sizeof(g_zefCableArticleTable) / sizeof(g_zefCableArticleTable[0]);

// No row is marked for update, so an update takes no property at all from this table.
const ZefArticlePropertyRow g_zefPlugArticleTable[] = {
    {ZefPropertyId::ArticleTypeValue, ZefArticleValue::Constant, 1, false},
    {ZefPropertyId::ArticleValue22138, ZefArticleValue::Constant, 1, false},
    {ZefPropertyId::ArticleKind, ZefArticleValue::Constant, ZefArticleKindCheck::Plug, false},
    {ZefPropertyId::ArticleKindValue, ZefArticleValue::Constant, 1, false},
    {22004, ZefArticleValue::Description, 0, false},
    {22035, ZefArticleValue::PinCountText, 0, false},
};

const std::size_t g_zefPlugArticleTableSize = sizeof(g_zefPlugArticleTable) / sizeof(g_zefPlugArticleTable[0]);

// Adds to the given list without emptying it. valueOf is asked only for rows that are written and
// are not constants.
void zefArticleProperties(const ZefArticlePropertyRow* rows, std::size_t count, bool update,
                          const std::function<EPropertyValue(ZefArticleValue)>& valueOf, EPropertyList& properties)
{
    for (std::size_t i = 0; i < count; ++i) {
        const ZefArticlePropertyRow& row = rows[i];
        if (update && !row.update)
            continue;
        properties.setProperty(EPropDescr(row.property, 0), row.value == ZefArticleValue::Constant
                                                                ? EPropertyValue(row.constant)
                                                                : valueOf(row.value));
    }
}

namespace {

// A value as a message shows it: a multi-language text as its languages.
EString shownValue(const EPropertyValue& value)
{
    // Both the noted and the compared values go through this function, so they are compared in the
    // same text form.
    if (value.getPropertyType() == EPropertyValue::TypeMultiLang)
        return ZefUnmappedValues::textOf(value.getMultiLangString());
    return value.getAsString();
}

EString quoted(const EString& text) { return L"'" + text + L"'"; }

} // namespace

// Each value is noted under its row's index, for example 4 for the description in both tables and
// 5 for a plug's pin count. Reordering rows is harmless only while noting and comparing use the
// same table.
void zefNoteWhatACreationWrites(const ZefArticlePropertyRow* rows, std::size_t count,
                                const std::function<EPropertyValue(ZefArticleValue)>& valueOf,
                                const EString& partNumber, ZefArticlesWritten& written)
{
    written.noteCreated(partNumber);
    for (std::size_t i = 0; i < count; ++i)
        if (!rows[i].update && rows[i].value != ZefArticleValue::Constant)
            written.note(partNumber, i, shownValue(valueOf(rows[i].value)));
}

void zefNameWhatAnUpdateKeeps(const ZefArticlePropertyRow* rows, std::size_t count,
                              const std::function<EPropertyValue(ZefArticleValue)>& valueOf, const EString& partNumber,
                              const EString& catalogue, const ZefArticlesWritten& written)
{
    for (std::size_t i = 0; i < count; ++i) {
        const ZefArticlePropertyRow& row = rows[i];
        if (row.update || row.value == ZefArticleValue::Constant)
            continue;
        const EString value = shownValue(valueOf(row.value));
        // An empty value in the definition means that nothing is lost, so it is not mentioned.
        if (value.isEmpty())
            continue;
        // Only two labels exist: whatever is not a pin count is called a description. This fits
        // the present tables; another non-constant row without update would need its own label.
        const ZefTextNumber<0> what = row.value == ZefArticleValue::PinCountText
                                          ? ZefMessageId::ArticleValuePinCount
                                          : ZefMessageId::ArticleValueDescription;
        if (!written.created(partNumber)) {
            // Before this import: the host gives no article's value back, so the log tells what
            // the update did, and nothing claims a loss.
            EAssertAndTrace(L"ZefImport", L"ZefPartsTables", ZEF_OWN_LINE)
                .outputDbgFormString(ZefErrorManager::text(ZefMessageId::UpdateLeavesArticleValue, catalogue,
                                                           ZefErrorManager::text(what), partNumber, quoted(value)));
            continue;
        }
        // If this import created a plug with pin count 4, a later definition with 4 passes
        // silently, while one with 6 is reported with '6'.
        if (written.valueOf(partNumber, i) == value)
            continue;
        ZefMessages::tell(ZefMessageId::UpdateKeepsArticleValue, catalogue, ZefErrorManager::text(what), partNumber,
                          quoted(value));
    }
}

// Codes 1 to 5 stay the same and the last two move up by one, so old code 6 becomes 7 and no row
// yields host code 6.
const ZefCrossSectionCodeRow g_zefCrossSectionCodeTable[] = {
    {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {6, 7}, {7, 8},
};

const std::size_t g_zefCrossSectionCodeTableSize =
    sizeof(g_zefCrossSectionCodeTable) / sizeof(g_zefCrossSectionCodeTable[0]);

long zefHostCrossSectionCode(int oldCode)
{
    for (std::size_t i = 0; i < g_zefCrossSectionCodeTableSize; ++i)
        if (g_zefCrossSectionCodeTable[i].oldCode == oldCode)
            return g_zefCrossSectionCodeTable[i].hostCode;
    return 0;
}

const ZefWirePotentialRow g_zefWirePotentialTable[] = {
    {1, 3}, // protective earth
    {2, 2}, // the second potential kind
    {4, 7}, // shield
};

const std::size_t g_zefWirePotentialTableSize = sizeof(g_zefWirePotentialTable) / sizeof(g_zefWirePotentialTable[0]);

// Compares the whole value and does not test bits: 4 gives 7, the same code as the outer shield
// constant, but 3, which combines 1 and 2, gives 0.
char zefWirePotentialCode(int attributes)
{
    for (std::size_t i = 0; i < g_zefWirePotentialTableSize; ++i)
        if (g_zefWirePotentialTable[i].attributes == attributes)
            return g_zefWirePotentialTable[i].potentialCode;
    return 0;
}
