#pragma once

#include "hostlib/document/IFrameFitting.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/streams/IZqStream.h"

class FrameFitting final : public CZqUnknown<IFrameFitting> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] Fitting GetFitting() const override;
    void SetFitting(Fitting fitting) override;

    void ReadWrite(IZqStream& stream) { stream.Xfer(fitting_); }

private:
    /// As saved: a fitting from a later version is kept, and shown as the fitting of a frame never fitted.
    int32_t fitting_ = 0;
};
