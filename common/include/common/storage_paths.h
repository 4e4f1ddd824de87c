// The unit's storage roots and the files several programs share. Paths are
// rooted at the device root, as on the unit.
#pragma once

namespace storage {

// Roots.
constexpr const wchar_t* kSdRoot = L"\\SDMMC DISK";
constexpr const wchar_t* kUsbRoot = L"\\USB DISK";
constexpr const wchar_t* kSystemDir = L"\\ResidentFlash\\System";
constexpr const wchar_t* kTrafficDir = L"\\ResidentFlash\\System\\OmbrelTDMB";
constexpr const wchar_t* kImagesDir = L"\\ResidentFlash\\System\\Images\\";
constexpr const wchar_t* kDataDir = L"\\DataStorage";
constexpr const wchar_t* kTempDir = L"\\TEMP";

// Settings files.
constexpr const wchar_t* kConfigFile = L"\\DataStorage\\ConfigData.cfg";
constexpr const wchar_t* kMusicFile = L"\\DataStorage\\Music.cfg";
constexpr const wchar_t* kMusicTimeFile = L"\\DataStorage\\MusicTime.cfg";
constexpr const wchar_t* kMovieFile = L"\\DataStorage\\Movie.cfg";
constexpr const wchar_t* kMovieTimeFile = L"\\DataStorage\\MovieTime.cfg";
constexpr const wchar_t* kDmbFile = L"\\DataStorage\\DMB.cfg";
constexpr const wchar_t* kEnsembleDatabaseFile = L"\\DataStorage\\TMDB.dat";
constexpr const wchar_t* kTrafficDatabaseFile = L"\\DataStorage\\TPEG.dat";
// Channel files: printf formats taking the data folder, and the first
// channel file those give, which the factory reset deletes.
constexpr const wchar_t* kChannelFileFormat = L"%s\\MyDmb.ch";
constexpr const wchar_t* kNumberedChannelFileFormat = L"%s\\MyDmb%02d.ch";
constexpr const wchar_t* kChannelFile = L"\\DataStorage\\MyDmb.ch";

// System files.
constexpr const wchar_t* kSystemInfoFile = L"\\ResidentFlash\\System\\INFO.txt";
constexpr const wchar_t* kSdInfoFile = L"\\SDMMC DISK\\System\\INFO.txt";
constexpr const wchar_t* kUpgradeDir = L"\\SDMMC DISK\\Upgrade";
constexpr const wchar_t* kSdLockProbe = L"\\SDMMC DISK\\CheckUSBLock";
constexpr const wchar_t* kTripProgram = L"\\SDMMC DISK\\Trip\\trip.exe";
constexpr const wchar_t* kTripConfig = L"\\SDMMC DISK\\Trip\\trip.cfg";
// The user's folder on the SD card, deleted with everything in it by the
// factory reset.
constexpr const wchar_t* kSdUserDir = L"\\SDMMC DISK\\Corvo\\User";
constexpr const wchar_t* kClickSound = L"\\ResidentFlash\\System\\CLICK.wav";
constexpr const wchar_t* kFontFile = L"\\ResidentFlash\\System\\Vexa.ttf";
constexpr const wchar_t* kAlbumArtFile = L"\\windows\\AlbumArt.jpg";

} // namespace storage
