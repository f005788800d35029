#pragma once
// ZefFormManager: holds the one form or plot frame being read, hands it the header records,
// writes it into the host database and finishes it.

#include "frame/ZefBaseManager.h"

#include <v5import/V5ImportRecords.h>

#include <memory>

class EFileName;
class EString;
class ZefFormular;

class ZefFormManager : public ZefBaseManager {
public:
    ZefFormManager() = default;
    ~ZefFormManager() override;
    // A form belongs to one manager.
    ZefFormManager(const ZefFormManager&) = delete;
    ZefFormManager& operator=(const ZefFormManager&) = delete;

    // Hands the record to the current form; false when there is none.
    bool addEntry(ZefEntry& entry) override;
    // A new form becomes the current one. A form still held is reported as an internal check,
    // finished and deleted first.
    ZefFormular* createZefFormular(const EString& name, const EFileName& file, unsigned char documentType,
                                   unsigned terminalDiagramProperty13029, int terminalDiagramProperty13027,
                                   double scale, int frameValue, bool specialTerminalDiagram, bool skipDefaultMap,
                                   const zefprojectframedata& frameData);
    // Writes the current form into the database; true when there is none.
    bool importForm(unsigned long databaseId);
    // Finishes and deletes the current form; answers the finishing (true when there is none).
    bool finishForm();
    ZefFormular* getCurrentForm() const { return m_pZefFormular.get(); }

private:
    std::unique_ptr<ZefFormular> m_pZefFormular;
};
