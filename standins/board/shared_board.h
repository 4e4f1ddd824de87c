// Access to the board state shared by every process, and to its call log.
// One lock serialises both, so log lines and state changes appear in the
// same order in every process.
#pragma once

#include "board_state.h"
#include "shared_record.h"

#include <windows.h>

#include <functional>
#include <string>

namespace board {

class SharedBoard {
  public:
    SharedBoard();
    ~SharedBoard();
    SharedBoard(const SharedBoard&) = delete;
    SharedBoard& operator=(const SharedBoard&) = delete;

    // False when the mapping could not be made; every call is then only logged.
    bool IsOpen() const { return m_state != nullptr; }

    // Changes the state under the lock and appends the line to the log.
    void Call(const std::string& line, const std::function<void(BoardState&)>& change);
    // Changes the state under the lock, without a log line: what the board's
    // drivers keep.
    void Change(const std::function<void(BoardState&)>& change);
    BoardState Snapshot();
    // Back to the power-on state.
    void PowerOn();
    // Empties the call log.
    bool ClearLog();

  private:
    void AppendLog(const std::string& line);

    standin::SharedRecord m_record;
    HANDLE m_lock;
    BoardState* m_state;
};

// The log's whole text.
std::string ReadLog();

// Sets the reset line; false when no power watches it.
bool PullResetLine();

} // namespace board
