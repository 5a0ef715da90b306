#pragma once

#include "hostlib/base/TyFile.h"

#include <cstdint>

/// Paints a custom cursor into a zero-filled buffer of `*width` by `*height` pixels; it may make the size smaller, and
/// sets `*is32` when it wrote 32-bit pixels rather than packed 24-bit ones.
using CursorBitmapProc = void (*)(void* pixels, std::uint32_t* width, std::uint32_t* height, bool* is32,
                                  bool highResolution);

/// One cursor: a cursor of a plug-in's resources, or one of the reserved ids below.
struct CursorSpec {
    /// The window frame's area: the platform's cursor stays as it is. Never loaded.
    static constexpr std::int32_t kPlatformCursor = -3;
    /// No cursor yet; shown as the standard pointer.
    static constexpr std::int32_t kNoCursor = -2;
    static constexpr std::int32_t kStandardPointer = 0;
    static constexpr std::int32_t kBusyCursor = 4;
    /// The platform's north-west to south-east resize cursor.
    static constexpr std::int32_t kSizeNWSE = 32642;
    /// The platform's other resize cursors: north-east to south-west, west to east and north to south.
    static constexpr std::int32_t kSizeNESW = 32643;
    static constexpr std::int32_t kSizeWE = 32644;
    static constexpr std::int32_t kSizeNS = 32645;
    /// The snap variant of a cursor is this far above it.
    static constexpr std::int32_t kSnapOffset = 5000;

    std::int32_t cursorID = kStandardPointer;
    /// 0 is the plug-in's own resources.
    std::uint32_t pluginID = 0;
    TyFile file;
    CursorBitmapProc bitmapCreationProc = nullptr;
    /// A cursor spec that carries custom data is never equal to another: it is looked up again each time.
    std::uint32_t customData = 0;

    friend bool operator==(const CursorSpec& a, const CursorSpec& b)
    {
        return a.customData == 0 && b.customData == 0 && a.cursorID == b.cursorID && a.pluginID == b.pluginID
               && a.file == b.file && a.bitmapCreationProc == b.bitmapCreationProc;
    }
};
