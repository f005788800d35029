#include <msgchoice/EHandleMsg.h>
#include <msgchoice/EOkDecision.h>

#include <confstore/ESettings.h>
#include <corekit/EBaseException.h>
#include <corekit/EHostLog.h>

void EHandleMsg::displayException(const EBaseException& exception, const EString& text1, const EString& text2,
                                  const EString& text3)
{
    EHostLogEntry e;
    e.kind = EHostLogEntry::Kind::Shown;
    e.text = exception.getMessage();
    e.severity = exception.getSeverity();
    e.module = exception.getModule();
    e.module2 = exception.getModule2();
    e.source = exception.getSourceName();
    e.line = exception.getLine();
    e.ref = exception.getLogIndex();
    if (!text1.empty() || !text2.empty() || !text3.empty())
        e.params = {{L"text1", text1}, {L"text2", text2}, {L"text3", text3}};
    EHostLog::append(std::move(e));
}

int eOkDecision(const EString& text, const EString& title, int a, int b, const EString& text2, int c, int style,
                int defaultButton)
{
    int answer = 1;
    const EString key = L"STATION.Q7Host.DecisionAnswer";
    if (ESettings::existSetting(key, true))
        answer = ESettings::getIntSetting(key, 0);
    EHostLogEntry e;
    e.kind = EHostLogEntry::Kind::Decision;
    e.text = text;
    e.params = {{L"title", title},
                {L"a", EString().set(a)},
                {L"b", EString().set(b)},
                {L"text2", text2},
                {L"c", EString().set(c)},
                {L"style", EString().set(style)},
                {L"default", EString().set(defaultButton)},
                {L"answer", EString().set(answer)}};
    EHostLog::append(std::move(e));
    return answer;
}
