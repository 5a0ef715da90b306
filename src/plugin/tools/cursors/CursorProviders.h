#pragma once

#include "hostlib/cursors/ICursorMgr.h"
#include "hostlib/cursors/ICursorProvider.h"
#include "hostlib/document/IDocumentPresentation.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/IWidgetParent.h"
#include "hostlib/widgets/graphics/IViewScale.h"

#include <optional>
#include <utility>

/// The application's cross-hair provider, which the cursor manager falls back on when no tool has a provider.
class ICrossHairCursorProvider : public ICursorProvider {
public:
    static constexpr ZqIID kIID{32778};
};

/// The application's I-beam provider.
class IIBeamCursorProvider : public ICursorProvider {
public:
    static constexpr ZqIID kIID{32779};
};

/// A provider of one cursor wherever the mouse is: the location and the modifier keys never change it.
template <class Interface>
class FixedCursorProvider : public CZqUnknown<Interface> {
public:
    FixedCursorProvider(IZqUnknown* boss, CursorSpec spec)
        : CZqUnknown<Interface>(boss)
        , spec_(std::move(spec))
    {
    }

    CursorSpec GetCursor(IControlView*, POINT, std::uint32_t) override { return spec_; }
    bool LocationAffectsCursor(HRGN) override { return false; }
    bool ModifiersAffectCursor(HRGN) override { return false; }
    bool HasLockedState() override { return false; }
    void SetSingleCursor(const CursorSpec&) override { }

protected:
    CursorSpec spec_;
};

/// The cross-hair, cursor 287 of the plug-in.
class CrossHairCursorProvider final : public FixedCursorProvider<ICrossHairCursorProvider> {
public:
    static constexpr std::int32_t kCrossHair = 287;
    explicit CrossHairCursorProvider(IZqUnknown* boss)
        : FixedCursorProvider(boss, {.cursorID = kCrossHair})
    {
    }
};

/// The text cursor, 288, where no text view says otherwise.
class IBeamCursorProvider final : public FixedCursorProvider<IIBeamCursorProvider> {
public:
    static constexpr std::int32_t kIBeam = 288;
    /// On its side, over text set vertically; with Ctrl (0x02) the same with a plus.
    static constexpr std::int32_t kVerticalIBeam = 487;
    static constexpr std::int32_t kVerticalIBeamPlus = 488;
    explicit IBeamCursorProvider(IZqUnknown* boss)
        : FixedCursorProvider(boss, {.cursorID = kIBeam})
    {
    }

    /// The front view's presentation decides, not the view under the mouse.
    CursorSpec GetCursor(IControlView*, POINT, std::uint32_t modifiers) override
    {
        if (!FrontShowsVerticalText())
            return spec_;
        return {.cursorID = (modifiers & 0x02) ? kVerticalIBeamPlus : kVerticalIBeam};
    }
    /// Ctrl adds the plus to the I-beam on its side, so a press or release changes the cursor without a move.
    bool ModifiersAffectCursor(HRGN) override { return FrontShowsVerticalText(); }

private:
    static bool FrontShowsVerticalText()
    {
        const Utils<FrontDocumentUtils> front;
        const IZqUnknown* view = front ? front->GetFrontView() : nullptr;
        if (!view)
            return false;
        const InterfacePtr<IWidgetParent> place(view);
        const auto presentation =
            InterfacePtr<IZqUnknown>::Adopt(place ? place->QueryParentFor(IDocumentPresentation::kIID) : nullptr);
        return front->ShowsVerticalText(presentation.get());
    }
};

/// The standard pointer.
class PointerCursorProvider final : public FixedCursorProvider<ICursorProvider> {
public:
    explicit PointerCursorProvider(IZqUnknown* boss)
        : FixedCursorProvider(boss, {})
    {
    }
};

/// Over window frames and other areas that the platform draws: its cursor stays.
class WindowFrameCursorProvider final : public FixedCursorProvider<ICursorProvider> {
public:
    explicit WindowFrameCursorProvider(IZqUnknown* boss)
        : FixedCursorProvider(boss, {.cursorID = CursorSpec::kPlatformCursor})
    {
    }
};

