#pragma once
// XZefRemoveMasterData: the import's removal of master data from a project: the symbol
// libraries of a set of master-data entries are taken out of the project whose file it names.

#include <stockdata/ESRemoveProjectMasterData.h>

class XZefRemoveMasterData : public ESRemoveProjectMasterData {
public:
    explicit XZefRemoveMasterData(const EString& projectFileName);
    ~XZefRemoveMasterData() override;
    XZefRemoveMasterData(const XZefRemoveMasterData& other) = default;
    XZefRemoveMasterData& operator=(const XZefRemoveMasterData& other) = default;

    EString getClassName() const override { return L"XZefRemoveMasterData"; }

    // Takes the symbol libraries of the entries out of the project, when its database is open
    // for changes; answers how many were removed (0 when the project is not open, or the set is
    // empty).
    unsigned short removeLibraries(const std::set<ESMasterDataEntry>& entries);
};
