#pragma once

#include "hostlib/cursors/ICursorProvider.h"
#include "hostlib/object_model/CZqUnknown.h"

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
        , spec_(spec)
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
    explicit IBeamCursorProvider(IZqUnknown* boss)
        : FixedCursorProvider(boss, {.cursorID = kIBeam})
    {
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

/// One cursor that its owner sets; the standard pointer until then.
class SimpleCursorProvider final : public FixedCursorProvider<ICursorProvider> {
public:
    explicit SimpleCursorProvider(IZqUnknown* boss)
        : FixedCursorProvider(boss, {})
    {
    }
    void SetSingleCursor(const CursorSpec& spec) override { spec_ = spec; }
};
