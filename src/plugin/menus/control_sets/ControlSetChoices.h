#pragma once

#include <cstdint>
#include <optional>
#include <vector>

class IControlSet;

/// The control sets that the user chose for each kit, kept in the session's workspace by the kit view's widget id,
/// so that a kit made afresh in a later session shows them again.
namespace ControlSetChoices {

void Remember(const IControlSet& kit, const std::vector<std::int32_t>& controlSets);
/// None when nothing was chosen for the kit, or it has no widget id to be known by.
[[nodiscard]] std::optional<std::vector<std::int32_t>> Recall(const IControlSet& kit);

} // namespace ControlSetChoices
