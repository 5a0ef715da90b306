/*
 * Proposes top left corners for the bar, one per call. InitPositions must run first: it takes the
 * bar's size and the anchor and fills the candidate list, which GetNextPosition then walks, having
 * Candidate work out each point against the front view as it is at that moment. A pinned position
 * cuts the walk short.
 */
#include "plugin/context_bar/hud/ContextBarHUDPositioningHelper.h"

#include "hostlib/object_model/Registration.h"
#include "hostlib/session/ISession.h"
#include "plugin/context_bar/hud/FrontLayoutView.h"
#include "plugin/context_bar/hud/api/IContextBarHUDPrefs.h"
#include "plugin/context_bar/hud/api/IContextBarWindowOpener.h"

namespace {

/// Between the anchor and the bar, and between the bar and the view's edge, in layout units.
constexpr ZqReal kGap = 24;
constexpr ZqReal kMargin = 5;
constexpr ZqReal kSlack = 1e-8;
constexpr std::int32_t kCandidateCount = 6;

} // namespace

REGISTER_IMPLEMENTATION(ContextBarHUDPositioningHelper, kContextBarHUDPositioningHelperImpl);

void ContextBarHUDPositioningHelper::InitPositions(const ZqRect& anchor)
{
    if (surroundings_.windowFrame) {
        frame_ = surroundings_.windowFrame();
    } else if (const InterfacePtr<IContextBarWindowOpener> window{this}) {
        frame_ = window->GetFrameBBox();
    }
    anchor_ = anchor;
    height_ = frame_.Height();
    width_ = frame_.Width();
    candidates_.clear();
    for (std::int32_t candidate = 0; candidate < kCandidateCount; ++candidate)
        candidates_.push_back(candidate);
    index_ = -1;
}

// The answer tells whether more candidates follow, not whether `topLeft` was set: the sixth point
// comes with false, as does a pinned place, and further unpinned calls repeat the sixth. Before
// InitPositions the list is empty and an unpinned call leaves `topLeft` untouched.
bool ContextBarHUDPositioningHelper::GetNextPosition(ZqPoint& topLeft)
{
    std::optional<ZqPoint> pinned;
    if (surroundings_.pinnedPosition) {
        pinned = surroundings_.pinnedPosition();
    } else if (const auto prefs = FromWorkspace<IContextBarHUDPrefs>(); prefs && prefs->GetIsPinned()) {
        pinned = prefs->GetHUDPosition();
    }
    if (pinned) {
        topLeft = *pinned;
        return false;
    }
    const auto last = static_cast<std::int32_t>(candidates_.size()) - 1;
    if (last < 0)
        return false;
    if (index_ < last)
        ++index_;
    topLeft = Candidate(candidates_[std::size_t(index_)]);
    return index_ != last;
}

ZqPoint ContextBarHUDPositioningHelper::Candidate(std::int32_t index) const
{
    const ZqReal scale = surroundings_.scale ? surroundings_.scale() : FrontLayoutView::GetScale();
    const ZqRect view =
        surroundings_.viewBounds ? surroundings_.viewBounds() : FrontLayoutView::GetScreenBounds().value_or(kEmptyRect);
    const ZqReal gap = kGap * scale;
    const ZqReal margin = kMargin * scale;
    const ZqReal below = anchor_.bottom + gap;
    const ZqReal above = anchor_.top - gap - height_;
    // With an anchor from 100 to 300 and a bar 300 wide, this is 200 - 150 = 50. In a view from 0
    // to 340 at scale 1, candidates 1 and 4 move to 340 - 300 - 5 = 35; the others keep 50.
    const ZqReal centred = anchor_.left + anchor_.Width() * 0.5 - width_ * 0.5;
    ZqReal x = centred;
    if (index % 3 == 1 && centred + width_ > view.right + kSlack)
        x = view.right - width_ - margin;
    if (index % 3 == 2 && view.left - kSlack > centred)
        x = view.left + margin;
    return {x, index < 3 ? below : above};
}
