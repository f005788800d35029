#pragma once
// The host's decision box. It never blocks here: the call is recorded in the host log and the
// answer is read from the setting "STATION.Q7Host.DecisionAnswer" (1 when it is not set).

#include <corekit/EString.h>

int eOkDecision(const EString& text, const EString& title, int a, int b, const EString& text2, int c, int style,
                int defaultButton);
