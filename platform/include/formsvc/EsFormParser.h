#pragma once
// The form parser: builds the format string of a form's header (property 13019) from format
// items, header-object properties and form properties, in the order they are added.
//
// The format string is one entry per call, in call order: a format item "F<item>=<value>;",
// a header-object property "H<id>.<index>;", a form property "P<id>.<index>;".
#include <attrlib/EPropDescr.h>
#include <corekit/EString.h>

class EsFormParser {
public:
    // Forgets what was added.
    void reset() { m_format.clear(); }
    void addFormatItem(int item, int value);
    void addHeaderObjectProperty(const EPropDescr& property);
    void addFormProperty(const EPropDescr& property);
    EString getFormString() const { return m_format; }

private:
    EString m_format;
};
