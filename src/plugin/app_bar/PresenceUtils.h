#pragma once

#include "hostlib/presence/IPresenceService.h"

/// Publishes the selected page items of the document that the getter names, else of the front document; answers
/// whether anything was sent. Nothing is sent without a document. An empty getter throws `std::bad_function_call`.
bool SendAppBarPresenceSelection(const IPresenceService::DocumentGetter& getter);
