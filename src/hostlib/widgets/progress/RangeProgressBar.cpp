/*
 * Ties one task set of the progress manager to the life of the object: the constructor registers
 * it, the destructor unregisters it, and the setters pass position and text on under its id. The
 * object's own copies are updated whether or not there is such a set.
 */
#include "hostlib/widgets/progress/RangeProgressBar.h"

#include "hostlib/session/ISession.h"
#include "hostlib/widgets/progress/IProgressBarManager.h"

#include <algorithm>

// Ends given in reverse are swapped: 100 to 0 becomes 0 to 100, with the position starting at 0.
// The clamp in SetPosition relies on this order.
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
    if (const auto manager = FromApplication<IProgressBarManager>())
        taskSet_ = manager->RegisterTaskSet(IProgressBarManager::kPrimaryKind, title_, rangeStart_, rangeEnd_, showBar_,
                                            cancelable_, nullptr, 0);
}

RangeProgressBar::~RangeProgressBar()
{
    if (taskSet_ <= 0)
        return;
    if (const auto manager = FromApplication<IProgressBarManager>())
        manager->UnregisterTaskSet(taskSet_);
}

void RangeProgressBar::SetPosition(std::int32_t position)
{
    position_ = std::clamp(position, rangeStart_, rangeEnd_);
    if (taskSet_ > 0) {
        if (const auto manager = FromApplication<IProgressBarManager>())
            manager->SetPosition(position_, false, taskSet_);
    }
    // Runs even without a task set, and after the position is stored, so the callback can read the
    // new one.
    if (callback_)
        callback_();
}

void RangeProgressBar::SetTaskText(const ZqString& text)
{
    taskText_ = text;
    if (taskSet_ <= 0)
        return;
    if (const auto manager = FromApplication<IProgressBarManager>())
        manager->SetTaskText(text, true, taskSet_);
}
