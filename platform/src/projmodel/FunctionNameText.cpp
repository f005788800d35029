// The text form in which the host shows a function's name.

#include <projmodel/FunctionBaseHandle.h>

EString FunctionBaseHandle::getVisibleNameText() const
{
    EString text;
    for (const EPropertyList::Entry& entry : getVisibleName()) {
        const std::uint16_t id = entry.first.getId();
        if (id >= 1100 && id <= 1199)
            text += L"=";
        else if (id >= 1200 && id <= 1299)
            text += L"+";
        else
            text += L"-";
        text += entry.second.getAsString();
    }
    return text;
}
