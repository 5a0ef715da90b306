#pragma once

// The document windows of the palette library's workspace, for the utilities that count or walk them.

#include "platform/tarn/api/TarnTypes.h"

#include <vector>

/// Every document under the workspace, depth first, the later children of each widget before the earlier ones.
[[nodiscard]] std::vector<TarnLeafControlRef> GetAllTarnDocuments();
