#pragma once

#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>
#include <functional>
#include <string>

/// A utility of the host: the actions on cloud documents that panels start.
class CloudDocActionUtils : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91266};

    /// How a save to the cloud ended, as the completion callback hears it.
    enum SaveResult : std::int32_t { kSaved = 0, kSaveFailed = 1, kSavedAs = 2, kSaveCancelled = 6 };
    using SaveCompletion = std::function<void(std::int32_t result)>;

    /// A message to the cloud panels, such as "reconfigureShareStatus".
    virtual void SendMessage(const std::string& message) = 0;
    /// Called once, on the main thread, when the next save to the cloud ends, whatever its result.
    virtual void RegisterSaveCompletion(SaveCompletion completion) = 0;
    /// The host's own save of a document ended, as a Save As that a share flow started: the completion registered
    /// for it hears the result on the next turn of the main loop, after the flow that asked for the save has
    /// registered it.
    virtual void NoteSaveEnded(SaveResult /*result*/) { }
    /// The picker's request of that kind has been carried out, after the picker closed.
    virtual void NotifyActionPerformed(std::int32_t kind) { (void)kind; }
};
