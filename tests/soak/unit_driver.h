// Drives the running unit as a person and its hardware do, one switch at a
// time, each waiting (bounded) until the unit got where the switch leads:
// the main menu's buttons, the players' lists and keys, the DMB's channel
// keys and close, the settings and navigation stand-ins, the quick bar, the
// remote's key bursts through the board tool, the SD card taken out and
// put back, and the rear camera on and off.
#pragma once

#include "unit_run.h"

#include <windows.h>

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace soak {

// The unit's debug log read as it grows, without reading it whole again.
class LogFollower {
  public:
    explicit LogFollower(std::wstring path) : m_path(std::move(path)) {}
    // How many lines hold `text`, counted from the first time it was asked
    // for (the waits only ask whether a count grew); reads what is new
    // first.
    size_t Count(const std::string& text);
    // The last lines read, for a report.
    std::string Tail(size_t lines);

  private:
    void ReadNew();

    std::wstring m_path;
    uint64_t m_offset = 0;
    std::string m_partial;
    std::vector<std::string> m_recent;
    std::vector<std::pair<std::string, size_t>> m_counts;
};

struct Switch {
    const char* name;
    std::function<bool()> run; // false: the unit did not get there
};

class UnitDriver {
  public:
    explicit UnitDriver(const wchar_t* debugLog);
    ~UnitDriver();

    // Boots the unit from a first start (no driving warning before the
    // players and the DMB) and waits for the main menu.
    bool Boot();
    // One round of every switch, in an order that ends at the main menu.
    const std::vector<Switch>& Round() const { return m_round; }
    // Until the unit is at rest at the main menu with the traffic shell
    // back: a sample's moment.
    bool Settle();
    // After a switch the unit did not make: the rear camera off, the SD
    // card back, and the remote's main-menu key until the main menu shows.
    bool Recover();
    // Ends the unit.
    bool End();

    // How often the controller ended a program that did not close.
    size_t StuckPrograms();

    HANDLE Job() const { return m_run.Job(); }
    std::string LogTail() { return m_log.Tail(40); }
    // What the round leaves out on this build, one line each.
    const std::vector<std::string>& LeftOut() const { return m_leftOut; }

  private:
    bool TapMenu(size_t button, const wchar_t* shown);
    bool WaitFront(const wchar_t* title);
    bool WaitMainMenu(const wchar_t* left);
    // Taps `at` every `eachMs` until `done`, within the switch's limit.
    bool TapUntil(const wchar_t* title, POINT at, DWORD eachMs, const std::function<bool()>& done);
    bool TapUntilPlayed(const wchar_t* title, int x, int y);
    bool Keys(const wchar_t* line);
    bool Board(const wchar_t* line);
    bool WaitLogGrows(const std::string& text, size_t before, DWORD limitMs);
    bool TapWindow(const wchar_t* title, int x, int y);
    bool ControllerIdle();
    bool SdCard(bool in);
    bool RearCamera(bool on);
    void BuildRound();

    std::wstring m_logPath;
    system_test::UnitRun m_run;
    LogFollower m_log;        // made before the run's log, which it reads from its start
    size_t m_menuUnlocks = 0; // the unlock lines the next main-menu tap waits for
    bool m_parkingLines = false;
    size_t m_playsBeforeSwitch = 0; // files played before the last switch to a player
    std::vector<Switch> m_round;
    std::vector<std::string> m_leftOut;
};

} // namespace soak
