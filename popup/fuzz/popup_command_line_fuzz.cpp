// The popup's command line, on any arguments: each is read for a kind as
// the program reads it, and the last kind read switches the popup's page,
// whatever number it is.
#include "popup_start_kind.h"
#include "popup_view.h"

#include "fuzz/check.h"
#include "fuzz/input.h"

namespace {

// The frame, the controller and the board, which the page only asks.
class NoActions : public PopupActions {
  public:
    void PostToController(uint32_t, int32_t) override {}
    void StartTimer(uint32_t, uint32_t) override {}
    void KillTimer(uint32_t) override {}
    void ResetSystem() override {}
    bool IsNavigationRunning() override { return false; }
    void Wait(uint32_t) override {}
    void RedrawPage(const PopupScreen&) override {}
    void ShowFrame() override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Input input(data, size);
    // The arguments, as the frame's parser hands them over, are split at zeros.
    const std::wstring line = input.RestAsWide();
    int32_t kind = 0;
    size_t start = 0;
    while (start <= line.size()) {
        size_t end = line.find(L'\0', start);
        if (end == std::wstring::npos)
            end = line.size();
        std::wstring argument = line.substr(start, end - start);
        // The frame hands a flag argument over without its "-" or "/".
        if (!argument.empty() && (argument[0] == L'-' || argument[0] == L'/'))
            argument.erase(0, 1);
        ReadPopupKind(argument.c_str(), kind);
        start = end + 1;
    }
    NoActions actions;
    PopupView view(actions);
    view.SwitchKind(kind);
    FUZZ_CHECK(view.Kind() == kind);
    return 0;
}
