#pragma once
// Showing exceptions to the user. Here every shown exception is recorded in the host log as a
// "shown" entry that points at the exception's message entry (when it was fixed).

#include <corekit/EString.h>

class EBaseException;

class EHandleMsg {
public:
    static void displayException(const EBaseException& exception, const EString& text1 = EString(),
                                 const EString& text2 = EString(), const EString& text3 = EString());
};
