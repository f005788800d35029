/*
 * Decides what became of a record by comparing the import that held it with a baseline import that
 * did not. judge first reduces the messages to those the baseline lacks, then gives each marked
 * text field, each number field with a known destination and the record as a whole a Fate. The
 * destinations come from the Lands of the case and are looked up in the JSON databases of the
 * outcome, while messages are read through MessageIdentity. A Fate is either an accepted result or
 * a fault (isFault), and wroteValue draws on the finished findings to tell whether a reader row
 * was seen to write its value.
 */
#include "MatrixCheck.h"

#include "MessageIdentity.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

namespace matrix {

namespace {

using nlohmann::json;

// An empty PART is found in every text, so callers that may hold an empty value have to rule it
// out first.
bool holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The messages of the case that the import without the record did not give.
std::vector<std::string> newMessages(const Outcome& outcome, const Outcome& baseline)
{
    // Messages are compared by their whole text and not counted: one that the baseline gave once
    // and the outcome gives twice is not new.
    std::vector<std::string> added;
    for (const std::string& message : outcome.messages)
        if (std::find(baseline.messages.begin(), baseline.messages.end(), message) == baseline.messages.end())
            added.push_back(message);
    return added;
}

// The message as the module told it: an entry of the project's message list without the words the
// matrix puts before it ("project message 18.3: ").
std::string told(const std::string& message)
{
    // "project message 18.3: text" becomes "text". The prefix has to go before MessageIdentity is
    // asked, and a message without it, or without a colon after it, passes unchanged.
    const std::string entry = "project message ";
    if (message.rfind(entry, 0) != 0)
        return message;
    const std::size_t colon = message.find(": ");
    return colon == std::string::npos ? message : message.substr(colon + 2);
}

// The texts the message shows, read through to the message it carries.
const std::vector<ShownText>& shownIn(const std::string& message)
{
    const MessageIdentity& identity = MessageIdentity::shipped();
    return identity.read(identity.innermost(told(message)));
}

// Whether a text the message shows (or a message it carries) was given an empty value.
bool showsEmptyValue(const std::string& message)
{
    const MessageIdentity& identity = MessageIdentity::shipped();
    // Goes inwards one message at a time and checks the values on each level, where shownIn reads
    // the innermost message alone. A carried message is the last value of the text around it; the
    // walk ends at a text that carries none or that is not recognised.
    std::string carried = told(message);
    for (;;) {
        const std::vector<ShownText>& shown = identity.read(carried);
        if (shown.empty())
            return false;
        for (const std::string& value : shown.front().values)
            if (value.empty())
                return true;
        if (!MessageIdentity::carriesMessage(shown.front().text))
            return false;
        carried = shown.front().values.back();
    }
}

// A slot of a text that was filled with nothing: an empty quoted value, a blank before a stop or
// a comma, two blanks, or a value of the text it shows left empty.
bool showsEmptySlot(const std::string& message)
{
    return holds(message, "''") || holds(message, "\"\"") || holds(message, " .") || holds(message, " ,") ||
           holds(message, "  ") || holds(message, "()") || showsEmptyValue(message);
}

// The values at the destination in the databases of the outcome.
std::vector<const json*> valuesAt(const Outcome& outcome, const Lands& lands)
{
    // The pointers lead into the databases of OUTCOME, which must outlive the answer. A database
    // without the looked-for part adds nothing, so an empty answer means that the destination does
    // not exist.
    std::vector<const json*> values;
    const std::string& object = lands.object;
    const std::string& key = lands.key;
    // A key that starts with a digit, such as 22030.0, is looked up among the "properties" of an
    // object; another key is a member of the object itself. The object name "setting" leads to the
    // settings of the database instead, and an empty object name accepts objects of every class.
    const bool property = std::isdigit(static_cast<unsigned char>(key[0]));
    for (const json& database : outcome.databases) {
        if (object == "setting") {
            const auto settings = database.find("settings");
            if (settings == database.end())
                continue;
            const auto setting = settings->find(key);
            if (setting == settings->end())
                continue;
            const auto held = setting->find("values");
            if (held != setting->end())
                for (const json& value : *held)
                    values.push_back(&value);
            continue;
        }
        const auto objects = database.find("objects");
        if (objects == database.end())
            continue;
        for (const json& each : *objects) {
            if (!object.empty() && each.value("class", "") != object)
                continue;
            const json* holder = &each;
            if (property) {
                const auto properties = each.find("properties");
                holder = properties == each.end() ? nullptr : &*properties;
            }
            if (holder && holder->contains(key))
                values.push_back(&(*holder)[key]);
        }
    }
    return values;
}

// Whether the value is the text, or holds it in one of its languages or entries.
bool isText(const json& value, const std::string& text)
{
    // A string has to equal the text in full; holding it as a part is not enough, so a value with
    // something added to it does not count as landed.
    if (value.is_string())
        return value.get<std::string>() == text;
    if (value.is_object() || value.is_array())
        return std::any_of(value.begin(), value.end(), [&text](const json& v) { return isText(v, text); });
    return false;
}

// Whether the value is the number (a number, or a text that reads as one), or holds it.
bool isNumber(const json& value, double number)
{
    double held = 0;
    if (value.is_number()) {
        held = value.get<double>();
    } else if (value.is_string()) {
        const std::string text = value.get<std::string>();
        char* end = nullptr;
        held = std::strtod(text.c_str(), &end);
        // Text left over after the number, as in "7 mm", makes the value no number at all. An
        // empty string is refused too, since strtod would read it as 0.
        if (text.empty() || *end)
            return false;
    } else if (value.is_object() || value.is_array()) {
        return std::any_of(value.begin(), value.end(), [number](const json& v) { return isNumber(v, number); });
    } else {
        return false;
    }
    // The tolerance takes up the rounding of scaled values: 1e-9 for numbers up to 1, and in
    // proportion above that, so about 0.007 for 7000000.
    return std::fabs(held - number) <= 1e-9 * std::max(1.0, std::fabs(number));
}

std::string where(const Lands& lands)
{
    // An empty object name stands for any class, hence "an object"; a setting has no object and is
    // named by its key alone.
    const std::string object = lands.object.empty() ? "an object" : lands.object;
    return lands.object == "setting" ? "the setting " + lands.key : lands.key + " of " + object;
}

std::string where(const std::vector<const Lands*>& destinations)
{
    std::string all;
    for (const Lands* lands : destinations)
        all += (all.empty() ? "" : " and ") + where(*lands);
    return all;
}

// The destinations of the field for the member of the case: those that name the member, else those
// that name none.
std::vector<const Lands*> landsOf(const CaseInput& input, int field)
{
    // The two groups are never mixed: one destination that names the member puts all general ones
    // out of use. A field whose destinations all name other members gets an empty answer. The
    // pointers lead into the lands of INPUT.
    std::vector<const Lands*> named;
    std::vector<const Lands*> general;
    if (input.lands)
        for (const Lands& lands : *input.lands)
            if (lands.field == field) {
                if (lands.members.empty())
                    general.push_back(&lands);
                else if (std::count(lands.members.begin(), lands.members.end(), input.member))
                    named.push_back(&lands);
            }
    return named.empty() ? general : named;
}

// Whether every destination holds the text.
bool textLands(const std::vector<const Lands*>& destinations, const Outcome& outcome, const std::string& text)
{
    // Without destinations this is true, so a mark for which the table gives no place counts as
    // landed wherever it arrived.
    return std::all_of(destinations.begin(), destinations.end(), [&](const Lands* lands) {
        const std::vector<const json*> values = valuesAt(outcome, *lands);
        return std::any_of(values.begin(), values.end(), [&](const json* v) { return isText(*v, text); });
    });
}

// Tries the fates in a fixed order, and the first that fits wins. Marks are unique to their record
// and field, so a message counts here by holding the mark, whatever line it names.
Finding markFate(const CaseInput& input, const Mark& mark, const Outcome& outcome,
                 const std::vector<std::string>& added, bool own)
{
    const bool arrived = holds(outcome.outputs, mark.value);
    const std::vector<const Lands*> destinations = landsOf(input, mark.field);
    const bool arrivedThere = arrived && textLands(destinations, outcome, mark.value);
    bool named = false;
    bool claimsNotConverted = false;
    for (const std::string& message : added) {
        if (!holds(message, mark.value))
            continue;
        named = true;
        claimsNotConverted = claimsNotConverted || callsNotConverted(message, mark.value);
    }
    // Comes before the check of the destination, because a value in its right place is still a
    // false alarm when a message calls it not converted.
    if (arrived && claimsNotConverted)
        return {Fate::FalseAlarm, mark.field, "'" + mark.value + "' arrived and is named as not converted"};
    if (arrivedThere)
        return {Fate::Arrived, mark.field, ""};
    // A value that arrived in another place is accepted as long as a new message names it; only an
    // unnamed one goes on to be misplaced.
    if (named)
        return {Fate::Named, mark.field, ""};
    if (arrived)
        return {Fate::Misplaced, mark.field,
                "'" + mark.value + "' arrived, but not in " + where(destinations) + ", where the format puts it"};
    // Only a mark whose value is longer than its token can get a hit here: "Mk16f3q, Mk16f3z" cut
    // at the comma leaves Mk16f3q. Where both are equal, the checks above have already settled it.
    bool partly = holds(outcome.outputs, mark.token);
    for (const std::string& message : added)
        partly = partly || holds(message, mark.token);
    if (partly)
        return {Fate::Changed, mark.field, "'" + mark.value + "' arrived changed, and nothing names it"};
    if (own)
        return {Fate::Own, mark.field, ""};
    return {Fate::Dropped, mark.field, "'" + mark.value + "' is neither in a database nor named"};
}

// Whether the message holds the number as a word of its own (no digit, point or sign next to it).
bool holdsNumber(const std::string& message, const std::string& number)
{
    const auto partOfNumber = [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) || c == '.' || c == '-';
    };
    // Each occurrence is tried, since the first may be part of a longer number: 7 is not found in
    // "17" or "7.25", but is in "17 and 7 wires".
    for (std::size_t at = message.find(number); at != std::string::npos; at = message.find(number, at + 1)) {
        const std::size_t end = at + number.size();
        if ((at == 0 || !partOfNumber(message[at - 1])) && (end == message.size() || !partOfNumber(message[end])))
            return true;
    }
    return false;
}

// The fate of a number field at its destinations: it arrived there as written (times the scale
// of each, plus its offset), or a message of the record's line names it.
Finding numberFate(const CaseInput& input, int field, const Outcome& outcome, const Outcome& baseline,
                   const std::vector<std::string>& added)
{
    const std::string& number = input.record->fields.at(static_cast<std::size_t>(field));
    if (arrivedWhereItLands(input, field, outcome))
        return {Fate::Arrived, field, ""};
    // Unlike a mark, a number such as 7 can stand in any message, so the message must also name
    // the line of the record.
    for (const std::string& message : added)
        if (namesLine(message, input.line) && holdsNumber(message, number))
            return {Fate::Named, field, ""};
    if (input.own && input.own->count(input.number))
        return {Fate::Own, field, ""};
    std::string found;
    std::string was;
    for (const Lands* lands : landsOf(input, field)) {
        for (const json* value : valuesAt(outcome, *lands))
            found += (found.empty() ? "" : ", ") + value->dump();
        for (const json* value : valuesAt(baseline, *lands))
            was += (was.empty() ? "" : ", ") + value->dump();
    }
    const std::string detail = "the number " + number + " of field " + std::to_string(field) + " is not in " +
                               where(landsOf(input, field)) + " (it holds " + (found.empty() ? "nothing" : found) +
                               "), and nothing names it";
    // If the destinations hold the same as in the baseline, the record had no effect there and the
    // number is dropped. If the baseline held 0 and the outcome holds 8 where 7 was due, it is
    // changed.
    return {found == was ? Fate::Dropped : Fate::Changed, field, detail};
}

bool isNumberText(const std::string& text)
{
    char* end = nullptr;
    std::strtod(text.c_str(), &end);
    return !text.empty() && !*end;
}

// The fields of the record without a mark that have a destination for the member of the case.
std::vector<int> numberFieldsWithDestination(const CaseInput& input)
{
    // The set takes a field with several destinations once and puts the fields in ascending order.
    // Marked fields are left to markFate, and fields whose text is no number are passed over.
    std::set<int> fields;
    if (input.lands)
        for (const Lands& lands : *input.lands)
            if (!landsOf(input, lands.field).empty() &&
                isNumberText(input.record->fields.at(static_cast<std::size_t>(lands.field))) &&
                std::none_of(input.record->marks.begin(), input.record->marks.end(),
                             [&lands](const Mark& mark) { return mark.field == lands.field; }))
                fields.insert(lands.field);
    return std::vector<int>(fields.begin(), fields.end());
}

// The fate of a record without marks (or of what its file field does).
Finding recordFate(bool acted, bool named, bool own)
{
    // An effect on the import counts before a message, and a message before the list of own
    // records; only a record with none of the three is dropped.
    if (acted)
        return {Fate::Acted, -1, ""};
    if (named)
        return {Fate::Named, -1, ""};
    if (own)
        return {Fate::Own, -1, ""};
    return {Fate::Dropped, -1, "the record changed nothing, and nothing names it"};
}

// Whether the reader tables say the value of the record is not converted (and none that it is
// written).
bool rowsSayNotConverted(const std::vector<ReaderRow>& rows)
{
    const auto says = [&rows](ZefRecordUse use) {
        return std::any_of(rows.begin(), rows.end(), [use](const ReaderRow& row) { return row.row->use == use; });
    };
    // One row that says Written outweighs those that say NotConverted. Without any rows the answer
    // is false, so nothing is demanded of the record.
    return says(ZefRecordUse::NotConverted) && !says(ZefRecordUse::Written);
}

// The file a file field of the record names, when a message calls it not converted.
std::string fileCalledNotConverted(const MarkedRecord& record, const std::vector<std::string>& added)
{
    // Needed because an empty file name would be found in every value a message shows.
    if (record.file.empty())
        return std::string();
    for (const std::string& message : added)
        if (callsNotConverted(message, record.file))
            return record.file;
    return std::string();
}

} // namespace

