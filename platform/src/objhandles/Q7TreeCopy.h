#pragma once
// Copying an object with everything it owns (the stand-in's deep copies), and the names of
// the fields that link objects, so that a copied tree links its own copies.

#include <storeids/DbObjectId.h>

#include <cstdint>
#include <map>
#include <string>

// Notes that a field holds links to objects (DMHandleBase::setFieldLink and addFieldLink).
void q7NoteLinkField(const std::string& name);

// Copies an object and, below it, everything it owns into a database; the copy gets the
// given owner. A link field of a copied object that points at another object of the copied
// tree points at that object's copy; other links are kept. Every (original, copy) pair is
// added to copies when given. A null id when the source does not exist or cannot be copied.
DbObjectId q7CopyTree(const DbObjectId& source, DbDatabaseId target, std::uint32_t owner, bool transient,
                      std::map<DbObjectId, DbObjectId>* copies = nullptr);

// Copies one object (properties and fields, not what it owns) into a database with the given
// owner; a null id when the source does not exist or cannot be copied.
DbObjectId q7CopyObject(const DbObjectId& source, DbDatabaseId target, std::uint32_t owner, bool transient);

// Points the link fields of the copies that point at an original of the pairs at that
// original's copy instead.
void q7Relink(const std::map<DbObjectId, DbObjectId>& copies);
