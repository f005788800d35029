#pragma once

#include <corekit/EPoint.h>
#include <corekit/EString.h>
#include <projmodel/DMFctDefTag.h>
#include <projmodel/SymbolLibraryHandle.h>

#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

class ProjectHandle;
class ZefBaseComponent;
class ZefOneContactDefinition;
class ZefProject;
class ZefSymbolInstance;

// Devices that the old generation drew as several small symbols side by side with one device
// tag. The list collects the parts of a project page by page, finds for each set of parts the
// host symbol whose connection points and name fit, and builds one symbol instance that
// stands for all parts; the first part met during the page import imports it. For contactor
// definitions it answers whether two or three contacts make up one such device and which
// function definition the device has.
class MultiPartComponentList {
public:
    // One row of the definitions: component flags of the parts in order of increasing x
    // (part 3 -1 for two-part devices), the function-definition category and group, and the
    // group when the second part has two connection points.
    struct MultiPartComponentDefinition {
        int iPart1;
        int iPart2;
        int iPart3;
        int iCategory;
        int iGroup;
        int iGroupTwoPoints;
    };
    static const MultiPartComponentDefinition m_defList[20];
    static constexpr int kDefinitionCount = 20;

    // Parts ordered by their old x position (unsigned); parts with the same x are one part. A
    // part the set holds is also compared with one it does not hold.
    struct ltZefSymbSortByX {
        using is_transparent = void;
        bool operator()(const ZefSymbolInstance* a, const ZefSymbolInstance* b) const;
        bool operator()(const std::unique_ptr<ZefSymbolInstance>& a, const std::unique_ptr<ZefSymbolInstance>& b) const
        {
            return (*this)(a.get(), b.get());
        }
        bool operator()(const ZefSymbolInstance* a, const std::unique_ptr<ZefSymbolInstance>& b) const
        {
            return (*this)(a, b.get());
        }
        bool operator()(const std::unique_ptr<ZefSymbolInstance>& a, const ZefSymbolInstance* b) const
        {
            return (*this)(a.get(), b);
        }
    };
    typedef std::set<std::unique_ptr<ZefSymbolInstance>, ltZefSymbSortByX> PartSet;

    // One device being assembled.
    struct COMPONENT {
        bool imported = false;
        std::unique_ptr<ZefSymbolInstance> pInstance; // the combined instance
        PartSet componentList;                        // the parts
        bool bOldPageType20 = false;                  // its page is of old type 20 (symbol files of set 1)
    };
    // Devices ordered by the device tag of their first part, then its y position. A device
    // the list holds is also compared with a part it does not hold (as a device of that part).
    struct ltComponent {
        using is_transparent = void;
        bool operator()(const std::unique_ptr<COMPONENT>& a, const std::unique_ptr<COMPONENT>& b) const;
        bool operator()(const ZefSymbolInstance* a, const std::unique_ptr<COMPONENT>& b) const;
        bool operator()(const std::unique_ptr<COMPONENT>& a, const ZefSymbolInstance* b) const;
    };
    typedef std::multiset<std::unique_ptr<COMPONENT>, ltComponent> ComponentSet;

    // A connection point of a host symbol: position and direction.
    struct Connection {
        double x;
        double y;
        char direction;
        bool operator==(const Connection& o) const { return x == o.x && y == o.y && direction == o.direction; }
    };
    struct ltAnschlSortByXY {
        bool bByXY = true;
        bool operator()(const Connection& a, const Connection& b) const;
    };
    typedef std::multiset<Connection, ltAnschlSortByXY> ConnectionSet;

    MultiPartComponentList();
    MultiPartComponentList(const MultiPartComponentList& other) = delete;
    MultiPartComponentList& operator=(const MultiPartComponentList& other) = delete;
    virtual ~MultiPartComponentList();

    // Collecting in the analyse pass: takes the part into a device of the page, or starts a
    // new device with it, and then holds it. Answers the part it did not keep (empty when it kept
    // it): the caller keeps or drops that. The page's old type 20 says from which set of symbol
    // files its parts come.
    [[nodiscard]] std::unique_ptr<ZefSymbolInstance>
    addCandidate(const EString& pageName, std::unique_ptr<ZefSymbolInstance> pInstance, bool bOldPageType20 = false);
    // Takes a part the list holds on the page out of its device (found by the part itself, not by
    // its tag, which may have changed since the list took it) and gives it back; a device left
    // without parts goes. Empty when the page holds no such part.
    [[nodiscard]] std::unique_ptr<ZefSymbolInstance> takePart(const EString& pageName, const ZefSymbolInstance* pPart);
    // Builds the combined instances; devices that cannot be assembled lose their parts.
    void createMultiPartComponents(const ZefProject* pProject);
    // The device of a page that holds the component (same tag, same y, a part with its x).
    COMPONENT* findMultiPartComponent(const EString& pageName, const ZefBaseComponent* pComponent) const;
    // True when the component stands where the device's first part stands (its x): the part
    // whose texts and designation the device was given.
    static bool isFirstPart(const COMPONENT& component, const ZefBaseComponent* pComponent);
    // Deletes everything collected and the candidate symbols, so that the next import starts
    // from its own libraries.
    void clearList();

    size_t getPageCount() const { return m_componentMap.size(); }

    // Contactor definitions. Learns the candidate symbols of one symbol library (once, until
    // the list is cleared).
    void initSymbolList(const SymbolLibraryHandle& hLibrary, std::int16_t sLibraryIndex);
    // Whether three contacts (component flags in this order) make up one device; the tag
    // gets its category, group and id 1.
    bool isMultiPartComponent(const ProjectHandle& hProject, const ZefOneContactDefinition& c1,
                              const ZefOneContactDefinition& c2, const ZefOneContactDefinition& c3,
                              DMFctDefTag& tag) const;
    // The same for two contacts. A device of a coil and its contact (flags 50 and 51) takes its
    // group from the number of connection points of the second contact's symbol, found in the
    // project's symbol library of the mapped symbol file of the list's project, else of the
    // given index.
    bool isMultiPartComponent(const ProjectHandle& hProject, const ZefOneContactDefinition& c1,
                              const ZefOneContactDefinition& c2, DMFctDefTag& tag, int iLibraryIndex) const;

    static bool isFirstPartOfMultiPartComponent(int iFlag);
    static bool isNextPartOfMultiPartComponent(const PartSet& parts, const ZefSymbolInstance* pInstance);
    static int getDefineNumber(const COMPONENT& component);
    static int getBauteilFlag(const COMPONENT& component);

private:
    void initSymbolList(const ZefProject* pProject);
    void initSymbolListWithOneLibrary(const SymbolLibraryHandle& hLibrary, int iLibraryIndex);
    bool getComponentProperty(const COMPONENT& component, ConnectionSet& connections, int& iVariant, std::int16_t& sId,
                              EString& name) const;
    bool createMultiPartComponent(int iRow, COMPONENT& component);
    // The combined instance of a device whose symbol was found as symbol iSymbolId of the
    // project's symbol library iLibraryIndex: it is placed with that library's symbol.
    void makeNewSymbol(COMPONENT& component, int iLibraryIndex, int iSymbolId, int iVariant, const DMFctDefTag& tag);
    static void deleteParts(COMPONENT& component);

    const ZefProject* m_pProject = nullptr;
    std::map<EString, ComponentSet> m_componentMap;
    bool m_bCandidatesInitialised = false;
    std::vector<std::pair<int, int>> m_candidates[kDefinitionCount];
};
