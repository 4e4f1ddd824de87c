// `CTDMBCtrl`: the DMB program's control over reception and playback. It
// sets up the tuner middleware's video and DAB players, owns the receiver
// layer, keeps the playable services as channel items, plays and stops
// one, scans the band on a thread of its own, forwards the TPEG service to
// the outside decoder, and turns the middleware's callbacks into messages
// for its owner window (tuner_messages.h, "TMI_DLSDISPLAY",
// "TMI_SLSDISPLAY"). One lives in the DMB frame; its operations run on the
// frame's UI thread.
//
// The threads meet it as follows: the receiver's read thread hands the
// stream bytes to the players through a gate that Stop and Close shut
// before they touch the players; the packet task hands the TPEG packets to
// the gatherer, and is stopped before the gathered bytes are discarded;
// the scan thread only scans, saves the database, rebuilds the channel
// list under its lock and posts; the middleware's own thread decodes
// slides and copies labels under a lock the screen reads them through.
#pragma once

#include "dmb/channel_item.h"
#include "dmb/network_manager.h"
#include "dmb/tpeg_gatherer.h"
#include "dmb/tuner_messages.h"

#include <windows.h>

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace dmb {

class CTDMBCtrl {
  public:
    static constexpr size_t kSlideImageBytes = 307200;
    static constexpr size_t kDlsCharacters = 260;
    // How long closing waits for a scan to end.
    static constexpr DWORD kScanStopWaitMs = 3000;
    // How long a batch for the TPEG decoder may wait for it.
    static constexpr UINT kTpegSendTimeoutMs = 1000;

    CTDMBCtrl();
    ~CTDMBCtrl();
    CTDMBCtrl(const CTDMBCtrl&) = delete;
    CTDMBCtrl& operator=(const CTDMBCtrl&) = delete;

    // Creates the players for the owner window, the video in the given
    // screen rectangle through the key colour, and opens the receiver. The
    // DAB player's creation result (1 = created); 0 without a video player,
    // when the program runs without reception.
    int32_t Init(HWND owner, int x, int y, int width, int height, int screenWidth, int screenHeight,
                 uint32_t keyColor);
    // Opens the receiver and builds the channel list from the stored
    // database; the layer's error, after the modem error notice, when the
    // receiver cannot be opened.
    int32_t ModemDriverInit();
    // 1 when a player was opened for the item; 0 for no item, during a
    // scan, when the receiver refuses the service, for a service that is no
    // television or radio, or when the player does not open.
    int32_t Play(const ChannelItem* item);
    void Stop();
    // Stops a scan (saving what it found), playback and the receiver; the
    // control is of no further use.
    void Close();
    // Scans the band from its first frequency, replacing the database.
    void StartScan();
    // Asks the scan thread to end and waits for it, then saves the
    // database. False when the thread did not end in time: nothing is
    // saved then, and the receiver is left to it.
    bool StopScan();
    // From StartScan until the scan's end is posted or it was stopped.
    bool Scanning() const;

    int32_t CountChannels() const;
    std::vector<ChannelItem> ChannelList() const;
    const ChannelItem& CurrentItem() const { return m_CurrChanelItem; }
    int32_t PlayMode() const { return m_playMode; }

    // Level 0 to 10.
    void SetVolume(int32_t level);
    void SetDisplayRect(int x, int y, int width, int height);
    void GetSignal(uint32_t* ber, uint32_t* cer, uint32_t* rssi, int32_t* level);

    // The TPEG decoder's window, found once by the frame; 0 drops the stream.
    void SetTpegDecoder(HWND decoder) { m_tpegDecoder.store(decoder); }

    // The last slide (24-bit rows, bottom row first) and dynamic label.
    bool CopySlide(std::vector<uint8_t>& pixels, uint32_t& width, uint32_t& height) const;
    std::wstring DlsText() const;

    // Shows "Modem initialize error."; a message box unless replaced.
    void SetModemErrorNotice(std::function<void(HWND owner, const wchar_t* text)> notice) {
        m_modemErrorNotice = std::move(notice);
    }

    CNetworkManager* Layer() { return m_pChannelCtrl.get(); }

  private:
    static DWORD WINAPI ScanThread(void* parameter);
    static void PlayerEventCallback(int event, int param, int code);
    static void DmbDataCallback(int kind, const void* record, unsigned long reserved);

    void StreamCallback(int32_t kind, const uint8_t* bytes, uint32_t length);
    void TpegDataCallback(int32_t kind, const uint8_t* bytes, uint32_t length);
    void SendTpeg(const uint8_t* bytes, uint32_t size);
    void OnSlide(const void* record);
    void OnLabel(const void* record);
    void StopScanning();
    void RebuildChannelList();
    std::vector<ChannelItem> ItemsOfDatabase() const;
    // Shuts the stream gate: no stream call runs in the players after it.
    void SetStopping(bool stopping);
    void StopPlayers(bool closing);

    TpegGatherer m_tpeg;
    HWND m_owner = nullptr;
    std::atomic<HWND> m_tpegDecoder{nullptr};
    int32_t m_playMode = kPlayModeNone;
    int32_t m_lastResult = 0;
    ServiceSelection m_selection;
    ServiceSelection m_startedSelection;
    mutable std::mutex m_channelLock;
    std::vector<ChannelItem> m_channelList;
    ChannelItem m_CurrChanelItem;
    std::unique_ptr<CNetworkManager> m_pChannelCtrl;
    // Shut while a stop or close runs; the sinks drop data meanwhile.
    std::mutex m_streamGate;
    std::atomic<bool> m_stopping{false};
    // The scan thread runs while this is clear.
    std::atomic<bool> m_scanStop{true};
    // From StartScan until the scan has posted its end or was stopped.
    std::atomic<bool> m_scanning{false};
    HANDLE m_scanThread = nullptr;
    bool m_closed = false;
    bool m_layerLeftToScan = false;
    std::function<void(HWND, const wchar_t*)> m_modemErrorNotice;

    mutable std::mutex m_slideLock;
    std::vector<uint8_t> m_slideImage;
    uint32_t m_slideWidth = 0;
    uint32_t m_slideHeight = 0;
    std::wstring m_dlsText;
};

} // namespace dmb
