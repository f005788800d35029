#pragma once
// ZefCableDefinition: one cable type of the old generation: its type, description, wire
// naming, wire and bundle counts, shields and cross-sections. Definitions come from the
// binary cable catalogue "KABEL.KLB" and from the cable records of a project exchange file.

#include "frame/ZefBaseObject.h"
#include "frame/ZefReaderTable.h"
#include "symbols/ZefCablePartDefinition.h"
#include "symbols/ZefCatalogueFile.h"

#include <corekit/EMultiLangString.h>
#include <corekit/EString.h>

#include <cstdint>
#include <list>
#include <memory>
#include <vector>

template <class I> class AfInterfaceSmartPtr;
class BaseHandle;
class DMFunctionTemplate;
class EPropertyList;
class IPartsManagement;
class IV5LanguageTool;
class ZefArticleKindCheck;
class ZefArticlesWritten;
class ZefEntry;
enum ZefArticleImportMode : int32_t;
struct zefcableartnumformat;

class ZefCableDefinition : public ZefBaseObject {
public:
    enum CABLEKIND { NUMBERED = 0, COLOURED = 1, NAMED = 2 };
    // Bits of the flag byte.
    enum : int { FLAG_KIND_MASK = 3, FLAG_OUTER_SHIELD = 4, FLAG_INNER_SHIELDING = 8 };

    ZefCableDefinition();
    explicit ZefCableDefinition(const std::vector<ZefCablePartDefinition>& wires);
    ZefCableDefinition(const ZefCableDefinition& other) = default;
    ZefCableDefinition& operator=(const ZefCableDefinition& other) = default;
    ~ZefCableDefinition() override = default;

    static std::unique_ptr<ZefCableDefinition> createObject() { return std::make_unique<ZefCableDefinition>(); }

    // Cable records of a project: 997008 (definition), 997009 (a wire), 997025 (cross-section
    // and bundle of the last wire), 997040 (definition with cross-sections). False for others.
    bool addEntry(ZefEntry& entry) override;
    // What the definition does with each record it takes.
    static const ZefReaderTable s_readerTable;

    const EString& getCableType() const { return m_sCableType; }
    const EMultiLangString& getDescription() const { return m_description; }
    int getWireCount() const { return m_iWireCount; }
    int getInnerWireCount() const { return m_iInnerWireCount; }
    int getCrossSectionCode() const { return m_iCrossSectionCode; }
    const std::vector<double>& getCrossSections() const;
    const std::vector<ZefCablePartDefinition>& getWires() const { return m_vecWires; }
    const EString& getOuterShieldName() const { return m_sOuterShieldName; }
    CABLEKIND getCableKind() const;
    // The flags as read: the kind (bits 0 and 1) and the shields.
    int getFlags() const { return m_iFlags; }
    bool isOuterShielded() const { return (m_iFlags & FLAG_OUTER_SHIELD) != 0; }
    bool hasInnerShielding() const { return (m_iFlags & FLAG_INNER_SHIELDING) != 0; }
    void setOuterShieldName(const EString& name) { m_sOuterShieldName = name; }

    // The wire-count text: "4", "4x2"; with a leading blank and/or a trailing "x" on request.
    EString getShieldCorrectedWireCountAsString(bool leadingBlank, bool trailingX) const;

    // Reads a cable catalogue and appends its definitions to the list. True unless the file
    // could not be read at all; the outcome, when asked for, tells whether it is a catalogue.
    static bool readCableDefinitionFileDirectly(const EString& fileName, IV5LanguageTool* languageTool,
                                                std::list<ZefCableDefinition>& definitions,
                                                const EString& outerShieldName,
                                                ZefCatalogueFile::Outcome* outcome = nullptr);

    // Writes the definition into the parts management: one article per cross-section of the
    // definition (a single one when every wire has its own cross-section), each with its
    // properties and function templates, created or updated as the mode says. Once per
    // object: a definition already imported writes nothing and answers true. Without a parts
    // management nothing is written and the answer is false.
    // An update of an article that is there writes the article's type, counts, cross-section and
    // code: the article keeps its description. WRITTEN holds the articles this import created
    // (this definition's join them): the catalogue's description (the catalogue named by its file
    // name) is named as not converted where it differs from what the import wrote there.
    bool import(AfInterfaceSmartPtr<IPartsManagement> partsManagement, ZefArticleImportMode mode,
                const zefcableartnumformat& format, const EString& catalogue, ZefArticlesWritten& written);
    // Whether the parts database lets the definition write each of its articles (none is held
    // as an article of another kind); the check reports the ones it does not.
    bool checkArticleKinds(ZefArticleKindCheck& check, const zefcableartnumformat& format) const;

    // The cable's function templates in place of the vector's contents: the cable, one per
    // wire, and the outer shield when the cable has one.
    void convertIntoTemplates(std::vector<DMFunctionTemplate>& templates) const;
    // Adds the cable's function templates to the object of the handle: a function, or else a
    // project article; nothing for any other object.
    void addTemplatesToFunction(BaseHandle& object) const;

private:
    friend class ZefCableCatalogueRecord;

    // The cross-sections of the definition's articles: one per cross-section of the
    // definition, or the single 0.0 when every wire has its own or the definition has none.
    std::vector<double> articleCrossSections() const;
    // The article number of one of the definition's articles.
    EString createCableArticleNumber(double crossSection, const zefcableartnumformat& format) const;
    // A cable of numbered wires one of which is a protective earth.
    bool isNumberCableContainingPE() const;
    // Every wire has a cross-section of its own (also true for a cable without wires).
    bool isCableWithWireCrossSection() const;
    // A coloured cable with shielded bundles: a wire's bundle shield is searched from the wire on.
    bool isBundleSearch() const;
    void createArticle(const EString& articleNumber, const double& crossSection, IPartsManagement& parts) const;
    void updateArticle(const EString& articleNumber, const double& crossSection, IPartsManagement& parts) const;
    void createCableTemplates(const EString& articleNumber, const double& crossSection, IPartsManagement& parts) const;
    // The article properties of the table rows (all of them, or those written by an update).
    void fillArticleProperties(EPropertyList& properties, const double& crossSection, bool update) const;

    EString m_sCableType;
    int m_iCrossSectionCode = 0;
    // The cross-sections; the definitions of one catalogue record share the record's list (each
    // of its wire-count entries is a definition of its own, and the record may list as many
    // cross-sections). Null for none.
    std::shared_ptr<const std::vector<double>> m_pCrossSections;
    int m_iFlags = 0;
    EMultiLangString m_description;
    int m_iWireCount = 0;
    int m_iInnerWireCount = 0;
    EString m_sOuterShieldName = L"SH";
    std::vector<ZefCablePartDefinition> m_vecWires;
};
