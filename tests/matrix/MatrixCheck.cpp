#include "MatrixCheck.h"

#include <algorithm>
#include <cctype>

namespace matrix {

namespace {

bool holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Whether the message names the line ("line 57" not followed by a digit).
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

// The messages of the case that the import without the record did not give.
std::vector<std::string> newMessages(const Outcome& outcome, const Outcome& baseline)
{
    std::vector<std::string> added;
    for (const std::string& message : outcome.messages)
        if (std::find(baseline.messages.begin(), baseline.messages.end(), message) == baseline.messages.end())
            added.push_back(message);
    return added;
}

// A message that says the record as a whole is not converted: its reader does not take it, or no
// reader knows it.
bool refusesRecord(const std::string& message)
{
    return holds(message, "does not take this record") || holds(message, ") is not converted");
}

// A slot of a text that was filled with nothing: an empty quoted value, a blank before a stop or
// a comma, two blanks.
bool showsEmptySlot(const std::string& message)
{
    return holds(message, "''") || holds(message, "\"\"") || holds(message, " .") || holds(message, " ,") ||
           holds(message, "  ") || holds(message, "()");
}

// Whether the message quotes the value: a quote stands before it with no blank between, and one
// after it. A value the message shows unquoted names what the text is about (an article named by
// its number), not the value it says is not converted.
bool quotes(const std::string& message, const std::string& value)
{
    for (std::size_t at = message.find(value); at != std::string::npos; at = message.find(value, at + 1)) {
        const std::size_t before = message.find_last_of("'\"", at);
        const bool opened = before != std::string::npos && message.find(' ', before) >= at;
        if (opened && message.find_first_of("'\"", at + value.size()) != std::string::npos)
            return true;
    }
    return false;
}

Finding markFate(const Mark& mark, const Outcome& outcome, const std::vector<std::string>& added, bool own)
{
    const bool arrived = holds(outcome.outputs, mark.value);
    bool named = false;
    bool claimsNotConverted = false;
    for (const std::string& message : added) {
        if (!holds(message, mark.value))
            continue;
        named = true;
        claimsNotConverted = claimsNotConverted || (holds(message, "not converted") && quotes(message, mark.value));
    }
    if (arrived && claimsNotConverted)
        return {Fate::FalseAlarm, mark.field, "'" + mark.value + "' arrived and is named as not converted"};
    if (arrived)
        return {Fate::Arrived, mark.field, ""};
    if (named)
        return {Fate::Named, mark.field, ""};
    bool partly = holds(outcome.outputs, mark.token);
    for (const std::string& message : added)
        partly = partly || holds(message, mark.token);
    if (partly)
        return {Fate::Changed, mark.field, "'" + mark.value + "' arrived changed, and nothing names it"};
    if (own)
        return {Fate::Own, mark.field, ""};
    return {Fate::Dropped, mark.field, "'" + mark.value + "' is neither in a database nor named"};
}

// The fate of a record without marks (or of what its file field does).
Finding recordFate(bool acted, bool named, bool own)
{
    if (acted)
        return {Fate::Acted, -1, ""};
    if (named)
        return {Fate::Named, -1, ""};
    if (own)
        return {Fate::Own, -1, ""};
    return {Fate::Dropped, -1, "the record changed nothing, and nothing names it"};
}

} // namespace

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
    case Fate::FalseAlarm:
        return "false alarm";
    case Fate::Refused:
        return "refused unnamed";
    case Fate::EmptySlot:
        return "empty slot";
    }
    return "?";
}

bool isFault(Fate fate)
{
    return fate == Fate::Dropped || fate == Fate::Changed || fate == Fate::FalseAlarm || fate == Fate::Refused ||
           fate == Fate::EmptySlot;
}

std::vector<Finding> judge(const CaseInput& input, const Outcome& outcome, const Outcome& baseline)
{
    const std::vector<std::string> added = newMessages(outcome, baseline);
    const bool own = input.own && input.own->count(input.number) > 0;
    bool namesRecord = false;
    bool refused = false;
    for (const std::string& message : added) {
        const bool component = input.componentLine > 0 && namesLine(message, input.componentLine) &&
                               holds(message, std::to_string(input.number));
        if (!namesLine(message, input.line) && !component)
            continue;
        namesRecord = true;
        refused = refused || refusesRecord(message);
    }
    for (const Mark& mark : input.record->marks)
        for (const std::string& message : added)
            namesRecord = namesRecord || holds(message, mark.token);
    const bool acted = outcome.outputs != baseline.outputs || outcome.files != baseline.files;

    std::vector<Finding> findings;
    for (const Mark& mark : input.record->marks)
        findings.push_back(markFate(mark, outcome, added, own));
    if (input.marksOnly)
        return findings;
    if (input.record->marks.empty() || input.record->namesFile)
        findings.push_back(recordFate(acted, namesRecord, own));
    if (refused && acted)
        findings.push_back(
            {Fate::FalseAlarm, -1, "named as a record that is not taken, yet it changed what the import made"});
    if (!outcome.answer && baseline.answer && !namesRecord)
        findings.push_back({Fate::Refused, -1, "the import answered false, and no message names the record"});
    for (const std::string& message : added)
        if (showsEmptySlot(message))
            findings.push_back({Fate::EmptySlot, -1, message});
    return findings;
}

} // namespace matrix
