#pragma once

#include "hostlib/object_model/InterfacePtr.h"
#include "hostlib/selection/ISelectionManager.h"

/// The selection manager of the view whose boss is `view`, while the view's selection is initialised: empty before
/// the view shows a document, after it lets the document go, and for an object that carries no view selection.
[[nodiscard]] InterfacePtr<ISelectionManager> QueryViewSelectionManager(const IZqUnknown* view);

/// One of that selection manager's suites; empty while there is no manager or it has no such suite.
template <class Suite>
[[nodiscard]] InterfacePtr<Suite> QueryViewSelectionSuite(const IZqUnknown* view)
{
    return InterfacePtr<Suite>(QueryViewSelectionManager(view).get());
}