// Tells whether the message says that the record as a whole was not taken. judge treats it as a
// contradiction when such a record still changed what the import made.
bool refusesRecord(const std::string& message)
{
    using namespace ZefMessageId;
    return MessageIdentity::shipped().shows(told(message), RecordNotTakenBy, RecordNotTakenByComponent,
                                            RecordWithoutValueNotTaken, RecordNotConverted);
}

// Tells whether the message describes the effect a record had although its component is not
// converted. judge then drops the false alarm it would otherwise raise for that component.
bool saysWhatItDid(const std::string& message)
{
    using namespace ZefMessageId;
    return MessageIdentity::shipped().shows(told(message), StructureRecordActsEverywhere, SymbolFilesActEverywhere,
                                            DescriptionActsEverywhere, FormTakenWithoutLink, PlotFrameTakenWithoutLink,
                                            FileTakenWithoutLink);
}

// Pairs each message text that calls something not converted with the slots that hold the value
// concerned, counted from 1. A text that is missing here is not taken as such a claim, so markFate
// would accept a value that arrived although that message denies it.
const std::vector<NotConvertedText>& notConvertedTexts()
{
    using namespace ZefMessageId;
    static const std::vector<NotConvertedText> texts = {
        {NotConvertedInProject.number, {2}},
        {NotConvertedInSymbolLibrary.number, {2}},
        {RecordNotTakenBy.number, {2}},
        {ReplacedByLaterRecord.number, {2}},
        {NotConvertedOfInSymbolLibrary.number, {2}},
        {NotConvertedGraphicalBoxReplaced.number, {2}},
        {BoxArticlesNotOnCableLayout.number, {2}},
        {NotConvertedBecause.number, {2}},
        {ReplacedByOtherRecord.number, {2}},
        {VisibleTagNotFitting.number, {2}},
        {EarlierRecordKept.number, {2}},
        {GroupKeyWithoutBox.number, {2}},
        {LineAttributesApplyToNothing.number, {2}},
        {PositionMovesNoText.number, {2}},
        {DeviceTagTextWithoutMainFunction.number, {2, 3}},
        {DeviceTagTextReplaced.number, {2, 3}},
        {ArticleValueAlreadyHeld.number, {2}},
        {UpdateKeepsArticleValue.number, {4}},
        {UpdateLeavesArticleValue.number, {4}},
        {ValueNotMapped.number, {3}},
        {SpecialTextNotMapped.number, {1}},
        {NoPlaceholder.number, {1}},
        {BeyondFormSize.number, {1}},
        {NotTakenByForm.number, {1}},
        {PlaceholderOnFormAlready.number, {1}},
        {OtherJustification.number, {1}},
        {TableLayoutOnPlotFrame.number, {1}},
        {BoxArticleIgnored.number, {2}},
        {ContactWithoutSymbol.number, {5}},
        {ContactIncomplete.number, {5}},
        {OwnDefinitionsNamedByNone.number, {1}},
        {CableEntryCutShort.number, {3, 4, 5}},
        {RecordNotConverted.number, {1, 2}},
        {SymbolNumberBelowZero.number, {2}},
        {ProjectObjectNotConverted.number, {1}},
        {ProjectPlacementNotConverted.number, {1}},
        {CableCatalogueOverOtherKind.number, {1}},
        {PlugCatalogueOverOtherKind.number, {1}},
        {ContactorsOverOtherKind.number, {1}},
    };
    return texts;
}

