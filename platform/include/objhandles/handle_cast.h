#pragma once
// handle_cast<H>(handle): a handle of type H on the same object when the object is-a
// H::q7ClassName() (any class for ""), otherwise an invalid H. An invalid source gives an invalid H.

#include <objhandles/DMHandleBase.h>

#include <string>

template <class H> H handle_cast(const DMHandleBase& from)
{
    if (!from.isValid())
        return H();
    const char* cls = H::q7ClassName();
    if (cls && *cls && !from.isA(cls))
        return H();
    return H(from.getDbObjectId(), 0);
}
