#pragma once
// ZefSeverity: how severe a message of the module is. Every function that raises a message or
// sets a severity flag takes one; the values are the host's numbers of the severities, which the
// host receives with each message and as the answer of an import.

enum class ZefSeverity : int {
    Message = 1,
    Warning = 2,
    Error = 4,
    FatalError = 5,
    None = 99, // no severity: an import that raised nothing
};

// The severity of a status the host answers (a language tool's last status, a severity the host
// sets on the import): 1, 2, 4 or 5; any other value (3 too) is no severity.
constexpr ZefSeverity severityOfHostStatus(int status)
{
    switch (status) {
    case static_cast<int>(ZefSeverity::Message):
        return ZefSeverity::Message;
    case static_cast<int>(ZefSeverity::Warning):
        return ZefSeverity::Warning;
    case static_cast<int>(ZefSeverity::Error):
        return ZefSeverity::Error;
    case static_cast<int>(ZefSeverity::FatalError):
        return ZefSeverity::FatalError;
    default:
        return ZefSeverity::None;
    }
}

// The host's number of the severity.
constexpr int hostSeverity(ZefSeverity severity) { return static_cast<int>(severity); }
