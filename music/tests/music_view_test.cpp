// MusicView with recording surroundings: the start-up, tapping and
// playing songs, resuming the last song at its position, the end of the
// folder, the storages going and the controller's records.
#include "music_view.h"

#include "common/message_codes.h"
#include "common/payloads.h"
#include "common/settings_record.h"

#include "testing/files.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace music;
namespace c2g = ipc::controller_to_gui;
namespace code = ipc::channel_code;
namespace g2c = ipc::gui_to_controller;
namespace transport = ipc::music_transport;
namespace to_controller = ipc::copydata_to_controller;
namespace copydata = ipc::copydata_to_gui;

struct Sent {
    std::string kind; // "post", "send", "value", "path"
    uint32_t code;
    int32_t value;
    std::wstring path;
};

class RecordingActions : public MusicActions {
  public:
    void PostToController(uint32_t c, int32_t v) override { sent.push_back({"post", c, v, {}}); }
    void SendToController(uint32_t c, int32_t v) override { sent.push_back({"send", c, v, {}}); }
    void SendValue(uint32_t c, int32_t v) override { sent.push_back({"value", c, v, {}}); }
    void SendPath(uint32_t c, const std::wstring& p) override { sent.push_back({"path", c, 0, p}); }
    void StartTimer(uint32_t id, uint32_t) override { timers.insert(id); }
    void KillTimer(uint32_t id) override { timers.erase(id); }
    void Wait(uint32_t ms) override { waited += ms; }
    SYSTEMTIME LocalTime() override { return SYSTEMTIME{2024, 3, 2, 5, 13, 7, 0, 0}; }
    bool FileExists(const CString& path) override {
        return files.count(std::wstring(static_cast<LPCWSTR>(path))) != 0;
    }
    CUL2DItemList ListFolder(const CString& folder) override {
        CUL2DItemList list;
        for (const std::wstring& file : folders[std::wstring(static_cast<LPCWSTR>(folder))]) {
            CUL2DListItem item;
            item.strPath = (std::wstring(static_cast<LPCWSTR>(folder)) + L"\\" + file).c_str();
            item.nItemType =
                file.find(L'.') == std::wstring::npos ? kListItemFolder : kListItemFile;
            if (folder.IsEmpty())
                item.strPath = (L"\\" + file).c_str();
            item.AllocTexts(2);
            item.GetText(0)->strText = file.c_str();
            item.AllocIcons(1);
            item.GetIcon(0)->bVisible = 0;
            list.AddItem(item);
        }
        return list;
    }
    void StartLoader() override { ++loaders; }
    bool LookForAlbumArt(const std::wstring& path) override {
        sent.push_back({"art", 0, 0, path});
        return path.find(L"cover") != std::wstring::npos;
    }
    void Redraw(const MusicScreen&, MusicRedraw, int) override {}

    // The paths sent for playing, in order.
    std::vector<std::wstring> Played() const {
        std::vector<std::wstring> paths;
        for (const Sent& s : sent)
            if (s.kind == "path" && s.code == to_controller::MUSIC_GUI_PLAY_FILE)
                paths.push_back(s.path);
        return paths;
    }
    size_t Count(const std::string& kind, uint32_t c, int32_t v) const {
        size_t n = 0;
        for (const Sent& s : sent)
            n += s.kind == kind && s.code == c && s.value == v;
        return n;
    }

    std::vector<Sent> sent;
    std::set<uint32_t> timers;
    uint32_t waited = 0;
    int loaders = 0;
    std::set<std::wstring> files;
    std::map<std::wstring, std::vector<std::wstring>> folders;
};

const std::wstring kAlbum = L"\\SDMMC DISK\\Album";

class MusicViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_actions.folders[L""] = {L"SDMMC DISK"};
        m_actions.folders[L"\\SDMMC DISK"] = {L"Album"};
        m_actions.folders[kAlbum] = {L"a.mp3", L"b cover.mp3", L"c.wma"};
        for (const std::wstring& song : m_actions.folders[kAlbum])
            m_actions.files.insert(kAlbum + L"\\" + song);
    }

    std::wstring ConfigPath() const { return m_dir.File(L"Music.cfg"); }
    std::wstring TimePath() const { return m_dir.File(L"MusicTime.cfg"); }

    void StoreLastSong(const std::wstring& path, int32_t position, int32_t repeat = 1) {
        MusicConfig config;
        config.nRepeat = repeat;
        player_settings::StoreLastFile(config.szLastFile, path);
        ASSERT_TRUE(storage::WriteRecord(ConfigPath(), config));
        ASSERT_TRUE(player_settings::WritePositionFile(TimePath(), position));
    }

    MusicConfig StoredConfig() const {
        MusicConfig config;
        storage::ReadRecord(ConfigPath(), config);
        return config;
    }
    int32_t StoredPosition() const { return player_settings::ReadPositionFile(TimePath()); }

    // Builds the screen and runs the start-up timer.
    void Start() {
        m_settings = std::make_unique<MusicSettings>(ConfigPath(), TimePath());
        m_view = std::make_unique<MusicView>(m_actions, *m_settings);
        m_view->Build();
        m_view->OnTimer(kTimerStartUp);
    }

    void Channel(uint32_t c) {
        m_view->OnControllerMessage(ipc::channel::CONTROLLER_2_MUSIC_GUI, c);
    }
    void Position(int32_t position, int32_t duration) {
        const ipc::PositionPayload payload = {position, duration};
        m_view->OnCopyData(copydata::CONTROLLER_2_MUSIC_GUI_POSITION, &payload, sizeof payload);
    }
    // Lists the album and taps its row.
    void TapInAlbum(int row) {
        m_view->OnFolderTap(0); // "SDMMC DISK" on the roots
        m_view->OnFolderTap(0); // "Album"
        ASSERT_EQ(m_view->Lists().BrowseFolder(), kAlbum.c_str());
        m_view->OnFileTap(row);
    }

    test_support::TempFolder m_dir{L"music_view"};
    RecordingActions m_actions;
    std::unique_ptr<MusicSettings> m_settings;
    std::unique_ptr<MusicView> m_view;
};

TEST_F(MusicViewTest, FirstStartAppliesTheDefaultsAndStartsTheLoader) {
    Start();
    EXPECT_EQ(m_actions.Count("value", to_controller::MUSIC_GUI_SET_VOLUME, 8), 1u);
    EXPECT_EQ(m_actions.Count("value", to_controller::MUSIC_GUI_SET_EQ, 0), 1u);
    EXPECT_EQ(m_view->Screen().buttons[kButtonRepeat].state, 1);
    EXPECT_EQ(m_view->Screen().texts[kTextVolume], L"8");
    EXPECT_EQ(m_actions.loaders, 1);
    EXPECT_TRUE(m_view->Screen().items[kItemLoading].visible);
    EXPECT_FALSE(m_view->Screen().buttons[kButtonHome].disabled) << "enabled by the start-up timer";
    EXPECT_EQ(GetFileAttributesW(ConfigPath().c_str()), INVALID_FILE_ATTRIBUTES)
        << "nothing is written at start";

    m_view->OnLoaderDone(m_actions.ListFolder(L""));
    EXPECT_FALSE(m_view->Screen().items[kItemLoading].visible);
    EXPECT_FALSE(m_view->Screen().listLocked);
    ASSERT_EQ(m_view->Lists().Browse().GetCount(), 1);
    EXPECT_EQ(m_view->Screen().texts[kTextClock], L"03월05일 (화)01:07");
}

TEST_F(MusicViewTest, ATappedSongIsStoppedBeforeAndSentWithItsPath) {
    Start();
    m_view->OnLoaderDone(m_actions.ListFolder(L""));
    m_actions.sent.clear();
    TapInAlbum(1);
    ASSERT_GE(m_actions.sent.size(), 3u);
    EXPECT_EQ(m_actions.sent[0].kind, "send");
    EXPECT_EQ(m_actions.sent[0].value, static_cast<int32_t>(transport::MUSIC_GUI_STOP));
    EXPECT_EQ(m_actions.sent[1].kind, "art");
    EXPECT_EQ(m_actions.Played(), std::vector<std::wstring>{kAlbum + L"\\b cover.mp3"});
    EXPECT_TRUE(m_view->Screen().albumArt);
    EXPECT_EQ(std::wstring(StoredConfig().szLastFile), kAlbum + L"\\b cover.mp3");
    EXPECT_EQ(m_view->Lists().Browse().GetItem(1)->bSelected, 1) << "the played mark";
    EXPECT_EQ(m_view->CurrentTitle(), L"b cover.mp3");

    // Play started: the track information is asked for before the pause picture.
    m_actions.sent.clear();
    Channel(code::CONTROLLER_2_MUSIC_GUI_PLAY_STARTED);
    EXPECT_EQ(m_actions.Count("send", g2c::MUSIC_GUI_TRANSPORT, transport::MUSIC_GUI_GET_META), 1u);
    EXPECT_EQ(m_view->Screen().buttons[kButtonPlayPause].state, kPausePicture);

    std::wstring text = L"Artist:(null)\nTitle:\nYear:\n";
    m_view->OnCopyData(copydata::CONTROLLER_2_MUSIC_GUI_META, text.data(),
                       static_cast<uint32_t>(text.size() * 2));
    EXPECT_EQ(m_view->Screen().texts[kTextArtist], L"Unknown");
    EXPECT_EQ(m_view->Screen().texts[kTextTitle], L"b cover.mp3");

    Position(12, 200);
    EXPECT_EQ(m_view->Screen().seekPosition, 12);
    EXPECT_EQ(m_view->Screen().seekDuration, 200);
    EXPECT_EQ(StoredPosition(), 12);
}

