#pragma once

#include <thread>

namespace winhttp {

/// Joins the threads of pools and engines that were destroyed from those very threads and so could not join them.
///
/// A detached thread would still be finishing while the process exits, where OpenSSL frees the locks it uses. Handed
/// here instead, it is joined by one long-lived thread, and that one is joined at exit before the libraries that were
/// initialised earlier clean up: everything such a thread did then happens before their clean-up.
class ThreadReaper {
public:
    /// Takes a thread that is ending (often the calling one) and joins it soon, on the reaper's thread.
    static void adopt(std::thread thread);

    /// Joins every adopted thread and the reaper's own; later ones are detached. Runs at exit: from a handler
    /// registered when the reaper starts, and earlier from one that must come before a library's clean-up.
    static void shutdown();
};

} // namespace winhttp
