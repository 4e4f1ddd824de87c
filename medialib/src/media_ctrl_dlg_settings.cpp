// CMediaCtrlDlg: volume, equalizer, subtitles and the information texts.
#include "avplay/media_ctrl_dlg.h"

#include "engine_commands.h"
#include "file_paths.h"
#include "info_text.h"
#include "media_settings.h"
#include "reply_table.h"

#include <cwchar>

using namespace avplay;

void CMediaCtrlDlg::SetVol(int level) {
    if (!HasEngine())
        return;
    int minimum = 0, maximum = 0, step = 0;
    if (FAILED(
            EngineGetRange(m_curSession.pManager, nullptr, L"volume", &minimum, &maximum, &step)))
        return;
    EngineSetInt(m_curSession.pManager, nullptr, L"volume", ScaleVolume(level, minimum, maximum));
}

void CMediaCtrlDlg::SetEQ(int preset) {
    const wchar_t* name = EqualizerPresetName(preset);
    if (!HasEngine() || name == nullptr)
        return;
    EngineSetText(m_curSession.pManager, nullptr, L"equalization", name);
}

void CMediaCtrlDlg::SetSubtitle(bool on) {
    if (!HasEngine())
        return;
    wchar_t candidate[kMediaPathUnits];
    if (!SubtitleCandidate(m_szMediaPath, L".srt", candidate, kMediaPathUnits) ||
        !PathExists(candidate)) {
        if (!SubtitleCandidate(m_szMediaPath, L".smi", candidate, kMediaPathUnits) ||
            !PathExists(candidate))
            return;
    }
    if (on)
        EngineOpen(m_curSession.pManager, nullptr, L"exsubtitle", candidate, nullptr, 0, nullptr);
    else
        EngineClose(m_curSession.pManager, nullptr, L"exsubtitle", candidate);
}

wchar_t* CMediaCtrlDlg::GetMetaInfoStr(wchar_t* out, unsigned long size) {
    if (!HasEngine())
        return nullptr;
    wchar_t reply[kInfoReplyUnits];
    if (FAILED(
            EngineGetText(m_curSession.pManager, nullptr, L"id3", reply, kInfoReplyUnits, nullptr)))
        return out;
    const ReplyTable table(reply, m_wEscapeChar);
    if (!FormatMetaInfo(table, out, size))
        return out;
    if (m_nPictureCount == 0) {
        const std::vector<std::wstring> paths = MetaPicturePaths(table);
        if (!paths.empty()) {
            m_ppPicturePaths = new wchar_t[paths.size()][kPicturePathUnits];
            m_nPictureCount = static_cast<int>(paths.size());
            for (size_t i = 0; i < paths.size(); ++i)
                wcsncpy_s(m_ppPicturePaths[i], paths[i].c_str(), _TRUNCATE);
        }
    }
    std::vector<std::wstring> cached;
    for (int i = 0; i < m_nPictureCount; ++i)
        cached.emplace_back(m_ppPicturePaths[i]);
    AppendPicturePaths(cached, out, size);
    return out;
}

wchar_t* CMediaCtrlDlg::GetStreamInfo(const wchar_t* property,
                                      bool (*format)(const ReplyTable&, wchar_t*), wchar_t* out) {
    if (!HasEngine())
        return nullptr;
    wchar_t reply[kInfoReplyUnits];
    if (SUCCEEDED(EngineGetText(m_curSession.pManager, nullptr, property, reply, kInfoReplyUnits,
                                nullptr)))
        format(ReplyTable(reply, m_wEscapeChar), out);
    return out;
}

wchar_t* CMediaCtrlDlg::GetAudioInfoStr(wchar_t* out) {
    return GetStreamInfo(L"audioinfo", FormatAudioInfo, out);
}

wchar_t* CMediaCtrlDlg::GetVideoInfoStr(wchar_t* out) {
    return GetStreamInfo(L"videoinfo", FormatVideoInfo, out);
}

void CMediaCtrlDlg::DeleteCachedPictures() {
    // Only files the engine wrote into the cache folder it was given: the
    // reply names paths, and a path elsewhere is never the library's to
    // delete.
    for (int i = 0; i < m_nPictureCount; ++i) {
        if (IsFileDirectlyInFolder(m_ppPicturePaths[i], m_szCachePath))
            DeleteFileW(m_ppPicturePaths[i]);
    }
    delete[] m_ppPicturePaths;
    m_ppPicturePaths = nullptr;
    m_nPictureCount = 0;
}
