#pragma once

#include "hostlib/object_model/Ids.h"

/// The boss of a document, the root of its database: plug-ins add their own parts of a document to it.
inline constexpr auto kDocumentBoss = IdFromName<ClassID>("DocumentBoss");
