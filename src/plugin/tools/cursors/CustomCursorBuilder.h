#pragma once

#include "hostlib/cursors/CursorSpec.h"
#include "platform/display/Bitmap.h"
#include "platform/windows/core/Types.h"

#include <map>
#include <optional>
#include <tuple>
#include <vector>

/// Builds cursors whose pixels a cursor spec's callback paints, with the icon of the cursor spec's resource cursor
/// drawn over them: the readouts that follow the pointer while something is dragged. Keeps one pixel buffer, reused for
/// every cursor, and each icon once it has been loaded, until `Purge`.
class CustomCursorBuilder {
public:
    /// Custom cursors without a cursor of their own carry this one's icon.
    static constexpr std::int32_t kDefaultIcon = 271;
    /// Pixels across a custom cursor at scale 1.
    static constexpr std::uint32_t kSide = 128;

    /// A new cursor, to be freed with DestroyCursor; null when the callback painted nothing.
    [[nodiscard]] HCURSOR Build(const CursorSpec& spec);
    /// The pixels of a custom cursor, `width` by `height`, which the call may make smaller; false when there are
    /// none.
    bool CreateBitmap(const CursorSpec& spec, std::uint32_t& width, std::uint32_t& height);
    [[nodiscard]] const std::vector<std::uint32_t>& Pixels() const { return pixels_; }
    void Purge() { icons_.clear(); }

    /// Whether the cursor's icon points to its right, away from the readout: its hot spot then goes to the cursor's
    /// right edge at every scale. The readouts of a drag count too (5000 above), as does the group from 450 to 459.
    [[nodiscard]] static bool IsRightAlignedCursor(const CursorSpec& spec);

private:
    struct Icon {
        display::Bitmap image;
        POINT loadedHotSpot;
        /// Where the hot spot lies in the last cursor built with this icon.
        POINT hotSpot;
    };
    using IconKey = std::tuple<std::uint32_t, std::int32_t>;

    [[nodiscard]] Icon* GetCursorIcon(std::uint32_t pluginID, std::int32_t cursorID);
    void DrawIcon(const Icon& icon, std::uint32_t width, std::uint32_t height, double dx);

    std::vector<std::uint32_t> pixels_;
    std::map<IconKey, Icon> icons_;
};
