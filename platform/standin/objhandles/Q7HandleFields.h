#pragma once
// The class-specific fields of the model-store object of any handle, for the stand-in's own code,
// q7host and the tests: the field accessors that the handles keep to themselves (DMHandleBase),
// which the module, speaking the host's operations only, never reaches.
//
//   Q7HandleFields(handle).setFieldInt("variantId", 2);

#include <objhandles/DMHandleBase.h>

class Q7HandleFields : public DMHandleBase {
public:
    explicit Q7HandleFields(const DMHandleBase& handle) : DMHandleBase(handle.getDbObjectId()) {}

    using DMHandleBase::addFieldLink;
    using DMHandleBase::appendToField;
    using DMHandleBase::findField;
    using DMHandleBase::getField;
    using DMHandleBase::getFieldBool;
    using DMHandleBase::getFieldDouble;
    using DMHandleBase::getFieldInt;
    using DMHandleBase::getFieldLink;
    using DMHandleBase::getFieldLinks;
    using DMHandleBase::getFieldPoint;
    using DMHandleBase::getFieldPoints;
    using DMHandleBase::getFieldText;
    using DMHandleBase::hasField;
    using DMHandleBase::removeField;
    using DMHandleBase::removeFieldLink;
    using DMHandleBase::setField;
    using DMHandleBase::setFieldBool;
    using DMHandleBase::setFieldDouble;
    using DMHandleBase::setFieldInt;
    using DMHandleBase::setFieldLink;
    using DMHandleBase::setFieldPoint;
    using DMHandleBase::setFieldPoints;
    using DMHandleBase::setFieldText;

    // Creates an object of a class in a database (optionally owned); invalid when the database
    // does not exist or creation fails on purpose (fault injection).
    using DMHandleBase::createObject;
};
