#pragma once

#include "hostlib/database/DBUtils.h"
#include "hostlib/document/DocumentClasses.h"
#include "hostlib/object_model/Ids.h"

// The bosses of a document's database. The document is the root; it lists its spreads, each spread its layers, and
// each layer its page items, which are frames and groups of them.
inline constexpr auto kSpreadBoss = IdFromName<ClassID>("SpreadBoss");
inline constexpr auto kLayerBoss = IdFromName<ClassID>("LayerBoss");
inline constexpr auto kFrameBoss = IdFromName<ClassID>("FrameBoss");
inline constexpr auto kGroupBoss = IdFromName<ClassID>("GroupBoss");

/// What begins a document file and tells it from any other.
inline const DBUtils::Options kDocumentFileOptions{"TYSD"};