TEST_F(MusicViewTest, TheLastSongResumesAtItsPositionOnceItsSourceIsReported) {
    StoreLastSong(kAlbum + L"\\c.wma", 42);
    Start();
    EXPECT_EQ(m_actions.loaders, 0) << "the folder of the last song is listed instead";
    EXPECT_EQ(m_view->Lists().BrowseFolder(), kAlbum.c_str());
    EXPECT_EQ(m_actions.Played(), std::vector<std::wstring>{kAlbum + L"\\c.wma"});
    EXPECT_TRUE(m_view->ResumePending());

    Position(0, 180);
    EXPECT_EQ(StoredPosition(), 42) << "positions before the source do not overwrite it";
    Channel(code::CONTROLLER_2_MUSIC_GUI_VIDEO_SOURCE);
    EXPECT_EQ(m_actions.Count("value", to_controller::MUSIC_GUI_SEEK, 42), 1u);
    EXPECT_FALSE(m_view->ResumePending());
    Position(43, 180);
    EXPECT_EQ(StoredPosition(), 43);
    Channel(code::CONTROLLER_2_MUSIC_GUI_VIDEO_SOURCE);
    EXPECT_EQ(m_actions.Count("value", to_controller::MUSIC_GUI_SEEK, 42), 1u) << "once";
}

TEST_F(MusicViewTest, AResumedSongThatFailsLeavesNoPositionForTheNext) {
    StoreLastSong(kAlbum + L"\\a.mp3", 42);
    Start();
    ASSERT_TRUE(m_view->ResumePending());
    Channel(code::CONTROLLER_2_MUSIC_GUI_PLAY_FAILED);
    EXPECT_FALSE(m_view->ResumePending());
    EXPECT_EQ(m_actions.Played().back(), kAlbum + L"\\b cover.mp3") << "the next song plays";
    Channel(code::CONTROLLER_2_MUSIC_GUI_VIDEO_SOURCE);
    EXPECT_EQ(m_actions.Count("value", to_controller::MUSIC_GUI_SEEK, 42), 0u);
    Position(5, 100);
    EXPECT_EQ(StoredPosition(), 5);
}

TEST_F(MusicViewTest, ASongTappedBeforeTheResumedSongsSourceStartsFromItsBeginning) {
    StoreLastSong(kAlbum + L"\\c.wma", 42);
    Start();
    ASSERT_TRUE(m_view->ResumePending());
    ASSERT_EQ(m_view->Lists().BrowseFolder(), kAlbum.c_str());
    m_view->OnFileTap(0);
    EXPECT_EQ(m_actions.Played().back(), kAlbum + L"\\a.mp3");
    EXPECT_FALSE(m_view->ResumePending());
    Channel(code::CONTROLLER_2_MUSIC_GUI_VIDEO_SOURCE);
    EXPECT_EQ(m_actions.Count("value", to_controller::MUSIC_GUI_SEEK, 42), 0u)
        << "the stored position is the other song's";
    Position(3, 100);
    EXPECT_EQ(StoredPosition(), 3);
}

TEST_F(MusicViewTest, ALastSongThatIsGoneIsNotResumed) {
    StoreLastSong(kAlbum + L"\\gone.mp3", 42);
    Start();
    EXPECT_EQ(m_actions.loaders, 1);
    EXPECT_FALSE(m_view->ResumePending());
    EXPECT_TRUE(m_actions.Played().empty());
}

TEST_F(MusicViewTest, EveryFailingSongIsSkippedUntilNoneIsLeft) {
    Start();
    m_view->OnLoaderDone(m_actions.ListFolder(L""));
    TapInAlbum(0);
    Channel(code::CONTROLLER_2_MUSIC_GUI_PLAY_FAILED);
    Channel(code::CONTROLLER_2_MUSIC_GUI_PLAY_FAILED);
    Channel(code::CONTROLLER_2_MUSIC_GUI_PLAY_FAILED);
    EXPECT_EQ(m_actions.Played().size(), 3u);
    Channel(code::CONTROLLER_2_MUSIC_GUI_PLAY_FAILED);
    EXPECT_EQ(m_actions.Played().size(), 3u) << "choosing stops when every song failed";
}

