#pragma once

#include "hostlib/cursors/ICursorProvider.h"

class LayoutView;

/// The cursor over a layout view: the active tool's cursor for a tool other than the selection tool, and for that,
/// the arrow over the pasteboard, the move cursor over a selected frame, the resize
/// cursor over its handle, and the cursor of a drag under way. The cursor manager may hold it for longer than the
/// view lives; once the view has let go of it, it answers the arrow.
class LayoutCursorProvider final : public ICursorProvider {
public:
    /// The plug-in's cursor for something a drag would move.
    static constexpr std::int32_t kMoveCursor = 290;
    static constexpr std::int32_t kCrossHairCursor = 287;

    explicit LayoutCursorProvider(const LayoutView& view);
    LayoutCursorProvider(const LayoutCursorProvider&) = delete;
    LayoutCursorProvider& operator=(const LayoutCursorProvider&) = delete;

    void ForgetView() { view_ = nullptr; }

    IZqUnknown* QueryInterface(ZqIID iid) const override;
    void AddRef() const override { ++references_; }
    void Release() const override;

    /// `where` is in the view's own pixels.
    CursorSpec GetCursor(IControlView* view, POINT where, std::uint32_t modifiers) override;
    bool LocationAffectsCursor(HRGN) override { return true; }
    bool ModifiersAffectCursor(HRGN) override { return false; }
    bool HasLockedState() override { return false; }
    void SetSingleCursor(const CursorSpec&) override { }

private:
    ~LayoutCursorProvider() override = default;

    const LayoutView* view_;
    mutable int references_ = 0;
};
