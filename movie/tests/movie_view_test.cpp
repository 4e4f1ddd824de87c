// MovieView with recording surroundings: the next and previous movie by
// repeat mode and position, resuming the last movie at its position, the
// delete rules, the subtitle notices, the screen states and the
// controller's records.
#include "movie_view.h"

#include "common/message_codes.h"
#include "common/payload_reader.h"
#include "common/payloads.h"
#include "common/settings_record.h"

#include "testing/files.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using namespace movie;
namespace c2g = ipc::controller_to_gui;
namespace code = ipc::channel_code;
namespace g2c = ipc::gui_to_controller;
namespace transport = ipc::movie_transport;
namespace to_controller = ipc::copydata_to_controller;
namespace copydata = ipc::copydata_to_gui;

struct Sent {
    std::string kind; // "post", "send", "value", "flag", "rect", "path", "delete"
    uint32_t code;
    int32_t value;
    std::wstring path;
    VideoRect rect;
};

class RecordingActions : public MovieActions {
  public:
    void PostToController(uint32_t c, int32_t v) override { sent.push_back({"post", c, v}); }
    void SendToController(uint32_t c, int32_t v) override { sent.push_back({"send", c, v}); }
    void SendValue(uint32_t c, int32_t v) override { sent.push_back({"value", c, v}); }
    void SendFlag(uint32_t c, bool f) override { sent.push_back({"flag", c, f ? 1 : 0}); }
    void SendRect(uint32_t c, const VideoRect& r) override {
        sent.push_back({"rect", c, 0, {}, r});
    }
    void SendPath(uint32_t c, const std::wstring& p) override { sent.push_back({"path", c, 0, p}); }
    void StartTimer(uint32_t id, uint32_t) override { timers.insert(id); }
    void KillTimer(uint32_t id) override { timers.erase(id); }
    void Wait(uint32_t ms) override { waited += ms; }
    SYSTEMTIME LocalTime() override { return SYSTEMTIME{2024, 3, 2, 5, 13, 7, 0, 0}; }
    bool FileExists(const CString& path) override { return files.count(Text(path)) != 0; }
    bool RemoveFile(const CString& path) override {
        sent.push_back({"delete", 0, 0, Text(path)});
        if (locked.count(Text(path)))
            return false;
        files.erase(Text(path));
        auto& folder = folders[Text(path).substr(0, Text(path).rfind(L'\\'))];
        for (auto it = folder.begin(); it != folder.end(); ++it) {
            if (Text(path).substr(Text(path).rfind(L'\\') + 1) == *it) {
                folder.erase(it);
                break;
            }
        }
        return true;
    }
    CUL2DItemList ListFolder(const CString& folder) override {
        CUL2DItemList list;
        for (const std::wstring& name : folders[Text(folder)]) {
            CUL2DListItem item;
            item.strPath = (folder.IsEmpty() ? L"\\" + name : Text(folder) + L"\\" + name).c_str();
            item.nItemType =
                name.find(L'.') == std::wstring::npos ? kListItemFolder : kListItemFile;
            item.AllocTexts(2);
            item.GetText(0)->strText = name.c_str();
            item.AllocIcons(1);
            item.GetIcon(0)->bVisible = 0;
            list.AddItem(item);
        }
        return list;
    }
    void StartLoader() override { ++loaders; }
    void Redraw(const MovieScreen&, MovieRedraw, int) override {}

    static std::wstring Text(const CString& s) { return std::wstring(static_cast<LPCWSTR>(s)); }

    // The names of the files sent for playing, in order.
    std::vector<std::wstring> Played() const {
        std::vector<std::wstring> names;
        for (const Sent& s : sent)
            if (s.kind == "path" && s.code == to_controller::MOVIE_GUI_PLAY_FILE)
                names.push_back(s.path.substr(s.path.rfind(L'\\') + 1));
        return names;
    }
    size_t Count(const std::string& kind, uint32_t c, int32_t v) const {
        size_t n = 0;
        for (const Sent& s : sent)
            n += s.kind == kind && s.code == c && s.value == v;
        return n;
    }
    // The index of the first record of that kind and code, or -1.
    int IndexOf(const std::string& kind, uint32_t c, int32_t v) const {
        for (size_t i = 0; i < sent.size(); ++i)
            if (sent[i].kind == kind && sent[i].code == c && sent[i].value == v)
                return static_cast<int>(i);
        return -1;
    }
    const Sent* LastRect() const {
        for (auto it = sent.rbegin(); it != sent.rend(); ++it)
            if (it->kind == "rect")
                return &*it;
        return nullptr;
    }