TEST_F(MusicViewTest, ClosingStopsAndKeepsTheStoredPosition) {
    Start();
    m_view->OnLoaderDone(m_actions.ListFolder(L""));
    TapInAlbum(0);
    Position(30, 100);
    m_actions.sent.clear();
    m_view->OnClose();
    ASSERT_EQ(m_actions.sent.size(), 2u);
    EXPECT_EQ(m_actions.sent[0].value, static_cast<int32_t>(transport::MUSIC_GUI_STOP));
    EXPECT_EQ(m_actions.sent[1].value, static_cast<int32_t>(transport::MUSIC_GUI_CLOSE_SOURCE));
    Position(0, 100);
    EXPECT_EQ(StoredPosition(), 30);
}

TEST_F(MusicViewTest, TheEndOfTheFolderStopsWhenPlayedOnce) {
    StoreLastSong(L"", 0, player::kRepeatOff);
    Start();
    m_view->OnLoaderDone(m_actions.ListFolder(L""));
    TapInAlbum(2);
    Position(20, 21);
    Channel(code::CONTROLLER_2_MUSIC_GUI_END_OF_FILE);
    EXPECT_EQ(m_actions.Played().size(), 1u) << "nothing more plays";
    EXPECT_EQ(std::wstring(StoredConfig().szLastFile), L"");
    EXPECT_EQ(StoredPosition(), 0);
    EXPECT_EQ(m_view->Lists().PlayedIndex(), -1);
    EXPECT_EQ(m_view->Lists().Browse().GetItem(2)->bSelected, 0) << "the mark goes";
    EXPECT_EQ(m_view->Screen().buttons[kButtonPlayPause].state, kPlayPicture);
}

TEST_F(MusicViewTest, PlayWithNothingChosenPlaysTheFirstSongOfTheFolderShown) {
    Start();
    m_view->OnLoaderDone(m_actions.ListFolder(L""));
    m_view->OnButtonUp(kButtonPlayPause);
    EXPECT_TRUE(m_actions.Played().empty()) << "the roots hold no song";
    m_view->OnFolderTap(0);
    m_view->OnFolderTap(0);
    m_view->OnButtonUp(kButtonPlayPause);
    EXPECT_EQ(m_actions.Played(), std::vector<std::wstring>{kAlbum + L"\\a.mp3"});
    EXPECT_EQ(m_actions.Count("send", g2c::MUSIC_GUI_TRANSPORT, transport::MUSIC_GUI_PLAY_PAUSE),
              0u)
        << "the new song starts by itself";
    m_view->OnButtonUp(kButtonPlayPause);
    EXPECT_EQ(m_actions.Count("send", g2c::MUSIC_GUI_TRANSPORT, transport::MUSIC_GUI_PLAY_PAUSE),
              1u);
}

TEST_F(MusicViewTest, TakingOutTheCardThatPlaysShowsTheRoots) {
    Start();
    m_view->OnLoaderDone(m_actions.ListFolder(L""));
    TapInAlbum(1);
    m_actions.folders[L""] = {};
    m_actions.sent.clear();
    m_view->OnControllerMessage(c2g::CONTROLLER_2_GUI_SD_REMOVED, 0);
    EXPECT_EQ(m_actions.Count("send", g2c::MUSIC_GUI_TRANSPORT, transport::MUSIC_GUI_STOP), 1u);
    EXPECT_EQ(m_view->Lists().PlayList().GetCount(), 0);
    EXPECT_EQ(m_view->Lists().PlayedIndex(), -1);
    EXPECT_EQ(m_view->Lists().BrowseFolder(), L"");
    EXPECT_EQ(m_view->Lists().Browse().GetCount(), 0);
    EXPECT_FALSE(m_view->Screen().albumArt);
    EXPECT_EQ(m_view->Screen().texts[kTextTitle], L"");
    EXPECT_EQ(m_view->Screen().items[kItemSd].frame, 0);
}

TEST_F(MusicViewTest, ACardInsertedWithNothingUsedShowsAsPresentAndIsListed) {
    Start();
    m_view->OnLoaderDone(CUL2DItemList());
    m_view->OnControllerMessage(c2g::CONTROLLER_2_GUI_SD_INSERTED, 0);
    EXPECT_EQ(m_view->Screen().items[kItemSd].frame, 1);
    EXPECT_EQ(m_actions.waited, 2000u);
    EXPECT_EQ(m_view->Lists().Browse().GetCount(), 1) << "the roots listed again";
}

