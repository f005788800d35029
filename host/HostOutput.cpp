#include "HostOutput.h"

#include <corekit/EString.h>

#include <algorithm>
#include <cstdarg>
#include <vector>

namespace {
bool s_held = false;
std::string s_text;
} // namespace

void HostOutput::print(const char* format, ...)
{
    va_list arguments;
    va_start(arguments, format);
    va_list measured;
    va_copy(measured, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measured);
    va_end(measured);
    if (length <= 0) {
        va_end(arguments);
        return;
    }
    // Most lines fit the buffer on the stack: printing them takes no memory of its own.
    char small[1024];
    std::vector<char> large;
    char* line = small;
    if (static_cast<std::size_t>(length) >= sizeof small) {
        large.resize(static_cast<std::size_t>(length) + 1);
        line = large.data();
    }
    std::vsnprintf(line, static_cast<std::size_t>(length) + 1, format, arguments);
    va_end(arguments);
    std::string shown;
    const bool plain = std::all_of(line, line + length, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
    if (!plain) {
        // A name that is no UTF-8 (a file of the disk, a path of the command line) shows its bytes
        // escaped ("\xE4").
        shown = EString::fromUtf8(std::string(line, static_cast<std::size_t>(length))).toUtf8();
        line = &shown[0];
    }
    const std::size_t size = plain ? static_cast<std::size_t>(length) : shown.size();
    if (s_held)
        s_text.append(line, size);
    else
        std::fwrite(line, 1, size, stdout);
}

void HostOutput::hold()
{
    s_text.clear();
    s_held = true;
}

void HostOutput::release()
{
    s_held = false;
    std::fwrite(s_text.data(), 1, s_text.size(), stdout);
    std::fflush(stdout);
    std::string().swap(s_text);
}

void HostOutput::drop()
{
    s_held = false;
    std::string().swap(s_text);
}
