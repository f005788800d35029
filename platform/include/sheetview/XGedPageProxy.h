#pragma once
// XGedPageProxy: the host interface "GedPageProxy": the graphical editor's view of one page,
// whose drawing context the operations that draw symbols into new graphics take.

#include <appshell/IAfInterface.h>
#include <projmodel/PageHandle.h>

// The editor's drawing context of a page (opaque; the stand-in's holds the page).
class XGedDrawingContext {
public:
    explicit XGedDrawingContext(const PageHandle& page) : m_page(page) {}
    const PageHandle& getPage() const { return m_page; }

private:
    PageHandle m_page;
};

class XGedPageProxy : public IAfInterface {
public:
    ~XGedPageProxy() override = default;

    // Restricts the proxy to one page.
    virtual void setOnlyPage(PageHandle page) = 0;
    // The drawing context of that page; null before setOnlyPage, or when tests have switched
    // drawing contexts off. It lives as long as the proxy.
    virtual XGedDrawingContext* getDrawingContext() = 0;

    // Tests: whether proxies hand out a drawing context at all (true at start).
    static void setDrawingContextAvailable(bool available);
    static bool isDrawingContextAvailable();
};
