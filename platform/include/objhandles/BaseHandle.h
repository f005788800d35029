#pragma once
// A handle on an object of any class; default-constructed it is the empty handle.

#include <modelcore/DMPropertyUserBase.h>

class BaseHandle : public DMPropertyUserBase {
public:
    using DMPropertyUserBase::DMPropertyUserBase;
    BaseHandle() = default;
    BaseHandle(const DMHandleBase& h) : DMPropertyUserBase(h) {}

    static const char* q7ClassName() { return ""; }

    // Creates an object of any registered (or unregistered) class in a database; invalid when
    // the database does not exist or creation fails on purpose.
    static BaseHandle create(DbDatabaseId databaseId, const char* className, const DMHandleBase& owner = DMHandleBase())
    {
        return BaseHandle(createObject(databaseId, className, owner), 0);
    }
};
