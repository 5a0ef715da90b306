// What learning 5,000 menu items costs, with a first read that sorts them, when they stand in menus of 50 and in
// menus of 500: lookups are linear within one menu, so the larger menus may cost more, but not without bound.
// And what 20, 200, 2,000, 500 and 5,000 items cost in menus of at most 50: ten times the items should cost about ten
// times as much. The same for the access keys of one menu of 20, 200 and 2,000 items as it is shown.

#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ExecutionContext.h"
#include "plugin/menus/access_keys/api/IAcceleratorUtils.h"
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
    for (int menu = 0; menu < std::max(1, items / kPerMenu); ++menu)
        menus.push_back(ZqString::Literal("Main:&Menu " + std::to_string(menu / 10) + ":Sub " + std::to_string(menu)));
    for (auto _ : state) {
        auto tree = CreateObject<ICachedMenuTreeStructure>(kTreeBoss.bossClass);
        for (int item = 0; item < items; ++item)
            tree->AddMenuItem(ActionID(1000 + item), menus[size_t(item / kPerMenu) % menus.size()],
                              (item * 7919) % kPerMenu + 1.0);
        benchmark::DoNotOptimize(tree->GetNthChild(MenuNodeID(menus.front()), 0));
    }
    state.SetItemsProcessed(state.iterations() * items);
}

BENCHMARK(BuildTreeOfSize)->Arg(20)->Arg(200)->Arg(2000)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

/// Titles as menus have them: a word or three, many sharing their first letters.
std::vector<ZqString> MenuTitles(int count)
{
    static const char* const kWords[] = {"Show",   "Hide", "Paste",  "Place",   "Select", "Document", "Layer",
                                         "Page",   "Text", "Frame",  "Object",  "Image",  "Story",    "Style",
                                         "Window", "View", "Format", "Options", "Guides", "Grid",     "Arrange"};
    constexpr int kCount = static_cast<int>(std::size(kWords));
    std::vector<ZqString> titles;
    for (int item = 0; item < count; ++item) {
        std::string title = kWords[item % kCount];
        for (int rest = item / kCount; rest > 0; rest /= kCount)
            title += std::string(" ") + kWords[(rest * 7) % kCount];
        titles.push_back(ZqString::Literal(title));
    }
    return titles;
}

void AssignAccessKeysOfSize(benchmark::State& state)
{
    ExecutionContext context;
    const Utils<IAcceleratorUtils> keys;
    const auto titles = MenuTitles(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        keys->ResetAccessKeys(static_cast<uint32_t>(titles.size()));
        for (const ZqString& title : titles)
            keys->AddAccessKeyName(title, 0, false);
        keys->AssignAccessKeys();
        for (const ZqString& title : titles)
            benchmark::DoNotOptimize(keys->GetAccessKey(title));
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

BENCHMARK(AssignAccessKeysOfSize)->Arg(20)->Arg(200)->Arg(2000)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
