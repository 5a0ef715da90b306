/*
 * Builds binary dictionary files in memory, loads them into a Dictionary and checks its validity,
 * entry count and looked-up texts. Loads add up within one dictionary, so the order of the Load
 * calls in a test decides which value wins. Damage is made by overwriting bytes of a good file at
 * offsets worked out by hand from the layouts that Version10, Version15 and Version2 write, so a
 * change to those writers has to be carried over to the offsets here.
 */
#include "DictionaryFiles.h"

#include "libs/localized_strings/Dictionary.h"
#include "libs/localized_strings/HashKeyBytes.h"

#include <gtest/gtest.h>

namespace {

using namespace dictionary_files;
using hollin_private::Dictionary;

// The letters above ASCII stay below U+0100, so the same expected values hold for the UTF-16,
// UTF-8 and single-byte files. One test also relies on there being four entries, as the base of a
// continuing block.
const std::vector<Entry> kEntries{
    {"/Dlg/OK", u"OK"},
    {"/Dlg/Cancel", u"Annuler"},
    {"/Menu/File", u"Fichier \u00E9t\u00E9"},
    {"/Empty", u""},
};

TEST(HashKeyBytes, TakesEveryFifthByteModulo1021)
{
    // The expected numbers fit a running hash of h * 32 + byte, modulo 1021. For "ab" that is 97 *
    // 32 + 98 = 3202, and 3202 - 3 * 1021 = 139.
    EXPECT_EQ(hollin_private::HashKeyBytes(""), 0u);
    EXPECT_EQ(hollin_private::HashKeyBytes("ab"), 139u);
    // Of these ten bytes a, c, e, g and i count: the hash runs 97, 140, 497, 692, 808.
    EXPECT_EQ(hollin_private::HashKeyBytes("abcdefghij"), 808u);
    EXPECT_EQ(hollin_private::HashKeyBytes("aXcXeXgXiX"), 808u) << "the odd bytes are skipped";
    EXPECT_EQ(hollin_private::HashKeyBytes("\xFF"), 255u) << "bytes are unsigned";
}

TEST(BinaryDictionary, LoadsEveryVersionAndByteOrder)
{
    // Version 1 files must be taken entry by entry and version 2 files as a block. Encoding 7
    // stands beside 2 because Encoded writes single bytes for whatever is neither 0 nor 1, and the
    // reader must treat both numbers alike.
    const struct {
        const char* name;
        std::string bytes;
        bool blockMode;
    } files[] = {
        {"1.0, UTF-16", Version10(kEntries, 0), false},
        {"1.0, UTF-8", Version10(kEntries, 1), false},
        {"1.0, ANSI", Version10(kEntries, 2), false},
        {"1.5, UTF-16", Version15(kEntries, 0), false},
        {"1.5, UTF-8", Version15(kEntries, 1), false},
        {"1.5, ANSI", Version15(kEntries, 7), false},
        {"2.0", Version2(kEntries, {.minor = 0}), true},
        {"2.1, little-endian", Version2(kEntries, {.bigEndian = false}), true},
        {"2.1, big-endian", Version2(kEntries, {.bigEndian = true}), true},
        {"2.1, big-endian with alternates", Version2(kEntries, {.bigEndian = true, .alternates = {{1, u"Alt"}}}), true},
    };
    for (const auto& file : files) {
        SCOPED_TRACE(file.name);
        Dictionary dictionary;
        Load(dictionary, file.bytes);
        EXPECT_TRUE(dictionary.IsValid());
        EXPECT_EQ(dictionary.IsBlockMode(), file.blockMode);
        EXPECT_EQ(dictionary.EntryCount(), kEntries.size());
        for (const auto& entry : kEntries)
            EXPECT_EQ(TextOf(dictionary, entry.key), entry.value) << entry.key;
        EXPECT_TRUE(dictionary.HasKey("/Empty")) << "an empty text is still an entry";
        EXPECT_FALSE(dictionary.HasKey("/Dlg/Missing"));
    }
}

TEST(BinaryDictionary, KeepsTheHeaderTextOfTheLastVersion2File)
{
    // Both files have base 0 and are merged; the second header text replaces the first and is not
    // appended to it.
    Dictionary dictionary;
    Load(dictionary, Version2(kEntries, {.headerText = "first"}));
    Load(dictionary, Version2({{"/More", u"m"}}, {.headerText = "second"}));
    EXPECT_EQ(dictionary.HeaderText(), "second");
}

TEST(BinaryDictionary, LaterVersion1FilesShadowEarlierEntries)
{
    // Unlike a version 2 block with base 0, each of these loads adds an entry beside the older one
    // and the lookup finds the newest. That is why one distinct key gives a count of 3.
    Dictionary dictionary;
    Load(dictionary, Text(u"\"$$$/Dlg/OK=from text\"", TextEncoding::kUTF8));
    Load(dictionary, Version15({{"/Dlg/OK", u"from 1.5"}}));
    EXPECT_EQ(TextOf(dictionary, "/Dlg/OK"), u"from 1.5");
    Load(dictionary, Version10({{"/Dlg/OK", u"from 1.0"}}));
    EXPECT_EQ(TextOf(dictionary, "/Dlg/OK"), u"from 1.0");
    EXPECT_EQ(dictionary.EntryCount(), 3u) << "shadowed entries still count";
}

TEST(BinaryDictionary, ALaterVersion2FileWithBaseZeroReplacesValues)
{
    Dictionary dictionary;
    Load(dictionary, Version2(kEntries));
    // Base 0 merges by key: two entries are replaced and /New is added, so 4 + 1 = 5. One new
    // value is longer than the old one and the other shorter, and the block is big-endian after a
    // little-endian one, so neither a length nor a byte order may carry over from the first block.
    Load(dictionary, Version2({{"/Dlg/OK", u"D'accord, longer than before"}, {"/Dlg/Cancel", u"A"}, {"/New", u"n"}},
                              {.bigEndian = true}));
    EXPECT_TRUE(dictionary.IsValid());
    EXPECT_EQ(TextOf(dictionary, "/Dlg/OK"), u"D'accord, longer than before");
    EXPECT_EQ(TextOf(dictionary, "/Dlg/Cancel"), u"A");
    EXPECT_EQ(TextOf(dictionary, "/New"), u"n");
    EXPECT_EQ(TextOf(dictionary, "/Menu/File"), u"Fichier \u00E9t\u00E9");
    EXPECT_EQ(dictionary.EntryCount(), kEntries.size() + 1) << "replaced keys do not count twice";

    // A file all of whose keys are known adds no block, and later additions still number on.
    Load(dictionary, Version2({{"/New", u"newer"}}));
    Load(dictionary, Text(u"\"$$$/Typed=t\"", TextEncoding::kUTF8));
    EXPECT_EQ(TextOf(dictionary, "/New"), u"newer");
    EXPECT_EQ(TextOf(dictionary, "/Typed"), u"t");
    EXPECT_EQ(dictionary.EntryCount(), kEntries.size() + 2);
}

TEST(BinaryDictionary, AVersion2FileWithABaseMustContinueTheStore)
{
    Dictionary dictionary;
    Load(dictionary, Version2(kEntries));
    // The store holds 4 entries, so a block that claims to start at 99 does not join on to it.
    Load(dictionary, Version2({{"/Skipped", u"s"}}, {.base = 99}));
    EXPECT_FALSE(dictionary.HasKey("/Skipped"));
    EXPECT_TRUE(dictionary.IsValid()) << "a block that belongs elsewhere is dropped quietly";

    // Base 4 equals the entry count, so this block is appended. Nothing is replaced, unlike with
    // base 0: /Dlg/OK is stored twice and both copies count, 4 + 2 = 6.
    Load(dictionary, Version2({{"/Dlg/OK", u"second"}, {"/Next", u"x"}}, {.base = 4}));
    EXPECT_EQ(TextOf(dictionary, "/Dlg/OK"), u"OK") << "the earlier entry is found first";
    EXPECT_EQ(TextOf(dictionary, "/Next"), u"x");
    EXPECT_EQ(dictionary.EntryCount(), kEntries.size() + 2);
}

TEST(BinaryDictionary, TrustsStoredBucketsButNeverLooksElsewhere)
{
    std::string file = Version10({{"ab", u"v"}});
    // The index record of the one group: bucket 139 becomes 140.
    const size_t bucketAt = Header(1, 0, 0).size() + 2;
    // The key "ab" belongs in bucket 139, which fits the low byte of the little-endian 16-bit
    // number, so changing one byte is enough to get 140. The check fails first if the layout of
    // Version10 moves.
    ASSERT_EQ(static_cast<unsigned char>(file[bucketAt]), 139);
    file[bucketAt] = static_cast<char>(140);
    Dictionary dictionary;
    Load(dictionary, file);
    EXPECT_TRUE(dictionary.IsValid());
    // The entry is filed under the stored 140 while the lookup goes to 139, so it counts but is
    // not found.
    EXPECT_EQ(dictionary.EntryCount(), 1u);
    EXPECT_FALSE(dictionary.HasKey("ab"));
}

/// A damaged copy of a good file: `at` counts from the end of the header.
struct Damage {
    const char* name;
    std::string file;
    size_t at;
    std::string bytes;
};

// Overwrites exactly as many bytes as the patch holds, so the file keeps its length and the later
// fields keep their offsets. The patch must be in the byte order of the file, which is
// little-endian for the damages here.
std::string Patched(const Damage& damage, size_t headerSize)
{
    std::string file = damage.file;
    file.replace(headerSize + damage.at, damage.bytes.size(), damage.bytes);
    return file;
}

TEST(BinaryDictionary, RefusesNumbersThatPointOutsideTheFile)
{
    const std::vector<Entry> entries{{"/A", u"a"}, {"/B", u"bb"}};
    // The empty header text keeps its length out of the offsets below, so the counts start at 9.
    const std::string v2 = Version2(entries, {.headerText = ""});
    // Version 2 after the header: text length 4, base 4, keys 1, count 4, live 4, groups 4, key size 4, value size 4,
    // key offsets 8, key lengths 4, value offsets 8, value lengths 4, key data 4, value data 6, buckets, sizes,
    // members.
    const size_t counts = 4 + 4 + 1;
    const size_t keyOffsets = counts + 4 * 5;
    const size_t valueOffsets = keyOffsets + 8 + 4;
    const size_t valueLengths = valueOffsets + 8;
    // After the two value lengths come 4 key bytes, "/A/B", and 6 value bytes, as "a" and "bb"
    // take 2 and 4 in UTF-16.
    const size_t buckets = valueLengths + 4 + 4 + 6;
    // This needs /A and /B to lie in buckets of their own, 548 and 549, which makes two groups.
    // Keys that shared a bucket would shift the members.
    const size_t members = buckets + 2 * 2 + 4 * 2;
    // An offset has to be checked together with its length: a second key offset of 3 lies within
    // the 4 key bytes, but with a length of 2 it ends at 5. The huge count is written to the live
    // count too, so comparing the two does not catch it; times 4 bytes it is 2^32, which wraps to
    // 0 in 32 bits.
    const Damage damages[] = {
        {"a header text past the end", v2, 0, Bytes().U32(0x7FFFFFFF).data},
        {"a huge count", v2, counts, Bytes().U32(0x40000000).U32(0x40000000).data},
        {"more live than entries", v2, counts + 4, Bytes().U32(3).data},
        {"fewer live than keys", v2, counts + 4, Bytes().U32(1).data},
        {"a key offset past the keys", v2, keyOffsets + 4, Bytes().U32(3).data},
        {"a value offset past the values", v2, valueOffsets + 4, Bytes().U32(6).data},
        {"a value length past the values", v2, valueLengths, Bytes().U16(8).data},
        {"a bucket of 1021", v2, buckets, Bytes().U16(1021).data},
        {"a group member past the block", v2, members, Bytes().U32(2).data},
        {"a group size past the file", v2, buckets + 4, Bytes().U32(0x20000000).data},
    };
    // The extra 1 is the byte-order byte that Version2 appends from minor version 1 on.
    const size_t headerSize = Header(2, 1, 0).size() + 1;
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.name);
        Dictionary dictionary;
        // Loaded first to show that a refused block turns IsValid false yet leaves the earlier
        // entries readable.
        Load(dictionary, Version2({{"/Earlier", u"e"}}));
        Load(dictionary, Patched(damage, headerSize));
        EXPECT_FALSE(dictionary.IsValid());
        EXPECT_FALSE(dictionary.HasKey("/A")) << "nothing of a damaged block is merged";
        EXPECT_EQ(TextOf(dictionary, "/Earlier"), u"e");
        EXPECT_EQ(dictionary.EntryCount(), 1u);
    }
}