    std::vector<Sent> sent;
    std::set<uint32_t> timers;
    uint32_t waited = 0;
    int loaders = 0;
    std::set<std::wstring> files;
    std::set<std::wstring> locked;
    std::map<std::wstring, std::vector<std::wstring>> folders;
};

const std::wstring kMovies = L"\\SDMMC DISK\\Movies";

class MovieViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        m_actions.folders[L""] = {L"SDMMC DISK"};
        m_actions.folders[L"\\SDMMC DISK"] = {L"Movies"};
        m_actions.folders[kMovies] = {L"a.avi", L"b.avi", L"c.avi"};
        for (const std::wstring& movie : m_actions.folders[kMovies])
            m_actions.files.insert(kMovies + L"\\" + movie);
    }

    std::wstring ConfigPath() const { return m_dir.File(L"Movie.cfg"); }
    std::wstring TimePath() const { return m_dir.File(L"MovieTime.cfg"); }

    void StoreConfig(const std::wstring& lastFile, int32_t position, int32_t repeat = 0,
                     int32_t resume = 1) {
        MovieConfig config;
        config.nRepeat = repeat;
        config.bResumeLast = resume;
        player_settings::StoreLastFile(config.szLastFile, lastFile);
        ASSERT_TRUE(storage::WriteRecord(ConfigPath(), config));
        ASSERT_TRUE(player_settings::WritePositionFile(TimePath(), position));
    }
    MovieConfig StoredConfig() const {
        MovieConfig config;
        storage::ReadRecord(ConfigPath(), config);
        return config;
    }
    int32_t StoredPosition() const { return player_settings::ReadPositionFile(TimePath()); }

    // Builds the screen and runs the start-up timer.
    void Start() {
        m_settings = std::make_unique<MovieSettings>(ConfigPath(), TimePath());
        m_view = std::make_unique<MovieView>(m_actions, *m_settings);
        m_view->Build();
        m_view->OnTimer(kTimerStartUp);
    }
    // Starts with the roots listed by the loader.
    void StartListed() {
        Start();
        m_view->OnLoaderDone(m_actions.ListFolder(L""));
    }

    void Channel(uint32_t c) {
        m_view->OnControllerMessage(ipc::channel::CONTROLLER_2_MOVIE_GUI, c);
    }
    void Code(uint32_t c, intptr_t value = 0) { m_view->OnControllerMessage(c, value); }
    void Position(int32_t position, int32_t duration) {
        const ipc::PositionPayload payload = {position, duration};
        m_view->OnCopyData(copydata::CONTROLLER_2_MOVIE_GUI_POSITION, &payload, sizeof payload);
    }
    void Subtitle(const std::wstring& text) {
        const ipc::SubtitlePayload payload = ipc::MakeSubtitle(text);
        m_view->OnCopyData(copydata::CONTROLLER_2_MOVIE_GUI_SUBTITLE, &payload, sizeof payload);
    }
    void Button(int index) { m_view->OnButtonUp(static_cast<uintptr_t>(index)); }
    // Lists the movies and taps one.
    void TapMovie(int row) {
        m_view->OnFolderTap(0); // "SDMMC DISK" on the roots
        m_view->OnFolderTap(0); // "Movies"
        ASSERT_EQ(m_view->Lists().BrowseFolder(), kMovies.c_str());
        m_view->OnFileTap(row);
    }

    test_support::TempFolder m_dir{L"movie_view"};
    RecordingActions m_actions;
    std::unique_ptr<MovieSettings> m_settings;
    std::unique_ptr<MovieView> m_view;
};

