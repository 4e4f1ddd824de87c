// The media control object when "CiplMgr.dll" cannot be loaded: every
// export returns early.
#include "avplay/media_ctrl_dlg.h"
#include "media_files.h"

#include <gtest/gtest.h>

namespace {

constexpr UINT kPositionNotify = avplay::CIPL_MPL_PositionNotify;

TEST(AvplayWithoutEngine, EveryExportReturnsEarly) {
    ASSERT_EQ(GetModuleHandleW(L"CiplMgr.dll"), nullptr);
    const std::wstring folder = testmedia::MakeTempFolder(L"noengine");
    const std::wstring song = folder + L"song.wav";
    ASSERT_TRUE(testmedia::WriteBytes(song, testmedia::WaveBytes(1000)));

    HWND owner = CreateWindowExW(0, L"Static", L"owner", WS_POPUP, 0, 0, 1, 1, nullptr, nullptr,
                                 nullptr, nullptr);
    ASSERT_NE(owner, nullptr);
    CMediaCtrlDlg* media = new CMediaCtrlDlg();
    IMediaCtrlDialog* dialog = nullptr;
    ASSERT_EQ(media->QueryInterface(IID_IMediaCtrlDialog, reinterpret_cast<void**>(&dialog)), S_OK);
    EXPECT_TRUE(dialog->Launch(owner));
    dialog->Release();
    EXPECT_EQ(GetModuleHandleW(L"CiplMgr.dll"), nullptr);

    EXPECT_FALSE(media->Play(song.c_str()));
    EXPECT_FALSE(media->Play());
    EXPECT_FALSE(media->Pause());
    EXPECT_EQ(media->GetPlayState(), CIPL_STATE_NONE);
    EXPECT_EQ(media->StopCloseSource(), 0);
    media->Stop();
    media->Resume();
    media->SeekFile(30);
    media->FastForward();
    media->FastBackward();
    media->SetVol(5);
    media->SetEQ(1);
    media->SetSubtitle(true);
    wchar_t text[1040] = L"untouched";
    EXPECT_EQ(media->GetMetaInfoStr(text, 1040), nullptr);
    EXPECT_EQ(media->GetAudioInfoStr(text), nullptr);
    EXPECT_EQ(media->GetVideoInfoStr(text), nullptr);
    EXPECT_STREQ(text, L"untouched");
    RECT rect = {0, 0, 800, 480};
    EXPECT_EQ(media->UpdateVideoWindow(&rect), S_OK) << "the video windows still move";
    delete media;
    DestroyWindow(owner);
    testmedia::RemoveFolder(folder);
    (void)kPositionNotify;
}

} // namespace
