#pragma once
// How q7host shows a text of the module to the user. The module writes paths its own way: "\"
// between the names, often in upper case ("\HOME\ME\OLD\DEFAULTMAP.LGA"), and old drive paths
// ("C:\V5\SYMBOLS\X.ASC", "\\SERVER\share\U.BMP"). On the terminal such a path is shown as this
// machine has it: the drive or share through the drive table (--drive), each name that exists
// with the spelling it has on the disk (found as the module finds files: ELocalPath), "/" between
// the names, and the names that do not exist as the module wrote them. A path whose drive or share
// has no entry, and a path that is not absolute ("MOTORS\STARTER.M1"), are shown as written. A
// byte of a name that is no UTF-8 shows escaped ("\xE4", EString::toUtf8).
//
// A message is shown on one line of its own: a line break in it (a value the module names as it
// was read, of a record continued on another line) shows as "\n". This is the one place every
// message q7host prints passes (messages of every channel, internal checks, the entries of the
// project's message list and of the error lists), whatever filled the value in; the module names a
// value as it was read, and the host log and the databases keep it so. A question keeps its lines:
// they are the layout of its text.
//
// Only the text shown changes: the host log and the databases keep the module's texts.

#include <corekit/EString.h>

#include <string>

class HostMessageText {
public:
    // The text as q7host prints it: its paths as local paths, and on one line.
    static std::string shown(const EString& text);
    // The text, with each absolute module path in it as a local path.
    static std::string withLocalPaths(const EString& text);
    // One module path as a local path; "" when it lies on a drive without an entry.
    static std::string localPathOf(const std::wstring& modulePath);
};
