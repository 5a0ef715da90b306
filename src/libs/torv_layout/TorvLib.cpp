/*
 * Connects sheets to the rest of the program: it solves them, writes and watches their cells, and
 * passes actions and cell changes to registered dispatchers. The two dispatchers live in one
 * static object shared by the whole program, and they are looked up anew at each dispatch.
 */
#include "libs/torv_layout/TorvLib.h"

#include "libs/torv_layout/PlimDispatchers.h"

namespace lumotorvplim {
namespace {

struct Dispatchers {
    PlimActionDispatcher action;
    PlimCellChangeDispatcher cellChange;
};

// Created on first use, so registering does not depend on the order in which static objects of
// other files are initialised.
Dispatchers& TheDispatchers()
{
    static Dispatchers dispatchers;
    return dispatchers;
}

/// The sheet's errors name positions but not in their text; the text of ours does.
[[noreturn]] void RethrowWithPosition(const corvane::stream_error_t& error)
{
    // A bare `throw` passes on the exception being handled, so this function may be called only
    // from inside a catch block.
    if (error.positions().empty() || !error.positions().front().source_name)
        throw;
    const corvane::line_position_t& where = error.positions().front();
    throw corvane::stream_error_t(*where.source_name + ":" + std::to_string(where.line) + ":"
                                      + std::to_string(where.column) + ": " + error.what(),
                                  where);
}

} // namespace

void InstallTorvSheetVarLookup(corvane::sheet_t& sheet)
{
    // The lookup keeps a reference to the sheet, which must therefore stay at its address for as
    // long as the machine can evaluate.
    sheet.machine().set_variable_lookup([&sheet](corvane::name_t name) { return sheet.get(name); });
}

void UpdateSheet(corvane::sheet_t& sheet)
{
    try {
        sheet.update();
    } catch (const corvane::stream_error_t& error) {
        RethrowWithPosition(error);
    }
}

void SetSheetCellValue(corvane::sheet_t& sheet, corvane::name_t cell, const corvane::any_regular_t& value)
{
    sheet.set(cell, value);
}

boost::signals2::connection
MonitorSheetValue(corvane::sheet_t& sheet, corvane::name_t cell,
                  std::function<void(corvane::name_t, const corvane::any_regular_t&)> onChange)
{
    // The sheet reports the present value as the monitor is connected; that is no change, so it is not passed on.
    auto connecting = std::make_shared<bool>(true);
    // The slot outlives this call, so it shares the flag instead of referring to a local. The flag
    // may be cleared only after connecting, or the present value would be reported as a change.
    boost::signals2::connection connection = sheet.monitor_value(
        cell, [connecting, cell, onChange = std::move(onChange)](const corvane::any_regular_t& value) {
            if (!*connecting)
                onChange(cell, value);
        });
    *connecting = false;
    return connection;
}

boost::signals2::connection MonitorSheetCellChanges(corvane::sheet_t& sheet, corvane::name_t cell)
{
    // The slot is the dispatch function, not the dispatcher of the moment, so one registered later
    // also hears of cells already watched.
    return MonitorSheetValue(sheet, cell, DispatchPlimCellChange);
}

void RegisterPlimActionDispatcher(PlimActionDispatcher dispatcher)
{
    TheDispatchers().action = std::move(dispatcher);
}

void RegisterPlimCellChangeDispatcher(PlimCellChangeDispatcher dispatcher)
{
    TheDispatchers().cellChange = std::move(dispatcher);
}

void DispatchPlimAction(corvane::name_t action, const corvane::any_regular_t& value)
{
    // A copy, so that a dispatcher that registers another one finishes its own call.
    if (const PlimActionDispatcher dispatcher = TheDispatchers().action)
        dispatcher(action, value);
}

void DispatchPlimCellChange(corvane::name_t cell, const corvane::any_regular_t& value)
{
    if (const PlimCellChangeDispatcher dispatcher = TheDispatchers().cellChange)
        dispatcher(cell, value);
}

void CleanupTorvLib()
{
    TheDispatchers() = {};
}

} // namespace lumotorvplim
