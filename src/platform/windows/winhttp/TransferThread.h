#pragma once

#include <functional>

namespace winhttp {

/// Not a WinHTTP call but this layer's own, for what a status notification leads to, such as the completion of a
/// transfer that a caller waits for.
///
/// Called from a notification on a session's transfer thread, it keeps `job` to run on that thread once the turn's
/// notifications are delivered, if the session then has no transfer in flight and no call waiting: the caller then
/// hears from the thread that received the answer, without another thread woken between. While the job runs, another
/// thread takes the transfers over as soon as a call needs them, so the job may block. Anywhere else, or when the
/// session is busy, `elsewhere` is given the job instead (at once, or at the end of the turn). The job runs once.
void runAfterNotifications(std::function<void()> job, const std::function<void(std::function<void()>)>& elsewhere);

} // namespace winhttp
