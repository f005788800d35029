#pragma once
// XZefMsgHandler: the message channel of the exchange-file reader. Its texts go to the host as
// plain messages (severity 1, the second module text empty) and set no severity flag. The reader
// keeps it silent during its analyse pass. A text of one kind that an operation tells many times
// is summed up (ZefMessageTally): the first in full, the later ones in the host's trace, and one
// message of how many more when the operation ends.

#include "frame/ZefErrorManager.h"
#include "frame/ZefMessageTally.h"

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

    // Hands a text of its kind to the host unless the channel is silent: the first of the kind in
    // an operation in full, a later one to the host's trace, counted where it stood.
    void outputMessage(const ZefMessageTally::Kind& kind, const EString& text, const ZefMessageTally::Where& where);
    // The same, with the old file and line of the place before the text when both are known
    // ("DEMO line 24: TEXT").
    void outputAtLine(const ZefMessageTally::Kind& kind, const EString& text, const ZefMessageTally::Where& where);
    // A note whose kind is its text and every value it holds (a reader's text at many lines), at
    // the place's line.
    template <int N, class... Values, std::enable_if_t<ZefErrorManager::takesValues<N, Values...>, int> = 0>
    void outputNote(const ZefMessageTally::Where& where, ZefTextNumber<N> text, const Values&... values)
    {
        outputAtLine(ZefMessageTally::noteOf(text, ZefSeverity::Message, values...),
                     ZefErrorManager::text(text, values...), where);
    }

private:
    bool m_bSilent = false;
};
