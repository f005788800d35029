#pragma once
// Fault injection for tests: any stand-in operation can be made to fail on demand.
//
// A fault is armed at a named point. The stand-in passes points as it works; after `skip`
// passes an armed fault acts `times` times (-1 = every later pass). Points of the model store:
//   "create"            every object creation          "create:<Class>"  creation of that class
//   "write"             every change of an object      "write:<Class>"   change of an object of that class
//   "property:<id>"     a property write of that id (e.g. "property:31003")
//   "settings"          every write of a database setting
// Other libraries name their own points (e.g. "EsProject::embedFunctionDefinitionLibrary").

#include <string>

enum class Q7FaultAction {
    None,              // nothing armed: go on
    Throw,             // throw EBaseException
    ThrowNoConversion, // throw EExceptionNoConversion
    Invalid,           // answer an invalid handle / a failure without throwing
};

class Q7Faults {
public:
    static void arm(const std::string& point, Q7FaultAction action = Q7FaultAction::Throw, int skip = 0, int times = 1);
    // Forgets every armed fault and every pass count.
    static void reset();
    // Passes a point: counts it, throws for the throwing actions, and otherwise answers the
    // action of the fault that acts now (None when none does).
    static Q7FaultAction hit(const std::string& point);
    // Number of passes of a point since the last reset.
    static int passes(const std::string& point);
};
