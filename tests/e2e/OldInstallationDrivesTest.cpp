// The drives that hold an old installation: through q7host with the station's drive table, and
// through the import interface with a list the caller hands in.

#include <gtest/gtest.h>

#include "ImportInterface.h"
#include "HostRunner.h"

#include <appshell/AfInterfaceManager.h>
#include <appshell/AfModule.h>
#include <sysio/ELocalPath.h>
#include <v5import/IV5ZefImport.h>

#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// A folder standing for a drive's root, holding the old installation folders named.
std::string driveRoot(const std::string& name, const std::vector<std::string>& folders)
{
    const fs::path root = fs::path(::testing::TempDir()) / ("drives_" + name + "_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    removeAfterThisTest(root);
    for (const std::string& folder : folders)
        fs::create_directories(root / "VEMORA4" / folder);
    return root.string();
}

TEST(OldInstallationDrives, OnlyDrivesWithTheAskedVariantAreListed)
{
    const std::string both = driveRoot("both", {"M", "N"});
    const std::string onlyN = driveRoot("onlyN", {"N"});
    const std::string neither = driveRoot("neither", {});
    struct Case {
        std::vector<std::string> args;
        std::string out;
    };
    const std::vector<Case> cases = {
        {{"old-installation-drives"}, "no drive holds an old installation\n"},
        {{"--drive", "E=" + neither, "old-installation-drives"}, "no drive holds an old installation\n"},
        {{"--drive", "D=" + both, "--drive", "E=" + onlyN, "old-installation-drives"}, "drive D:\n"},
        {{"--drive", "D=" + both, "--drive", "E=" + onlyN, "old-installation-drives", "--n-variant"},
         "drive D:\ndrive E:\n"},
        // The second use of the verb does not keep the first one's flag.
        {{"old-installation-drives", "--n-variant", "--drive", "E=" + onlyN, "old-installation-drives"},
         "drive E:\nno drive holds an old installation\n"},
        // Drives A and B are never old installation drives.
        {{"--drive", "A=" + both, "old-installation-drives"}, "no drive holds an old installation\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const HostRun run = runQ7Host(c.args, ::testing::TempDir() + "drives_" + std::to_string(::getpid()));
        EXPECT_EQ(run.status, 0) << run.err;
        EXPECT_EQ(run.out, c.out);
    }
}

TEST(OldInstallationDrives, TheCallersListIsEmptiedFirst)
{
    IV5ZefImport* import = importInterfaceByName();
    ASSERT_NE(import, nullptr);
    ELocalPath::clearDrives();
    std::vector<EString> drives = {L"stale", L"X:"};
    import->getOldInstallationDrives(drives, false); // no drive at all
    EXPECT_TRUE(drives.empty());

    ELocalPath::setDrive(L'F', driveRoot("interface", {"M"}));
    drives = {L"stale"};
    import->getOldInstallationDrives(drives, false);
    EXPECT_EQ(drives, std::vector<EString>({L"F:"}));
    import->getOldInstallationDrives(drives, true);
    EXPECT_TRUE(drives.empty());
    ELocalPath::clearDrives();
    import->release();
}

} // namespace