TEST_F(MusicViewTest, TheSoundResetShowsAndKeepsVolumeEight) {
    Start();
    m_view->OnButtonUp(kButtonVolumeDown);
    EXPECT_EQ(StoredConfig().nVolume, 7);
    m_view->OnControllerMessage(c2g::CONTROLLER_2_GUI_SOUND_RESET, 0);
    EXPECT_EQ(m_view->Screen().texts[kTextVolume], L"8");
    EXPECT_EQ(StoredConfig().nVolume, 8);
}

TEST_F(MusicViewTest, TheSoundResetFromTheMaximumFreesVolumeUp) {
    Start();
    m_view->OnButtonUp(kButtonVolumeUp);
    m_view->OnButtonUp(kButtonVolumeUp);
    ASSERT_TRUE(m_view->Screen().buttons[kButtonVolumeUp].disabled);
    m_view->OnControllerMessage(c2g::CONTROLLER_2_GUI_SOUND_RESET, 0);
    EXPECT_EQ(m_view->Screen().texts[kTextVolume], L"8");
    EXPECT_FALSE(m_view->Screen().buttons[kButtonVolumeUp].disabled);
    EXPECT_EQ(m_view->Screen().volumeTextX, kVolumeTextX);
    m_view->OnButtonUp(kButtonVolumeUp);
    EXPECT_EQ(StoredConfig().nVolume, 9);
}

TEST_F(MusicViewTest, VolumeStepsStopAtTheirEnds) {
    Start();
    m_view->OnButtonUp(kButtonVolumeUp);
    m_view->OnButtonUp(kButtonVolumeUp);
    EXPECT_EQ(m_view->Screen().texts[kTextVolume], L"10");
    EXPECT_TRUE(m_view->Screen().buttons[kButtonVolumeUp].disabled);
    EXPECT_EQ(m_view->Screen().volumeTextX, kVolumeTextXAtMaximum);
    m_view->OnButtonUp(kButtonVolumeUp);
    EXPECT_EQ(m_actions.Count("value", to_controller::MUSIC_GUI_SET_VOLUME, 11), 0u);
    m_view->OnButtonUp(kButtonVolumeDown);
    EXPECT_EQ(m_view->Screen().volumeTextX, kVolumeTextX);
    EXPECT_FALSE(m_view->Screen().buttons[kButtonVolumeUp].disabled);
}

TEST_F(MusicViewTest, RecordsTooShortForTheirCodeAreIgnored) {
    Start();
    const int32_t half = 99;
    m_view->OnCopyData(copydata::CONTROLLER_2_MUSIC_GUI_POSITION, &half, sizeof half);
    EXPECT_EQ(m_view->Screen().seekPosition, 0);
    ipc::SettingsRecord record;
    record.bSdPresent = 1;
    record.nFmtFreq = 875;
    record.bFmtOn = 1;
    m_view->OnCopyData(copydata::CONTROLLER_2_MUSIC_GUI_SETUP, &record, 100);
    EXPECT_EQ(m_view->Screen().items[kItemSd].frame, 0);
    m_view->OnCopyData(copydata::CONTROLLER_2_MUSIC_GUI_SETUP, &record, sizeof record);
    EXPECT_EQ(m_view->Screen().items[kItemSd].frame, 1);
    EXPECT_EQ(m_view->Screen().fmLabel, L"87.5MHz");
    EXPECT_EQ(m_view->Screen().buttons[kButtonFm].state, 1);
}

TEST_F(MusicViewTest, RepeatAndShuffleStepAndAreStored) {
    Start();
    m_view->OnButtonUp(kButtonRepeat);
    EXPECT_EQ(m_view->Screen().buttons[kButtonRepeat].state, 2);
    m_view->OnControllerMessage(c2g::CONTROLLER_2_GUI_KEY_REPEAT, 0);
    EXPECT_EQ(m_view->Screen().buttons[kButtonRepeat].state, 0);
    EXPECT_EQ(StoredConfig().nRepeat, 0);
    m_view->OnButtonUp(kButtonShuffle);
    EXPECT_EQ(m_view->Screen().buttons[kButtonShuffle].state, 1);
    EXPECT_EQ(StoredConfig().bShuffle, 1);
    for (int press = 0; press < 5; ++press)
        m_view->OnButtonUp(kButtonEq);
    EXPECT_EQ(StoredConfig().nEq, 0);
    EXPECT_EQ(m_actions.Count("value", to_controller::MUSIC_GUI_SET_EQ, 4), 1u);
}

} // namespace
