#include "libs/property_model/sheet/Expressions.h"

#include <benchmark/benchmark.h>

using namespace corvane;

namespace {

/// Two related interfaces, a logic cell and an output. Returns the first interface.
name_t AddGroupOfSixCells(sheet_t& sheet, std::int64_t number)
{
    const auto name = [&](const char* role) { return name_t(("frame" + std::to_string(number) + role).c_str()); };
    const name_t points = name("_points");
    const name_t picas = name("_picas");
    sheet.add_interface(points, 72);
    sheet.add_interface(picas, 6);
    relate(sheet, {{{points}, {}, binary(variable(picas), ".multiply"_name, {12})},
                   {{picas}, {}, binary(variable(points), ".divide"_name, {12})}});
    sheet.add_logic(name("_square"), {}, binary(variable(points), ".multiply"_name, variable(points)));
    sheet.add_output(name("_result"), {}, binary(variable(name("_square")), ".add"_name, variable(picas)));
    return points;
}

void UpdateCells(benchmark::State& state)
{
    sheet_t sheet;
    look_up_own_cells(sheet);
    name_t edited;
    for (std::int64_t group = 0; group < state.range() / 6; ++group)
        edited = AddGroupOfSixCells(sheet, group);

    sheet.update(); // Only the updates after the first are measured: the first finds every value new.

    double value = 0;
    for (auto _ : state) {
        sheet.set(edited, ++value);
        sheet.update();
    }
}

} // namespace

BENCHMARK(UpdateCells)->Arg(102)->Arg(1020);
BENCHMARK_MAIN();
