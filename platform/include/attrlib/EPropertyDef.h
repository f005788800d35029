#pragma once
// The definition of a property number: its name and value type (0 = no type).

#include <corekit/EString.h>

#include <cstdint>

class EPropertyDef {
public:
    EPropertyDef() = default;
    // Looks the id up in the property-definition table; an unknown id has type 0.
    explicit EPropertyDef(std::uint16_t id);

    std::uint16_t getId() const { return m_id; }
    unsigned short getPropType() const { return m_type; }
    unsigned short getType() const { return m_type; }
    const EString& getName() const { return m_name; }
    bool isDefined() const { return m_type != 0; }

private:
    std::uint16_t m_id = 0;
    unsigned short m_type = 0;
    EString m_name;
};
