// A recording stand-in for the DMB program's surroundings and its tuner,
// for the tests of its logic without a window.
#pragma once

#include "dmb_actions.h"
#include "dmb_screen.h"
#include "dmb_tuner.h"

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace dmb_test {

using namespace dmb;

inline ChannelItem Item(const wchar_t* label, int32_t type, uint32_t ensemble = 0,
                        uint32_t service = 0) {
    ChannelItem item;
    std::memset(&item, 0, sizeof item);
    // The packed label may lie at any address: copied as bytes.
    std::memcpy(item.wszLabel, label,
                std::min(std::wcslen(label), kChannelLabelCharacters - 1) * sizeof(wchar_t));
    item.bCheck = 1;
    item.nType = type;
    item.uiEnsembleID = ensemble;
    item.uiChannelIDX = service;
    item.uiServiceID = 0xE0000000u + ensemble * 16 + service;
    return item;
}

class FakeTuner : public DmbTuner {
  public:
    std::vector<ChannelItem> ChannelList() const override { return channels; }
    int32_t Play(const ChannelItem& item) override {
        wchar_t label[kChannelLabelCharacters];
        std::memcpy(label, item.wszLabel, sizeof label);
        label[kChannelLabelCharacters - 1] = L'\0';
        played.push_back(label);
        return playResult;
    }
    void Stop() override { ++stops; }
    void StartScan() override { ++scans; }
    void Close() override { ++closes; }
    void SetVolume(int32_t level) override { volumes.push_back(level); }
    void SetDisplayRect(int x, int y, int w, int h) override {
        displayRects.push_back({x, y, w, h});
    }
    SignalReading GetSignal() override { return signal; }
    std::wstring DlsText() const override { return dls; }
    void ConnectTpegDecoder() override { ++tpegConnects; }

    std::vector<ChannelItem> channels;
    int32_t playResult = 1;
    std::vector<std::wstring> played;
    int stops = 0, scans = 0, closes = 0, tpegConnects = 0;
    std::vector<int32_t> volumes;
    std::vector<RECT> displayRects;
    SignalReading signal{1000, 1000, 60};
    std::wstring dls;
};

class FakeActions : public DmbActions {
  public:
    using CodeValue = std::pair<uint32_t, int32_t>;

    void PostToController(uint32_t code, int32_t value) override { posts.push_back({code, value}); }
    void SendToController(uint32_t code, int32_t value) override { sends.push_back({code, value}); }
    void SendToAllWindows(uint32_t code, int32_t value) override {
        toAll.push_back({code, value});
    }
    void StartTimer(uint32_t id, uint32_t periodMs) override {
        timers[id] = periodMs;
        started.push_back({id, static_cast<int32_t>(periodMs)});
    }
    void KillTimer(uint32_t id) override { timers.erase(id); }
    bool NavigationRuns() override { return navigation; }
    void ShowNavigation() override { ++navigationShown; }
    void SendToNavigation(uint32_t command) override {
        if (navigation)
            navigationCommands.push_back(command);
    }
    void SendTripControl() override { ++tripControls; }
    bool TestWindowExists() override { return testWindow; }
    bool IsFrameForeground() override { return foreground; }
    void MoveFrame(int x, int y) override { framePos = {x, y}; }
    void PlaceFrame(int x, int y) override {
        framePos = {x, y};
        ++placed;
    }
    void FillNavigationHalf() override { ++halfFills; }
    void SaveConfig(const DmbConfigInfo& config) override { configs.push_back(config); }
    void SaveChannelFile(const std::vector<ChannelItem>& items) override {
        channelFiles.push_back(items.size());
    }
    SYSTEMTIME LocalTime() override { return time; }
    void RepaintScreen(const DmbScreen& s, bool) override {
        screen = s;
        ++repaints;
    }
    void RedrawText(const DmbScreen& s, int index) override {
        screen = s;
        redrawnTexts.push_back(index);
    }
    void RedrawButton(const DmbScreen& s, int index) override {
        screen = s;
        redrawnButtons.push_back(index);
    }
    void RedrawImageItem(const DmbScreen& s, int index) override {
        screen = s;
        redrawnItems.push_back(index);
    }
    void RebuildList(const DmbScreen& s) override {
        screen = s;
        ++listRebuilds;
    }
    void RedrawList(const DmbScreen& s) override { screen = s; }
    void ScrollListToMark(const DmbScreen& s) override { scrolledTo.push_back(s.list.marked); }
    void ClearSlideSurfaces() override { ++surfaceClears; }
    bool DrawSlide() override { return slideFits; }

    bool Running(uint32_t id) const { return timers.count(id) != 0; }
    uint32_t Period(uint32_t id) const {
        auto it = timers.find(id);
        return it == timers.end() ? 0 : it->second;
    }
    size_t CountPosts(uint32_t code) const {
        size_t n = 0;
        for (const CodeValue& post : posts)
            n += post.first == code;
        return n;
    }
    bool Posted(uint32_t code, int32_t value) const {
        for (const CodeValue& post : posts)
            if (post.first == code && post.second == value)
                return true;
        return false;
    }

    bool navigation = false;
    bool foreground = true;
    bool testWindow = false;
    bool slideFits = true;
    SYSTEMTIME time = {2024, 3, 4, 7, 9, 5, 0, 0};
    std::vector<CodeValue> posts, sends, toAll, started;
    std::map<uint32_t, uint32_t> timers;
    std::vector<uint32_t> navigationCommands;
    int navigationShown = 0, tripControls = 0, placed = 0, halfFills = 0, repaints = 0,
        listRebuilds = 0, surfaceClears = 0;
    std::pair<int, int> framePos{0, 0};
    std::vector<DmbConfigInfo> configs;
    std::vector<size_t> channelFiles;
    std::vector<int> redrawnTexts, redrawnButtons, redrawnItems;
    std::vector<int32_t> scrolledTo;
    DmbScreen screen;
};

} // namespace dmb_test
