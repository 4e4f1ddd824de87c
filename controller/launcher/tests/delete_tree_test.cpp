// DeleteTree on real folders: Win32 lists "." and ".." in every folder,
// so a walk that does not skip them deletes the parent and its siblings.
#include "launcher/delete_tree.h"

#include <windows.h>

#include <gtest/gtest.h>

#include <string>

namespace launcher {
namespace {

bool IsFolder(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool IsFile(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

void MakeFile(const std::wstring& path) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE) << "cannot create " << path.size();
    DWORD written = 0;
    WriteFile(file, "data", 4, &written, nullptr);
    CloseHandle(file);
}

// A folder of its own under the temporary folder, with the tree to delete
// and a sibling beside it.
class DeleteTreeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        wchar_t temp[MAX_PATH];
        ASSERT_NE(GetTempPathW(MAX_PATH, temp), 0u);
        m_root = std::wstring(temp) + L"delete_tree_" + std::to_wstring(GetCurrentProcessId());
        ASSERT_TRUE(CreateDirectoryW(m_root.c_str(), nullptr));
        m_tree = m_root + L"\\User";
        m_sibling = m_root + L"\\Sibling";
        for (const std::wstring& folder :
             {m_tree, m_tree + L"\\sub", m_tree + L"\\sub\\deeper", m_tree + L"\\empty", m_sibling})
            ASSERT_TRUE(CreateDirectoryW(folder.c_str(), nullptr));
        MakeFile(m_tree + L"\\a.txt");
        MakeFile(m_tree + L"\\sub\\b.txt");
        MakeFile(m_tree + L"\\sub\\deeper\\c.txt");
        MakeFile(m_sibling + L"\\keep.txt");
        MakeFile(m_root + L"\\beside.txt");
    }

    void TearDown() override {
        SetFileAttributesW((m_tree + L"\\sub\\locked.txt").c_str(), FILE_ATTRIBUTE_NORMAL);
        // Clean up with the function under test only where it is known to
        // work: the sibling and the root were checked to survive.
        DeleteTree(m_root);
    }

    void ExpectOutsideIntact() {
        EXPECT_TRUE(IsFolder(m_root));
        EXPECT_TRUE(IsFile(m_sibling + L"\\keep.txt"));
        EXPECT_TRUE(IsFile(m_root + L"\\beside.txt"));
    }

    std::wstring m_root, m_tree, m_sibling;
};

TEST_F(DeleteTreeTest, DeletesTheTreeAndNothingBeside) {
    EXPECT_TRUE(DeleteTree(m_tree));
    EXPECT_FALSE(IsFolder(m_tree));
    ExpectOutsideIntact();
}

TEST_F(DeleteTreeTest, TrailingSeparatorNamesTheSameTree) {
    EXPECT_TRUE(DeleteTree(m_tree + L"\\"));
    EXPECT_FALSE(IsFolder(m_tree));
    ExpectOutsideIntact();
}

TEST_F(DeleteTreeTest, StopsAtAFileThatCannotBeDeleted) {
    MakeFile(m_tree + L"\\sub\\locked.txt");
    ASSERT_TRUE(
        SetFileAttributesW((m_tree + L"\\sub\\locked.txt").c_str(), FILE_ATTRIBUTE_READONLY));
    EXPECT_FALSE(DeleteTree(m_tree));
    EXPECT_TRUE(IsFile(m_tree + L"\\sub\\locked.txt"));
    ExpectOutsideIntact();
}

TEST_F(DeleteTreeTest, RefusesMissingFoldersFilesAndRoots) {
    EXPECT_FALSE(DeleteTree(m_root + L"\\Missing"));
    EXPECT_FALSE(DeleteTree(m_root + L"\\beside.txt"));
    EXPECT_FALSE(DeleteTree(L""));
    EXPECT_FALSE(DeleteTree(L"\\"));
    EXPECT_FALSE(DeleteTree(L"D:\\"));
    EXPECT_FALSE(DeleteTree(L"D:"));
    EXPECT_TRUE(IsFile(m_root + L"\\beside.txt"));
    ExpectOutsideIntact();
}

} // namespace
} // namespace launcher
