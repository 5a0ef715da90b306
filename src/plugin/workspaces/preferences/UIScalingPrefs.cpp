/*
 * Streams the scaling record and decides when a real-valued setting counts as changed.
 */
#include "plugin/workspaces/preferences/UIScalingPrefs.h"

#include "hostlib/streams/IZqStream.h"
#include "plugin/workspaces/preferences/PreferenceIDs.h"

#include <cmath>

void UIScalingPrefs::ReadWrite(IZqStream& stream)
{
    Fields read = fields_;
    stream.Xfer(read.scaleSlider, read.cursorOption, read.boundingBoxSlider, read.stepCount, read.restartPending);
    if (stream.IsReading() && stream.IsGood())
        fields_ = read;
}

void UIScalingPrefs::ChangeReal(ZqReal& field, ZqReal value)
{
    // Tiny differences do not dirty the record: 0.5 to 0.500000001 is a change of 1e-9 and is
    // ignored.
    if (std::abs(field - value) < 1e-8)
        return;
    PreDirty();
    field = value;
}

REGISTER_IMPLEMENTATION(UIScalingPrefs, kUIScalingPrefsImpl);
