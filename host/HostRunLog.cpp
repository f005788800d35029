/*
 * Builds the two entries that frame a run in the host log and turns the command line into text a
 * shell can read back. Both begin and end hand their named values to addEntry, which puts the
 * current time first, converts each text from UTF-8 and appends the entry. The command line passes
 * word by word through quoted, which picks the plainest of three spellings that still keeps every
 * byte. Nothing is remembered between the two calls, so neither entry refers to the other.
 */
#include "HostRunLog.h"

#include "HostBuild.h"

#include <corekit/EHostLog.h>
#include <corekit/EString.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <utility>
#include <vector>

#include <unistd.h>

namespace {

// The time now in UTC, to the millisecond: "2026-12-17T20:55:33.123Z".
std::string timeNow()
{
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    // Seconds and milliseconds come from the same clock reading, so the fraction belongs to the
    // second printed before it; a count of 1700000000123 leaves 123.
    const long long millis =
        std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
    std::tm parts = {};
    ::gmtime_r(&seconds, &parts);
    char text[40];
    const std::size_t length = std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%S", &parts);
    // The date and time take 19 characters and the fraction with its Z five more, so the 40 bytes
    // suffice; %03lld keeps 7 ms as ".007", not ".7".
    std::snprintf(text + length, sizeof text - length, ".%03lldZ", millis);
    return text;
}

// The length of the UTF-8 sequence that starts at the byte, 0 when none starts there (a
// continuation byte, an overlong or surrogate form, a byte that UTF-8 never uses, a cut sequence).
std::size_t utf8Length(const std::string& word, std::size_t at)
{
    const unsigned char lead = static_cast<unsigned char>(word[at]);
    std::size_t length = 0;
    if (lead < 0x80)
        length = 1;
    else if (lead >= 0xC2 && lead <= 0xDF)
        length = 2;
    else if (lead >= 0xE0 && lead <= 0xEF)
        length = 3;
    else if (lead >= 0xF0 && lead <= 0xF4)
        length = 4;
    // The size is checked before the following bytes are looked at, so a sequence cut off by the
    // end of the word is refused without reading past it.
    if (length == 0 || at + length > word.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(word[at + i]) & 0xC0) != 0x80)
            return 0;
    // The second byte of the leads that allow fewer: no overlong form, no surrogate, nothing
    // beyond U+10FFFF.
    const unsigned char second = length > 1 ? static_cast<unsigned char>(word[at + 1]) : 0;
    if ((lead == 0xE0 && second < 0xA0) || (lead == 0xED && second > 0x9F) || (lead == 0xF0 && second < 0x90) ||
        (lead == 0xF4 && second > 0x8F))
        return 0;
    return length;
}

// Whether the word must be written in $'…': it holds a control character or a byte that is no
// UTF-8.
bool needsEscapes(const std::string& word)
{
    for (std::size_t at = 0; at < word.size();) {
        const std::size_t length = utf8Length(word, at);
        if (length == 0 || static_cast<unsigned char>(word[at]) < 0x20 || word[at] == 0x7F)
            return true;
        at += length;
    }
    return false;
}

std::string quoted(const std::string& word)
{
    static const std::string plain = "_@%+=:,./-";
    // An empty word must not count as plain: written as nothing it would vanish from the line, so
    // it goes on and comes out as ''.
    bool asItIs = !word.empty();
    for (char c : word)
        asItIs = asItIs && ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                            plain.find(c) != std::string::npos);
    if (asItIs)
        return word;
    if (!needsEscapes(word)) {
        std::string text = "'";
        // Nothing can be escaped inside single quotes, so a quote closes the text, adds an escaped
        // quote and opens it again: it's becomes 'it'\''s'.
        for (char c : word)
            text += c == '\'' ? std::string("'\\''") : std::string(1, c);
        return text + "'";
    }
    std::string text = "$'";
    for (std::size_t at = 0; at < word.size();) {
        const std::size_t length = utf8Length(word, at);
        const unsigned char byte = static_cast<unsigned char>(word[at]);
        if (length == 0 || byte < 0x20 || byte == 0x7F) {
            char escape[8];
            // Two digits are always written, so a hexadecimal letter or digit that follows in the
            // word is not taken into the escape: a line feed before "b" gives \x0ab.
            std::snprintf(escape, sizeof escape, "\\x%02x", byte);
            text += escape;
            // Just the one byte is consumed, so a valid sequence right after a stray byte is still
            // recognised and kept readable.
            ++at;
            continue;
        }
        if (word[at] == '\'' || word[at] == '\\')
            text += '\\';
        text.append(word, at, length);
        at += length;
    }
    return text + "'";
}

void addEntry(const char* text, std::vector<std::pair<std::string, std::string>> values)
{
    EHostLogEntry entry;
    entry.kind = EHostLogEntry::Kind::Run;
    entry.text = EString::fromUtf8(text);
    entry.params.emplace_back(L"time", EString::fromUtf8(timeNow()));
    for (const auto& [name, value] : values)
        entry.params.emplace_back(EString::fromUtf8(name), EString::fromUtf8(value));
    EHostLog::append(std::move(entry));
}

} // namespace

void HostRunLog::begin(int argc, char** argv)
{
    addEntry("begins", {{"command line", commandLine(argc, argv)},
                        {"q7host", HostBuild::version()},
                        {"process", std::to_string(::getpid())}});
}

void HostRunLog::end(int status, const std::string& finalLine)
{
    addEntry("ends", {{"exit status", std::to_string(status)}, {"final line", "q7host: " + finalLine}});
}

std::string HostRunLog::commandLine(int argc, char** argv)
{
    std::string line;
    for (int i = 0; i < argc; ++i)
        line += (i == 0 ? "" : " ") + quoted(argv[i]);
    return line;
}
