#pragma once

#include "hostlib/database/UIDList.h"
#include "hostlib/presence/IPresenceService.h"

/// Publishes the selected page items of the document that the getter names, else of the front document; answers
/// whether anything was sent. Nothing is sent without a document. An empty getter throws `std::bad_function_call`.
bool SendAppBarPresenceSelection(const IPresenceService::DocumentGetter& getter);
/// The items as collaborators see them: a group stands for its children, in their order, and every other item for
/// itself.
[[nodiscard]] UIDList PresenceSelectionOf(const UIDList& selected);
