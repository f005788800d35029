#pragma once

#include "devices/ZefSymbolInstance.h"

#include <memory>

// A routing point (old symbol numbers -296 to -292 and -283 to -256): an angle, a branch or a
// crossing of connection lines, which may also mark point wiring. It becomes a plain host
// symbol reference with its wiring type; a branch or crossing inside a fluid box becomes the
// fluid symbol of its kind, imported like any placed symbol.
class ZefRoutingInstance : public ZefSymbolInstance {
public:
    explicit ZefRoutingInstance(ZefBaseDocument* pDocument) : ZefSymbolInstance(pDocument) {}
    ZefRoutingInstance(const ZefRoutingInstance& other) = default;
    ZefRoutingInstance& operator=(const ZefRoutingInstance& other) = default;
    ~ZefRoutingInstance() override = default;
    static std::unique_ptr<ZefRoutingInstance> createObject(ZefBaseDocument* pDocument)
    {
        return std::make_unique<ZefRoutingInstance>(pDocument);
    }

    EString getClassName() const override { return L"ZefRoutingInstance"; }
    // Record 263: the wiring mark.
    bool addEntry(ZefEntry& entry) override;
    const ZefReaderTable& readerTable() const override;
    static const ZefReaderTable s_readerTable;

    static bool isWinkel(int iNumber);
    static bool isAbzweigung(int iNumber);
    static bool isLeitungskreuz(int iNumber);
    static bool isRoutingInstance(int iNumber);
    bool isWinkel() const { return isWinkel(getSchaltzeichenNummer()); }
    bool isAbzweigung() const { return isAbzweigung(getSchaltzeichenNummer()); }
    bool isLeitungskreuz() const { return isLeitungskreuz(getSchaltzeichenNummer()); }
    // The wiring mark names point wiring (-296 to -292).
    bool isPunktverdrahtung() const { return m_iWiringMark >= -296 && m_iWiringMark <= -292; }

protected:
    // Always true.
    bool importComponent(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId) override;

private:
    int m_iWiringMark = 0;
};
