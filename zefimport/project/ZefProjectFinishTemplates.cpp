// Function templates of the project: the templates of articles named by a contactor definition
// of the project, the numbered templates of devices (pass [2]) and the templates that articles
// take from their functions (pass [20]).

#include "frame/ZefLanguageMap.h"
#include "frame/ZefPropertyId.h"
#include "project/ProjectImport.h"
#include "project/ZefPassProgress.h"
#include "project/ZefProject.h"
#include "symbols/ZefContactGroupFinder.h"

#include <projmodel/DMFunctionQuery.h>

#include <algorithm>
#include <cwctype>
#include <map>

namespace {

// A new template numbered k: the definition of old function 100 when there is one.
DMFunctionTemplate numberedTemplate(int k)
{
    DMFunctionTemplate functionTemplate;
    const DMFctDefTag* definition = ZefLanguageMap::getMappedFunctionDef(100);
    // Without a valid definition the template is still made and carries its number alone.
    if (definition && definition->isValidTag())
        functionTemplate.setFctDef(ProjectImport::s_fctDefLibraryIndex, *definition);
    functionTemplate.setProperty(EPropDescr(ZefPropertyId::TemplateNumber, 0),
                                 EString::number(static_cast<long long>(k)));
    return functionTemplate;
}

// The template number a terminal's sort id or designation gives; a text that is no number, or
// a negative one ("-1", "A"), gives none and the terminal keeps the number it had.
int numberOf(const EString& text, int none)
{
    // Zero counts as a number. The caller picks the fallback, so it can pass a value that it
    // filters out afterwards.
    int value = 0;
    if (!text.get(value) || value < 0)
        return none;
    return value;
}

// Template i of the function when it has one, else a new one added to it.
class TemplateWriter {
public:
    // The count is the one from before the first write and is not raised when templates are added.
    // An index at or above it therefore means "append", whatever its exact value, so callers must
    // go through the positions in ascending order to keep the templates in order.
    TemplateWriter(DMFunctionHandle& function, int count) : m_function(function), m_count(count) {}

    void number(int i, int k)
    {
        if (i < m_count) {
            // Only the number changes here: the template is read, altered and written back, so its
            // function definition stays.
            DMFunctionTemplate functionTemplate = m_function.getTemplate(i);
            functionTemplate.setProperty(EPropDescr(ZefPropertyId::TemplateNumber, 0),
                                         EString::number(static_cast<long long>(k)));
            m_function.setTemplate(i, functionTemplate);
        } else {
            m_function.addTemplate(numberedTemplate(k));
        }
    }

    void takeFrom(int i, const DMFunctionHandle& source)
    {
        const DMFctDefTag tag = source.getFctDefTag();
        // The designation is taken over as text, so a function sorted under 3 by its alternative
        // text still hands on its own "5a".
        const EString designation = source.getPropertyText(EPropDescr(ZefPropertyId::TemplateNumber, 0));
        if (i < m_count) {
            DMFunctionTemplate functionTemplate = m_function.getTemplate(i);
            functionTemplate.setFctDefTag(tag);
            functionTemplate.setProperty(EPropDescr(ZefPropertyId::TemplateNumber, 0), designation);
            m_function.setTemplate(i, functionTemplate);
        } else {
            DMFunctionTemplate functionTemplate;
            if (tag.isValidTag())
                functionTemplate.setFctDef(ProjectImport::s_fctDefLibraryIndex, tag);
            functionTemplate.setProperty(EPropDescr(ZefPropertyId::TemplateNumber, 0), designation);
            m_function.addTemplate(functionTemplate);
        }
    }

private:
    // A reference, so the handle must outlive the writer.
    DMFunctionHandle& m_function;
    int m_count;
};

} // namespace

// Gives one template for each contact group the finder reports. The list is emptied first, so a
// false result leaves it empty, whether the definition is missing or has no groups.
bool ZefProject::buildContactorTemplates(const EString& articleNumber, std::vector<DMFunctionTemplate>& templates) const
{
    templates.clear();
    const ZefContactorDefinition* definition = findContactorDefinition(articleNumber);
    if (!definition)
        return false;
    const ZefContactGroupFinder finder(ProjectImport::s_multiPartComponentList, *this,
                                       ProjectImport::s_fctDefLibraryIndex);
    finder.forEachGroup(definition->getContactDefinitions(),
                        [&](const DMFctDefTag& tag, const ZefContactGroupFinder::Group& group) {
                            DMFunctionTemplate functionTemplate;
                            functionTemplate.setFctDef(ProjectImport::s_fctDefLibraryIndex, tag);
                            EPropertyList properties;
                            ZefContactGroupFinder::addDesignations(group, properties);
                            functionTemplate.setProperties(properties);
                            templates.push_back(functionTemplate);
                        });
    return !templates.empty();
}

// True means that a contactor definition matches the part number, even when it yields no template.
// The new templates are added behind those the article may already have.
bool ZefProject::createArticleTemplates(ArticleHandle& article)
{
    const EString articleNumber = article.getPropertyText(EPropDescr(ZefPropertyId::ArticlePartNumber, 0));
    if (!findContactorDefinition(articleNumber))
        return false;
    std::vector<DMFunctionTemplate> templates;
    buildContactorTemplates(articleNumber, templates);
    for (const DMFunctionTemplate& functionTemplate : templates)
        article.addTemplate(functionTemplate);
    return true;
}

