#pragma once
// One object of the model store: id, host class, owner, typed properties and the
// class-specific fields (see Q7Store).

#include <objhandles/Q7Fields.h>
#include <objhandles/Q7Properties.h>

#include <cstdint>
#include <string>

struct Q7Object {
    std::uint32_t id = 0;
    std::string className;
    std::uint32_t owner = 0;
    bool transient = false;
    Q7Properties properties;
    Q7Fields fields;
};
