#pragma once
// ZefMessages: the one way a message of the module's texts enters. A site names the text and
// gives its values (and, for a note, where it stands and what else makes it one kind with others
// of its text); how it is told follows from the name (ZefTold, given once for each text in
// frame/ZefMessageId.h): the severity the host receives, whether the import's flag of that
// severity is set, the channel whose silence holds it back and the module name the host shows.
// The kind that the messages of an operation are summed up by (ZefMessageTally) is made here from
// the same name, so that no site can count a message as another text or at another severity.
// Internal checks, which say what failed in words of their own, are told by zefCheckTrace.

#include "frame/ZefErrorManager.h"
#include "frame/ZefMessageTally.h"
#include "frame/ZefTextNumber.h"

#include <corekit/EString.h>

#include <vector>

class ZefMessages {
public:
    // Where a message stands and what, besides its text, makes it one kind with others of it.
    struct At {
        ZefMessageTally::Where where; // its old file and line, its component and page (each when known)
        bool bAtLine = false;         // shown after "FILE line N: " when its file and line are known
        std::vector<EString> same;    // the values that make it the same message
        int iRecord = 0;              // the record whose value it names (0: none)
        int iWhat = -1;               // what that value is (ZefNotConverted::What; -1: none)
        EString sReaderKind;          // the kind of reader, for a record the reader does not take
        // The source and line the host is told a message comes from that a file's own code tells
        // (FileNote, ErrorNoFlag, MessageNoFlag); the channel's own for the others.
        const wchar_t* pszSource = L"";
        int iSourceLine = 0;

        // At a line of an old file, shown before the text.
        static At atLine(const ZefMessageTally::Where& where);
        // Told from a source and line of its own.
        static At from(const wchar_t* source, int line);
        // The same place, where these values make a message the same.
        template <class... Values> At alike(const Values&... values) const
        {
            At at = *this;
            at.same = {EString(values)...};
            return at;
        }
    };

    // Tells the text filled with its values, nowhere in particular; every value makes it the same
    // message.
    template <int N, ZefTold T, class... Values,
              std::enable_if_t<T != ZefTold::Part && ZefErrorManager::takesValues<N, Values...>, int> = 0>
    static void tell(ZefToldText<N, T> text, const Values&... values)
    {
        At at;
        at.same = {EString(values)...};
        tell(at, text, values...);
    }

    // Tells the text filled with its values where the place says, of the kind it gives.
    template <int N, ZefTold T, class... Values,
              std::enable_if_t<T != ZefTold::Part && ZefErrorManager::takesValues<N, Values...>, int> = 0>
    static void tell(const At& at, ZefToldText<N, T> text, const Values&... values)
    {
        deliver(at, text.number, T, N, ZefErrorManager::text(text, values...));
    }

private:
    // Tells the filled text of the number, which holds that many values, as its kind says.
    static void deliver(const At& at, unsigned number, ZefTold told, int values, const EString& text);
};
