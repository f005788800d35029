#pragma once
// ZefErrorManager: reports the numbered messages of module "ZefImport" and keeps one flag per
// severity (1 message, 2 warning, 4 error, 5 fatal error). The import operations answer from
// these flags. One instance, created on first use and destroyed by the module's exit.

#include "frame/ZefSeverity.h"
#include "frame/ZefTextNumber.h"

#include <corekit/EString.h>

#include <array>
#include <type_traits>

class EBaseException;

class ZefErrorManager {
public:
    // Whether a text of N values takes these: N of them, each a text.
    template <int N, class... Values>
    static constexpr bool takesValues = sizeof...(Values) == static_cast<std::size_t>(N) &&
                                        (std::is_convertible_v<const Values&, EString> && ...);

    static ZefErrorManager* getInstance();
    static void deinit();

    ZefErrorManager(const ZefErrorManager& other);
    ZefErrorManager& operator=(const ZefErrorManager& other);
    virtual ~ZefErrorManager();

    // Sets the four severity flags false; the silent flag stays.
    void clear();

    bool hasNoMessages() const;
    bool hasMessages() const;    // severity 1
    bool hasWarnings() const;    // severity 2
    bool hasErrors() const;      // severity 4
    bool hasFatalErrors() const; // severity 5

    void setSilent(bool silent);
    bool isSilent() const { return m_bSilent; }

    // Sets the flag of the severity; None changes nothing.
    void setSeverityFlag(ZefSeverity severity);

    // Fills the text's values, sets the flag of the severity and hands the message to the host.
    // Nothing at all while silent. The text takes exactly the values it holds.
    template <int N, class... Values, std::enable_if_t<N >= 1 && takesValues<N, Values...>, int> = 0>
    void outputMessage(ZefTextNumber<N> text, ZefSeverity severity, const Values&... values)
    {
        const std::array<EString, N> filled = {EString(values)...};
        report(text.number, severity, filled.data(), N, messageLine(N));
    }

    // As outputMessage, also while silent: a file that cannot be read, or that holds nothing of
    // its kind, is told (and its flag set) by the pass that finds it, also the silent analyse
    // pass, since no later pass may get to the file.
    template <int N, class... Values, std::enable_if_t<N >= 1 && takesValues<N, Values...>, int> = 0>
    void outputFileProblem(ZefTextNumber<N> text, ZefSeverity severity, const Values&... values)
    {
        const std::array<EString, N> filled = {EString(values)...};
        deliver(text.number, severity, filled.data(), N, 103);
    }

    // The text with its values filled in, for a text that another channel shows (a reader's
    // message, a progress title, an error list) or that becomes part of another text. Every text
    // of the module is filled here.
    template <int N, class... Values, std::enable_if_t<takesValues<N, Values...>, int> = 0>
    static EString text(ZefTextNumber<N> text, const Values&... values)
    {
        const std::array<EString, N> filled = {EString(values)...};
        return fill(text.number, filled.data(), N);
    }

    // Reports an exception of the host: its message goes to the host's message output, then the
    // host shows it, with no texts of the module's own.
    static void reportHostException(EBaseException& exception);

private:
    ZefErrorManager();
    // The one fill of the module's texts: "%1!s!".."%9!s!" (or the one "%s" or "%1" of a text
    // that holds that form) from the values, in their order.
    static EString fill(unsigned number, const EString* values, int count);
    // The line of this source a message of N values names to the host.
    static constexpr int messageLine(int values)
    {
        return values == 1 ? 75 : values == 2 ? 93 : values == 3 ? 113 : 97;
    }
    void report(unsigned number, ZefSeverity severity, const EString* args, int argCount, int line);
    void deliver(unsigned number, ZefSeverity severity, const EString* args, int argCount, int line);

    bool m_bMessages = false;
    bool m_bWarnings = false;
    bool m_bErrors = false;
    bool m_bFatalErrors = false;
    bool m_bSilent = false;

    static ZefErrorManager* sm_pInstance;
};
