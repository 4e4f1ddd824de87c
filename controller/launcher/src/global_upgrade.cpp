// `Global`'s reading of "INFO.txt" (the firmware versions, the upgrade
// folder, the package size) and the SD card's write-lock probe.
#include "launcher/global.h"

#include "launcher/info_file.h"

#include "common/storage_paths.h"

#include <windows.h>

namespace launcher {
namespace {

std::wstring FromAnsi(const std::string& text) {
    if (text.empty())
        return {};
    const int size = static_cast<int>(text.size());
    const int length = MultiByteToWideChar(CP_ACP, 0, text.data(), size, nullptr, 0);
    if (length <= 0)
        return {};
    std::wstring wide(static_cast<size_t>(length), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text.data(), size, wide.data(), length);
    return wide;
}

} // namespace

int32_t Global::ReadVersion() {
    const controller::FileRead file =
        m_files.ReadFile(storage::kSystemInfoFile, InfoFile::kMaxFileBytes);
    if (file.status == controller::FileRead::Status::Missing)
        return 0;
    if (file.status == controller::FileRead::Status::Unopenable)
        return 1;
    // A version line that does not parse counts as an unreadable file.
    const auto version = InfoFile(file.bytes).Version();
    return version ? version->Number() : 1;
}

int32_t Global::ReadUpgradeVersion() {
    const controller::FileRead file =
        m_files.ReadFile(storage::kSdInfoFile, InfoFile::kMaxFileBytes);
    if (file.status != controller::FileRead::Status::Ok)
        return 0;
    const auto version = InfoFile(file.bytes).Version();
    if (!version)
        return 0;
    Log(L"\nUpgrade version: %d.%d.%d\n", version->a, version->b, version->c);
    return version->Number();
}

bool Global::IsUpgradeNewer() {
    const int32_t current = ReadVersion();
    const int32_t upgrade = ReadUpgradeVersion();
    Log(L"\n\nCurrentVersion:%d", current);
    Log(L"\n\nUpgradeversion:%d", upgrade);
    return upgrade >= current;
}

std::optional<std::wstring> Global::ReadUpgradeFolder() {
    const controller::FileRead file =
        m_files.ReadFile(storage::kSystemInfoFile, InfoFile::kMaxFileBytes);
    if (file.status != controller::FileRead::Status::Ok) {
        Log(L"\nError opening file\n");
        return std::nullopt;
    }
    const auto folder = InfoFile(file.bytes).UpgradeFolder();
    if (!folder)
        return std::nullopt;
    const std::wstring name = FromAnsi(*folder);
    Log(L"\nUpgrade Directory name: %ls", name.c_str());
    return name;
}

std::optional<std::wstring> Global::UpgradeFolderPath() {
    const auto folder = ReadUpgradeFolder();
    if (!folder)
        return std::nullopt;
    return std::wstring(storage::kSdRoot) + L"\\" + *folder;
}

std::optional<int32_t> Global::ReadPackageMegabytes() {
    const controller::FileRead file =
        m_files.ReadFile(storage::kSdInfoFile, InfoFile::kMaxFileBytes);
    if (file.status != controller::FileRead::Status::Ok)
        return std::nullopt;
    return InfoFile(file.bytes).PackageMegabytes().value_or(0);
}

bool Global::IsSdLocked() {
    if (m_files.ProbeWritable(storage::kSdLockProbe))
        return false;
    Log(L"\nSD Card is locked up\n");
    return true;
}

} // namespace launcher
