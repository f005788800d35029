#pragma once
// XZefMsgHandler: the message channel of the exchange-file reader, whose notes (ZefTold::Note,
// told through ZefMessages) go to the host as plain messages (severity 1, the second module text
// empty) and set no severity flag. The reader keeps it silent during its analyse pass.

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

private:
    bool m_bSilent = false;
};
