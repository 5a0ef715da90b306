#pragma once

#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// On the application: the generative panel's extension as this machine runs it. It takes the image requests that
/// native code sends the panel (an image, an expansion or a fill of the one selected graphic frame) and runs each as
/// a task of the task monitor, which draws three pictures on a worker thread while the progress dialog shows its tip
/// and Cancel. When the task is done the frame shows the first picture, the others a step away; a cancel leaves the
/// frame as it was. One request runs at a time: another that comes meanwhile waits for it, to fill the frame selected
/// when it came; a request without such a frame is dropped. Nothing reaches a server.
class ILocalGenerativeRequests : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("ILocalGenerativeRequests");

    /// Takes a command sent to the panel; one that is no request of its is left alone. Answers the URIs of the
    /// pictures that an image request is to make, in order; none for any other command or a dropped request.
    virtual std::vector<std::string> HandleCommand(std::string_view command,
                                                   const std::optional<std::string>& payload) = 0;
    [[nodiscard]] virtual bool IsRunning() const = 0;
    /// Follows the running request: moves the dialog's bar, and once the task has ended closes the dialog and, unless
    /// it was cancelled, fills the frame. Answers whether a request still runs.
    virtual bool Poll() = 0;
    /// Ends the running request at once, closing its dialog and leaving its frame as it was, and drops those that wait:
    /// the session ends.
    virtual void Abandon() = 0;
};
