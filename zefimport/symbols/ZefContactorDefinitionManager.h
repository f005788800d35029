#pragma once
// ZefContactorDefinitionManager: holds the contactor definition being read from a contactor
// definition file (at most one at a time, owned) and forwards the file's records to it.

#include "frame/ZefBaseManager.h"
#include "symbols/MultiPartComponentList.h"

#include <cstdint>
#include <memory>

class ZefContactorDefinition;
enum ZefArticleImportMode : int32_t;

class ZefContactorDefinitionManager : public ZefBaseManager {
public:
    ZefContactorDefinitionManager();
    ZefContactorDefinitionManager(const ZefContactorDefinitionManager&) = delete;
    ZefContactorDefinitionManager& operator=(const ZefContactorDefinitionManager&) = delete;
    ~ZefContactorDefinitionManager() override;

    // Makes the held definition (one still held is replaced, with an assertion trace).
    ZefContactorDefinition* createZefContactorDefinition(unsigned long databaseId, char character,
                                                         short symbolLibraryId, ZefArticleImportMode mode);
    ZefContactorDefinition* getContactorDefinition() const { return m_pZefContactorDefinition.get(); }
    // To the held definition; false without one.
    bool addEntry(ZefEntry& entry) override;
    // The held definition's import; false without one.
    bool importContactor();
    // Finishes and deletes the held definition; true when none is held.
    bool finishContactor();
    // Deletes the held definition without writing or finishing it.
    void discardContactor();

    // The multi-part devices that contacts can form: the candidates of the symbol library of
    // the definitions being imported. Emptied when a manager ends.
    static MultiPartComponentList m_ComponentPartList;

private:
    std::unique_ptr<ZefContactorDefinition> m_pZefContactorDefinition;
};
