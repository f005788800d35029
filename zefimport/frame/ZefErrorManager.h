#pragma once
// ZefErrorManager: reports the numbered messages of module "ZefImport" and keeps one flag per
// severity (1 message, 2 warning, 4 error, 5 fatal error). The import operations answer from
// these flags. One instance, created on first use and destroyed by the module's exit.

#include <corekit/EString.h>

#include <vector>

class EBaseException;

class ZefErrorManager {
public:
    enum Severity {
        SeverityMessage = 1,
        SeverityWarning = 2,
        SeverityError = 4,
        SeverityFatalError = 5,
        SeverityNone = 99
    };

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

    // Sets the flag of severity 1, 2, 4 or 5; any other value changes nothing.
    void setSeverityFlag(int severity);

    // Loads the numbered text, fills "%1!s!".."%3!s!" with the arguments, sets the flag of the
    // severity and hands the message to the host. Nothing at all while silent.
    void outputMessage(unsigned number, int severity, const EString& arg1);
    void outputMessage(unsigned number, int severity, const EString& arg1, const EString& arg2);
    void outputMessage(unsigned number, int severity, const EString& arg1, const EString& arg2, const EString& arg3);
    // The same for a text of up to nine arguments ("%1!s!".."%9!s!").
    void outputMessage(unsigned number, int severity, const std::vector<EString>& args);

    // As outputMessage, also while silent: a file that cannot be read, or that holds nothing of
    // its kind, is told (and its flag set) by the pass that finds it, also the silent analyse
    // pass, since no later pass may get to the file.
    void outputFileProblem(unsigned number, int severity, const EString& arg1, const EString& arg2 = EString());

    // The numbered text of the module with "%1!s!".."%9!s!" filled from the arguments, for a text
    // that another channel shows (a reader's message) or that becomes part of another text.
    static EString text(unsigned number, const std::vector<EString>& args = {});

    // Reports an exception of the host: its message goes to the host's message output, then the
    // host shows it, with no texts of the module's own.
    static void reportHostException(EBaseException& exception);

private:
    ZefErrorManager();
    void report(unsigned number, int severity, const EString* args, int argCount, int line);
    void deliver(unsigned number, int severity, const EString* args, int argCount, int line);

    bool m_bMessages = false;
    bool m_bWarnings = false;
    bool m_bErrors = false;
    bool m_bFatalErrors = false;
    bool m_bSilent = false;

    static ZefErrorManager* sm_pInstance;
};
