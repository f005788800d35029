#include "HostMessageText.h"

#include <sysio/ELocalPath.h>

#include <filesystem>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool isSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

bool isLetter(wchar_t c) { return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z'); }

// What may stand right before a path in a text: its start, a space or an opening mark. A colon
// right after a letter or digit is none: it belongs to a name the old file wrote ("PC:\OLD\A.BMP",
// a mark before a drive path), which is shown as written.
bool opensPath(const std::wstring& text, std::size_t at)
{
    if (at == 0)
        return true;
    const wchar_t c = text[at - 1];
    if (c == L':')
        return at < 2 || !(isLetter(text[at - 2]) || (text[at - 2] >= L'0' && text[at - 2] <= L'9'));
    return c == L' ' || c == L'\t' || c == L'"' || c == L'\'' || c == L'<' || c == L'(' || c == L'[' || c == L'=';
}

// How long the absolute module path starting at the position is at the least (0: none starts
// there): "X:\" of a drive path, "\\SERVER\share\" of a UNC path, or "\NAME\" (a path from the
// root with a folder in it).
std::size_t pathStart(const std::wstring& text, std::size_t at)
{
    if (!opensPath(text, at))
        return 0;
    if (at + 2 < text.size() && isLetter(text[at]) && text[at + 1] == L':' && text[at + 2] == L'\\')
        return 3;
    if (text[at] != L'\\')
        return 0;
    std::size_t i = at + 1;
    if (i < text.size() && text[i] == L'\\') {
        // A UNC path: its server and share, each a name of its own.
        for (int name = 0; name < 2; ++name) {
            const std::size_t start = ++i;
            while (i < text.size() && !isSeparator(text[i]) && text[i] != L' ' && text[i] != L'"' && text[i] != L'>')
                ++i;
            if (i == start || i >= text.size() || text[i] != L'\\')
                return 0;
        }
        return i + 1 - at;
    }
    while (i < text.size() && !isSeparator(text[i]) && text[i] != L' ' && text[i] != L'"' && text[i] != L'>')
        ++i;
    return (i > at + 1 && i < text.size() && text[i] == L'\\') ? i + 1 - at : 0;
}

// Characters that no path of a message holds: they end it.
bool endsPath(wchar_t c)
{
    return c < 0x20 || c == L'"' || c == L'<' || c == L'>' || c == L'|' || c == L'*' || c == L'?';
}

// The candidate without the punctuation that ends a sentence or a bracket after it.
std::size_t trimmed(const std::wstring& text, std::size_t begin, std::size_t end)
{
    while (end > begin &&
           (text[end - 1] == L'.' || text[end - 1] == L',' || text[end - 1] == L';' || text[end - 1] == L':' ||
            text[end - 1] == L')' || text[end - 1] == L']' || text[end - 1] == L'\''))
        --end;
    return end;
}

bool exists(const std::string& path)
{
    std::error_code error;
    return !path.empty() && fs::exists(path, error);
}

// The name after the last separator.
std::wstring lastName(const std::wstring& path)
{
    const std::size_t slash = path.find_last_of(L"\\/");
    return slash == std::wstring::npos ? path : path.substr(slash + 1);
}

} // namespace

std::string HostMessageText::localPathOf(const std::wstring& modulePath)
{
    // As the module finds a file, but without the folders the host redirects while it builds a
    // result under a temporary name: the user sees where the file will be.
    return ELocalPath::resolveAsShown(modulePath);
}

std::string HostMessageText::shown(const EString& text)
{
    std::string line = withLocalPaths(text);
    // A line break of any kind (CR LF, LF, CR) shows as the two characters "\n".
    std::string out;
    out.reserve(line.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\r' && i + 1 < line.size() && line[i + 1] == '\n')
            ++i;
        if (line[i] == '\r' || line[i] == '\n')
            out += "\\n";
        else
            out += line[i];
    }
    return out;
}

std::string HostMessageText::withLocalPaths(const EString& given)
{
    const std::wstring text = given;
    std::wstring out;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t least = pathStart(text, at);
        if (least == 0) {
            out += text[at++];
            continue;
        }
        // A path may hold spaces: each end before a space, or at a character no path holds, is
        // a candidate. The longest that exists wins; else the longest whose folder exists and
        // whose last name has no space (a file that is missing); else the shortest.
        std::vector<std::size_t> ends;
        std::size_t i = at + least;
        for (; i < text.size() && !endsPath(text[i]); ++i)
            if (text[i] == L' ' || text[i] == L'\t')
                ends.push_back(trimmed(text, at, i));
        ends.push_back(trimmed(text, at, i));
        std::size_t chosen = 0;
        std::string local;
        for (std::size_t k = ends.size(); k-- > 0 && chosen == 0;) {
            const std::string candidate = localPathOf(text.substr(at, ends[k] - at));
            if (ends[k] > at + least - 1 && exists(candidate)) {
                chosen = ends[k];
                local = candidate;
            }
        }
        for (std::size_t k = ends.size(); k-- > 0 && chosen == 0;) {
            const std::wstring path = text.substr(at, ends[k] - at);
            const std::wstring name = lastName(path);
            if (name.empty() || name.find_first_of(L" \t") != std::wstring::npos)
                continue;
            const std::string candidate = localPathOf(path);
            if (!candidate.empty() && exists(fs::path(candidate).parent_path().string())) {
                chosen = ends[k];
                local = candidate;
            }
        }
        if (chosen == 0) {
            chosen = ends.front();
            local = localPathOf(text.substr(at, chosen - at));
        }
        if (chosen <= at) {
            out += text[at++];
            continue;
        }
        // A drive without an entry: the path stays as the module wrote it.
        out += local.empty() ? text.substr(at, chosen - at) : std::wstring(EString::fromUtf8(local));
        at = chosen;
    }
    return EString(out).toUtf8();
}
