#pragma once

#include "hostlib/object_model/Ids.h"

#include <vector>

class IZqStream;

/// The built-in page-size providers in the order in which lists show them, as a plug-in's order resource holds them:
/// a signed 32-bit count, then that many 32-bit class ids. A missing resource, or one that is cut short, names none.
[[nodiscard]] std::vector<ClassID> ReadPageSizeProviderOrder(IZqStream* resource);