TEST_F(MovieViewTest, FirstStartSendsTheRectangleAndDefaultsAndStartsTheLoader) {
    Start();
    ASSERT_GE(m_actions.sent.size(), 2u);
    EXPECT_EQ(m_actions.sent[0].kind, "rect");
    EXPECT_EQ(m_actions.sent[0].rect.right, 464);
    EXPECT_EQ(m_actions.Count("value", to_controller::MOVIE_GUI_SET_VOLUME, 8), 1u);
    EXPECT_EQ(m_view->Screen().items[kItemRepeatValue].frame, 0);
    EXPECT_EQ(m_view->Screen().items[kItemSubtitleValue].frame, 1);
    EXPECT_EQ(m_view->Screen().items[kItemResumeValue].frame, 1);
    EXPECT_EQ(m_view->Screen().texts[kTextVolume].text, L"8");
    EXPECT_EQ(m_actions.loaders, 1);
    EXPECT_TRUE(m_view->Screen().items[kItemLoading].shown);
    EXPECT_TRUE(m_view->Screen().frozen);
    EXPECT_FALSE(m_view->Screen().buttons[kButtonHome].disabled) << "enabled by the start-up timer";
    EXPECT_EQ(GetFileAttributesW(ConfigPath().c_str()), INVALID_FILE_ATTRIBUTES)
        << "nothing is written at start";

    m_view->OnLoaderDone(m_actions.ListFolder(L""));
    EXPECT_FALSE(m_view->Screen().items[kItemLoading].shown);
    EXPECT_FALSE(m_view->Screen().frozen);
    EXPECT_FALSE(m_view->Screen().listLocked);
    EXPECT_EQ(m_view->Lists().Browse().GetCount(), 1);
}

TEST_F(MovieViewTest, ATappedMovieIsStoppedBeforeAndSentWithItsPath) {
    StartListed();
    m_actions.sent.clear();
    TapMovie(1);
    const int stop = m_actions.IndexOf("send", g2c::MOVIE_GUI_TRANSPORT, transport::MOVIE_GUI_STOP);
    ASSERT_GE(stop, 0);
    EXPECT_EQ(m_actions.Played(), std::vector<std::wstring>{L"b.avi"});
    EXPECT_LT(stop, static_cast<int>(m_actions.sent.size()) - 1);
    EXPECT_EQ(std::wstring(StoredConfig().szLastFile), kMovies + L"\\b.avi");
    EXPECT_EQ(m_view->Lists().Browse().GetItem(1)->bSelected, 1) << "the played mark";

    Channel(code::CONTROLLER_2_MOVIE_GUI_PLAY_STARTED);
    EXPECT_EQ(m_view->Screen().buttons[kButtonPlayPause].state, kPausePicture);
    Channel(code::CONTROLLER_2_MOVIE_GUI_PAUSED);
    EXPECT_EQ(m_view->Screen().buttons[kButtonPlayPause].state, kPlayPicture);

    Position(42, 95);
    EXPECT_EQ(m_view->Screen().seekPosition, 42);
    EXPECT_EQ(m_view->Screen().seekDuration, 95);
    EXPECT_EQ(StoredPosition(), 42);
}

struct OrderCase {
    const char* name;
    int repeat;
    int tapped;            // the row playing
    int key;               // what asks: 0 end of file, 1 the user's next, 2 previous
    const wchar_t* played; // the movie sent next, or nullptr for none
};

