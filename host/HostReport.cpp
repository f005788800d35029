/*
 * Prints what an import left in the message and error lists, sums it up, and writes the database
 * in two stages. A set taken with objectIds before the import lets printFormErrors and
 * printAddedObjects pass over the objects that were there already. The counts answered by the
 * three list printers fit the fields of ListEntries, which printMessageCounts adds to its line.
 * prepareDatabase fills the Pending that placeDatabase then puts over the file, so they run in
 * that order.
 */
#include "HostReport.h"

#include "HostContext.h"
#include "HostMessageText.h"
#include "HostMessages.h"
#include "HostOutput.h"
#include "HostPlacement.h"
#include "HostProgressStep.h"
#include "HostStagedFolder.h"

#include <corekit/EHostLog.h>
#include <corekit/EString.h>
#include <objhandles/Q7ClassRegistry.h>
#include <objhandles/Q7Store.h>
#include <projmodel/DMForm.h>
#include <projmodel/SymbolLibraryHandle.h>
#include <projstore/EsDatabaseInterface.h>
#include <projstore/Q7DatabaseFile.h>
#include <services/HostServices.h>
#include <svccore/EsMessageManager.h>
#include <sysio/EFileName.h>
#include <sysio/ELocalPath.h>

#include <cstdio>
#include <map>
#include <string>
#include <utility>
#include <vector>

int HostReport::printProjectMessages(DbDatabaseId db)
{
    if (db == DB_ID_NONE)
        return 0;
    const std::vector<ProjectMessageEntry> entries = MsgManagementState::entriesOf(db);
    for (const ProjectMessageEntry& entry : entries) {
        const EString key = EsMessageTools::toMsgString(entry.group, entry.number);
        EsMessageDefinition definition;
        // A key without a definition has no severity to read; the line then shows "?" instead.
        const bool known = EsMessageManager::getInstance()->findDefinition(key, definition);
        // The entry's own text is a fallback for a key without a text; otherwise it fills the
        // placeholder. With the text "Page %1!s! is missing" and the entry text "12", the line
        // says "Page 12 is missing".
        EString text = EsMessageManager::getInstance()->getText(key);
        if (text.isEmpty())
            text = entry.text;
        else
            text.replaceSubstr(L"%1!s!", entry.text);
        HostOutput::print("project message %s (severity %s, object %u): %s\n", key.toUtf8().c_str(),
                          known ? std::to_string(definition.severity).c_str() : "?", entry.object.getObjectId(),
                          HostMessageText::shown(text).c_str());
    }
    return static_cast<int>(entries.size());
}

namespace {
std::string countsText()
{
    const HostMessages::Counts c = HostMessages::countsOfVerb();
    return std::to_string(c.fatalErrors) + " fatal errors, " + std::to_string(c.errors) + " errors, " +
           std::to_string(c.warnings) + " warnings, " + std::to_string(c.messages) + " messages, " +
           std::to_string(c.questions) + " questions, " + std::to_string(c.internalChecks) + " internal checks";
}
} // namespace

int HostReport::printFormErrors(DbDatabaseId db, const std::set<std::uint32_t>& before)
{
    const Q7Database* database = Q7Store::instance().database(db);
    if (!database)
        return 0;
    int count = 0;
    // The forms the database file holds (transient ones are not written), in id order.
    for (const auto& [id, object] : database->objects) {
        if (before.count(id) || object.transient || !Q7ClassRegistry::isA(object.className, "DMFormBase"))
            continue;
        const DMFormBase form(DMHandleBase(DbObjectId(db, id), 0));
        for (const DMErrorMessage& entry : form.getErrorMessages()) {
            HostOutput::print("form error %u (%s, type %u, object %u): %s\n", entry.getProperty().getId(),
                              form.getName().toUtf8().c_str(), static_cast<unsigned>(form.getDocumentType()), id,
                              HostMessageText::shown(entry.getText()).c_str());
            // Counts entries, not forms: a form with three entries adds 3, one with an empty list
            // adds nothing.
            ++count;
        }
    }
    return count;
}

int HostReport::printLibraryErrors(DbDatabaseId library)
{
    const std::vector<DMSymbolErrorMessage> errors = DMSymbolLibrary::getSymbolLibrary(library).getErrorMessages();
    for (const DMSymbolErrorMessage& e : errors)
        HostOutput::print("library error %u (%s, variant %d): %s\n", e.getDescriptor().getId(),
                          e.getSymbolName().toUtf8().c_str(), e.getVariant(),
                          HostMessageText::shown(e.getText()).c_str());
    return static_cast<int>(errors.size());
}

