#include "hostlib/widgets/progress/RangeProgressBar.h"

#include <algorithm>

RangeProgressBar::RangeProgressBar(ZqString title, std::int32_t rangeStart, std::int32_t rangeEnd, bool showBar,
                                   bool cancelable, const void* controlData, std::int32_t options, Callback callback)
    : title_(std::move(title))
    , rangeStart_(std::min(rangeStart, rangeEnd))
    , rangeEnd_(std::max(rangeStart, rangeEnd))
    , position_(rangeStart_)
    , showBar_(showBar)
    , cancelable_(cancelable)
    , controlData_(controlData)
    , options_(options)
    , callback_(std::move(callback))
{
}

void RangeProgressBar::SetPosition(std::int32_t position)
{
    position_ = std::clamp(position, rangeStart_, rangeEnd_);
    if (callback_)
        callback_();
}
