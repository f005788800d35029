#include "frame/ZefMessageTally.h"

#include "frame/ZefErrorManager.h"
#include "frame/ZefMessageId.h"
#include "frame/ZefPlace.h"
#include "frame/ZefTrace.h"

#include <corekit/EAssertAndTrace.h>
#include <corekit/EBaseException.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <unordered_set>

namespace {

// The lines of one old file at which the later messages of a kind stood.
struct Lines {
    EString sFile;
    int iFirst = 0;
    int iLast = 0;
};

// A kind told at least once in the running operation.
struct Summed {
    EString sFirst; // the first, as it was told
    ZefSeverity severity = ZefSeverity::Message;
    const wchar_t* pszModule2 = L"";
    // A failed internal check: its source and line (its summary is a failed check too).
    bool bCheck = false;
    EString sCheckSource;
    int iCheckLine = 0;
    // The later ones: how many, and where they stood.
    long long more = 0;
    std::set<EString> components;
    std::set<EString> pages;
    std::vector<Lines> lines;
};

struct State {
    bool bOperation = false; // between begin and end
    std::map<ZefMessageTally::Kind, std::size_t> index;
    std::vector<Summed> summed; // in the order first told
    // The messages told at a line of an old file, each by a hash of its file, line and text.
    std::unordered_set<std::size_t> toldAtLines;
};

State& state()
{
    static State s_state;
    return s_state;
}

EString decimal(long long i) { return EString::number(i); }

void noteWhere(Summed& summed, const ZefMessageTally::Where& where)
{
    ++summed.more;
    if (!where.sComponent.isEmpty())
        summed.components.insert(where.sComponent);
    if (!where.sPage.isEmpty())
        summed.pages.insert(where.sPage);
    if (where.sFile.isEmpty() || where.iLine <= 0)
        return;
    for (Lines& lines : summed.lines)
        if (lines.sFile == where.sFile) {
            lines.iFirst = std::min(lines.iFirst, where.iLine);
            lines.iLast = std::max(lines.iLast, where.iLine);
            return;
        }
    summed.lines.push_back(Lines{where.sFile, where.iLine, where.iLine});
}

// Whether the same text was told at the same line of the same old file before in the operation: it
// names the same value again (a file read twice, once for each document type a form serves), and
// is told once. The hash stands for the three, so that a long operation keeps little of each.
bool toldBefore(const EString& text, const ZefMessageTally::Where& where)
{
    State& s = state();
    if (!s.bOperation || where.sFile.isEmpty() || where.iLine <= 0)
        return false;
    const std::hash<std::wstring> hashOf;
    std::size_t hash = hashOf(where.sFile);
    for (const std::size_t part : {std::hash<int>()(where.iLine), hashOf(text)})
        hash ^= part + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
    return !s.toldAtLines.insert(hash).second;
}

// Counts a message of its kind: true for the first of the kind in the operation (and for any
// message outside an operation), which is told in full; a later one is counted where it stood.
bool isFirst(const ZefMessageTally::Kind& kind, const ZefMessageTally::Where& where, Summed&& first)
{
    State& s = state();
    if (!s.bOperation)
        return true;
    const auto found = s.index.find(kind);
    if (found != s.index.end()) {
        noteWhere(s.summed[found->second], where);
        return false;
    }
    s.index.emplace(kind, s.summed.size());
    s.summed.push_back(std::move(first));
    return true;
}

EString counted(std::size_t count, ZefTextNumber<0> one, ZefTextNumber<1> many)
{
    return count == 1 ? ZefErrorManager::text(one)
                      : ZefErrorManager::text(many, decimal(static_cast<long long>(count)));
}

// "on 39 components of 4 pages", "on 4 pages"; empty when neither is known.
EString onText(const Summed& summed)
{
    const EString pages = counted(summed.pages.size(), ZefMessageId::SummedOnePage, ZefMessageId::SummedPages);
    if (summed.components.empty())
        return summed.pages.empty() ? EString() : ZefErrorManager::text(ZefMessageId::SummedOn, pages);
    const EString components =
        counted(summed.components.size(), ZefMessageId::SummedOneComponent, ZefMessageId::SummedComponents);
    return summed.pages.empty() ? ZefErrorManager::text(ZefMessageId::SummedOn, components)
                                : ZefErrorManager::text(ZefMessageId::SummedOnOf, components, pages);
}

// "in lines 12 to 170 of P and line 4 of Q"; empty when no line is known.
EString inText(const Summed& summed)
{
    EString lines;
    for (const Lines& of : summed.lines) {
        const EString one =
            of.iFirst == of.iLast
                ? ZefErrorManager::text(ZefMessageId::SummedLine, decimal(of.iFirst), of.sFile)
                : ZefErrorManager::text(ZefMessageId::SummedLines, decimal(of.iFirst), decimal(of.iLast), of.sFile);
        lines = lines.isEmpty() ? one : ZefErrorManager::text(ZefMessageId::SummedAnd, lines, one);
    }
    return lines.isEmpty() ? EString() : ZefErrorManager::text(ZefMessageId::SummedIn, lines);
}

// "39 more like this one on 39 components of 4 pages, in lines 12 to 170 of P: " and the first.
EString summaryOf(const Summed& summed)
{
    EString where;
    for (const EString& part : {onText(summed), inText(summed)})
        if (!part.isEmpty())
            where += (where.isEmpty() ? EString() : EString(L", ")) + part;
    const EString more = decimal(summed.more);
    return where.isEmpty() ? ZefErrorManager::text(ZefMessageId::SummedUp, more, summed.sFirst)
                           : ZefErrorManager::text(ZefMessageId::SummedUpWhere, more, where, summed.sFirst);
}

void tellSummary(const Summed& summed)
{
    const EString text = summaryOf(summed);
    if (summed.bCheck) {
        EAssertAndTrace().outputAssertMsgAct(text, summed.sCheckSource, summed.iCheckLine);
        return;
    }
    EBaseException message(L"ZefImport", summed.pszModule2, text, hostSeverity(summed.severity), L"ZefMessageTally",
                           ZEF_OWN_LINE);
    message.fixMessage();
}

} // namespace

