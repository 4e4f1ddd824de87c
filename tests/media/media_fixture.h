// A media control object over the simulated engine, launched with a small
// owner window, as the controller does at start-up.
#pragma once

#include "avplay/media_ctrl_dlg.h"
#include "engine_log.h"
#include "media_files.h"
#include "owner_window.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace mediatest {

class MediaFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        EngineControl(L"clear");
        EngineControl(L"speed 1");
        ClearEngineLog();
        m_folder = testmedia::MakeTempFolder(L"avplay");
        m_owner = std::make_unique<OwnerWindow>();
        ASSERT_NE(m_owner->Hwnd(), nullptr);
    }

    void TearDown() override {
        DestroyMedia();
        m_owner.reset();
        EngineControl(L"clear");
        testmedia::RemoveFolder(m_folder);
    }

    // Constructs and launches the object with the owner window.
    void LaunchMedia() {
        m_media = new CMediaCtrlDlg(kMediaDialogTemplateId);
        IMediaCtrlDialog* dialog = nullptr;
        ASSERT_EQ(m_media->QueryInterface(IID_IMediaCtrlDialog, reinterpret_cast<void**>(&dialog)),
                  S_OK);
        EXPECT_EQ(dialog->Launch(m_owner->Hwnd()), TRUE);
        m_dialog = dialog->GetHwnd();
        dialog->Release();
    }

    void DestroyMedia() {
        delete m_media;
        m_media = nullptr;
    }

    std::wstring Write(const wchar_t* name, const std::vector<uint8_t>& bytes) {
        const std::wstring path = m_folder + name;
        EXPECT_TRUE(testmedia::WriteBytes(path, bytes));
        return path;
    }

    // Plays path and waits until the play-started notices arrived: the
    // engine reports a file's service when it has found it and again when
    // it has read the stream, and each report starts it.
    void PlayAndWaitForStart(const std::wstring& path) {
        const int started = m_owner->Count(avplay::CIPL_MPL_PlayStartedNotify);
        ASSERT_TRUE(m_media->Play(path.c_str()));
        ASSERT_TRUE(PumpUntil([&] {
            return m_owner->Count(avplay::CIPL_MPL_PlayStartedNotify) >= started + 2;
        })) << "no play-started notices";
    }

    bool WaitForState(CIPL_STATE state) {
        return PumpUntil([&] { return m_media->GetPlayState() == state; });
    }

    std::vector<std::wstring> NoticeLines() const {
        std::vector<std::wstring> lines;
        for (const Notice& notice : m_owner->Notices())
            lines.push_back(NoticeLine(notice));
        return lines;
    }

    std::unique_ptr<OwnerWindow> m_owner;
    CMediaCtrlDlg* m_media = nullptr;
    HWND m_dialog = nullptr;
    std::wstring m_folder;
};

} // namespace mediatest
