#pragma once
// XZefMsgHandler: the message channel of the exchange-file reader. Its texts go to the host as
// plain messages (severity 1) and set no severity flag. The reader keeps it silent during its
// analyse pass.

#include <corekit/EObject.h>
#include <corekit/EString.h>

class XZefMsgHandler : public EObject {
public:
    // The one instance, made on first use and destroyed when the library unloads.
    static XZefMsgHandler* getInstance();

    XZefMsgHandler();
    XZefMsgHandler(const XZefMsgHandler& other);
    XZefMsgHandler& operator=(const XZefMsgHandler& other);
    ~XZefMsgHandler() override;

    void setSilent(bool silent);
    bool isSilent() const { return m_bSilent; }

    // Hands the text to the host's message output unless the channel is silent.
    void outputMessage(const EString& text);
    // The same for one of many values of one kind (a value read and not converted): the message's
    // second module text gives the kind, the reader the value belongs to and its page, so that a
    // host can sum up the values of one kind (q7host prints the first and a line of how many more,
    // on how many readers and pages).
    void outputMessageOfKind(const EString& text, const EString& kind, const EString& owner, const EString& page);

private:
    bool m_bSilent = false;
};
