#pragma once

#include "hostlib/cursors/ICursorUtils.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "plugin/interface_bus/api/TQRClient.h"

#include <cstdint>
#include <memory>

/// The readout in the cursor, and offscreen drawing over the bitmap of a custom cursor: a port of the graphics
/// manager over the caller's pixels. The cursor is painted anew on every move, so the last context is kept and handed
/// out again while a request fits it.
class CursorUtils final : public CZqUnknown<ICursorUtils> {
public:
    using Context = std::shared_ptr<const TQRPortHolder>;

    explicit CursorUtils(IZqUnknown* boss);
    ~CursorUtils() override;
    CursorUtils(const CursorUtils&) = delete;
    CursorUtils& operator=(const CursorUtils&) = delete;

    void BeginCursorInfo(FeedbackKind kind, InterfacePtr<IControlView> fields) override;
    void PrepareCursorSpec(CursorSpec& spec) const override;
    void EndCursorInfo() override;
    [[nodiscard]] bool IsCursorInfoActive() const override;

    /// Paints the running readout into a cursor's zero-filled bitmap of `*width` by `*height` pixels, four bytes
    /// each, leaving its height as tall as the readout; 0 by 0 when there is none to paint. With `scaled`, the
    /// bitmap has the cursor scale's pixels to the unit.
    static void DrawCursorInfo(void* bitmap, std::uint32_t* width, std::uint32_t* height, bool* drawn, bool scaled);

    /// A context over `width` by `height` pixels at `bitmap`, 32-bit with `alpha`, else packed 24-bit; with `scaled`,
    /// drawing is in units of `scale` pixels. Null when the graphics manager cannot make one.
    [[nodiscard]] Context GetOffscreenContext(void* bitmap, std::uint32_t width, std::uint32_t height, bool alpha,
                                              bool scaled, float scale);
    [[nodiscard]] Context GetOffscreenContext2x(void* bitmap, std::uint32_t width, std::uint32_t height, bool alpha,
                                                bool scaled);

private:
    struct Key {
        void* bitmap = nullptr;
        std::uint32_t width = 0;
        std::uint32_t height = 0;
        bool alpha = false;
        bool scaled = false;
        float scale = 1;

        /// A context made for a taller bitmap serves a shorter one; one made for another scale never does.
        [[nodiscard]] bool Serves(const Key& request) const;
    };

    [[nodiscard]] static Context MakeContext(const Key& key);

    Context cached_;
    Key key_;
};