TEST(BinaryDictionary, AReplacedValueLeavesTheEntriesThatShareItsBytes)
{
    // A file may store a text once for several keys: here /B points at the bytes of /A.
    const std::string file = Version2({{"/A", u"Same"}, {"/B", u"Same"}}, {.headerText = ""});
    // This comes to 45, the offset of the second value. It holds 8 there, since "Same" takes 8
    // bytes, and the patch sets it to 0, the start of the first value.
    const size_t secondValueOffset = 4 + 4 + 1 + 4 * 5 + 8 + 4 + 4;
    const std::string shared = Patched({"", file, secondValueOffset, Bytes().U32(0).data}, Header(2, 1, 0).size() + 1);
    Dictionary dictionary;
    Load(dictionary, shared);
    ASSERT_EQ(TextOf(dictionary, "/B"), u"Same");

    // X would fit into the place of "Same", but written there it would turn /B into "Xame".
    Load(dictionary, Text(u"\"$$$/A=X\"", TextEncoding::kUTF8));
    EXPECT_EQ(TextOf(dictionary, "/A"), u"X");
    EXPECT_EQ(TextOf(dictionary, "/B"), u"Same");

    // The same check through a version 2 block, again with a shorter text, now that /A has a value
    // of its own.
    Load(dictionary, Version2({{"/B", u"Sam"}}));
    EXPECT_EQ(TextOf(dictionary, "/B"), u"Sam");
    EXPECT_EQ(TextOf(dictionary, "/A"), u"X");
    EXPECT_EQ(dictionary.EntryCount(), 2u);
}