TEST_F(MovieViewTest, NextAndPreviousByRepeatModeAndPosition) {
    const OrderCase cases[] = {
        {"once: end of a middle movie plays the next", 0, 1, 0, L"b.avi\nc.avi"},
        {"once: end of the last movie stops", 0, 2, 0, L"c.avi"},
        {"once: the user's next on the last movie plays it again", 0, 2, 1, L"c.avi\nc.avi"},
        {"once: previous on the first movie plays it again", 0, 0, 2, L"a.avi\na.avi"},
        {"once: previous on a middle movie plays the one before", 0, 1, 2, L"b.avi\na.avi"},
        {"repeat all: end of the last movie wraps to the first", 1, 2, 0, L"c.avi\na.avi"},
        {"repeat all: previous on the first wraps to the last", 1, 0, 2, L"a.avi\nc.avi"},
        {"repeat one: end of file plays it again", 2, 1, 0, L"b.avi\nb.avi"},
        {"repeat one: next plays it again", 2, 1, 1, L"b.avi\nb.avi"},
        {"repeat one: previous plays it again", 2, 0, 2, L"a.avi\na.avi"},
    };
    for (const OrderCase& c : cases) {
        SCOPED_TRACE(c.name);
        StoreConfig(L"", 0, c.repeat, 0);
        StartListed();
        TapMovie(c.tapped);
        if (c.key == 0) {
            Channel(code::CONTROLLER_2_MOVIE_GUI_END_OF_FILE);
        } else {
            Code(c.key == 1 ? c2g::CONTROLLER_2_GUI_KEY_NEXT : c2g::CONTROLLER_2_GUI_KEY_PREV);
            EXPECT_EQ(m_actions.timers.count(c.key == 1 ? kTimerNext : kTimerPrevious), 1u);
            m_view->OnTimer(c.key == 1 ? kTimerNext : kTimerPrevious);
        }
        std::wstring played;
        for (const std::wstring& name : m_actions.Played())
            played += (played.empty() ? L"" : L"\n") + name;
        EXPECT_EQ(played, c.played);
        m_actions.sent.clear();
    }
}

TEST_F(MovieViewTest, TheEndOfTheFolderForgetsTheMovieAndItsPosition) {
    StartListed();
    TapMovie(2);
    Position(30, 60);
    Channel(code::CONTROLLER_2_MOVIE_GUI_END_OF_FILE);
    EXPECT_EQ(std::wstring(StoredConfig().szLastFile), L"");
    EXPECT_EQ(StoredPosition(), 0);
    EXPECT_EQ(m_view->Lists().Browse().GetItem(2)->bSelected, 0) << "the played mark is gone";
    EXPECT_EQ(m_view->Lists().PlayedIndex(), -1);
}

TEST_F(MovieViewTest, FailedMoviesAreSkippedUntilNoneIsLeft) {
    StartListed();
    TapMovie(0);
    Channel(code::CONTROLLER_2_MOVIE_GUI_PLAY_FAILED);
    Channel(code::CONTROLLER_2_MOVIE_GUI_PLAY_FAILED);
    Channel(code::CONTROLLER_2_MOVIE_GUI_PLAY_FAILED);
    EXPECT_EQ(m_actions.Played(), (std::vector<std::wstring>{L"a.avi", L"b.avi", L"c.avi"}));
}

TEST_F(MovieViewTest, ThreeRemoteNextsWithinTheTimerMoveOneMovie) {
    StartListed();
    TapMovie(0);
    for (int i = 0; i < 3; ++i)
        Code(c2g::CONTROLLER_2_GUI_KEY_NEXT);
    m_view->OnTimer(kTimerNext);
    EXPECT_EQ(m_actions.Played(), (std::vector<std::wstring>{L"a.avi", L"b.avi"}));
}

TEST_F(MovieViewTest, TheLastMovieResumesAtItsPositionWhenItsSourceIsReported) {
    StoreConfig(kMovies + L"\\b.avi", 77);
    Start();
    EXPECT_EQ(m_actions.loaders, 0) << "resumed instead of listing the roots";
    EXPECT_EQ(m_view->Lists().BrowseFolder(), kMovies.c_str());
    EXPECT_EQ(m_actions.Played(), std::vector<std::wstring>{L"b.avi"});
    EXPECT_TRUE(m_view->ResumePending());

    Position(3, 95);
    EXPECT_EQ(StoredPosition(), 77) << "not overwritten while the resume is pending";

    m_actions.sent.clear();
    Channel(code::CONTROLLER_2_MOVIE_GUI_VIDEO_SOURCE);
    EXPECT_EQ(m_actions.Count("value", to_controller::MOVIE_GUI_SEEK, 77), 1u);
    EXPECT_EQ(m_actions.Count("flag", to_controller::MOVIE_GUI_SET_SUBTITLE, 1), 1u);
    EXPECT_EQ(m_view->Screen().panelMode, kPanelModeVideo);
    EXPECT_FALSE(m_view->ResumePending());
    Position(78, 95);
    EXPECT_EQ(StoredPosition(), 78);
}

