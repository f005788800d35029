#pragma once

#include "devices/ZefSymbolInstance.h"

#include <projmodel/InterruptionPointHandle.h>

#include <memory>
#include <set>

// An old potential arrow (old symbol numbers -287 to -284): a host interruption point with its
// name, sort order and displayed texts, and a connection breaker beside it. Long names that
// become equal when cut to the 19 characters of their name part are all cut to that common
// form, and each change of a visible name is reported to the project.
class ZefPotentialArrowInstance : public ZefSymbolInstance {
public:
    explicit ZefPotentialArrowInstance(ZefBaseDocument* pDocument);
    ZefPotentialArrowInstance(const ZefPotentialArrowInstance& other) = default;
    ZefPotentialArrowInstance& operator=(const ZefPotentialArrowInstance& other) = default;
    ~ZefPotentialArrowInstance() override = default;
    static std::unique_ptr<ZefPotentialArrowInstance> createObject(ZefBaseDocument* pDocument)
    {
        return std::make_unique<ZefPotentialArrowInstance>(pDocument);
    }

    static bool isPotentialArrowInstance(int iSymbolNumber) { return iSymbolNumber >= -287 && iSymbolNumber <= -284; }
    // Cuts a name after the 19 characters of its name part (the part after its plant and
    // location, or the whole name when it has none); cut receives those 19 characters. False,
    // with the name unchanged, when the name part is shorter.
    static bool shortenLongName(EString& name, EString& cut);

    // The full names of potential arrows that share their shortened form with another name;
    // the project import fills it after its analysis pass and empties it after its process pass.
    static std::set<EString> s_ipNamesToShorten;

    EString getClassName() const override { return L"ZefPotentialArrowInstance"; }
    bool addEntry(ZefEntry& entry) override;
    const ZefReaderTable& readerTable() const override;
    static const ZefReaderTable s_readerTable;

    const InterruptionPointHandle& getInterruptionPoint() const { return m_hInterruptionPoint; }
    const SymbolReferenceHandle& getConnectionBreaker() const { return m_hConnectionBreaker; }

protected:
    bool importComponent(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId) override;

    // Cuts both tags of a name that clashes with another one to their common form.
    void adjustLongName(ZefDeviceDesignation& designation, const InterruptionPointHandle& hIP);
    void placeConnectionBreaker(const DmgDocumentHandle& hDocument, unsigned long ulDatabaseId);

private:
    int m_iSortNumber = 1;
    int m_iDirection = 0;
    int m_iSetOffset = 0;
    bool m_bAlternativeSymbol = false;
    InterruptionPointHandle m_hInterruptionPoint;
    SymbolReferenceHandle m_hConnectionBreaker;
};
