// What learning 5,000 menu items costs, with a first read that sorts them, when they stand in menus of 50 and in
// menus of 500: lookups are linear within one menu, so the larger menus may cost more, but not without bound.
// And what 500 and 5,000 items cost in menus of 50: ten times the items should cost about ten times as much.

#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/ExecutionContext.h"
#include "plugin/menus/menu_tree/api/ICachedMenuTreeStructure.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

constexpr ImplementationOf<ICachedMenuTreeStructure> kCachedMenuTreeStructureImpl{91265};
const BossClass kTreeBoss{IdFromName<ClassID>("MenuTreeBenchmarkBoss"), {kCachedMenuTreeStructureImpl}};

constexpr int kItems = 5000;

void BuildTree(benchmark::State& state)
{
    ExecutionContext context;
    const auto perMenu = static_cast<int>(state.range(0));
    std::vector<ZqString> menus;
    for (int menu = 0; menu < kItems / perMenu; ++menu)
        menus.push_back(ZqString::Literal("Main:&Menu " + std::to_string(menu / 10) + ":Sub " + std::to_string(menu)));
    for (auto _ : state) {
        auto tree = CreateObject<ICachedMenuTreeStructure>(kTreeBoss.bossClass);
        for (int item = 0; item < kItems; ++item)
            tree->AddMenuItem(ActionID(1000 + item), menus[size_t(item / perMenu)], (item * 7919) % perMenu + 1.0);
        benchmark::DoNotOptimize(tree->GetNthChild(MenuNodeID(menus.front()), 0));
    }
    state.SetItemsProcessed(state.iterations() * kItems);
}

BENCHMARK(BuildTree)->Arg(50)->Arg(500)->Unit(benchmark::kMillisecond);

void BuildTreeOfSize(benchmark::State& state)
{
    ExecutionContext context;
    const auto items = static_cast<int>(state.range(0));
    constexpr int kPerMenu = 50;
    std::vector<ZqString> menus;
    for (int menu = 0; menu < items / kPerMenu; ++menu)
        menus.push_back(ZqString::Literal("Main:&Menu " + std::to_string(menu / 10) + ":Sub " + std::to_string(menu)));
    for (auto _ : state) {
        auto tree = CreateObject<ICachedMenuTreeStructure>(kTreeBoss.bossClass);
        for (int item = 0; item < items; ++item)
            tree->AddMenuItem(ActionID(1000 + item), menus[size_t(item / kPerMenu)], (item * 7919) % kPerMenu + 1.0);
        benchmark::DoNotOptimize(tree->GetNthChild(MenuNodeID(menus.front()), 0));
    }
    state.SetItemsProcessed(state.iterations() * items);
}

BENCHMARK(BuildTreeOfSize)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