TEST_F(MovieViewTest, ResumeRules) {
    const struct {
        const char* name;
        std::wstring lastFile;
        int32_t resume;
        bool resumed;
    } cases[] = {
        {"resume off lists the roots", kMovies + L"\\b.avi", 0, false},
        {"a last file that is gone lists the roots", kMovies + L"\\gone.avi", 1, false},
        {"no last file lists the roots", L"", 1, false},
        {"an existing last file is resumed", kMovies + L"\\c.avi", 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StoreConfig(c.lastFile, 10, 0, c.resume);
        m_actions.loaders = 0;
        m_actions.sent.clear();
        Start();
        EXPECT_EQ(m_actions.loaders, c.resumed ? 0 : 1);
        EXPECT_EQ(m_actions.Played().size(), c.resumed ? 1u : 0u);
        EXPECT_EQ(m_view->ResumePending(), c.resumed);
    }
}

TEST_F(MovieViewTest, AResumeThatFailsOrIsReplacedSeeksNothing) {
    // The resumed movie fails: the next one starts from its beginning.
    StoreConfig(kMovies + L"\\a.avi", 50, 1);
    Start();
    Channel(code::CONTROLLER_2_MOVIE_GUI_PLAY_FAILED);
    EXPECT_FALSE(m_view->ResumePending());
    EXPECT_EQ(m_actions.Played(), (std::vector<std::wstring>{L"a.avi", L"b.avi"}));
    Channel(code::CONTROLLER_2_MOVIE_GUI_VIDEO_SOURCE);
    EXPECT_EQ(m_actions.Count("value", to_controller::MOVIE_GUI_SEEK, 50), 0u);

    // Another movie tapped before the source came.
    StoreConfig(kMovies + L"\\a.avi", 50, 1);
    m_actions.sent.clear();
    Start();
    m_view->OnFileTap(2);
    EXPECT_FALSE(m_view->ResumePending());
    Channel(code::CONTROLLER_2_MOVIE_GUI_VIDEO_SOURCE);
    EXPECT_EQ(m_actions.Count("value", to_controller::MOVIE_GUI_SEEK, 50), 0u);
}

TEST_F(MovieViewTest, CloseKeepsTheStoredPositionAndReleasesTheSource) {
    StartListed();
    TapMovie(0);
    Position(20, 60);
    m_actions.sent.clear();
    m_view->OnClose();
    EXPECT_GE(m_actions.IndexOf("send", g2c::MOVIE_GUI_TRANSPORT, transport::MOVIE_GUI_STOP), 0);
    EXPECT_GT(
        m_actions.IndexOf("send", g2c::MOVIE_GUI_TRANSPORT, transport::MOVIE_GUI_CLOSE_SOURCE),
        m_actions.IndexOf("send", g2c::MOVIE_GUI_TRANSPORT, transport::MOVIE_GUI_STOP));
    Position(0, 60);
    EXPECT_EQ(StoredPosition(), 20);
}

TEST_F(MovieViewTest, DeleteClosesTheSourceRemovesTheFileByPathAndPlaysTheNext) {
    StartListed();
    TapMovie(1);
    Button(kButtonDelete);
    EXPECT_EQ(m_view->Screen().state, kStateDelete);
    EXPECT_TRUE(m_view->Screen().buttons[kButtonYes].shown);
    m_actions.sent.clear();
    Button(kButtonYes);

    const int close =
        m_actions.IndexOf("send", g2c::MOVIE_GUI_TRANSPORT, transport::MOVIE_GUI_CLOSE_SOURCE);
    int removed = -1;
    for (size_t i = 0; i < m_actions.sent.size(); ++i)
        if (m_actions.sent[i].kind == "delete" && removed < 0)
            removed = static_cast<int>(i);
    ASSERT_GE(close, 0);
    EXPECT_LT(close, removed) << "the engine lets go of the file before it is deleted";
    EXPECT_EQ(m_actions.files.count(kMovies + L"\\b.avi"), 0u);
    EXPECT_EQ(m_view->Screen().state, kStateNormal);
    ASSERT_EQ(m_view->Lists().Browse().GetCount(), 2);
    EXPECT_EQ(m_view->Lists().Browse().GetItem(0)->strPath, (kMovies + L"\\a.avi").c_str());
    EXPECT_EQ(m_view->Lists().Browse().GetItem(1)->strPath, (kMovies + L"\\c.avi").c_str());
    EXPECT_EQ(m_view->Lists().PlayList().GetCount(), 2);
    EXPECT_EQ(m_actions.Played(), std::vector<std::wstring>{L"c.avi"}) << "the next movie plays";
}

TEST_F(MovieViewTest, DeleteRules) {
    // A locked file stays, in both lists, and the popup closes.
    StartListed();
    TapMovie(0);
    m_actions.locked.insert(kMovies + L"\\a.avi");
    Button(kButtonDelete);
    Button(kButtonYes);
    EXPECT_EQ(m_view->Screen().state, kStateNormal);
    EXPECT_EQ(m_view->Lists().Browse().GetCount(), 3);
    EXPECT_EQ(m_view->Lists().PlayList().GetCount(), 3);

    // Nothing played: the popup closes and nothing is deleted.
    m_actions.locked.clear();
    StoreConfig(L"", 0);
    m_actions.sent.clear();
    StartListed();
    Button(kButtonDelete);
    Button(kButtonYes);
    EXPECT_EQ(m_view->Screen().state, kStateNormal);
    for (const Sent& s : m_actions.sent)
        EXPECT_NE(s.kind, "delete");

    // Played in another folder: the browse list shown keeps its rows.
    StoreConfig(L"", 0);
    StartListed();
    m_actions.folders[L"\\SDMMC DISK"] = {L"Movies", L"x.avi"};
    TapMovie(0);
    m_view->OnButtonUp(kButtonParent);
    ASSERT_EQ(m_view->Lists().Browse().GetCount(), 2);
    Button(kButtonDelete);
    Button(kButtonYes);
    EXPECT_EQ(m_view->Lists().Browse().GetCount(), 2) << "no row of another folder is removed";
    EXPECT_EQ(m_view->Lists().PlayList().GetCount(), 2);
}

TEST_F(MovieViewTest, DeletingTheLastMovieGoesToTheParentFolder) {
    m_actions.folders[kMovies] = {L"a.avi"};
    StartListed();
    TapMovie(0);
    Button(kButtonDelete);
    Button(kButtonYes);
    EXPECT_EQ(m_view->Lists().BrowseFolder(), L"\\SDMMC DISK");
}

TEST_F(MovieViewTest, SubtitleNotices) {
    StartListed();
    TapMovie(0);
    Subtitle(L"Before the source");
    EXPECT_EQ(m_view->Screen().texts[kTextSubtitle].text, L"") << "dropped without a video";

    Channel(code::CONTROLLER_2_MOVIE_GUI_VIDEO_SOURCE);
    Subtitle(L"\n<i>Hello</i>\r\nthere");
    EXPECT_EQ(m_view->Screen().texts[kTextSubtitle].text, L"Hello\nthere");
    EXPECT_EQ(m_view->Screen().texts[kTextFullScreenSubtitle].text, L"Hello\nthere");

    Subtitle(L"(null)");
    EXPECT_EQ(m_view->Screen().texts[kTextSubtitle].text, L"Hello\nthere") << "(null) keeps it";
    EXPECT_EQ(m_view->LastSubtitle(), L"(null)");

    // Subtitles off empties both texts and tells the controller.
    Button(kButtonOptions);
    m_actions.sent.clear();
    Button(kButtonSubtitleForward);
    EXPECT_EQ(m_actions.Count("flag", to_controller::MOVIE_GUI_SET_SUBTITLE, 0), 1u);
    EXPECT_EQ(m_view->Screen().texts[kTextSubtitle].text, L"");
    EXPECT_EQ(StoredConfig().bSubtitle, 0);
}

TEST_F(MovieViewTest, FullScreenOnlyOverAVideoAndBack) {
    StartListed();
    m_view->OnPanelTap();
    EXPECT_EQ(m_view->Screen().state, kStateNormal) << "no video yet";
    TapMovie(0);
    Channel(code::CONTROLLER_2_MOVIE_GUI_VIDEO_SOURCE);
    m_view->OnPanelTap();
    EXPECT_EQ(m_view->Screen().state, kStateFullScreen);
    EXPECT_TRUE(m_view->Screen().frozen);
    EXPECT_TRUE(m_view->Screen().texts[kTextFullScreenSubtitle].shown);
    ASSERT_NE(m_actions.LastRect(), nullptr);
    EXPECT_EQ(m_actions.LastRect()->rect.right, 800);
    m_view->OnPanelTap();
    EXPECT_EQ(m_view->Screen().state, kStateNormal);
    EXPECT_EQ(m_actions.LastRect()->rect.right, 464);
    EXPECT_EQ(m_actions.LastRect()->rect.left, 94);
}

TEST_F(MovieViewTest, OptionsStepAndWrap) {
    StartListed();
    Button(kButtonOptions);
    EXPECT_EQ(m_view->Screen().state, kStateOptions);
    EXPECT_FALSE(m_view->Screen().listShown);
    EXPECT_FALSE(m_view->Screen().seekShown);
    Button(kButtonRepeatBack);
    EXPECT_EQ(StoredConfig().nRepeat, 2) << "0 stepped back";
    Button(kButtonRepeatForward);
    EXPECT_EQ(StoredConfig().nRepeat, 0) << "2 stepped forward";
    Button(kButtonResumeBack);
    EXPECT_EQ(StoredConfig().bResumeLast, 0);
    Button(kButtonOptionReset);
    EXPECT_EQ(StoredConfig().bResumeLast, 1);
    Button(kButtonOptionClose);
    EXPECT_EQ(m_view->Screen().state, kStateNormal);
    EXPECT_TRUE(m_view->Screen().listShown);
}

TEST_F(MovieViewTest, VolumeAtItsEnds) {
    StoreConfig(L"", 0);
    MovieConfig config = StoredConfig();
    config.nVolume = 10;
    ASSERT_TRUE(storage::WriteRecord(ConfigPath(), config));
    StartListed();
    EXPECT_EQ(m_view->Screen().volumeTextX, 734);
    Button(kButtonVolumeDown);
    EXPECT_EQ(m_view->Screen().texts[kTextVolume].text, L"9");
    EXPECT_EQ(m_view->Screen().volumeTextX, 735);
    EXPECT_FALSE(m_view->Screen().buttons[kButtonVolumeUp].disabled);
    EXPECT_EQ(m_actions.Count("value", to_controller::MOVIE_GUI_SET_VOLUME, 9), 1u);
    EXPECT_EQ(StoredConfig().nVolume, 9);
}

TEST_F(MovieViewTest, SettingsRecordAndNavigationVolume) {
    StartListed();
    ipc::SettingsRecord record;
    record.bSdPresent = 1;
    record.bMute = 1;
    record.nSystemVolume = 6;
    m_view->OnCopyData(copydata::CONTROLLER_2_MOVIE_GUI_SETUP, &record, sizeof record);
    EXPECT_EQ(m_view->Screen().items[kItemSd].frame, 1);
    EXPECT_EQ(m_view->Screen().texts[kTextSystemVolume].text, L"0");
    Code(c2g::CONTROLLER_2_MOVIE_GUI_NAV_VOLUME, 6);
    EXPECT_EQ(m_view->Screen().texts[kTextSystemVolume].text, L"0") << "muted";
    EXPECT_EQ(m_view->Screen().items[kItemMute].frame, 1);

    m_view->OnCopyData(copydata::CONTROLLER_2_MOVIE_GUI_SETUP, &record, 100);
    EXPECT_EQ(m_view->SettingsCopy().nSystemVolume, 6) << "a short record is refused";

    Code(c2g::CONTROLLER_2_GUI_SD_INSERTED, 0);
    EXPECT_EQ(m_view->Screen().items[kItemSd].frame, 0) << "an empty card shows no SD icon";
}

TEST_F(MovieViewTest, RemovingTheCardOfThePlayingMovieShowsTheRoots) {
    StartListed();
    TapMovie(0);
    Code(c2g::CONTROLLER_2_GUI_SD_REMOVED, 0);
    EXPECT_EQ(m_view->Lists().PlayList().GetCount(), 0);
    EXPECT_EQ(m_view->Lists().BrowseFolder(), L"");
    EXPECT_EQ(m_view->Lists().PlayedIndex(), -1);
}

} // namespace
