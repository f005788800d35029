#pragma once
// What the stand-in's "IEsCableServices" answers: the two numbers set for a cable function,
// (0, 0) for every other one. Each call is recorded in the host log (kind Action, text
// "IEsCableServices::getCableNumbers", parameter "function").

#include <projmodel/FunctionBaseHandle.h>

class EsCableServicesState {
public:
    static void setCableNumbers(const DMFunctionHandle& function, int first, int second);
    static void getCableNumbers(const DMFunctionHandle& function, int& first, int& second);
    static void reset();
};
