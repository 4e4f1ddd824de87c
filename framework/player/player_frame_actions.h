// The frame's side of what both players ask (PlayerActions): the controller
// through MessageGlobal, the frame's timers, the file system, the listing
// of the player's media type and the loader. A player's own frame actions
// derive from it and from the player's actions, which derive virtually
// from PlayerActions, so this one class gives both players these calls.
#pragma once

#include "player/list_loader.h"
#include "player/media_listing.h"
#include "player/player_actions.h"

#include <afxwin.h>

namespace player {

class PlayerFrameActions : public virtual PlayerActions {
  public:
    // `program` names the player in debug lines ("MUSIC", "MOVIE").
    PlayerFrameActions(CWnd& frame, MediaType type, const ListRowImages& images,
                       const wchar_t* program);

    void PostToController(uint32_t code, int32_t value) override;
    void SendToController(uint32_t code, int32_t value) override;
    void SendValue(uint32_t code, int32_t value) override;
    void SendPath(uint32_t code, const std::wstring& path) override;
    void StartTimer(uint32_t id, uint32_t periodMs) override;
    void KillTimer(uint32_t id) override;
    void Wait(uint32_t ms) override;
    SYSTEMTIME LocalTime() override;
    bool FileExists(const CString& path) override;
    CUL2DItemList ListFolder(const CString& folder) override;
    void StartLoader() override;

    const ListLoader& Loader() const { return m_loader; }

  protected:
    // Sends a record to the controller as WM_COPYDATA with the code.
    void SendRecord(uint32_t code, const void* data, size_t size);

  private:
    const wchar_t* const m_program;
    CWnd& m_frame;
    const MediaType m_type;
    const ListRowImages m_images;
    ListLoader m_loader;
};

} // namespace player
