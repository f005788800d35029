#pragma once
// ZefMacroManager: holds the one macro that is being read, from its start record to its end
// (record 751) or the end of the file. It creates the macro document, imports it (its host
// page) and finishes it (its macro box).

#include "frame/ZefBaseManager.h"

#include <corekit/EString.h>
#include <sysio/EFileName.h>
#include <v5import/V5ImportRecords.h>

#include <memory>

class ZefMacro;
class ZefMacroHeadData;
struct ZefValueOwner;

class ZefMacroManager : public ZefBaseManager {
public:
    ZefMacroManager() = default;
    // A macro belongs to one manager: a copy starts without one.
    ZefMacroManager(const ZefMacroManager&);
    ZefMacroManager& operator=(const ZefMacroManager&);
    ~ZefMacroManager() override;

    // Makes a new macro the current one. A macro that is still current is finished first, so
    // that nothing of it is lost.
    ZefMacro* createZefMacro(const EFileName& targetMacroFile, ZefMacroType macroType, const EString& oldFileExtension,
                             const EString& macroDirectory, unsigned long databaseId, long macroNumber, int variant,
                             bool storeAsWindowMacro, bool fluid);
    // Imports the current macro with the head record (its host page is made once); true when
    // there is none.
    bool importMacro(const ZefMacroHeadData& head);
    // Finishes and deletes the current macro and answers the finish; true when there is none.
    // What the macro and its head read and nothing wrote is then named with the owner when
    // bNameValues is set and the finish succeeded, else forgotten (a macro that could not be
    // written is named as such).
    bool finishMacro(const ZefValueOwner& owner, bool bNameValues);
    bool finishMacro();
    // The current macro takes the record; false when there is none.
    bool addEntry(ZefEntry& entry) override;

    ZefMacro* getCurrentMacro() const { return m_pZefMacro.get(); }
    void setVariant(int variant);

private:
    std::unique_ptr<ZefMacro> m_pZefMacro;
};
