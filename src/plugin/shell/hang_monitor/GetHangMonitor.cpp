#include "plugin/shell/hang_monitor/CHangMonitor.h"

namespace tessary {
namespace {

// Built with the module's globals, before the host can call anything of the module.
CHangMonitor gHangMonitor;

} // namespace

IHangMonitor& GetHangMonitor()
{
    return gHangMonitor;
}

} // namespace tessary