bool callsNotConverted(const std::string& message, const std::string& value)
{
    // A hit needs the value in one of the listed slots; the same value in another slot of the
    // message is only a mention. Slots beyond the values the text shows are skipped, and the 1 is
    // taken off because the table counts from 1.
    for (const ShownText& shown : shownIn(message))
        for (const NotConvertedText& text : notConvertedTexts())
            if (shown.text == text.text)
                for (int slot : text.values)
                    if (static_cast<std::size_t>(slot) <= shown.values.size() &&
                        holds(shown.values[static_cast<std::size_t>(slot) - 1], value))
                        return true;
    return false;
}

const char* nameOf(Fate fate)
{
    switch (fate) {
    case Fate::Arrived:
        return "arrived";
    case Fate::Named:
        return "named";
    case Fate::Own:
        return "own";
    case Fate::Acted:
        return "acted";
    case Fate::Dropped:
        return "dropped";
    case Fate::Changed:
        return "changed";
    case Fate::Misplaced:
        return "misplaced";
    case Fate::FalseAlarm:
        return "false alarm";
    case Fate::Refused:
        return "refused unnamed";
    case Fate::EmptySlot:
        return "empty slot";
    case Fate::Unnamed:
        return "not converted unnamed";
    }
    // Reached only by a number that is none of the enumerators. The switch has no default, so that
    // compilers can warn when a new Fate is left out.
    return "?";
}

