/*
 * Turns one wire of a cable into the content of its function template. The attribute bits decide
 * both the potential code and which wires count as shields, so any shield marking by name has to
 * happen before a template is built. One method gathers the tag and properties; the other calls it
 * and puts the result into a template object. Neither changes the wire or the list.
 */
#include "symbols/ZefCablePartDefinition.h"

#include "frame/ZefPropertyId.h"
#include "project/ProjectImport.h"
#include "symbols/ZefPartsTables.h"

#include <attrlib/EPropertyList.h>
#include <projmodel/DMFctDefTag.h>
#include <projmodel/DMFunctionTemplate.h>

namespace {

// The shielding of a wire template: index 1 the name of the shield around the wire (the first
// shield wire of its bundle, else the outer shield), index 2 the number of the wire's bundle.
constexpr std::uint16_t kTemplateShielding = 21002;

} // namespace

void ZefCablePartDefinition::setShieldPotentialByName()
{
    // Only the two potential bits give way, other bits stay: attributes 3 become 4. A name without
    // "SH" changes nothing, so a shield bit already set survives.
    if (m_sWireNumber.containsNoCase(L"SH"))
        m_iAttributes = (m_iAttributes & ~(ATTR_PE | ATTR_SECOND_POTENTIAL)) | ATTR_SHIELD;
}

char ZefCablePartDefinition::getPotentialCode() const { return zefWirePotentialCode(m_iAttributes); }

void ZefCablePartDefinition::getArticleDBFunctionTemplate(const std::vector<ZefCablePartDefinition>& wires,
                                                          DMFctDefTag& tag, EPropertyList& properties,
                                                          bool outerShielded, const EString& outerShieldName,
                                                          bool bundleSearch, unsigned int position) const
{
    properties.setStringProperty(EPropDescr(ZefPropertyId::TemplateDesignation, 1), m_sWireNumber);
    tag = DMFctDefTag(EString(zefTemplateTag(ZefTemplateKind::Wire)));
    // The index starts at -1, so a wire without a bundle normally goes straight to the outer
    // shield. With bundleSearch even an index of 0 or below is matched against the list.
    if (m_iIndex > 0 || bundleSearch) {
        if (isShielding()) {
            // A shield wire would find itself in the search below, so it names only the outer
            // shield around it.
            if (outerShielded)
                properties.setStringProperty(EPropDescr(kTemplateShielding, 1), outerShieldName);
        } else {
            // The shield of this wire's bundle: the first shield wire of the same bundle.
            for (std::size_t i = bundleSearch ? position : 0; i < wires.size(); ++i) {
                // Equal indexes may recur: with bundleSearch and position 4, a matching shield at
                // place 1 is passed over. Without a match the shield name stays unset; the outer
                // shield does not step in.
                if (wires[i].m_iIndex == m_iIndex && wires[i].isShielding()) {
                    properties.setStringProperty(EPropDescr(kTemplateShielding, 1), wires[i].m_sWireNumber);
                    break;
                }
            }
        }
        if (m_iIndex > 0)
            properties.setStringProperty(EPropDescr(kTemplateShielding, 2),
                                         EString::number(static_cast<long long>(m_iIndex)));
    } else if (outerShielded) {
        properties.setStringProperty(EPropDescr(kTemplateShielding, 1), outerShieldName);
    }
    if (hasCrossSection())
        properties.setStringProperty(EPropDescr(ZefPropertyId::TemplateNumber, 0), EString::number(m_dCrossSection));
    properties.setStringProperty(EPropDescr(ZefPropertyId::PotentialCode, 0), EString().set(getPotentialCode()));
}

void ZefCablePartDefinition::initFunctionTemplate(const std::vector<ZefCablePartDefinition>& wires,
                                                  DMFunctionTemplate& functionTemplate, bool outerShielded,
                                                  const EString& outerShieldName, bool bundleSearch,
                                                  unsigned int position) const
{
    DMFctDefTag tag;
    EPropertyList properties;
    getArticleDBFunctionTemplate(wires, tag, properties, outerShielded, outerShieldName, bundleSearch, position);
    functionTemplate.setFctDef(ProjectImport::s_fctDefLibraryIndex, tag);
    functionTemplate.setProperties(properties);
}
