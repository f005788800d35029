// The stand-in's "GedPageProxy": remembers its page and hands out a drawing context of it.

#include <sheetview/XGedPageProxy.h>

#include <appshell/AfBaseClass.h>
#include <appshell/AfInterfaceRegistrator.h>

#include <memory>

namespace {
// One switch for the whole process, shared by all proxies; it starts as true.
bool& contextAvailable()
{
    static bool s_available = true;
    return s_available;
}
} // namespace

void XGedPageProxy::setDrawingContextAvailable(bool available) { contextAvailable() = available; }
bool XGedPageProxy::isDrawingContextAvailable() { return contextAvailable(); }

class GedPageProxy : public XGedPageProxy {
public:
    // A second call destroys the earlier context, so a pointer taken from getDrawingContext before
    // it must not be used any more.
    void setOnlyPage(PageHandle page) override { m_context.reset(new XGedDrawingContext(page)); }
    // Null before the first setOnlyPage and while the switch is off. Switching off does not drop
    // the context: the same one is handed out again later.
    XGedDrawingContext* getDrawingContext() override { return isDrawingContextAvailable() ? m_context.get() : nullptr; }

private:
    std::unique_ptr<XGedDrawingContext> m_context;
};

namespace {
AfInterfaceRegistrator s_pageProxy(L"GedPageProxy", 20, &AfBaseClass<GedPageProxy>::createObject, L"Q7Platform", 0L);
} // namespace