bool namesLine(const std::string& message, int line)
{
    const std::string tag = "line " + std::to_string(line);
    for (std::size_t at = message.find(tag); at != std::string::npos; at = message.find(tag, at + 1)) {
        const std::size_t end = at + tag.size();
        if (end == message.size() || !std::isdigit(static_cast<unsigned char>(message[end])))
            return true;
    }
    return false;
}

bool isFault(Fate fate)
{
    // The remaining fates, Arrived, Named, Own and Acted, are the accepted ones. A new Fate counts
    // as accepted until it is added here.
    return fate == Fate::Dropped || fate == Fate::Changed || fate == Fate::Misplaced || fate == Fate::FalseAlarm ||
           fate == Fate::Refused || fate == Fate::EmptySlot || fate == Fate::Unnamed;
}

bool arrivedWhereItLands(const CaseInput& input, int field, const Outcome& outcome)
{
    const std::string& text = input.record->fields.at(static_cast<std::size_t>(field));
    char* end = nullptr;
    const double number = std::strtod(text.c_str(), &end);
    const std::vector<const Lands*> destinations = landsOf(input, field);
    // No destination means false here, the opposite of textLands: a number is not unique enough to
    // be recognised without knowing its place.
    if (text.empty() || *end || destinations.empty())
        return false;
    return std::all_of(destinations.begin(), destinations.end(), [&](const Lands* lands) {
        const std::vector<const json*> values = valuesAt(outcome, *lands);
        // A field written as 17 with scale 0.01 and offset 0 is looked for as 0.17. Only the
        // outcome is read, so an equal value that was there without the record counts as arrived
        // too.
        return std::any_of(values.begin(), values.end(),
                           [&](const json* v) { return isNumber(*v, number * lands->scale + lands->offset); });
    });
}

