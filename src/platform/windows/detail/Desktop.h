#pragma once

#include "platform/windows/detail/Window.h"

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace display {
class Display;
}

/// What the files of the window layer share: the desktop that holds every window, and the surfaces, stacking and
/// notices that keep the display in step with it.
namespace windows::detail {

inline const HWND kDesktop = reinterpret_cast<HWND>(0x10);

struct Desktop {
    std::map<HWND, std::unique_ptr<Window>> windows;
    std::vector<HWND> topLevels; // Front to back.
    std::uintptr_t nextHandle = 0x10000;
    HWND active = nullptr;
    HWND focus = nullptr;
    bool appActive = false;
};

/// Every window of the process, by handle, and which is active and has the keyboard.
Desktop& TheDesktop();
display::Display* CurrentDisplay();
int CaptionHeight(const Window& window);
std::vector<HWND>& SiblingsOf(Window& window);
display::Point MinimumTrackSize(Window& window);
/// Tells the display what the window now is.
void SyncSurface(Window& window);
void RestackSurfaces();
/// Topmost windows stay in front of the others, and owned windows in front of their owners.
void KeepStackingRules();
void PlaceInZOrder(Window& window, HWND insertAfter);
/// What the window covered in its parent, or all of it for a top-level window, needs paint again.
void DamageUnder(Window& window);
void SendWindowPosChanged(Window& window, UINT flags);
/// Gives a top-level window its surface on the display; false when there is no display. Children and message-only
/// windows need none.
bool SetupSurface(Window& window);
/// Activates another window as `leaving` hides or goes: its owner when that takes input, else the front window of the
/// thread that does, else none.
void ActivateAnother(HWND leaving);

} // namespace windows::detail
