// Two whole-number settings of a window and its bounds, persistent with the session workspace.

#include "hostlib/base/ZqReal.h"
#include "hostlib/base/ZqRect.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/IPreferenceWorkspace.h"
#include "hostlib/streams/IZqStream.h"
#include "hostlib/window/IWindowSettings.h"

namespace {

// The setters go through Change, which compares before it stores; ReadWrite fills the members
// directly, so loading does not mark the settings changed.
class WindowSettings final : public CZqUnknown<IWindowSettings> {
public:
    using CZqUnknown::CZqUnknown;

    void SetFirstSetting(std::int32_t value) override { Change(first_, value); }
    [[nodiscard]] std::int32_t GetFirstSetting() const override { return first_; }
    void SetSecondSetting(std::int32_t value) override { Change(second_, value); }
    [[nodiscard]] std::int32_t GetSecondSetting() const override { return second_; }
    void SetWindowBounds(const RECT& bounds) override { Change(bounds_, bounds); }
    [[nodiscard]] RECT GetWindowBounds() const override { return bounds_; }

    // Reading and writing share one Xfer call, so its order, the two settings and then the bounds,
    // is the stored format; reordering it would misread existing workspaces.
    void ReadWrite(IZqStream& stream)
    {
        // The bounds are stored as reals but kept as whole pixels. When writing, this copy is
        // simply dropped afterwards; when reading, its values are cut back to integers, so a
        // stored 1920 comes back as 1920.
        ZqRect bounds{ZqReal(bounds_.left), ZqReal(bounds_.top), ZqReal(bounds_.right), ZqReal(bounds_.bottom)};
        stream.Xfer(first_, second_, bounds);
        if (stream.IsReading())
            bounds_ = {TruncateZqRealToInt32(bounds.left), TruncateZqRealToInt32(bounds.top),
                       TruncateZqRealToInt32(bounds.right), TruncateZqRealToInt32(bounds.bottom)};
    }

private:
    /// An equal value changes nothing, so it does not mark the settings changed.
    template <class Value>
    void Change(Value& stored, const Value& value)
    {
        // On a fresh object SetFirstSetting(3) stops here, since 3 is the default, while 4 goes on
        // to PreDirty and is then stored.
        if (stored == value)
            return;
        PreDirty();
        stored = value;
    }

    std::int32_t first_ = 3;
    std::int32_t second_ = 3;
    RECT bounds_{};
};

inline constexpr ImplementationOf<IWindowSettings> kWindowSettingsImpl{329};
REGISTER_IMPLEMENTATION(WindowSettings, kWindowSettingsImpl);
const AddIn kSessionWorkspaceWindowSettings{kSessionWorkspaceBoss, {kWindowSettingsImpl}};

} // namespace
