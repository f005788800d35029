#pragma once
// ZefCablePartDefinition: one wire of an old cable definition.

#include <corekit/EString.h>

#include <vector>

class DMFctDefTag;
class DMFunctionTemplate;
class EPropertyList;

class ZefCablePartDefinition {
public:
    // Attribute bits of a wire.
    enum : int { ATTR_PE = 1, ATTR_SECOND_POTENTIAL = 2, ATTR_SHIELD = 4 };

    ZefCablePartDefinition() = default;
    ZefCablePartDefinition(const EString& name, int attributes) : m_sWireNumber(name), m_iAttributes(attributes) {}

    void setWireNumber(const EString& name) { m_sWireNumber = name; }
    const EString& getWireNumber() const { return m_sWireNumber; }
    int getAttributes() const { return m_iAttributes; }
    void setAttributes(int attributes) { m_iAttributes = attributes; }
    double getCrossSection() const { return m_dCrossSection; }
    void setCrossSection(double crossSection) { m_dCrossSection = crossSection; }
    int getIndex() const { return m_iIndex; }
    void setIndex(int index) { m_iIndex = index; }

    bool isPE() const { return (m_iAttributes & ATTR_PE) != 0; }
    bool isShielding() const { return (m_iAttributes & ATTR_SHIELD) != 0; }
    bool hasCrossSection() const { return m_dCrossSection != 0.0; }

    // A wire whose name contains "SH" (in any case) becomes a shield: the PE and second
    // potential bits are cleared and the shield bit is set.
    void setShieldPotentialByName();

    // The potential code of the wire for its function template: 3 protective earth, 2 the
    // second potential kind, 7 shield, 0 anything else (also several of these at once).
    char getPotentialCode() const;

    // This wire's function template: the wire's name, its tag, the shield it belongs to (the
    // shield wire of its bundle, or the outer shield), its bundle, its cross-section and its
    // potential code. wires is the cable's wire list; with bundleSearch (a coloured cable with
    // shielded bundles) the bundle's shield is searched from position, this wire's place in
    // the list, else from the first wire. The template gets the project's library index.
    void initFunctionTemplate(const std::vector<ZefCablePartDefinition>& wires, DMFunctionTemplate& functionTemplate,
                              bool outerShielded, const EString& outerShieldName, bool bundleSearch,
                              unsigned int position) const;
    // The same content as a tag and a property list, for an article of the parts management.
    void getArticleDBFunctionTemplate(const std::vector<ZefCablePartDefinition>& wires, DMFctDefTag& tag,
                                      EPropertyList& properties, bool outerShielded, const EString& outerShieldName,
                                      bool bundleSearch, unsigned int position) const;

private:
    EString m_sWireNumber;
    int m_iAttributes = 0;
    double m_dCrossSection = 0.0;
    int m_iIndex = -1;
};
