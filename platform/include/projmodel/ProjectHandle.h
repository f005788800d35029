#pragma once
// The project object of a project database.
#include <modelcore/DMPropertyUserBase.h>
#include <objhandles/handle_cast.h>

class ProjectHandle : public DMPropertyUserBase {
public:
    using DMPropertyUserBase::DMPropertyUserBase;
    ProjectHandle() = default;
    static const char* q7ClassName() { return "DMProject"; }
};
