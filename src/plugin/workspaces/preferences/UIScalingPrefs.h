#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/session/scaling/IUIScalingPrefs.h"

class IZqStream;

/// The scaling preferences as one record, saved with the session workspace; on a command it carries the values to
/// apply.
class UIScalingPrefs final : public CZqUnknown<IUIScalingPrefs> {
public:
    using CZqUnknown::CZqUnknown;

    ZqReal GetScaleSlider() const override { return fields_.scaleSlider; }
    bool GetCursorOption() const override { return fields_.cursorOption; }
    ZqReal GetBoundingBoxSlider() const override { return fields_.boundingBoxSlider; }
    int32_t GetStepCount() const override { return fields_.stepCount; }
    bool GetRestartPending() const override { return fields_.restartPending; }
    void SetScaleSlider(const ZqReal& position) override { ChangeReal(fields_.scaleSlider, position); }
    void SetCursorOption(const bool& on) override { Change(fields_.cursorOption, on); }
    void SetBoundingBoxSlider(const ZqReal& position) override { ChangeReal(fields_.boundingBoxSlider, position); }
    void SetStepCount(const int32_t& count) override { Change(fields_.stepCount, count); }
    void SetRestartPending(const bool& pending) override { Change(fields_.restartPending, pending); }

    /// Scale slider, cursor option, bounding-box slider, step count, restart pending. A stream that ends early leaves
    /// every field as it was.
    void ReadWrite(IZqStream& stream);

private:
    struct Fields {
        ZqReal scaleSlider = 0.0;
        bool cursorOption = true;
        ZqReal boundingBoxSlider = 0.0;
        int32_t stepCount = -1;
        bool restartPending = false;
    };

    template <class Value>
    void Change(Value& field, Value value)
    {
        if (field == value)
            return;
        PreDirty();
        field = value;
    }
    void ChangeReal(ZqReal& field, ZqReal value);

    Fields fields_;
};
