// How large a document window may be made without running under the floating palettes along the document area's
// edges: each palette near an edge pushes that edge back to it, as long as enough room is left.

#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/panels/PaletteRefUtils.h"
#include "hostlib/window/IDocumentEdgeLock.h"
#include "hostlib/window/IMonitorInfo.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/windows/window/Rects.h"
#include "plugin/utilities/panel_utilities/PalettePanelUtils.h"

#include <vector>

namespace {

/// How far from an edge of the document area a palette may lie and still push that edge.
constexpr LONG kRightZone = 235;
constexpr LONG kLeftZone = 235;
constexpr LONG kBottomZone = 45;
constexpr LONG kTopZone = 55;
/// A document window that would be smaller than this keeps the whole area.
constexpr LONG kMinimumSide = 400;

enum Edge : std::size_t { kRight, kLeft, kBottom, kTop, kEdgeCount };

/// The edges that a palette with bounds `palette` may push in `bounds`, and where to.
struct Candidates {
    bool edge[kEdgeCount] = {};
    [[nodiscard]] int Count() const { return edge[kRight] + edge[kLeft] + edge[kBottom] + edge[kTop]; }
};

Candidates CandidatesFor(const RECT& palette, const RECT& bounds, const RECT& area, bool locked)
{
    Candidates found;
    found.edge[kRight] = !locked && palette.left < bounds.right && palette.left > area.right - kRightZone;
    found.edge[kLeft] = palette.right > bounds.left && palette.right < area.left + kLeftZone;
    found.edge[kBottom] = !locked && palette.top < bounds.bottom && palette.top > area.bottom - kBottomZone;
    found.edge[kTop] = palette.bottom > bounds.top && palette.bottom < area.top + kTopZone;
    return found;
}

void Push(RECT& bounds, Edge edge, const RECT& palette)
{
    switch (edge) {
    case kRight:
        bounds.right = palette.left;
        break;
    case kLeft:
        bounds.left = palette.right;
        break;
    case kBottom:
        bounds.bottom = palette.top;
        break;
    case kTop:
        bounds.top = palette.bottom;
        break;
    case kEdgeCount:
        break;
    }
}

/// A palette that reaches into more than one zone pushes the edge that costs the document least: the height when
/// the overlap is wider than high, else the width.
void PushAcrossOverlap(RECT& bounds, const Candidates& candidates, const RECT& palette, const RECT& overlap)
{
    const LONG height = overlap.bottom - overlap.top;
    const LONG width = overlap.right - overlap.left;
    ASSERT_MSG(height > 0, "RectHeight - rect height is not normalized");
    ASSERT_MSG(width > 0, "RectWidth - rect width is not normalized");
    if (height < width) {
        if (candidates.edge[kBottom])
            Push(bounds, kBottom, palette);
        else if (candidates.edge[kTop])
            Push(bounds, kTop, palette);
        else
            ASSERT_FAIL("Want to adjust doc height, but there's nothing legal to adjust?");
        return;
    }
    if (candidates.edge[kRight])
        Push(bounds, kRight, palette);
    else if (candidates.edge[kLeft])
        Push(bounds, kLeft, palette);
    else
        ASSERT_FAIL("Want to adjust doc width, but there's nothing legal to adjust?");
}

bool IsLeaf(const PaletteRef& ref)
{
    return PaletteRefUtils::IsTabPanelContainer(ref) || PaletteRefUtils::IsToolbar(ref)
           || PaletteRefUtils::IsControlBar(ref);
}

/// Whether the user sees anything of the container: a floating window whose panels and bars are all closed is not
/// seen.
bool ShowsAPanel(const PaletteRef& container)
{
    for (const PaletteRef& child : PaletteRefUtils::GetChildrenOfPalette(container))
        if (IsLeaf(child) ? PaletteRefUtils::IsPaletteVisible(child) : ShowsAPanel(child))
            return true;
    return false;
}

/// The floating palettes that the user sees, topmost first; docked ones and document windows leave the area alone.
std::vector<RECT> FloatingPaletteBounds()
{
    std::vector<RECT> bounds;
    const auto palettes = PaletteRefUtils::GetTopLevelPalettes();
    for (auto palette = palettes.rbegin(); palette != palettes.rend(); ++palette)
        if (PaletteRefUtils::IsFloatingTabbedPaletteDock(*palette) && ShowsAPanel(*palette))
            bounds.push_back(PaletteRefUtils::GetOpticalPaletteBounds(*palette));
    return bounds;
}

bool AreEdgesLocked()
{
    const auto lock = FromSession<IDocumentEdgeLock>();
    return lock && lock->AreEdgesLocked();
}

} // namespace

RECT& PalettePanelUtils::GetMaxDocumentWindowBBox(RECT& bounds)
{
    RECT origin = bounds;
    if (const auto monitors = FromApplication<IMonitorInfo>()) {
        bounds = monitors->GetMinimumDocumentArea();
        origin = monitors->GetMinimumDocumentArea();
    }
    const LONG dx = bounds.left - origin.left;
    const LONG dy = bounds.top - origin.top;
    OffsetRect(&bounds, -dx, -dy);
    const RECT area = bounds;
    const bool locked = AreEdgesLocked();

    const auto palettes = FloatingPaletteBounds();
    for (const bool onlyClearCases : {true, false}) {
        for (const RECT& palette : palettes) {
            RECT overlap{};
            if (!IntersectRect(&overlap, &palette, &bounds))
                continue;
            const Candidates candidates = CandidatesFor(palette, bounds, area, locked);
            if (onlyClearCases) {
                if (candidates.Count() == 1)
                    for (std::size_t edge = 0; edge < kEdgeCount; ++edge)
                        if (candidates.edge[edge])
                            Push(bounds, static_cast<Edge>(edge), palette);
            } else if (candidates.Count() >= 1) {
                PushAcrossOverlap(bounds, candidates, palette, overlap);
            }
        }
    }
    if (bounds.right - bounds.left < kMinimumSide || bounds.bottom - bounds.top < kMinimumSide)
        bounds = area;

    OffsetRect(&bounds, dx, dy);
    ASSERT_MSG(bounds.left < bounds.right,
               "GetMaxDocumentWindowBBox returning bogus window frame- left must be less than right");
    ASSERT_MSG(bounds.top < bounds.bottom,
               "GetMaxDocumentWindowBBox returning bogus window frame- top must be less than bottom");
    return bounds;
}
