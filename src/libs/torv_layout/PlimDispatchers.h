#pragma once

#include "libs/property_model/values/AnyRegular.h"

#include <functional>

namespace lumotorvplim {

/// Receives an action that a control raises, by its name, with the value that the layout gives it (empty when none).
using PlimActionDispatcher = std::function<void(corvane::name_t action, const corvane::any_regular_t& value)>;
/// Receives the new value of a watched cell.
using PlimCellChangeDispatcher = std::function<void(corvane::name_t cell, const corvane::any_regular_t& value)>;

/// The program's one place for actions that no engine of its own takes, and for the changes of the cells it watches
/// with `MonitorSheetCellChanges`. Registering again replaces; an empty function unregisters.
void RegisterPlimActionDispatcher(PlimActionDispatcher dispatcher);
void RegisterPlimCellChangeDispatcher(PlimCellChangeDispatcher dispatcher);

/// Hands the action or the change to the registered dispatcher, or drops it when there is none.
void DispatchPlimAction(corvane::name_t action, const corvane::any_regular_t& value);
void DispatchPlimCellChange(corvane::name_t cell, const corvane::any_regular_t& value);

} // namespace lumotorvplim
