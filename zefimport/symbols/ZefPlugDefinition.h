#pragma once
// ZefPlugDefinition: one plug type of the old generation: its type, description and the
// names of its pins. Definitions come from the binary plug catalogue "STECKER.KLS" and from
// the plug records of a project exchange file.

#include "frame/ZefBaseObject.h"
#include "frame/ZefReaderTable.h"
#include "symbols/ZefCatalogueFile.h"

#include <corekit/EMultiLangString.h>
#include <corekit/EString.h>

#include <cstdint>
#include <list>
#include <memory>
#include <vector>

template <class I> class AfInterfaceSmartPtr;
class DMFunctionHandle;
class EPropertyValue;
class IPartsManagement;
class IV5LanguageTool;
class ZefArticleKindCheck;
class ZefArticlesWritten;
class ZefEntry;
enum ZefArticleImportMode : int32_t;
enum class ZefArticleValue;

class ZefPlugDefinition : public ZefBaseObject {
public:
    ZefPlugDefinition() = default;
    ZefPlugDefinition(const ZefPlugDefinition& other) = default;
    ZefPlugDefinition& operator=(const ZefPlugDefinition& other) = default;
    ~ZefPlugDefinition() override = default;

    static std::unique_ptr<ZefPlugDefinition> createObject() { return std::make_unique<ZefPlugDefinition>(); }

    // Plug records of a project: 997015 (definition) and 997016 (one pin). False for others.
    bool addEntry(ZefEntry& entry) override;
    // What the definition does with each record it takes.
    static const ZefReaderTable s_readerTable;

    const EString& getPlugType() const { return m_sPlugType; }
    const EMultiLangString& getDescription() const { return m_description; }
    int getPinCount() const { return m_iPinCount; }
    const std::vector<EString>& getPinNames() const { return m_vecPinNames; }

    // Reads a plug catalogue and appends its definitions to the list. True unless the file
    // could not be read at all; the outcome, when asked for, tells whether it is a catalogue.
    static bool readPlugDefinitionFileDirectly(const EString& fileName, IV5LanguageTool* languageTool,
                                               std::list<ZefPlugDefinition>& definitions,
                                               ZefCatalogueFile::Outcome* outcome = nullptr);

    // Adds the plug's function templates to the function: the plug, then one per pin (nothing
    // for a plug without pins).
    void addTemplatesToFunction(DMFunctionHandle& function) const;

    // Writes the plug into the parts management as an article (part number the plug type,
    // variant "1") with its function templates, as the mode says. Once per object: a
    // definition already imported writes nothing and answers true. Without a parts management
    // nothing is written and the answer is false. An update of an article that is there writes
    // the plug's templates only: the article keeps its description and pin count. WRITTEN holds
    // the articles this import created (this definition's joins them): the catalogue's values
    // (the catalogue named by its file name) are named as not converted where they differ from
    // what the import wrote there.
    bool import(AfInterfaceSmartPtr<IPartsManagement> partsManagement, ZefArticleImportMode mode,
                const EString& catalogue, ZefArticlesWritten& written);
    // Whether the parts database lets the plug write its article (it is not held as an article
    // of another kind); the check reports it when it does not.
    bool checkArticleKind(ZefArticleKindCheck& check) const;

private:
    void createArticle(IPartsManagement& parts) const;
    void createPlugTemplates(IPartsManagement& parts) const;
    // The plug's value of an article property.
    EPropertyValue articleValue(ZefArticleValue value) const;

    EString m_sPlugType;
    EMultiLangString m_description;
    int m_iPinCount = 0;
    std::vector<EString> m_vecPinNames;
};