// Renumbers the templates of each function with the mapped definition so that the numbers from 1
// to the template count are covered. Functions of the same name supply definition and designation
// where they have a usable number, and plain numbered templates fill the rest. A stop takes effect
// between two functions, so none is left half numbered.
bool ZefProject::createDeviceTemplates()
{
    const DMFctDefTag* definition = ZefLanguageMap::getMappedFunctionDef(-91);
    if (!definition)
        return true;
    DMFunctionQuery query(m_lDatabaseId, 0);
    query.getFunction(*definition);
    // Copied out of the query so that the list and the number of progress steps are fixed before
    // the loop changes the functions.
    const std::vector<DMFunctionHandle> functions(query.begin(), query.end());
    ZefPassProgress progress(EString(), static_cast<int>(functions.size()));
    for (DMFunctionHandle function : functions) {
        if (finishStopped())
            break;
        progress.step();
        const int count = function.getTemplateCount();
        if (!function.isValid() || count <= 0)
            continue;
        // The numbers of the functions of the same name below the template count, in number
        // order; a designation such as "5a" that the alternative text numbers also keeps the
        // position of that number free.
        std::multimap<std::uint16_t, DMFunctionHandle> entries;
        int maxNumber = 0;
        DMFunctionQuery sameName(m_lDatabaseId, 0);
        sameName.getFunctionsByName(function);
        for (const DMFunctionHandle& other : sameName) {
            if (!other.isValid())
                continue;
            // The count stands for "no usable number": numberOf hands it back for a text it
            // refuses, and the test against count below drops the function.
            int number = count;
            int level = 0;
            const bool positive = other.getProperty(EPropDescr(ZefPropertyId::TerminalLevel, 0), level) && level > 0;
            const EString text = other.getPropertyText(EPropDescr(ZefPropertyId::TemplateNumber, 0));
            if (text.isEmpty())
                continue;
            const EString alternative = other.getPropertyText(EPropDescr(ZefPropertyId::TerminalText, 0));
            const bool leadingDigit = std::iswdigit(text[0]) != 0;
            bool allDigits = true;
            for (wchar_t c : text)
                allDigits = allDigits && std::iswdigit(c) != 0;
            // The alternative text wins over the designation. "5a" with the alternative "3" is
            // filed under 3, "5a" without one is left out, and an alternative such as "A" leaves
            // out even a function designated "5".
            if (!alternative.isEmpty())
                number = numberOf(alternative, number);
            else if (allDigits)
                number = numberOf(text, number);
            if (number >= count)
                continue;
            maxNumber = std::max(maxNumber, number);
            entries.emplace(static_cast<std::uint16_t>(number), other);
            // The invalid handle marks a position that gets a plain number. A multimap keeps equal
            // keys in the order of insertion, so it comes right after its function: "5a" filed
            // under 3 gives a template "5a" followed by a template "3".
            if (leadingDigit && !allDigits && !positive)
                entries.emplace(static_cast<std::uint16_t>(number), DMFunctionHandle());
        }
        // With no usable number among the functions of that name, the templates stay untouched.
        if (entries.empty())
            continue;
        TemplateWriter writer(function, count);
        int i = 0;
        int n = 0;
        // Here i is the template position and n the last number given out; the iterator moves on
        // only when its entry is written. With count 5 and the entries 1 and 4, position 0 takes
        // entry 1, positions 1 and 2 get the numbers 2 and 3, and position 3 takes entry 4.
        for (auto it = entries.begin(); it != entries.end(); ++i) {
            const int e = it->first;
            if (e - n <= 1) {
                n = e;
                if (it->second.isValid())
                    writer.takeFrom(i, it->second);
                else
                    writer.number(i, n);
                ++it;
            } else {
                // A gap in the numbers: the next number takes the position.
                ++n;
                writer.number(i, n);
            }
        }
        // Numbering goes on after the highest number found. In the example above, position 4 gets
        // the number 5.
        int j = maxNumber + 1;
        for (; i < count; ++i, ++j)
            writer.number(i, j);
        // Entries that share a number use up positions, so numbers can be left over. With count 3
        // and two entries numbered 1, the positions hold 1, 1 and 2, and number 3 is appended as a
        // fourth template.
        for (; j <= count; ++j)
            writer.number(count, j);
    }
    return true;
}

// Copies the templates as the functions hold them at this moment, so the numbering of
// createDeviceTemplates reaches the articles only when it ran before.
bool ZefProject::copyTemplatesToArticles()
{
    ZefPassProgress progress(EString(), static_cast<int>(m_mapArticleFunctions.size()));
    for (const auto& entry : m_mapArticleFunctions) {
        if (finishStopped())
            break;
        progress.step();
        ArticleHandle article = entry.first;
        // An article that already has templates keeps them, which also stops a second run from
        // adding the same ones again.
        if (!article.isValid() || article.getTemplateCount() > 0 || !entry.second.isValid())
            continue;
        // Only templates the article accepts are counted in the summary.
        for (const DMFunctionTemplate& functionTemplate : entry.second.getTemplates())
            if (article.addTemplate(functionTemplate))
                ++m_summary.templatesWritten;
    }
    return true;
}