TEST(BinaryDictionary, StopsVersion1FilesAtTheFirstFault)
{
    const std::vector<Entry> entries{{"/A", u"a"}, {"/B", u"b"}};
    const std::string v10 = Version10(entries);
    const std::string v15 = Version15(entries);
    // /A and /B make two groups, in that order. /B comes last, so a reader that stops at the fault
    // must not hold it.
    const size_t groupsOf15 = Grouped(entries).size();
    // In 1.0 a 2-byte count and three 6-byte records precede the body, so the first key length is
    // at 20. Changing the second record's offset from 12 to 1 ends the first group inside its only
    // entry. In 1.5 the group ends count lengths, two for each entry, so an odd end would part a
    // key from its value; the buckets start at 4 + 8 + 16 = 28.
    const Damage damages[] = {
        {"1.0: a bucket of 1021", v10, 2, Bytes().U16(1021).data},
        {"1.0: offsets out of order", v10, 2 + 2, Bytes().U32(1000).data},
        {"1.0: a key longer than the file", v10, 2 + 6 * 3, Bytes().U32(0xFFFFFFF0).data},
        {"1.0: an entry across its group's end", v10, 2 + 6 + 2, Bytes().U32(1).data},
        {"1.5: an odd count of lengths", v15, 4, Bytes().U32(1).data},
        {"1.5: lengths past the file", v15, 4 + 4 * (groupsOf15 - 1), Bytes().U32(0x7FFFFFFE).data},
        {"1.5: a bucket of 1021", v15, 4 + 4 * groupsOf15 + 16, Bytes().U16(1021).data},
        {"1.5: a value longer than the file", v15, 4 + 4 * groupsOf15 + 4, Bytes().U32(0x10000).data},
    };
    for (const auto& damage : damages) {
        SCOPED_TRACE(damage.name);
        Dictionary dictionary;
        Load(dictionary, Patched(damage, Header(1, 0, 0).size()));
        EXPECT_FALSE(dictionary.IsValid());
        EXPECT_FALSE(dictionary.HasKey("/B"));
    }
}

