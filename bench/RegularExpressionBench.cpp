// Time of the stand-in's regular-expression searches that reach their bound: searches that
// backtrack (an expression with a back-reference) on texts where they cannot be decided within the
// bound of steps, so each takes the whole bound before it answers "no match". Each case runs
// several times; the program prints the fastest, the middle and the slowest time of one search.
// The undecided searches are those of the platform's tests; the last rows are decided ones, for
// comparison.
//
//   bench_RegularExpressionBench [RUNS]      (RUNS per case, default 5)
//
// It is a benchmark, not a test: ctest and CI never run it.

#include <corekit/EHostLog.h>
#include <corekit/EString.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct Case {
    const char* what;
    const wchar_t* expression;
    std::wstring text;
    bool caseSensitive;
};

} // namespace

int main(int argc, char** argv)
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const std::wstring letters(40, L'A');
    const std::vector<Case> cases = {
        {"nested repetition, back-reference, 18 letters (undecided)", L"(A*)*\\1B", std::wstring(18, L'A'), true},
        {"nested repetition, back-reference, 40 letters (undecided)", L"(A*)*\\1B", letters, true},
        {"repeated alternatives, back-reference, 40 letters (undecided)", L"(A|AA)*\\1C", letters, true},
        {"back-reference, text of 100,000 letters (undecided)", L"(A)\\1.*C", std::wstring(100000, L'A') + L"B", true},
        {"the same without regard to case: nested repetition, 18 letters", L"(A*)*\\1B", std::wstring(18, L'A'), false},
        {"without regard to case: nested repetition, 40 letters", L"(A*)*\\1B", letters, false},
        {"without regard to case: repeated alternatives, 40 letters", L"(A|AA)*\\1C", letters, false},
        {"without regard to case: text of 100,000 letters", L"(A)\\1.*C", std::wstring(100000, L'A') + L"B", false},
        {"no back-reference: nested repetition, 2,000 letters", L"(A*)*B", std::wstring(2000, L'A'), true},
        {"no back-reference: nested repetition, 20,000 letters", L"(A*)*B", std::wstring(20000, L'A'), true},
        {"no back-reference: alternatives and repetitions, 2,000 letters", L"(A|AA)*(A*)*C", std::wstring(2000, L'A'),
         true},
        {"no back-reference: alternatives and repetitions, 20,000 letters", L"(A|AA)*(A*)*C", std::wstring(20000, L'A'),
         true},
        {"no back-reference, without regard to case: 20,000 letters", L"(A|AA)*(A*)*C", std::wstring(20000, L'A'),
         false},
        {"no back-reference, eight groups, 2,000 letters", L"((A*)*(A|AA)*(A*)*)*((A*)*(A|AA)*(A*)*)*C",
         std::wstring(2000, L'A'), true},
        {"no back-reference, eight groups, without regard to case", L"((A*)*(A|AA)*(A*)*)*((A*)*(A|AA)*(A*)*)*C",
         std::wstring(2000, L'A'), false},
        {"no back-reference, sixteen groups, without regard to case",
         L"((A*)*(A|AA)*(A*)*)*((A*)*(A|AA)*(A*)*)*((A*)*(A|AA)*(A*)*)*((A*)*(A|AA)*(A*)*)*C", std::wstring(2000, L'A'),
         false},
        {"back-reference on a short name (decided)", L"(A*)*\\1B", L"AAAB", true},
        {"nested repetition without back-reference, 40 letters (decided)", L"(A*)*B", letters, true},
    };
    std::printf("%-66s %9s %9s %9s %7s %10s\n", "search", "min s", "middle s", "max s", "answer", "undecided");
    for (const Case& c : cases) {
        std::vector<double> seconds;
        int answer = 0;
        bool undecided = false;
        for (int r = 0; r < runs; ++r) {
            EHostLog::clear();
            const EString text(c.text);
            const auto start = std::chrono::steady_clock::now();
            answer = text.findRegularExpression(c.expression, c.caseSensitive);
            seconds.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
            // A search that reached its bound leaves its error in the host log.
            undecided = !EHostLog::entriesOf(EHostLogEntry::Kind::Message).empty();
        }
        std::sort(seconds.begin(), seconds.end());
        std::printf("%-66s %9.3f %9.3f %9.3f %7d %10s\n", c.what, seconds.front(), seconds[seconds.size() / 2],
                    seconds.back(), answer, undecided ? "yes" : "no");
        std::fflush(stdout);
    }
    EHostLog::clear();
    return 0;
}