/// The creation tools' cursor: the one that the tool sets, or the thin cross (309) while it sets none; the cursor
/// manager's snap variant of it while the pointer snaps, where that variant exists, and the plain one otherwise.
/// Nothing snaps to a guide or a grid yet, so the plain cursor is asked for.
class CreationCursorProvider final : public FixedCursorProvider<ICursorProvider> {
public:
    /// What a tool answers that has no cursor of its own.
    static constexpr std::int32_t kNoToolCursor = -2;
    static constexpr std::int32_t kCreate = 309;

    explicit CreationCursorProvider(IZqUnknown* boss)
        : FixedCursorProvider(boss, {.cursorID = kNoToolCursor})
    {
    }

    CursorSpec GetCursor(IControlView*, POINT, std::uint32_t) override
    {
        const CursorSpec spec = spec_.cursorID == kNoToolCursor ? CursorSpec{.cursorID = kCreate} : spec_;
        const auto cursors = FromApplication<ICursorMgr>();
        return cursors ? cursors->GetSnapCursor(spec, 0) : spec;
    }
    bool LocationAffectsCursor(HRGN) override { return true; }
    void SetSingleCursor(const CursorSpec& spec) override { spec_ = spec; }
};

/// One cursor that its owner sets; the standard pointer until then.
class SimpleCursorProvider final : public FixedCursorProvider<ICursorProvider> {
public:
    explicit SimpleCursorProvider(IZqUnknown* boss)
        : FixedCursorProvider(boss, {})
    {
    }
    void SetSingleCursor(const CursorSpec& spec) override { spec_ = spec; }
};

/// The selection tool's cursor: the arrow, with Alt (0x20) its variant, and with Ctrl and Alt (0x01, 0x20) the zoom
/// cursors, out with Shift (0x08). The zoom cursors say when the front view can zoom no further: without a front view,
/// zooming is taken to be possible.
class SelectionArrowCursorProvider final : public FixedCursorProvider<ICursorProvider> {
public:
    static constexpr std::int32_t kArrow = 271;
    static constexpr std::int32_t kArrowVariant = 370;
    static constexpr std::int32_t kZoomIn = 291;
    static constexpr std::int32_t kZoomOut = 292;
    static constexpr std::int32_t kCannotZoom = 300;
    /// The view's zoom, as a factor, beyond which it zooms no further.
    static constexpr double kSmallestZoom = 0.05000001;
    static constexpr double kLargestZoom = 39.99999999;

    explicit SelectionArrowCursorProvider(IZqUnknown* boss)
        : FixedCursorProvider(boss, {.cursorID = kArrow})
    {
    }

    /// The zoom is the front view's, whatever view the mouse is over.
    CursorSpec GetCursor(IControlView*, POINT, std::uint32_t modifiers) override
    {
        constexpr std::uint32_t kZooming = 0x01 | 0x20;
        std::optional<double> zoom;
        if ((modifiers & kZooming) == kZooming) {
            const Utils<FrontDocumentUtils> front;
            const InterfacePtr<IViewScale> scale(front ? front->GetFrontView() : nullptr);
            if (scale)
                zoom = scale->GetScale();
        }
        return {.cursorID = CursorFor(modifiers, zoom)};
    }
    bool ModifiersAffectCursor(HRGN) override { return true; }

    /// The cursor for the modifier keys, given the zoom of the view when one is known.
    [[nodiscard]] static std::int32_t CursorFor(std::uint32_t modifiers, std::optional<double> zoom)
    {
        constexpr std::uint32_t kCtrl = 0x01, kShift = 0x08, kAlt = 0x20;
        if ((modifiers & (kCtrl | kAlt)) == (kCtrl | kAlt)) {
            if (modifiers & kShift)
                return zoom && *zoom <= kSmallestZoom ? kCannotZoom : kZoomOut;
            return zoom && *zoom >= kLargestZoom ? kCannotZoom : kZoomIn;
        }
        return (modifiers & kAlt) ? kArrowVariant : kArrow;
    }
};
