#pragma once
// The host's registry of message definitions. Modules register their messages while they
// load (EsMessageRegistrator); the registry owns the message objects from then on and keeps
// the definitions after the module is unloaded.

#include <corekit/EString.h>

#include <memory>
#include <vector>

// One message object of the host. Its destructor lives in the host library, so the host can
// delete it after the module that made it is unloaded.
class EsMessage {
public:
    EsMessage();
    virtual ~EsMessage();
};

// A message definition as it was registered.
struct EsMessageDefinition {
    EString key;    // EsMessageTools::toMsgString(group, number)
    EString module; // module of the text resource
    int kind = 0;   // the host's kind value handed over at registration
    unsigned textResource = 0;
    int group = 0;
    int number = 0;
    int severity = 0; // the host's message severity (0, 1, 2)
    int value1 = 0;   // further values the host interprets, kept as given
    int value2 = 0;
    int value3 = 0;
};

class EsMessageTools {
public:
    // The key of a message: "<group>.<number>".
    static EString toMsgString(int group, int number);
};

class EsMessageManager {
public:
    static EsMessageManager* getInstance();

    // Registers a definition and takes ownership of the message object. A key registered
    // again replaces the earlier definition. Answers true.
    bool registerMessage(const EString& key, EsMessage* message, const EString& module, int kind, unsigned textResource,
                         int group, int number, int severity, int value1, int value2, int value3);

    // Every definition in the order of registration.
    std::vector<EsMessageDefinition> getDefinitions() const;
    // The definition of a key; false when there is none.
    bool findDefinition(const EString& key, EsMessageDefinition& out) const;
    // The registered text of a message: its text resource with no argument filled in.
    EString getText(const EString& key) const;
    // Forgets every definition (tests).
    void clear();

private:
    EsMessageManager() = default;

    struct Entry {
        EsMessageDefinition definition;
        std::unique_ptr<EsMessage> message;
    };
    std::vector<Entry> m_entries;
};