TEST(BinaryDictionary, RefusesEveryTruncationAndUnknownVersions)
{
    const std::string files[] = {Version10(kEntries), Version15(kEntries, 1), Version2(kEntries, {.bigEndian = true})};
    for (const auto& file : files) {
        // The cuts begin at the 19 bytes of the signature, since a shorter file no longer carries
        // all of it. Losing only the last byte must be refused as well.
        for (size_t length = std::string_view("Yastr Binary Format").size(); length < file.size(); ++length) {
            Dictionary dictionary;
            Load(dictionary, file.substr(0, length));
            EXPECT_FALSE(dictionary.IsValid()) << "cut at " << length;
        }
    }
    // The 64 zero bytes give the reader data after the header, so a refusal cannot be put down to
    // the file ending there. The minor version -1 is stored as the byte 0xFF.
    for (const auto& [major, minor] : {std::pair{1, 1}, {3, 0}, {2, -1}, {0, 0}}) {
        Dictionary dictionary;
        Load(dictionary, Header(major, minor, 0) + std::string(64, '\0'));
        EXPECT_FALSE(dictionary.IsValid()) << major << "." << minor;
        EXPECT_EQ(dictionary.EntryCount(), 0u);
    }
}

TEST(BinaryDictionary, NullStreamInvalidates)
{
    Dictionary dictionary;
    dictionary.LoadDictionaryFromStream(nullptr);
    EXPECT_FALSE(dictionary.IsValid());
}

} // namespace
