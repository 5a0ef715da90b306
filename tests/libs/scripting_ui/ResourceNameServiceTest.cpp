/*
 * Checks how a ResourceNameService resolves names against static tables that overlap on purpose.
 * Lookups go through the tables in the order addTable received them and stop at the first match,
 * so kFirst hides kSecond wherever both know a name. Texts come back through the loadText
 * override, which writes the chosen location into the text itself, so an expected "7/2/20" tells
 * which table and which entry were picked.
 */
#include "libs/scripting_ui/ResourceNameService.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using JqCore::String;
using Velt::ResourceIdEntry;
using Velt::ResourceLocation;
using Velt::ResourceTable;

/// Loads a text as "handle/first/second", and keeps the locations it was asked for.
class RecordingService : public Velt::ResourceNameService {
public:
    using ResourceNameService::ResourceNameService;
    bool loadText(const ResourceLocation& location, String& out) override
    {
        asked.push_back(location);
        out = String::print("%d/%d/%d", int(location.handle), location.firstId, location.secondId);
        return true;
    }
    std::vector<ResourceLocation> asked;
};

const char* const kFirstNames[] = {"Logo", "Shared", nullptr};
// Shared stands here twice and once more in kSecondResources. A correct lookup gives 11; a result
// of 99 or 30 would mean that a later entry or a later table had won. The entry with the null name
// ends the array.
const ResourceIdEntry kFirstResources[] = {{"Logo", 1, 10}, {"Shared", 1, 11}, {"Shared", 1, 99}, {nullptr, 0, 0}};
const ResourceIdEntry kFirstTexts[] = {{"Greeting", 2, 20}, {nullptr, 0, 0}};
const ResourceTable kFirst{7, kFirstNames, kFirstResources, kFirstTexts};

const char* const kSecondNames[] = {"Shared", "Other", nullptr};
const ResourceIdEntry kSecondResources[] = {{"Shared", 3, 30}, {"Other", 3, 31}, {nullptr, 0, 0}};
const ResourceIdEntry kSecondTexts[] = {{"Greeting", 4, 40}, {"Farewell", 4, 41}, {nullptr, 0, 0}};
const ResourceTable kSecond{8, kSecondNames, kSecondResources, kSecondTexts};

// A table without names, resources or texts, which lookups pass over as they do a null table.
const ResourceTable kEmpty{9, nullptr, nullptr, nullptr};

TEST(ResourceNameServiceTest, TheFirstRegisteredTableAndItsFirstEntryWin)
{
    RecordingService service;
    service.addTable(nullptr);
    service.addTable(&kEmpty);
    service.addTable(&kFirst);
    EXPECT_EQ(service.addTable(&kSecond), 0);

    ResourceLocation location;
    ASSERT_TRUE(service.findResource(String(u"Shared"), location));
    EXPECT_EQ(location.handle, 7u);
    EXPECT_EQ(location.secondId, 11);
    ASSERT_TRUE(service.findResource(String(u"Other"), location));
    EXPECT_EQ(location.handle, 8u);
    EXPECT_EQ(location.firstId, 3);

    const char* name = nullptr;
    std::uint64_t handle = 0;
    ASSERT_TRUE(service.findName(String(u"Shared"), name, handle));
    // This compares addresses, not characters: the service has to hand out the pointer from the
    // table's own name array.
    EXPECT_EQ(name, kFirstNames[1]);
    EXPECT_EQ(handle, 7u);
}

TEST(ResourceNameServiceTest, TextsAreLoadedByTheApplicationFromTheirLocation)
{
    RecordingService service(&kFirst);
    service.addTable(&kSecond);
    String text;
    ASSERT_TRUE(service.getResourceText(String(u"Greeting"), text));
    EXPECT_EQ(text, String(u"7/2/20"));
    ASSERT_TRUE(service.getResourceText(String(u"Farewell"), text));
    EXPECT_EQ(text, String(u"8/4/41"));
    // Logo is a resource but not a text, so the search fails before loadText is reached and asked
    // stays at the two earlier locations.
    EXPECT_FALSE(service.getResourceText(String(u"Logo"), text));
    EXPECT_EQ(service.asked.size(), 2u);
}

TEST(ResourceNameServiceTest, NamesMatchExactlyAndOnlyInTheirOwnArray)
{
    RecordingService service(&kFirst);
    ResourceLocation location;
    const char* name = nullptr;
    std::uint64_t handle = 0;
    String text;
    for (const char16_t* other : {u"logo", u"LOGO", u"Log", u"Logo ", u""}) {
        EXPECT_FALSE(service.findResource(String(other), location)) << String(other).encode();
        EXPECT_FALSE(service.findName(String(other), name, handle)) << String(other).encode();
    }
    EXPECT_FALSE(service.findResource(String(u"Greeting"), location));
    EXPECT_FALSE(service.getResourceText(String(u"Shared"), text));
}

TEST(ResourceNameServiceTest, ValuesAreFoundByIdUpToTheEndingZero)
{
    RecordingService service;
    // Each pair is a value followed by its id. Id 2 gives 200. Id 3 first meets the pair with
    // value 0, which ends the array, so the 400 behind it is not reached.
    const Velt::ResourceValueEntry entries[] = {{100, 1}, {200, 2}, {0, 3}, {400, 3}};
    std::uint64_t value = 0;
    ASSERT_TRUE(service.findValueById(entries, 2, value));
    EXPECT_EQ(value, 200u);
    EXPECT_FALSE(service.findValueById(entries, 3, value));
    EXPECT_FALSE(service.findValueById(nullptr, 1, value));
}

} // namespace
