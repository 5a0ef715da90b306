#pragma once

#include "plugin/feedback/progressbar/CProgressBarManager.h"

/// The manager with its Windows poll: the dialog's pending input is taken and dispatched from inside the busy
/// operation, so that a click on Cancel reaches its button, and Escape or Ctrl+. counts as a cancel.
class WProgressBarManager final : public CProgressBarManager {
public:
    using CProgressBarManager::CProgressBarManager;

protected:
    bool PollCancel() override;
};
