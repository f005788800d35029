#pragma once
// IDMDeviceTagTools: the host interface "IDMDeviceTagTools": adjusts the device tag of a
// function whose visible name text was rewritten, on the page set before.

#include <appshell/IAfInterface.h>
#include <corekit/EString.h>
#include <projmodel/FunctionBaseHandle.h>
#include <projmodel/PageHandle.h>

class IDMDeviceTagTools : public IAfInterface {
public:
    ~IDMDeviceTagTools() override = default;

    // The page the next adjustments work on. The stand-in records the call in the host log
    // (kind Action, text "IDMDeviceTagTools::setPage", parameter "page").
    virtual void setPage(PageHandle page) = 0;
    // Adjusts the device tag of a function to a rewritten visible name text. The stand-in
    // records the call (text "IDMDeviceTagTools::adjustFunctionName", parameters "function" and
    // "text") and leaves the function unchanged.
    virtual void adjustFunctionName(DMFunctionHandle function, const EString& text) = 0;
};