ZefMessageTally::Where ZefMessageTally::Where::atLine(const EString& file, int line)
{
    Where where;
    where.sFile = file;
    where.iLine = line;
    return where;
}

ZefMessageTally::Where ZefMessageTally::Where::ofComponent(const ZefPlace& place)
{
    Where where = atLine(place.file(), place.line());
    where.sComponent = place.fileAndLineText();
    where.sPage = place.pageText();
    return where;
}

void ZefMessageTally::begin()
{
    State& s = state();
    s.index.clear();
    s.summed.clear();
    s.toldAtLines.clear();
    s.bOperation = true;
}

void ZefMessageTally::end()
{
    State& s = state();
    // Taken out first: a summary that cannot be told is not told again by a later operation.
    const std::vector<Summed> summed = std::move(s.summed);
    s.summed.clear();
    s.index.clear();
    s.toldAtLines.clear();
    s.bOperation = false;
    for (const Summed& kind : summed)
        if (kind.more > 0)
            tellSummary(kind);
}

void ZefMessageTally::tell(const Kind& kind, const EString& text, const Where& where, const Sender& sender)
{
    if (toldBefore(text, where))
        return;
    Summed first;
    first.sFirst = text;
    first.severity = kind.severity;
    first.pszModule2 = sender.module2;
    if (!isFirst(kind, where, std::move(first))) {
        EAssertAndTrace(L"ZefImport", L"ZefMessageTally", ZEF_OWN_LINE).outputDbgFormString(text);
        return;
    }
    EBaseException message(L"ZefImport", sender.module2, text, hostSeverity(kind.severity), sender.source, sender.line);
    message.fixMessage();
}

void ZefMessageTally::tellCheck(const EString& text, const EString& source, int line)
{
    Kind kind;
    kind.sameNote = {text, source, decimal(line)};
    Summed first;
    first.sFirst = text;
    first.bCheck = true;
    first.sCheckSource = source;
    first.iCheckLine = line;
    if (!isFirst(kind, Where(), std::move(first))) {
        EAssertAndTrace(L"ZefImport", source, line).outputDbgFormString(text);
        return;
    }
    EAssertAndTrace().outputAssertMsgAct(text, source, line);
}
