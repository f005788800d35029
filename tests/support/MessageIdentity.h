// Which numbered text of the module a message shows, told from the module's table of texts (as the
// host loads it, platform/resources/ZefImport.json) and not from its English words: a test that
// asks whether a message refuses a record or calls a value not converted names the texts that say
// so (frame/ZefMessageId.h), so that a reworded text neither switches the check off nor passes it
// by chance. The host log keeps a message's text, severity, modules, source and line, but not the
// number of the text it was filled from, so the number is found again here: the text whose words,
// its values filled in, give the whole message.
#pragma once

#include "frame/ZefMessageId.h"

#include <corekit/EString.h>

#include <algorithm>
#include <cctype>
#include <map>
#include <string>
#include <vector>

// A message read as one of the module's texts: the text's number and what each of its values
// holds (the first value first).
struct ShownText {
    unsigned text = 0;
    std::vector<std::string> values;
};

class MessageIdentity {
public:
    // The module's texts as the host loads them, read once.
    static const MessageIdentity& shipped()
    {
        static const MessageIdentity identity;
        return identity;
    }

    // The texts the message shows: each text of the table whose words, with values filled in,
    // give the whole message, and of these the ones with the most words of their own (two texts of
    // the same words are both kept). Empty for a message of none of the module's texts.
    const std::vector<ShownText>& read(const std::string& message) const
    {
        const auto found = m_read.find(message);
        if (found != m_read.end())
            return found->second;
        std::vector<ShownText> best;
        std::size_t most = 0;
        for (const Text& text : m_texts) {
            ShownText shown;
            if (!matches(text, message, &shown))
                continue;
            if (text.words > most)
                best.clear();
            if (text.words >= most) {
                most = text.words;
                best.push_back(shown);
            }
        }
        return m_read[message] = best;
    }

    // The message within a message: the texts that carry another whole message in their last value
    // (a place before it, "P line 21: …", or the sum of several alike, "3 more like this one: …")
    // are read through to the message they carry. MESSAGE itself when it carries none.
    std::string innermost(const std::string& message) const
    {
        for (const Text& text : m_texts) {
            ShownText shown;
            if (carriesMessage(text.number) && matches(text, message, &shown) && placesMessage(shown))
                return innermost(shown.values.back());
        }
        return message;
    }

    // Whether the message (read through to the message it carries) shows one of the texts.
    template <class... Texts> bool shows(const std::string& message, Texts... texts) const
    {
        for (const ShownText& shown : read(innermost(message)))
            if (((shown.text == texts.number) || ...))
                return true;
        return false;
    }

    // Whether the text carries a whole message in its last value.
    static bool carriesMessage(unsigned text)
    {
        using namespace ZefMessageId;
        return text == AtLine.number || text == OwnDefinitionRecord.number || text == SummedUp.number ||
               text == SummedUpWhere.number;
    }

private:
    // Whether the values of a text that carries a message are a place or a count before it: the
    // line or the count is a number (a message that only holds the words " line 5: " carries none).
    static bool placesMessage(const ShownText& shown)
    {
        const std::string& number =
            shown.text == ZefMessageId::SummedUp.number || shown.text == ZefMessageId::SummedUpWhere.number
                ? shown.values.front()
                : shown.values.at(1);
        return !number.empty() && number.find_first_not_of("0123456789") == std::string::npos;
    }

    // A text of the table as words between its values: WORDS[0] VALUE WORDS[1] VALUE ... WORDS[n].
    struct Text {
        unsigned number = 0;
        std::vector<std::string> pieces; // one more than the values
        std::vector<int> slots;          // the value each gap takes (0: the first)
        std::size_t words = 0;           // the characters of its own words
    };

    MessageIdentity()
    {
        ZefMessageId::forEachText([this](const char*, auto number) { add(number.number, number.values); });
    }

    void add(unsigned number, int values)
    {
        const std::string words = EString::loadResString(number, L"ZefImport").toUtf8();
        Text text;
        text.number = number;
        std::string piece;
        for (std::size_t i = 0; i < words.size(); ++i) {
            int slot = -1;
            std::size_t length = 0;
            if (words[i] == '%' && i + 5 <= words.size() && std::isdigit(static_cast<unsigned char>(words[i + 1])) &&
                words.compare(i + 2, 3, "!s!") == 0) {
                slot = words[i + 1] - '1';
                length = 5;
            } else if (values == 1 && words.find("%1!s!") == std::string::npos &&
                       (words.compare(i, 2, "%s") == 0 || words.compare(i, 2, "%1") == 0)) {
                slot = 0;
                length = 2;
            }
            if (slot < 0) {
                piece += words[i];
                continue;
            }
            text.pieces.push_back(piece);
            text.words += piece.size();
            text.slots.push_back(slot);
            piece.clear();
            i += length - 1;
        }
        text.pieces.push_back(piece);
        text.words += piece.size();
        m_texts.push_back(text);
    }

    // Whether the message is the text with values filled in, and what they hold: its first and last
    // words stand at its ends, each other word at its first place after the value before it.
    static bool matches(const Text& text, const std::string& message, ShownText* shown)
    {
        const std::string& first = text.pieces.front();
        const std::string& last = text.pieces.back();
        if (message.compare(0, first.size(), first) != 0)
            return false;
        if (text.slots.empty())
            return message == first;
        if (message.size() < first.size() + last.size() ||
            message.compare(message.size() - last.size(), last.size(), last) != 0)
            return false;
        const std::size_t end = message.size() - last.size();
        std::size_t at = first.size();
        std::vector<std::string> values(
            static_cast<std::size_t>(*std::max_element(text.slots.begin(), text.slots.end())) + 1);
        std::vector<bool> filled(values.size());
        for (std::size_t gap = 0; gap < text.slots.size(); ++gap) {
            std::size_t next = end;
            if (gap + 1 < text.slots.size()) {
                next = message.find(text.pieces[gap + 1], at);
                if (next == std::string::npos || next > end)
                    return false;
            }
            // A value the text shows twice holds the same both times.
            const std::size_t slot = static_cast<std::size_t>(text.slots[gap]);
            const std::string value = message.substr(at, next - at);
            if (filled[slot] && values[slot] != value)
                return false;
            values[slot] = value;
            filled[slot] = true;
            at = next + (gap + 1 < text.slots.size() ? text.pieces[gap + 1].size() : 0);
        }
        shown->text = text.number;
        shown->values = values;
        return true;
    }

    std::vector<Text> m_texts;
    mutable std::map<std::string, std::vector<ShownText>> m_read;
};