// Builds the findings in steps that rest on each other: the new messages, what they say of the
// record, the fates of its fields, then the contradictions between messages and effect. With
// onlyField set, of the fields only that number is judged; marksOnly ends the work before the
// checks of the whole record.
std::vector<Finding> judge(const CaseInput& input, const Outcome& outcome, const Outcome& baseline)
{
    const std::vector<std::string> added = newMessages(outcome, baseline);
    const bool own = input.own && input.own->count(input.number) > 0;
    bool namesRecord = false;
    bool refused = false;
    bool saidWhatItDid = false;
    for (const std::string& message : added) {
        // A message may name the line of the component and the number of the record instead of the
        // record's own line. A componentLine of 0 or less turns this off.
        const bool component = input.componentLine > 0 && namesLine(message, input.componentLine) &&
                               holds(message, std::to_string(input.number));
        if (!namesLine(message, input.line) && !component)
            continue;
        namesRecord = true;
        refused = refused || refusesRecord(message);
        // Asks for the record's own line again, since a message that names just the component does
        // not tell what this record did.
        saidWhatItDid = saidWhatItDid || (namesLine(message, input.line) && saysWhatItDid(message));
    }
    // A message that shows a mark names the record even if it gives no line, because no other
    // record holds that mark.
    for (const Mark& mark : input.record->marks)
        for (const std::string& message : added)
            namesRecord = namesRecord || holds(message, mark.token);
    // Either a difference in the outputs or one in the files is enough. Messages do not count as
    // an effect.
    const bool acted = outcome.outputs != baseline.outputs || outcome.files != baseline.files;

    std::vector<Finding> findings;
    if (input.onlyField < 0) {
        for (const Mark& mark : input.record->marks)
            findings.push_back(markFate(input, mark, outcome, added, own));
    }
    for (int field : numberFieldsWithDestination(input))
        if ((input.onlyField < 0 && !input.marksOnly) || field == input.onlyField)
            findings.push_back(numberFate(input, field, outcome, baseline, added));
    if (input.marksOnly)
        return findings;
    // Marks already show what became of a record, so its overall effect is judged only if it has
    // none, or if it names a file, whose use no mark can show.
    if (input.onlyField < 0 && (input.record->marks.empty() || input.record->namesFile))
        findings.push_back(recordFate(acted, namesRecord, own));
    if (refused && acted)
        findings.push_back(
            {Fate::FalseAlarm, -1, "named as a record that is not taken, yet it changed what the import made"});
    const std::string file = fileCalledNotConverted(*input.record, added);
    // A refused record that acted was reported just above; leaving it out here keeps one
    // contradiction from giving two findings.
    if (!refused && acted && !file.empty())
        findings.push_back({Fate::FalseAlarm, -1,
                            "the file '" + file +
                                "' it names is named as not converted, yet the record changed what "
                                "the import made"});
    // A record that acts all the same is named with what the import did with it.
    if (input.componentNotConverted && acted && !saidWhatItDid)
        findings.push_back({Fate::FalseAlarm, -1,
                            "its component is named as one that is not converted with its records, yet the record "
                            "changed what the import made"});
    // The baseline must have answered true, otherwise the import fails without the record as well
    // and the failure is not its doing.
    if (!outcome.answer && baseline.answer && !namesRecord)
        findings.push_back({Fate::Refused, -1, "the import answered false, and no message names the record"});
    // Looks at all new messages, whatever line they name, and gives one finding for each with an
    // empty slot, with the message itself as the detail.
    for (const std::string& message : added)
        if (showsEmptySlot(message))
            findings.push_back({Fate::EmptySlot, -1, message});
    // A value that its reader's table says is not converted is named, wherever it lands.
    if (input.onlyField < 0 && rowsSayNotConverted(input.readerRows) && !namesRecord &&
        std::none_of(findings.begin(), findings.end(), [](const Finding& f) { return isFault(f.fate); }))
        findings.push_back(
            {Fate::Unnamed, -1, "its reader's table says its value is not converted, and nothing names it"});
    return findings;
}

// Tells whether the findings show that the value of the reader row was written. Named and Own do
// not count as writing, and without findings the answer is false.
bool wroteValue(const ZefReaderRow& row, const std::vector<Finding>& findings)
{
    bool wrote = false;
    for (const Finding& finding : findings) {
        // A single fault in any field settles it for every row of the record, even if the field of
        // this row arrived.
        if (isFault(finding.fate))
            return false;
        // A finding without a field (-1) speaks for the whole record and so for each row; a row
        // for all fields accepts a finding of any field.
        const bool ofRow = finding.field < 0 || row.iField == ZefReaderRow::kAllFields || finding.field == row.iField;
        wrote = wrote || (ofRow && (finding.fate == Fate::Arrived || finding.fate == Fate::Acted));
    }
    return wrote;
}

} // namespace matrix
