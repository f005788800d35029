// The tokens the host's format writer writes for the elements of a block format, as the tests
// of cable and connection-definition texts expect them.
#pragma once

#include <string>

namespace blockformat {

// A property of the block (relation 20201, index 0), suppressed while empty or not.
inline std::wstring property(int id, int index = 0, bool suppress = false)
{
    return L"{p:20201.0:" + std::to_wstring(id) + L"." + std::to_wstring(index) + L":" + (suppress ? L"1" : L"0") +
           L"}";
}
inline std::wstring blanks(int n) { return L"{s:0:" + std::to_wstring(n) + L":}"; }
inline std::wstring lineBreaks(int n) { return L"{s:2:" + std::to_wstring(n) + L":}"; }
const std::wstring s_x = L"{s:4:0:x}";
const std::wstring s_comment = L"{c:VEMORA 5}";

} // namespace blockformat
