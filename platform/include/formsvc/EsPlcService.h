#pragma once
// EsPlcService: the host's PLC service: moves the communication data of PLC boxes onto their
// main functions.

#include <projmodel/PageHandle.h>

class EsPlcService {
public:
    // For the PLC boxes of one page. The stand-in records the call in the host log (kind
    // Action, text "EsPlcService::shiftCommEntityDataToPlcBoxMainFunctionsOnPage", parameter
    // "page"); the page has no communication data to move here.
    static void shiftCommEntityDataToPlcBoxMainFunctionsOnPage(const PageHandle& page);
    // For the PLC boxes of every page of a project database. The stand-in records the call
    // (text "EsPlcService::shiftCommEntityDataToPlcBoxMainFunctionsInProject", parameter
    // "database"); there is no communication data to move here.
    static void shiftCommEntityDataToPlcBoxMainFunctionsInProject(unsigned long databaseId);
};
