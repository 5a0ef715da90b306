#pragma once

#include "libs/property_model/sheet/Sheet.h"

#include <functional>
#include <istream>
#include <memory>
#include <string>

/// The sheet side of the layout library: sheets described in the Torv language, solved, watched and written by name.
/// docs/torv-layout.md describes the language.
namespace lumotorvplim {

/// What a sheet's description is called in its error messages unless the caller names it.
inline constexpr const char* kSheetSourceName = "property model description";

/// Reads a sheet's description and builds the sheet, with its own cells as the expressions' variables. The sheet is
/// not solved yet. A faulty description throws a `corvane::stream_error_t` whose message begins "source:line:column: "
/// and whose first position is where the fault lies.
[[nodiscard]] std::shared_ptr<corvane::sheet_t> ParseTorvSheetScript(std::istream& stream,
                                                                     const std::string& sourceName = kSheetSourceName);

/// Lets the sheet's expressions read its cells by name.
void InstallTorvSheetVarLookup(corvane::sheet_t& sheet);

/// Solves the sheet once for all the values set since the last solve; the monitors of cells that changed fire now.
void UpdateSheet(corvane::sheet_t& sheet);

/// Changes an input or interface cell. Nothing is solved until `UpdateSheet`, so a batch of writes costs one solve.
/// A name that is no input throws `std::logic_error`.
void SetSheetCellValue(corvane::sheet_t& sheet, corvane::name_t cell, const corvane::any_regular_t& value);

/// Calls `onChange` with the cell's new value from each solve that changes it, and at no other time: not when it is
/// connected, and not for a solve that leaves the value as it was. The caller keeps the connection; disconnecting it,
/// or dropping the sheet, ends the calls. Output, interface and invariant cells can be watched; another name throws
/// `std::logic_error`.
[[nodiscard]] boost::signals2::connection
MonitorSheetValue(corvane::sheet_t& sheet, corvane::name_t cell,
                  std::function<void(corvane::name_t, const corvane::any_regular_t&)> onChange);

/// Watches the cell for the registered cell-change dispatcher (`RegisterPlimCellChangeDispatcher`), as
/// `MonitorSheetValue` would.
[[nodiscard]] boost::signals2::connection MonitorSheetCellChanges(corvane::sheet_t& sheet, corvane::name_t cell);

/// Gives up what the library keeps for the whole run: the registered dispatchers. Layouts and sheets that are still
/// held go on working.
void CleanupTorvLib();

} // namespace lumotorvplim
