#include "plugin/selection/broadcast/api/BroadcastData.h"

#include <gtest/gtest.h>

namespace {

struct Tagged final : SelectionSuiteData {
    explicit Tagged(char name)
        : tag(name)
    {
    }
    char tag;
};

/// A list from "3a 7b": suite 3 tagged a, suite 7 tagged b.
SuiteBroadcastDataList List(std::initializer_list<std::pair<int, char>> entries)
{
    SuiteBroadcastDataList list;
    for (const auto& [suite, tag] : entries)
        list.emplace_back(static_cast<ZqIID>(suite), std::make_shared<Tagged>(tag));
    return list;
}

std::string Describe(const SuiteBroadcastDataList& list)
{
    std::string text;
    for (const auto& [suite, data] : list)
        text += std::to_string(ToNumber(suite)) + static_cast<const Tagged&>(*data).tag + ' ';
    return text;
}

TEST(BroadcastDataTest, MergeKeepsTheOrderAndTheNewerEntryOfASuite)
{
    struct Case {
        SuiteBroadcastDataList target, source;
        std::string merged;
        bool reported;
    };
    const Case cases[] = {
        {List({{3, 'a'}, {7, 'b'}}), List({{7, 'c'}, {8, 'd'}}), "3a 7c 8d ", true},
        {List({{3, 'a'}, {7, 'b'}}), {}, "3a 7b ", false},
        {{}, List({{2, 'a'}, {9, 'b'}}), "2a 9b ", true},
        {List({{1, 'a'}, {9, 'b'}}), List({{4, 'c'}}), "1a 4c 9b ", true},
        {List({{5, 'a'}}), List({{1, 'b'}, {5, 'c'}, {6, 'd'}}), "1b 5c 6d ", true},
    };
    for (auto [target, source, merged, reported] : cases) {
        const std::string before = Describe(source);
        EXPECT_EQ(MergeBroadcastData(target, source), reported);
        EXPECT_EQ(Describe(target), merged);
        EXPECT_EQ(Describe(source), before);
    }
}

TEST(BroadcastDataTest, RemoveDropsOnlyTheSuitesTheReferenceNames)
{
    auto list = List({{3, 'a'}, {7, 'b'}, {9, 'c'}});
    EXPECT_FALSE(RemoveBroadcastData(List({{4, 'x'}, {8, 'y'}}), list));
    EXPECT_EQ(Describe(list), "3a 7b 9c ");
    EXPECT_TRUE(RemoveBroadcastData(List({{3, 'x'}, {9, 'y'}}), list));
    EXPECT_EQ(Describe(list), "7b ");
}

TEST(BroadcastDataTest, EntriesShareTheirDataUntilTheLastListLetsGo)
{
    auto source = List({{4, 'a'}});
    const std::weak_ptr<SelectionSuiteData> data = source.front().second;
    SuiteBroadcastDataList target;
    MergeBroadcastData(target, source);
    source.clear();
    EXPECT_FALSE(data.expired());
    target.clear();
    EXPECT_TRUE(data.expired());
}

} // namespace
