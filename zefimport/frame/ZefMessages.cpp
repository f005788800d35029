#include "frame/ZefMessages.h"

#include "frame/XZefMsgHandler.h"
#include "frame/ZefMessageId.h"

namespace {

// How a kind of text reaches the host.
struct Channel {
    ZefSeverity severity;
    bool bFlag;               // the import's flag of the severity is set
    bool bReader;             // held back while the reader's channel is silent
    bool bErrors;             // held back while the error manager is silent
    const wchar_t* pszModule; // the second module text the host shows it under
};

Channel channelOf(ZefTold told)
{
    switch (told) {
    case ZefTold::Note:
        return {ZefSeverity::Message, false, true, false, L""};
    case ZefTold::FileNote:
        return {ZefSeverity::Message, false, false, false, L""};
    case ZefTold::Message:
        return {ZefSeverity::Message, true, false, true, L"ZefImport"};
    case ZefTold::Warning:
        return {ZefSeverity::Warning, true, false, true, L"ZefImport"};
    case ZefTold::Error:
        return {ZefSeverity::Error, true, false, true, L"ZefImport"};
    case ZefTold::FatalError:
        return {ZefSeverity::FatalError, true, false, true, L"ZefImport"};
    case ZefTold::FileError:
        return {ZefSeverity::Error, true, false, false, L"ZefImport"};
    case ZefTold::ErrorNoFlag:
        return {ZefSeverity::Error, false, false, false, L"ZefImport"};
    case ZefTold::MessageNoFlag:
    case ZefTold::Part:
        break;
    }
    return {ZefSeverity::Message, false, false, false, L"ZefImport"};
}

// The source and line the host is told a message comes from: the reader's channel and the error
// manager name their own (the error manager a line by the count of values, as it always has), a
// message that a file's own code tells names that.
ZefMessageTally::Sender senderOf(const ZefMessages::At& at, ZefTold told, int values, const wchar_t* module)
{
    switch (told) {
    case ZefTold::Note:
        return {module, L"XZefMsgHandler", 54};
    case ZefTold::Message:
    case ZefTold::Warning:
    case ZefTold::Error:
    case ZefTold::FatalError:
        return {module, L"ZefErrorManager", values == 1 ? 75 : values == 2 ? 93 : values == 3 ? 113 : 97};
    case ZefTold::FileError:
        return {module, L"ZefErrorManager", 103};
    default:
        return {module, at.pszSource, at.iSourceLine};
    }
}

} // namespace

ZefMessages::At ZefMessages::At::atLine(const ZefMessageTally::Where& where)
{
    At at;
    at.where = where;
    at.bAtLine = true;
    return at;
}

ZefMessages::At ZefMessages::At::from(const wchar_t* source, int line)
{
    At at;
    at.pszSource = source;
    at.iSourceLine = line;
    return at;
}

void ZefMessages::deliver(const At& at, unsigned number, ZefTold told, int values, const EString& text)
{
    const Channel channel = channelOf(told);
    ZefErrorManager* errors = ZefErrorManager::getInstance();
    if ((channel.bReader && XZefMsgHandler::getInstance()->isSilent()) || (channel.bErrors && errors->isSilent()))
        return;
    if (channel.bFlag)
        errors->setSeverityFlag(channel.severity);
    ZefMessageTally::Kind kind;
    kind.uText = number;
    kind.iRecord = at.iRecord;
    kind.iWhat = at.iWhat;
    kind.sReaderKind = at.sReaderKind;
    kind.sameNote = at.same;
    kind.severity = channel.severity;
    const bool bPositioned = at.bAtLine && !at.where.sFile.isEmpty() && at.where.iLine > 0;
    const EString shown = bPositioned
                              ? ZefErrorManager::text(ZefMessageId::AtLine, at.where.sFile,
                                                      EString::number(static_cast<long long>(at.where.iLine)), text)
                              : text;
    ZefMessageTally::tell(kind, shown, at.where, senderOf(at, told, values, channel.pszModule));
}
