// The stand-in's "IDMDeviceTagTools" and "IEsWindowMacroService": each call is recorded in the
// host log; nothing in the project changes.

#include <services/IDMDeviceTagTools.h>
#include <services/IEsWindowMacroService.h>

#include <appshell/AfBaseClass.h>
#include <appshell/AfInterfaceRegistrator.h>
#include <corekit/EHostLog.h>

namespace {

// Records requests about device tags and window macros in the host log, where tests can read them.
// Methods of both service classes turn their arguments into named texts and hand them to
// recordAction(), which builds and appends the entry. The classes keep nothing between calls, so a
// page given to setPage() has no effect on a later adjustFunctionName().
EString objectId(const DMHandleBase& h)
{
    // An invalid handle is logged as 0 and is not asked for its id.
    return EString::number(static_cast<long long>(h.isValid() ? h.getObjectId() : 0));
}

// The parameters are taken by value and moved into the entry, so callers can pass a braced list;
// their order in the log is the order of that list.
void recordAction(const wchar_t* text, std::vector<std::pair<EString, EString>> params)
{
    EHostLogEntry entry;
    entry.kind = EHostLogEntry::Kind::Action;
    entry.text = text;
    entry.params = std::move(params);
    EHostLog::append(entry);
}

} // namespace

class DMDeviceTagTools : public IDMDeviceTagTools {
public:
    void setPage(PageHandle page) override { recordAction(L"IDMDeviceTagTools::setPage", {{L"page", objectId(page)}}); }
    // The text is logged as it was passed, and the function keeps its name.
    void adjustFunctionName(DMFunctionHandle function, const EString& text) override
    {
        recordAction(L"IDMDeviceTagTools::adjustFunctionName", {{L"function", objectId(function)}, {L"text", text}});
    }
};

class EsWindowMacroService : public IEsWindowMacroService {
public:
    // No macro file is written: the directory appears only as text in the log entry, next to the
    // box and the two flags.
    void storeWindowMacro(DMMacroBoxHandle box, const EFileName& macroDirectory, bool scaled, bool scaledTexts) override
    {
        recordAction(L"IEsWindowMacroService::storeWindowMacro", {{L"box", objectId(box)},
                                                                  {L"directory", macroDirectory.getFullName()},
                                                                  {L"scaled", scaled ? L"1" : L"0"},
                                                                  {L"scaledTexts", scaledTexts ? L"1" : L"0"}});
    }
};

namespace {
AfInterfaceRegistrator s_deviceTagTools(L"IDMDeviceTagTools", 20, &AfBaseClass<DMDeviceTagTools>::createObject,
                                        L"Q7Platform", 0L);
AfInterfaceRegistrator s_windowMacroService(L"IEsWindowMacroService", 20,
                                            &AfBaseClass<EsWindowMacroService>::createObject, L"Q7Platform", 0L);
} // namespace
