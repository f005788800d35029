// The catalogue operations of the import interface: the cable catalogue "KABEL.KLB" and the
// plug catalogue "STECKER.KLS" become articles of the host's parts management.
//
// An operation answers true when the catalogue was read and every definition written (an
// empty catalogue too). It answers false, with an error message, when there is no parts
// management or no language tool to read with, when the catalogue cannot be read or the file
// is no catalogue, when the parts database holds one of its articles as an article of another
// kind (nothing of the catalogue is written then), or when the host failed while the articles
// were written.

#include "frame/ZefMessageId.h"
#include "frame/ZefMessages.h"
#include "operations/V5ExtInterface.h"

#include "frame/ZefErrorManager.h"
#include "frame/ZefFileAccess.h"
#include "frame/ZefLanguageMap.h"
#include "frame/ZefOperationProgress.h"
#include "operations/ZefProcessState.h"
#include "symbols/ZefArticlesWritten.h"
#include "symbols/ZefArticleKindCheck.h"
#include "symbols/ZefCableDefinition.h"
#include "symbols/ZefPlugDefinition.h"

#include <corekit/EBaseException.h>
#include <services/IPartsManagement.h>
#include <sysio/EFileName.h>

#include <functional>
#include <list>

namespace {

// The frame both catalogue operations share: their progress parts, the checks before the
// catalogue is read, the writing of every definition, and the answer. A host exception ends
// the operation: it is shown, and the import counts as failed.
class ZefCatalogueOperation {
public:
    ZefCatalogueOperation(const EString& catalogueFile, EProgress* progress, int shareDivisor)
        : m_catalogueFile(catalogueFile), m_fileName(EFileName(catalogueFile).getFileName(true)),
          m_progress(progress, shareDivisor, m_fileName)
    {}

    // setLanguage hands the request's language to the language tool; read reads the catalogue
    // into the list with the language tool and tells what it found; checkKind tells whether the
    // parts database lets a definition write its articles (none of them is held as an article of
    // another kind than the catalogue's); import writes one definition.
    template <class Definition>
    bool run(int sourceLine, const AfInterfaceSmartPtr<IV5LanguageTool>& languageTool,
             const std::function<void()>& setLanguage,
             const std::function<bool(IV5LanguageTool*, std::list<Definition>&, ZefCatalogueFile::Outcome&)>& read,
             ZefArticleKindCheck::Kind kind,
             const std::function<bool(const Definition&, ZefArticleKindCheck&)>& checkKind,
             const std::function<bool(Definition&, const AfInterfaceSmartPtr<IPartsManagement>&)>& import)
    {
        try {
            m_progress.beginPart(ZefMessageId::ProgressReading);
            ZefLanguageMap::initMapTable();
            ZefLanguageMap::initFunctionDefMapping(L"COMMON");
            setLanguage();
            AfInterfaceSmartPtr<IPartsManagement> parts(L"PartsManagement", L"V5ExtInterface", sourceLine);
            if (parts.isNull())
                return fail(ZefMessageId::NoPartsManagement, m_fileName);
            if (languageTool.isNull())
                return fail(ZefMessageId::CatalogueWithoutLanguageTool, m_fileName);
            std::list<Definition> definitions;
            ZefCatalogueFile::Outcome outcome;
            if (!read(languageTool.get(), definitions, outcome)) {
                if (outcome.unreadable.isEmpty())
                    return fail(ZefMessageId::CatalogueFileMissing, m_catalogueFile);
                ZefFileAccess::reportUnreadable(m_catalogueFile, outcome.unreadable);
                return false;
            }
            // Any file reads as a catalogue of no definitions; one that is none is no import.
            if (!outcome.isCatalogue)
                return fail(ZefMessageId::NoCatalogue, m_fileName);
            // An article of another kind is never changed: then nothing of the catalogue is written.
            ZefArticleKindCheck kindCheck(*parts.get(), kind, m_fileName);
            for (const Definition& definition : definitions)
                checkKind(definition, kindCheck);
            if (kindCheck.hasRefused())
                return false;
            m_progress.beginPart(ZefMessageId::ProgressImporting, static_cast<int>(definitions.size()));
            bool result = true;
            for (Definition& definition : definitions) {
                if (!import(definition, parts))
                    result = false;
                m_progress.step(1);
            }
            return result;
        } catch (EBaseException& e) {
            ZefErrorManager::reportHostException(e);
            return fail(ZefMessageId::ImportOfPartFailed, m_fileName);
        }
    }

private:
    // Starts from the state the library is loaded with, and keeps nothing of this import after
    // it (the first member: made before and gone after everything else).
    const ZefProcessState::Scope m_processState;

    static bool fail(ZefToldText<1, ZefTold::Error> text, const EString& argument)
    {
        ZefMessages::tell(text, argument);
        return false;
    }

    EString m_catalogueFile;
    EString m_fileName;
    // Ends the part that is open when the operation ends.
    ZefOperationProgress m_progress;
};

} // namespace

bool V5ExtInterface::importCableDefinitions(const zefimportcabledata& request)
{
    ZefCatalogueOperation operation(request.catalogueFile, request.progress, request.shareDivisor);
    ZefArticlesWritten written;
    return operation.run<ZefCableDefinition>(
        532, getLanguageTool(), [&]() { setRequestLanguage(request.language); },
        [&](IV5LanguageTool* tool, std::list<ZefCableDefinition>& definitions, ZefCatalogueFile::Outcome& outcome) {
            return ZefCableDefinition::readCableDefinitionFileDirectly(request.catalogueFile, tool, definitions, L"SH",
                                                                       &outcome);
        },
        ZefArticleKindCheck::Cable,
        [&](const ZefCableDefinition& definition, ZefArticleKindCheck& check) {
            return definition.checkArticleKinds(check, request.articleNumberFormat);
        },
        [&](ZefCableDefinition& definition, const AfInterfaceSmartPtr<IPartsManagement>& parts) {
            return definition.import(parts, request.importMode, request.articleNumberFormat,
                                     EFileName(request.catalogueFile).getFileName(true), written);
        });
}

bool V5ExtInterface::importPlugDefinitions(const zefimportplugdata& request)
{
    ZefCatalogueOperation operation(request.catalogueFile, request.progress, request.shareDivisor);
    ZefArticlesWritten written;
    return operation.run<ZefPlugDefinition>(
        605, getLanguageTool(), [&]() { setRequestLanguage(request.language); },
        [&](IV5LanguageTool* tool, std::list<ZefPlugDefinition>& definitions, ZefCatalogueFile::Outcome& outcome) {
            return ZefPlugDefinition::readPlugDefinitionFileDirectly(request.catalogueFile, tool, definitions,
                                                                     &outcome);
        },
        ZefArticleKindCheck::Plug,
        [](const ZefPlugDefinition& definition, ZefArticleKindCheck& check) {
            return definition.checkArticleKind(check);
        },
        [&](ZefPlugDefinition& definition, const AfInterfaceSmartPtr<IPartsManagement>& parts) {
            return definition.import(parts, request.importMode, EFileName(request.catalogueFile).getFileName(true),
                                     written);
        });
}
