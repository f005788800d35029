#include "HostOutput.h"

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
    if (!s_held) {
        std::vprintf(format, arguments);
        va_end(arguments);
        return;
    }
    va_list measured;
    va_copy(measured, arguments);
    const int length = std::vsnprintf(nullptr, 0, format, measured);
    va_end(measured);
    if (length > 0) {
        std::vector<char> line(static_cast<std::size_t>(length) + 1);
        std::vsnprintf(line.data(), line.size(), format, arguments);
        s_text.append(line.data(), static_cast<std::size_t>(length));
    }
    va_end(arguments);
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
