#pragma once
// ZefErrorManager: keeps one flag per severity (1 message, 2 warning, 4 error, 5 fatal error),
// which the messages of module "ZefImport" set (ZefMessages) and the import operations answer
// from, and fills the module's texts. One instance, created on first use and destroyed by the
// module's exit.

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

    bool m_bMessages = false;
    bool m_bWarnings = false;
    bool m_bErrors = false;
    bool m_bFatalErrors = false;
    bool m_bSilent = false;

    static ZefErrorManager* sm_pInstance;
};
