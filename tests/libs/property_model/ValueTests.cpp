/*
 * Checks the value types through their public operations: equality, copying, casts, type order,
 * name interning, growth and allocation failure. The tests build small nested arrays and
 * dictionaries and compare them whole, leaning on the equality that the first test checks pair by
 * pair. The allocation test works through two globals, a count of live blocks and a switch that
 * makes requests fail, which it turns off again before it ends.
 */
#include "Printing.h"

#include <random>

namespace corvane {
namespace {

int blocks_alive = 0;
bool out_of_memory = false;

// A refused request returns null before the counter moves, so the count covers blocks really
// handed out and one deallocation balances one successful allocation.
const capture_allocator counting_allocator{
    .allocate = [](std::size_t bytes) -> void* {
        return out_of_memory ? nullptr : (++blocks_alive, std::malloc(bytes));
    },
    .deallocate = [](void* block) { --blocks_alive, std::free(block); },
};

name_t numbered(unsigned number)
{
    return name_t(("key" + std::to_string(number)).c_str());
}

TEST(Value, EqualsOnlyTheSameContentOfTheSameKind)
{
    const array_t distinct{
        empty_t{},
        0,
        1,
        false,
        true,
        name_t(),
        "a"_name,
        "",
        "a",
        array_t(),
        array_t{1},
        array_t{true},
        dictionary_t(),
        dictionary_t{{"a"_name, 1}},
        dictionary_t{{"a"_name, 2}},
        dictionary_t{{"b"_name, 1}},
    };
    const array_t copies = distinct;
    // Comparing against a copy keeps equality from resting on shared addresses. Near misses such
    // as 0 and false, or the empty name and the empty string, must differ by kind alone.
    for (std::size_t i = 0; i < distinct.size(); ++i) {
        for (std::size_t j = 0; j < copies.size(); ++j)
            EXPECT_EQ(distinct[i] == copies[j], i == j) << i << ", " << j;
    }
    EXPECT_NE(any_regular_t(std::nan("")), any_regular_t(std::nan("")));
    EXPECT_EQ(any_regular_t(0.0), any_regular_t(-0.0));
}

TEST(Value, CopiesAreDeepAndMayComeFromInsideTheTarget)
{
    any_regular_t original = array_t{array_t{"inner", 2}, 3};
    any_regular_t copy = original;
    copy.cast<array_t>()[0].cast<array_t>()[0] = 7;

    // The source lives inside the target, so the assignment has to secure the inner array before
    // it releases the old contents. Finding "inner" here also shows that the 7 written into the
    // copy did not reach the original.
    original = original.cast<array_t>()[0];
    EXPECT_EQ(original, (array_t{"inner", 2}));
    copy = std::move(copy.cast<array_t>()[0]);
    EXPECT_EQ(copy, (array_t{7, 2}));

    any_regular_t text = "text";
    swap(text, copy);
    EXPECT_EQ(copy, "text");
    EXPECT_EQ(text, (array_t{7, 2}));
}

TEST(Value, AWrongCastNamesBothTypes)
{
    EXPECT_THAT([] { any_regular_t("text").cast<double>(); },
                Fails<bad_cast>("bad_cast: string_t:version_1:corvane -> double"));
    EXPECT_THAT(
        [] { any_regular_t(array_t()).cast<dictionary_t>(); },
        Fails<bad_cast>("bad_cast: vector:version_1:corvane<any_regular_t:version_1:corvane> -> "
                        "closed_hash_map:version_1:corvane<name_t:version_1:corvane,any_regular_t:version_1:corvane>"));
}

TEST(TypeInfo, ComparesByContentWithNativeTypesLast)
{
    const type_info_t elsewhere = type_of<array_t>;
    const type_info_t bare{.name = type_of<array_t>.name};
    const type_info_t native{.native = &typeid(int)};
    EXPECT_TRUE(elsewhere == type_of<array_t>);
    EXPECT_TRUE(bare < type_of<array_t>);
    EXPECT_TRUE(type_of<array_t> < native);
    EXPECT_EQ(native.text(), "int");
}

TEST(Name, IsInternedOnceAndOrderedBySignedBytes)
{
    const std::string longer_than_a_block(5000, 'x');
    const name_t first(std::string("width").c_str());
    EXPECT_EQ(name_t(longer_than_a_block.c_str()).c_str(), longer_than_a_block);
    // The cast makes this compare addresses: equal text must yield the same stored characters.
    EXPECT_EQ(static_cast<const void*>(name_t("width").c_str()), first.c_str());
    EXPECT_TRUE(first == "width"_name);
    EXPECT_TRUE(name_t(nullptr) == ""_name);
    // As a signed byte 0xE9 is -23, so it sorts before 'b' (98). The shorter "a" still comes
    // first, although a terminator of 0 is greater than -23.
    EXPECT_TRUE("a"_name < "a\xE9"_name && "a\xE9"_name < "ab"_name);
}

TEST(String, CountsItsTerminatorOnlyWhenItHasCharacters)
{
    string_t text("");
    EXPECT_EQ(text.size(), 0u);
    text.push_back('a');
    EXPECT_EQ(text.size(), 2u);
    text.append(text.view());
    EXPECT_STREQ(text.c_str(), "aa");
}

TEST(Vector, DoublesOrGrowsToWhatIsNeeded)
{
    array_t pushed{1, 2, 3, 4};
    array_t filled = pushed;
    pushed.push_back(pushed[0]);
    EXPECT_EQ(pushed.capacity(), 8u);

    // Four elements plus ten need 14, more than the 8 that doubling gives. The result is 1, ten
    // 4s, 2, 3, 4, and the erase below then removes nine of the 4s.
    filled.insert(filled.begin() + 1, 10, filled.back());
    EXPECT_EQ(filled.capacity(), 14u);
    filled.erase(filled.begin() + 2, filled.begin() + 11);
    filled.resize(6);
    EXPECT_EQ(filled, (array_t{1, 4, 2, 3, 4, empty_t{}}));
}

TEST(Containers, KeepTheirAllocatorAndSurviveItsFailure)
{
    {
        array_t array(counting_allocator);
        dictionary_t dictionary(counting_allocator);
        array.push_back("only");
        for (unsigned key = 0; key < 3; ++key)
            dictionary.insert(numbered(key), "full");
        const array_t array_copy = array;
        const dictionary_t dictionary_copy = dictionary;
        EXPECT_EQ(blocks_alive, 4);

        // The array holds one element and the dictionary fills its three buckets, so both
        // insertions must allocate. A failed growth has to leave the old contents in place, which
        // the copies prove.
        out_of_memory = true;
        EXPECT_THROW(array.push_back(2), std::bad_alloc);
        EXPECT_THROW(dictionary.insert("more"_name, 2), std::bad_alloc);
        out_of_memory = false;
        EXPECT_EQ(array, array_copy);
        EXPECT_EQ(dictionary, dictionary_copy);
    }
    EXPECT_EQ(blocks_alive, 0);
}

TEST(Dictionary, GrowsOnlyWhenFull)
{
    dictionary_t dictionary;
    std::vector<std::size_t> bucket_counts;
    for (unsigned key = 0; key < 8; ++key) {
        dictionary.insert(numbered(key), 0);
        bucket_counts.push_back(dictionary.bucket_count());
    }
    EXPECT_THAT(bucket_counts, testing::ElementsAre(3, 3, 3, 7, 7, 7, 7, 17));
}

TEST(Dictionary, AgreesWithAnOrderedMapThroughCollisions)
{
    std::mt19937 random(1);
    dictionary_t dictionary;
    std::map<name_t, any_regular_t> expected;
    for (int step = 0; step < 3000; ++step) {
        const name_t key = numbered(random() % 1500);
        const string_t value = std::to_string(step);
        // With 3000 draws from 1500 keys many repeat: both calls must then report false and
        // overwrite the value. Some keys are probably never drawn, which gives the final loop
        // absent keys to look up.
        ASSERT_EQ(dictionary.insert(key, value).second, expected.insert_or_assign(key, value).second);
    }
    EXPECT_EQ(dictionary.size(), expected.size());
    EXPECT_TRUE((std::map<name_t, any_regular_t>(dictionary.begin(), dictionary.end()) == expected));
    for (unsigned key = 0; key < 1500; ++key)
        ASSERT_EQ(dictionary.contains(numbered(key)), expected.contains(numbered(key)));
}

} // namespace
} // namespace corvane
