// Counts the allocations of this test program, to show that a version-2 file is used in place.

#include "DictionaryFiles.h"

#include "libs/localized_strings/Dictionary.h"
#include "tests/support/CountingAllocator.h"

#include <gtest/gtest.h>

namespace {

using namespace dictionary_files;

std::vector<Entry> ManyEntries(int count)
{
    std::vector<Entry> entries;
    entries.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
        entries.push_back({"/Key/" + std::to_string(i), u"Value"});
    return entries;
}

size_t AllocationsToLoad(const std::string& file)
{
    hollin_private::Dictionary dictionary;
    auto stream = Stream(file);
    const size_t before = AllocationCount();
    dictionary.LoadDictionaryFromStream(&stream);
    const size_t made = AllocationCount() - before;
    EXPECT_TRUE(dictionary.IsValid());
    return made;
}

TEST(Allocations, AVersion2FileLoadsWithoutOneForEachEntry)
{
    const std::string small = Version2(ManyEntries(2'000));
    const std::string large = Version2(ManyEntries(50'000));
    const size_t forSmall = AllocationsToLoad(small);
    const size_t forLarge = AllocationsToLoad(large);
    // A few arrays for the block and at most one list for each of the 1021 buckets, whatever the number of entries.
    EXPECT_LT(forSmall, hollin_private::kBucketCount + 64);
    EXPECT_LT(forLarge, hollin_private::kBucketCount + 64);
    RecordProperty("allocations for 2,000 entries", std::to_string(forSmall));
    RecordProperty("allocations for 50,000 entries", std::to_string(forLarge));
}

TEST(Allocations, AVersion1FileMakesOneEntryAtATime)
{
    // The other side of the measure, so that it is known to count at all.
    EXPECT_GT(AllocationsToLoad(Version15(ManyEntries(2'000))), 2'000u);
}

} // namespace
