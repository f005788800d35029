// The module's entry into the host: the static objects made while the library loads, the
// module object's operations and the detach hook.
//
// Static objects of the library are built in this order and destroyed in the reverse order:
//  1. the ten definitions of the project messages (group 18, numbers 1 to 10),
//  2. the module object,
//  3. the eight global device-tag and name parsers (project/ZefNameParserTable.h),
//  4. last, the registration of the import interface "ZefImport" with its factory, and of the
//     query "ZefImportProjectFile" (the file a project import writes) with its own.
// They live in this one source unit so that their order does not depend on link order. The
// module trace switch, which the lowest layer reads, is that layer's (frame/ZefTrace.cpp).

#include "operations/Module.h"

#include "frame/ZefErrorManager.h"
#include "frame/ZefMessageId.h"
#include "frame/ZefProjectMessageManager.h"
#include "operations/V5ExtInterface.h"
#include "operations/V5ProjectFileQuery.h"

#include "devices/ZefCableNameParser.h"
#include "devices/ZefDeviceTagParser.h"
#include "devices/ZefDistributorDeviceTagParser.h"
#include "devices/ZefFluidBoxManager.h"
#include "devices/ZefFluidDeviceTagParser.h"
#include "devices/ZefIPNameParser.h"
#include "devices/ZefLocationBoxNameParser.h"
#include "devices/ZefPlugDefinitionBoxManager.h"
#include "devices/ZefSpsInfoFormatManager.h"
#include "devices/ZefTerminalNameParser.h"
#include "forms/ZefMacroPlaceholderManager.h"
#include "project/ZefNameParserTable.h"
#include "symbols/ZefSymbolMappingManager.h"

#include <appshell/AfBaseClass.h>
#include <appshell/AfInterfaceRegistrator.h>
#include <svccore/EsMessageRegistrator.h>

namespace {

// Registers an entry of the module's group (18) of a project's message list with the text it
// shows and the host's severity of the entry (0, 1, 2).
class ProjectEntryRegistration {
public:
    ProjectEntryRegistration(const ZefProjectEntry& entry, int hostSeverity)
        : m_registrator(L"ZefImport", entry.text.number, ZefMessageId::ProjectList::Group, entry.number, hostSeverity,
                        717, -1, -1)
    {}

private:
    EsMessageRegistrator<EsMessage> m_registrator;
};

ProjectEntryRegistration s_message1(ZefMessageId::ProjectList::ObjectNotConverted, 1);
ProjectEntryRegistration s_message2(ZefMessageId::ProjectList::PlcCardTextFormat, 0);
ProjectEntryRegistration s_message3(ZefMessageId::ProjectList::PlacementNotConverted, 1);
ProjectEntryRegistration s_message4(ZefMessageId::ProjectList::PotentialNameShortened, 0);
ProjectEntryRegistration s_message5(ZefMessageId::ProjectList::FunctionDefinitionOfPair, 0);
ProjectEntryRegistration s_message6(ZefMessageId::ProjectList::ArticlesWithoutFunction, 1);
ProjectEntryRegistration s_message7(ZefMessageId::ProjectList::Note, 0);
ProjectEntryRegistration s_message8(ZefMessageId::ProjectList::Warning, 2);
ProjectEntryRegistration s_message9(ZefMessageId::ProjectList::NoPlaceholderForSpecialText, 2);
// A full device tag that the project's name format refuses.
ProjectEntryRegistration s_message10(ZefMessageId::ProjectList::DeviceTagRefused, 1);

Module s_module;

} // namespace

// The eight device-tag and name parsers, in the order of their table.
#define ZEF_DEFINE_NAME_PARSER(Class, object, ...) Class object;
ZEF_DEVICE_NAME_PARSERS(ZEF_DEFINE_NAME_PARSER)
#undef ZEF_DEFINE_NAME_PARSER

namespace {

// The factory of the import interface: a new object per call, owned by the host.
AfInterfaceRegistrator s_importInterface(L"ZefImport", 20, &AfBaseClass<V5ExtInterface>::createObject, L"ZefImport",
                                         0L);
// The file a project import writes, asked by the host before the import runs.
AfInterfaceRegistrator s_projectFileQuery(L"ZefImportProjectFile", 20, &AfBaseClass<V5ProjectFileQuery>::createObject,
                                          L"ZefImport", 0L);

} // namespace

Module::Module() : AfModule(L"ZefImport", false, 1000.0) {}

Module::~Module() = default;

bool Module::init()
{
    ZefMacroPlaceholderManager::getInstance();
    return true;
}

bool Module::initGui() { return true; }

bool Module::exit()
{
    ZefMacroPlaceholderManager::deinit();
    ZefSpsInfoFormatManager::deinit();
    ZefSymbolMappingManager::deinit();
    ZefFluidBoxManager::deinit();
    ZefPlugDefinitionBoxManager::deinit();
    ZefErrorManager::deinit();
    ZefProjectMessageManager::deinit();
    return true;
}

EString Module::moduleName() { return s_module.getName(); }

extern "C" void zefimport_unload() { ZefSymbolMappingManager::deinit(); }
