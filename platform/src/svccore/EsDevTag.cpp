/*
 * Keeps a copy of the given name without its empty string properties.
 */
#include <svccore/EsDevTag.h>

EsDevTag::EsDevTag(const EPropertyList& name) : m_name(name) { m_name.removeEmptyStringProperties(); }
