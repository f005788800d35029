/*
 * Gives the base object its default behaviour, where a dump is just the class name, and keeps the
 * named flags of a context in a list that is searched from the front.
 */
#include <corekit/EContext.h>
#include <corekit/EObject.h>

#include <ostream>

EObject::~EObject() = default;

EString EObject::getClassName() const { return L"EObject"; }

void EObject::erase() {}

void EObject::dump(std::wostream& out, const EContext&) const { out << getClassName(); }

void EObject::dump(std::ostream& out) const { out << getClassName().toUtf8(); }

void EContext::set(const EString& name, bool value)
{
    for (auto& flag : m_flags)
        if (flag.first == name) {
            // Changed in place, so a name occurs once in the list and the first match in get is
            // the only one.
            flag.second = value;
            return;
        }
    m_flags.emplace_back(name, value);
}

bool EContext::get(const EString& name, bool def) const
{
    for (const auto& flag : m_flags)
        if (flag.first == name)
            return flag.second;
    // Only a name that was never set gets the default; a flag set to false answers false.
    return def;
}

bool EContext::has(const EString& name) const
{
    for (const auto& flag : m_flags)
        if (flag.first == name)
            return true;
    return false;
}
