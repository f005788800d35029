#pragma once
// Whether the stand-in keeps its records of the calls it was given: the interfaces asked for by
// name (AfInterfaceManager::getRequests), the calls of the parts management
// (PartsDatabase::calls), the dimension groups built, the terminal connection look-ups, the
// language lists handed to a project and the norm conversions asked for. Tests read them; they
// are kept until told otherwise. A host that reads none of them (q7host, a host that stays up
// and imports again and again) switches them off, so that no call leaves a record behind.
// The host log has its own switches (EHostLog::setKept).
class Q7Records {
public:
    static void setKept(bool kept);
    static bool kept();
};
