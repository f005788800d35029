#pragma once
// How q7host shows a text of the module to the user. The module writes paths its own way: "\"
// between the names, often in upper case ("\HOME\ME\OLD\DEFAULTMAP.LGA"), and old drive paths
// ("C:\V5\SYMBOLS\X.ASC"). On the terminal such a path is shown as this machine has it: the
// drive through the drive table (--drive), each name that exists with the spelling it has on the
// disk (found case-insensitively, as the module finds files), "/" between the names, and the
// names that do not exist as the module wrote them. A path whose drive has no entry, and a path
// that is not absolute ("MOTORS\STARTER.M1"), are shown as written.
//
// Only the text shown changes: the host log and the databases keep the module's texts.

#include <corekit/EString.h>

#include <string>

class HostMessageText {
public:
    // The text, with each absolute module path in it as a local path.
    static std::string withLocalPaths(const EString& text);
    // One module path as a local path; "" when it lies on a drive without an entry.
    static std::string localPathOf(const std::wstring& modulePath);
};
