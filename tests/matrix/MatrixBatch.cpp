#include "MatrixBatch.h"

#include "MatrixCheck.h"

#include "MessageIdentity.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <map>

namespace matrix {

namespace {

using nlohmann::json;

bool holds(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Whether the text shows the block: one of its marks, or (BY_LINE) one of its lines.
bool showsBlock(const std::string& text, const BatchBlock& block, bool byLine)
{
    if (std::any_of(block.tokens.begin(), block.tokens.end(),
                    [&text](const std::string& token) { return holds(text, token); }))
        return true;
    for (int line = block.firstLine; byLine && line <= block.lastLine; ++line)
        if (namesLine(text, line))
            return true;
    return false;
}

// The one block the text shows; -1 when it shows none or several.
int blockOf(const std::string& text, const std::vector<BatchBlock>& blocks, bool byLine)
{
    int found = -1;
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        if (!showsBlock(text, blocks[b], byLine))
            continue;
        if (found >= 0)
            return -1;
        found = static_cast<int>(b);
    }
    return found;
}

// What the outputs hold beside the databases (the language lists a project is given).
std::string besideDatabases(const Outcome& outcome)
{
    std::string rest = outcome.outputs;
    for (const json& database : outcome.databases) {
        const std::string text = database.dump(1) + "\n";
        const std::size_t at = rest.find(text);
        if (at != std::string::npos)
            rest.erase(at, text.size());
    }
    return rest;
}

// Whether the text holds a number (digits standing alone) that is a line of another block than
// the one of index BLOCK: a sum of several alike names the lines of each ("in lines 22 to 41").
bool namesAnotherBlock(const std::string& text, const std::vector<BatchBlock>& blocks, std::size_t block)
{
    for (std::size_t at = text.find_first_of("0123456789"); at != std::string::npos;) {
        const std::size_t end = std::min(text.find_first_not_of("0123456789", at), text.size());
        const int number = std::atoi(text.substr(at, std::min<std::size_t>(end - at, 9)).c_str());
        for (std::size_t b = 0; b < blocks.size(); ++b)
            if (b != block && number >= blocks[b].firstLine && number <= blocks[b].lastLine)
                return true;
        at = text.find_first_of("0123456789", end);
    }
    return false;
}

// Where the message says the alike ones it sums up stand ("on 3 components of 1 page, in lines 22
// to 41 of P"); empty for a message that sums up none.
std::string summedUpWhere(const std::string& message)
{
    const std::string entry = "project message ";
    std::string told = message;
    if (told.rfind(entry, 0) == 0 && told.find(": ") != std::string::npos)
        told = told.substr(told.find(": ") + 2);
    for (const ShownText& shown : MessageIdentity::shipped().read(told))
        if (shown.text == ZefMessageId::SummedUpWhere.number && shown.values.size() > 1)
            return shown.values[1];
        else if (shown.text == ZefMessageId::SummedUp.number)
            return told;
    return std::string();
}

// A value of a database that the batch changed or added.
struct Change {
    std::size_t database;
    json::json_pointer pointer;
    json value;
};

// Whether the flattened database holds a value below the place (an empty list or object of the
// baseline, which the batch filled).
bool filled(const json& flat, const std::string& place)
{
    const json::object_t& values = flat.get_ref<const json::object_t&>();
    const auto below = values.lower_bound(place + "/");
    return below != values.end() && below->first.rfind(place + "/", 0) == 0;
}

// The values of the batch's databases that are not the baseline's, by the block whose marks they
// hold; false when one holds no mark, the marks of several blocks, or is gone.
bool changesByBlock(const Outcome& batch, const Outcome& baseline, const std::vector<BatchBlock>& blocks,
                    std::vector<std::vector<Change>>& changes)
{
    for (std::size_t d = 0; d < batch.databases.size(); ++d) {
        const json now = batch.databases[d].flatten();
        const json was = baseline.databases[d].flatten();
        for (auto it = was.begin(); it != was.end(); ++it)
            if (!now.contains(it.key()) && !(it.value().is_null() && filled(now, it.key())))
                return false;
        for (auto it = now.begin(); it != now.end(); ++it) {
            const auto old = was.find(it.key());
            if (old != was.end() && *old == it.value())
                continue;
            const int block = it.value().is_string() ? blockOf(it.value().get<std::string>(), blocks, false) : -1;
            if (block < 0)
                return false;
            changes[static_cast<std::size_t>(block)].push_back({d, json::json_pointer(it.key()), it.value()});
        }
    }
    return true;
}

// The messages of the batch that the baseline did not give, by the block they name; false when one
// names no block or several, or sums up alike ones of a line of another block.
bool messagesByBlock(const Outcome& batch, const Outcome& baseline, const std::vector<BatchBlock>& blocks,
                     std::vector<std::vector<std::string>>& messages)
{
    for (const std::string& message : batch.messages) {
        if (std::find(baseline.messages.begin(), baseline.messages.end(), message) != baseline.messages.end())
            continue;
        const int block = blockOf(message, blocks, true);
        if (block < 0 || namesAnotherBlock(summedUpWhere(message), blocks, static_cast<std::size_t>(block)))
            return false;
        messages[static_cast<std::size_t>(block)].push_back(message);
    }
    return true;
}

// The part of a database a change lies in (an object of its list, a setting), kept to be put back.
json::json_pointer partOf(const json::json_pointer& pointer)
{
    json::json_pointer part = pointer;
    while (!part.parent_pointer().parent_pointer().empty())
        part = part.parent_pointer();
    return part;
}

// Puts back the parts of the outcome's databases that KEPT holds as they were (a part that was not
// there is taken away).
void putBack(Outcome& outcome, const std::map<std::pair<std::size_t, std::string>, json>& kept)
{
    for (const auto& [where, part] : kept) {
        json& database = outcome.databases[where.first];
        const json::json_pointer pointer(where.second);
        if (!part.is_discarded()) {
            database[pointer] = part;
            continue;
        }
        json& parent = database[pointer.parent_pointer()];
        if (parent.is_object())
            parent.erase(pointer.back());
        else if (parent.is_array())
            parent.erase(static_cast<std::size_t>(std::stoul(pointer.back())));
    }
}

} // namespace

std::string blankLines(const std::string& text)
{
    std::string blank;
    for (char c : text)
        if (c == '\n')
            blank += "\r\n";
    return blank;
}

bool splitBatch(const Outcome& batch, const Outcome& baseline, const std::vector<BatchBlock>& blocks,
                const std::function<void(std::size_t block, const Outcome& alone)>& each)
{
    if (!batch.answer || !baseline.answer || batch.files != baseline.files ||
        batch.databases.size() != baseline.databases.size() || besideDatabases(batch) != besideDatabases(baseline))
        return false;
    std::vector<std::vector<Change>> changes(blocks.size());
    std::vector<std::vector<std::string>> messages(blocks.size());
    if (!changesByBlock(batch, baseline, blocks, changes) || !messagesByBlock(batch, baseline, blocks, messages))
        return false;
    Outcome alone = baseline;
    for (std::size_t b = 0; b < blocks.size(); ++b) {
        std::map<std::pair<std::size_t, std::string>, json> kept;
        for (const Change& change : changes[b]) {
            const json::json_pointer part = partOf(change.pointer);
            const json& database = alone.databases[change.database];
            kept.emplace(std::make_pair(change.database, part.to_string()),
                         database.contains(part) ? database.at(part) : json(json::value_t::discarded));
        }
        for (const Change& change : changes[b]) {
            alone.databases[change.database][change.pointer] = change.value;
            alone.outputs += "\n" + change.pointer.to_string() + " " + change.value.dump();
        }
        alone.messages.insert(alone.messages.end(), messages[b].begin(), messages[b].end());
        each(b, alone);
        putBack(alone, kept);
        alone.outputs = baseline.outputs;
        alone.messages = baseline.messages;
    }
    return true;
}

} // namespace matrix
