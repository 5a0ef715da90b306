/*
 * Keeps the hidden alerts as a list of distinct ids, so an alert is shown unless its id is found
 * there. Changes call PreDirty before touching the list, and one routine both saves and loads it.
 */
#include "plugin/utilities/alerts/ShowAlertRegistry.h"

#include "hostlib/streams/IZqStream.h"
#include "plugin/utilities/alerts/AlertIDs.h"

#include <algorithm>

void ShowAlertRegistry::ResetAllAlerts()
{
    PreDirty();
    hidden_.clear();
}

bool ShowAlertRegistry::GetShowAlert(uint32_t alertId) const
{
    return std::ranges::find(hidden_, alertId) == hidden_.end();
}

void ShowAlertRegistry::SetShowAlert(uint32_t alertId, uint32_t show)
{
    const auto found = std::ranges::find(hidden_, alertId);
    const bool hidden = found != hidden_.end();
    if (show != 0 && hidden) {
        PreDirty();
        hidden_.erase(found);
    } else if (show == 0 && !hidden && alertId != kAllAlerts) {
        PreDirty();
        hidden_.push_back(alertId);
    }
}

void ShowAlertRegistry::ReadWrite(IZqStream& stream)
{
    int32_t reserved = 0;
    stream.Xfer(reserved);
    int32_t count = static_cast<int32_t>(hidden_.size());
    stream.Xfer(count);
    if (stream.IsWriting()) {
        for (uint32_t id : hidden_)
            stream.Xfer(id);
        return;
    }
    // Loading replaces the list, so a rejected count leaves every alert shown.
    hidden_.clear();
    // The count is not trusted: the ids must be there, four bytes each.
    if (count <= 0 || static_cast<size_t>(count) > stream.GetRemaining() / sizeof(uint32_t))
        return;
    for (int32_t i = 0; i < count; ++i) {
        uint32_t id = 0;
        stream.Xfer(id);
        // Stored ids 5, 5, 7 load as 5, 7. SetShowAlert erases a single entry, so a duplicate
        // would keep its alert hidden.
        if (id != kAllAlerts && std::ranges::find(hidden_, id) == hidden_.end())
            hidden_.push_back(id);
    }
}

REGISTER_IMPLEMENTATION(ShowAlertRegistry, kShowAlertRegistryImpl);
