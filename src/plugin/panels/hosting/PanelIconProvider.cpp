/*
 * Holds six icon files for a panel, by resolution and brightness, and answers a request for a
 * scale with the stored file or with a name derived from the standard one. SlotOf turns scale and
 * brightness into an array index for the setters and getters alike. The setters all end in
 * SetIconFileForScale, which calls PreDirty before it changes a file.
 */
#include "plugin/panels/hosting/PanelIconProvider.h"

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/streams/IZqStream.h"

#include <array>

TyFile DeriveScaledIconFile(const TyFile& file, double scale)
{
    if (scale <= 1.0 || file.IsEmpty())
        return file;
    // Files that were never stored for the range between 1.0 and 1.5 fall back to the "@2X" name: those are the
    // files that icon sets have always shipped, and a larger image scales down cleanly.
    ZqString name = file.GetFileName();
    const int32_t dot = name.LastIndexOfWChar(u'.');
    name.Insert(ZqString::Literal(u"@2X"), dot == ZqString::kNotFound ? name.WCharLength() : dot);
    TyFile derived = file;
    derived.SetFileName(name);
    return derived;
}

namespace {

/// Keeps the six files in the order in which they are stored: light and dark at the standard resolution, then at
/// "@2X", then at "@1.5X".
class PanelIconProvider final : public CZqUnknown<IPanelIconProvider> {
public:
    using CZqUnknown::CZqUnknown;

    void SetIconFile(const TyFile& file) override { SetIconFileForScale(file, 1.0, false); }
    [[nodiscard]] TyFile GetIconFile() const override { return files_[SlotOf(1.0, false)]; }
    void SetDarkIconFile(const TyFile& file) override { SetIconFileForScale(file, 1.0, true); }
    [[nodiscard]] TyFile GetDarkIconFile() const override { return files_[SlotOf(1.0, true)]; }
    void SetHiResIconFile(const TyFile& file) override { SetHiRes(file, false); }
    [[nodiscard]] TyFile GetHiResIconFile() const override { return HiRes(false); }
    void SetDarkHiResIconFile(const TyFile& file) override { SetHiRes(file, true); }
    [[nodiscard]] TyFile GetDarkHiResIconFile() const override { return HiRes(true); }

    void SetIconFileForScale(const TyFile& file, double scale, bool dark) override
    {
        TyFile& stored = files_[SlotOf(scale, dark)];
        // Setting the same file again returns before PreDirty, so it does not count as a change.
        if (stored == file)
            return;
        PreDirty();
        stored = file;
    }
    [[nodiscard]] TyFile GetScaledIconFile(double scale) const override { return GetIconFileForScale(scale, false); }
    [[nodiscard]] TyFile GetScaledDarkIconFile(double scale) const override { return GetIconFileForScale(scale, true); }

    [[nodiscard]] TyFile GetIconFileForScale(double scale, bool dark) const override
    {
        const TyFile& stored = files_[SlotOf(scale, dark)];
        // The standard file is returned whether it exists or not, as there is nothing else to
        // derive it from.
        if (scale <= 1.0 || stored.Exists())
            return stored;
        return DeriveScaledIconFile(files_[SlotOf(1.0, dark)], scale);
    }

    void ReadWrite(IZqStream& stream)
    {
        // The files pass in array order without a count or a tag, so reordering the slots would
        // put files that are already stored into the wrong ones.
        for (TyFile& file : files_)
            stream.Xfer(file);
    }

private:
    [[nodiscard]] static std::size_t SlotOf(double scale, bool dark)
    {
        // Above 1.5 is the "@2X" pair, above 1.0 up to and including 1.5 the "@1.5X" pair, and the
        // rest the standard one. A dark icon at 1.5 gets 2 * 2 + 1 = 5, a light one at 2.0 gets 1
        // * 2 + 0 = 2.
        const std::size_t resolution = scale > 1.5 ? 1 : scale > 1.0 ? 2 : 0;
        return resolution * 2 + (dark ? 1 : 0);
    }

    void SetHiRes(const TyFile& file, bool dark)
    {
        // One file fills both larger resolutions. A separate file for 1.5 has to be set after this
        // call, which would otherwise overwrite it.
        SetIconFileForScale(file, 2.0, dark);
        SetIconFileForScale(file, 1.5, dark);
    }

    [[nodiscard]] TyFile HiRes(bool dark) const
    {
        const TyFile& stored = files_[SlotOf(2.0, dark)];
        if (stored.Exists())
            return stored;
        return DeriveScaledIconFile(files_[SlotOf(1.0, dark)], 2.0);
    }

    std::array<TyFile, 6> files_;
};

REGISTER_IMPLEMENTATION(PanelIconProvider, kPanelIconProviderImpl);

} // namespace
