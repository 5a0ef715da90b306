/*
 * Looks an action up without inserting an entry for an unknown one.
 */
#include "plugin/panels/documents/WindowMenuEntries.h"

IDocumentPresentation* WindowMenuEntries::WindowOf(ActionID action) const
{
    const auto found = windows_.find(action);
    return found == windows_.end() ? nullptr : found->second;
}
