#pragma once

#include "platform/bus/core/Ref.h"

namespace bus {

/// The one atom with this text; null for null.
[[nodiscard]] Ref<WOQStringAtom> Intern(const char* text);
[[nodiscard]] const char* TextOf(WOQStringAtom* atom);

/// How many atoms are alive. The table keeps them reachable, so a leak checker cannot see one that is forgotten.
[[nodiscard]] std::size_t CountAtoms();

void PublishStringSuite();

} // namespace bus
