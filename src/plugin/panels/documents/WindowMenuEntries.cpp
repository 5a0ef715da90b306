#include "plugin/panels/documents/WindowMenuEntries.h"

void* WindowMenuEntries::WindowOf(ActionID action) const
{
    const auto found = windows_.find(action);
    return found == windows_.end() ? nullptr : found->second;
}
