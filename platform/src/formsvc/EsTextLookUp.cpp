#include <formsvc/EsTextLookUp.h>

#include <formsvc/Q7TextLookUp.h>
#include <objhandles/Q7Store.h>

#include <map>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace {

// The texts of one property of one database: in the order of registration, and the set of their
// texts, so that a new text is compared with the known ones in one look-up.
struct PropertyTexts {
    std::vector<EMultiLangString> inOrder;
    std::unordered_set<std::wstring> known;
};

using DatabaseTexts = std::map<unsigned short, PropertyTexts>;

void forgetDatabase(DbDatabaseId db);

std::unordered_map<DbDatabaseId, DatabaseTexts>& texts()
{
    static std::unordered_map<DbDatabaseId, DatabaseTexts> s_texts;
    // A database's texts go with it.
    static const bool s_observed = (Q7Store::instance().addDatabaseGoneObserver(&forgetDatabase), true);
    (void)s_observed;
    return s_texts;
}

void forgetDatabase(DbDatabaseId db) { texts().erase(db); }

} // namespace

void EsTextLookUp::setText(unsigned short uPropId, const EMultiLangString& text, const DMHandleBase& hObject)
{
    PropertyTexts& known = texts()[hObject.getDatabaseId()][uPropId];
    if (known.known.insert(text.getAsString()).second)
        known.inOrder.push_back(text);
}

std::vector<EMultiLangString> Q7TextLookUp::textsOf(DbDatabaseId db, unsigned short uPropId)
{
    const auto database = texts().find(db);
    if (database == texts().end())
        return {};
    const auto property = database->second.find(uPropId);
    return property == database->second.end() ? std::vector<EMultiLangString>() : property->second.inOrder;
}
