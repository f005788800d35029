// Folders and files that tests make in the test temporary folder (::testing::TempDir(), which
// follows TMPDIR), and their removal: a test leaves nothing behind there, also when it fails.
//
// - TestFolder: a fresh, empty folder that is removed with everything in it when the object
//   goes (a member of a fixture, a local of a test).
// - folderOfThisTest: a fresh, empty folder that is removed when the test that asked for it
//   ends (outside a test: when the program ends), for helpers that hand out paths.
// - removeAfterThisTest: a file or folder of another name that goes at the same time.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

class TestFolder {
public:
    // "<temporary folder>/<name>_<process id>_<number>", emptied when it was there.
    explicit TestFolder(const std::string& name) : m_path(makePath(name))
    {
        std::error_code ec;
        std::filesystem::remove_all(m_path, ec);
        std::filesystem::create_directories(m_path, ec);
        if (ec)
            ADD_FAILURE() << "cannot make the test folder " << m_path << ": " << ec.message();
    }
    ~TestFolder() { remove(); }
    TestFolder(TestFolder&& other) noexcept : m_path(std::move(other.m_path)) { other.m_path.clear(); }
    TestFolder& operator=(TestFolder&& other) noexcept
    {
        if (this != &other) {
            remove();
            m_path = std::move(other.m_path);
            other.m_path.clear();
        }
        return *this;
    }
    TestFolder(const TestFolder&) = delete;
    TestFolder& operator=(const TestFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    operator const std::filesystem::path&() const { return m_path; }
    std::string string() const { return m_path.string(); }
    std::filesystem::path operator/(const std::filesystem::path& name) const { return m_path / name; }

private:
    static std::filesystem::path makePath(const std::string& name)
    {
        static int s_counter = 0;
        return std::filesystem::path(::testing::TempDir()) /
               (name + "_" + std::to_string(::getpid()) + "_" + std::to_string(++s_counter));
    }
    void remove()
    {
        if (m_path.empty())
            return;
        std::error_code ec;
        // A test may have taken the rights away from something inside.
        for (auto it = std::filesystem::recursive_directory_iterator(m_path, ec);
             !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
            if (it->is_directory(ec) && !it->is_symlink(ec))
                std::filesystem::permissions(it->path(), std::filesystem::perms::owner_all,
                                             std::filesystem::perm_options::add, ec);
        std::filesystem::remove_all(m_path, ec);
        m_path.clear();
    }

    std::filesystem::path m_path;
};

namespace testfolder {

// What the running test made through folderOfThisTest and removeAfterThisTest, removed by the
// listener below when the test ends and, for what was made outside a test, when the program ends.
struct Made {
    std::vector<std::unique_ptr<TestFolder>> folders;
    std::vector<std::filesystem::path> paths;
    void clear()
    {
        folders.clear();
        std::error_code ec;
        for (const std::filesystem::path& path : paths)
            std::filesystem::remove_all(path, ec);
        paths.clear();
    }
};

inline Made& made()
{
    static Made s_made;
    return s_made;
}

class Remover : public ::testing::EmptyTestEventListener {
    void OnTestEnd(const ::testing::TestInfo&) override { made().clear(); }
    void OnTestProgramEnd(const ::testing::UnitTest&) override { made().clear(); }
};

// Registers the listener once per program, before main runs.
inline const bool s_removerRegistered = [] {
    ::testing::UnitTest::GetInstance()->listeners().Append(new Remover);
    return true;
}();

} // namespace testfolder

// A fresh, empty folder (see TestFolder) that goes when the running test ends.
inline const std::filesystem::path& folderOfThisTest(const std::string& name)
{
    testfolder::made().folders.push_back(std::make_unique<TestFolder>(name));
    return testfolder::made().folders.back()->path();
}

// Removes the file or folder when the running test ends.
inline void removeAfterThisTest(const std::filesystem::path& path) { testfolder::made().paths.push_back(path); }
