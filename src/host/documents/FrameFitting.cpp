/*
 * Stores the fitting as a plain integer that is range-checked on each read.
 */
#include "host/documents/FrameFitting.h"

IFrameFitting::Fitting FrameFitting::GetFitting() const
{
    // A fitting added after kContentToFrame would read as kFillProportionally until this bound
    // moves.
    return fitting_ >= 0 && fitting_ <= static_cast<int32_t>(Fitting::kContentToFrame) ? static_cast<Fitting>(fitting_)
                                                                                       : Fitting::kFillProportionally;
}

void FrameFitting::SetFitting(Fitting fitting)
{
    PreDirty();
    fitting_ = static_cast<int32_t>(fitting);
}
