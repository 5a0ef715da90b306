#pragma once

#include "platform/display/Geometry.h"
#include "platform/display/Keys.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

/// What a display reports. Every position is on the screen.
namespace display {

/// Chosen by whoever creates the surface.
enum class SurfaceId : std::uintptr_t {};
inline constexpr SurfaceId kNoSurface{};

enum class MouseButton { Left, Right, Middle };
enum class SurfaceState { Normal, Minimized, Maximized };

// clang-format off
struct MouseMoved { SurfaceId surface; Point position; };
/// `clicks` is 2 for the second press of a double click, and for its release.
struct MouseButtonChanged { SurfaceId surface; Point position; MouseButton button; bool down; int clicks = 1; };
/// In notches; positive is to the right and away from the user.
struct WheelTurned { SurfaceId surface; Point position; double horizontal; double vertical; };
struct MouseLeft { };
/// `text` is what the key types under the user's layout, control characters aside.
struct KeyChanged { Key key; bool down; std::u16string text; };
/// The keyboard went to a surface or, with kNoSurface, to another program.
struct FocusChanged { SurfaceId surface; };
/// The user moved, resized, minimized, maximized or restored a surface.
struct SurfacePlaced { SurfaceId surface; Rect bounds; SurfaceState state; };
struct CloseRequested { SurfaceId surface; };
struct FilesDropped { SurfaceId surface; Point position; std::vector<std::filesystem::path> files; };
struct ClipboardChanged { };
struct MonitorsChanged { };
// clang-format on

using Event = std::variant<MouseMoved, MouseButtonChanged, WheelTurned, MouseLeft, KeyChanged, FocusChanged,
                           SurfacePlaced, CloseRequested, FilesDropped, ClipboardChanged, MonitorsChanged>;

} // namespace display