void HostReport::printMessageCounts(const ListEntries& lists)
{
    std::string text = "messages: " + countsText();
    // Pointers to the optionals keep unset apart from zero: formErrors holding 0 adds ", 0 form
    // errors", while an unset one adds nothing.
    const std::pair<const std::optional<int>*, const char*> named[] = {
        {&lists.projectMessages, "project messages"},
        {&lists.formErrors, "form errors"},
        {&lists.libraryErrors, "library errors"},
    };
    // The first star follows the pointer, the second reads the optional, which is undefined when
    // it is empty; has_value must be asked first.
    for (const auto& [count, name] : named)
        if (count->has_value())
            text += ", " + std::to_string(**count) + " " + name;
    HostOutput::print("%s\n", text.c_str());
}

std::set<std::uint32_t> HostReport::objectIds(DbDatabaseId db)
{
    // The set is a copy, so objects added to the database later do not appear in it.
    const std::vector<std::uint32_t> ids = Q7Store::instance().objectIds(db);
    return std::set<std::uint32_t>(ids.begin(), ids.end());
}

void HostReport::printAddedObjects(DbDatabaseId db, const std::set<std::uint32_t>& before)
{
    int pages = 0, forms = 0, graphics = 0, texts = 0;
    // The objects the database file holds (transient ones are not written), counted as
    // import-project counts them.
    if (const Q7Database* database = Q7Store::instance().database(db)) {
        for (const auto& [id, object] : database->objects) {
            if (before.count(id) || object.transient)
                continue;
            const std::string& cls = object.className;
            // The first class that matches decides, so an object is counted once at most: one that
            // is both a DmgBaseText and a DmgVisibleInstance would count as a text. Objects of
            // other classes are in no count, so the four numbers can add up to less than what was
            // added.
            if (Q7ClassRegistry::isA(cls, "DMPage"))
                ++pages;
            else if (Q7ClassRegistry::isA(cls, "DMFormBase"))
                ++forms;
            else if (Q7ClassRegistry::isA(cls, "DmgBaseText"))
                ++texts;
            else if (Q7ClassRegistry::isA(cls, "DmgVisibleInstance") || Q7ClassRegistry::isA(cls, "DmgGroup") ||
                     Q7ClassRegistry::isA(cls, "DmgBaseReference"))
                ++graphics;
        }
    }
    // Printed for an unknown database too, with four zeros.
    HostOutput::print("summary: %d pages, %d forms, %d graphics, %d texts\n", pages, forms, graphics, texts);
}

bool HostReport::prepareDatabase(DbDatabaseId db, const char* verb, EProgress* progress, ESafeFile::Pending& pending)
{
    std::string why;
    const std::string path = ELocalPath::resolve(EsDatabaseInterface::getPath(db));
    bool written = false;
    {
        // The block ends the step as soon as prepare returns, so its progress part is closed
        // before a failure is printed.
        HostProgressStep step(progress, "Writing the project database " +
                                            EFileName(EsDatabaseInterface::getPath(db)).getFileName(true).toUtf8());
        written = Q7DatabaseFile::prepare(db, path, pending, &why);
    }
    // A stop that memory running out asked for is said by q7host in one line of its own.
    if (!written && !HostContext::outOfMemory())
        std::fprintf(stderr, "q7host: %s: the project database could not be written to %s: %s\n", verb, path.c_str(),
                     why.c_str());
    return written;
}

bool HostReport::placeDatabase(DbDatabaseId db, const char* verb, ESafeFile::Pending& pending, HostStagedFolder* copies,
                               std::string* unfinished)
{
    std::string why;
    const std::string path = ELocalPath::resolve(EsDatabaseInterface::getPath(db));
    // The path serves only the texts here; the file to place comes from pending. The answer
    // decides what why means: after false it is the reason for the failure, after true it names
    // what is left to settle, or is empty. On failure unfinished keeps its old value.
    if (!HostPlacement::placeFile(pending, ESafeFile::Placing::Replace, copies,
                                  "the project database " + path + " is written", &why)) {
        std::fprintf(stderr, "q7host: %s: the project database could not be written to %s: %s\n", verb, path.c_str(),
                     why.c_str());
        return false;
    }
    *unfinished = why;
    if (!why.empty())
        std::fprintf(stderr, "q7host: %s: the project database was written, but %s\n", verb, why.c_str());
    return true;
}
