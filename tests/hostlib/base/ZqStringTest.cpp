/*
 * Checks translatable strings, number and case handling, and the string tables that translations
 * come from. A ZqString is either a key that can still be looked up or final text that must be
 * left alone, and several tests guard that difference. The table tests write small .strings files
 * into a temporary folder and check which text wins and which problems are noted. Damaged files
 * also go to a process-wide list, which Take empties, so those tests call it once before they
 * begin.
 */
#include "hostlib/base/ZqString.h"

#include "hostlib/base/DamagedResources.h"
#include "hostlib/base/StringTable.h"
#include "hostlib/base/StringUtils.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::IsEmpty;
using testing::Pointee;

TEST(ZqString, TranslatesKeysButNeverFinalText)
{
    ZqString key = "Error.1.1.701";
    EXPECT_TRUE(key.Translate());
    EXPECT_EQ(key, "The file could not be found.");
    EXPECT_FALSE(key.IsTranslatable());

    ZqString gathered;
    // The same characters as the key above, but marked as final; the mark survives appending, so
    // no translation takes place.
    gathered += ZqString::Literal("Error.1.1.701");
    EXPECT_FALSE(gathered.Translate());
    EXPECT_EQ(ZqString("no such key").Translated(), "no such key");
}

TEST(ZqString, ReplacesParametersInOnePass)
{
    ZqString text = "^2, ^1, ^2^3 ^0 ^";
    // The inserted "a^2" is not scanned again, or its "^2" would turn into "b". "^3" has no
    // argument and vanishes, while "^0" and a lone "^" are no parameters and stay.
    StringUtils::ReplaceStringParameters(&text, ZqString::Literal("a^2"), "b");
    EXPECT_EQ(text, "b, a^2, b ^0 ^");
    EXPECT_FALSE(text.IsTranslatable());
}

TEST(ZqString, FormatsNumbers)
{
    // 0.29 times 100 is slightly below 29 in binary, so plain cutting would give 0.28. -0.04
    // rounds to zero and must lose its sign, and a precision of -1 leaves the digits unlimited.
    const struct {
        ZqReal number;
        int32_t precision;
        bool round, dropZeros;
        const char* text;
    } cases[] = {
        {100, 1, true, true, "100"},    {5, 1, false, false, "5.0"},      {66.666, 1, true, true, "66.7"},
        {0.29, 2, false, true, "0.29"}, {66.666, 1, false, true, "66.6"}, {-0.04, 1, true, true, "0"},
        {99.5, 0, true, true, "100"},   {1.125, -1, true, true, "1.125"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ZqString::AsNumber(c.number, c.precision, c.round, c.dropZeros), c.text);
}

TEST(ZqString, ReadsOnlyWholeNumbers)
{
    EXPECT_EQ(ZqString(" +12 ").GetAsNumber(), 12);
    // The last one consists of digits only but does not fit an int32, and is refused instead of
    // clamped.
    for (const ZqString bad : {"", "12a", "+-1", "1.5", "99999999999"})
        EXPECT_FALSE(bad.GetAsNumber()) << bad;
    EXPECT_FALSE(ZqString("nan").GetAsDouble());

    // Mixes full-width digits, minus and point with an Arabic-Indic five; all become ASCII before
    // the number is read.
    ZqString wide = "－１２．٥";
    StringUtils::NormalizeDigits(wide);
    EXPECT_EQ(wide.GetAsDouble(), -12.5);
}

TEST(ZqString, CutsRangesToTheTextAndFoldsCase)
{
    ZqString text = "Straße";
    // Asks for 99 characters from index 4, where only "ße" is left, and gets those two.
    EXPECT_EQ(text.Substring(4, 99), "ße");
    EXPECT_EQ(text.Substring(99), "");
    EXPECT_EQ(text.GetWChar(-1) + text.GetWChar(99), 0);
    // Folding turns "ß" into "ss", so texts of six and seven letters compare equal; ToUpper
    // lengthens the text in the same way.
    EXPECT_TRUE(text.IsEqual("STRASSE", false));
    text.Remove(99);
    text.ToUpper();
    EXPECT_EQ(text, "STRASSE");
}

TEST(StringTable, GathersAllOwnersFallsBackToEnglishAndSkipsBadLines)
{
    const TempFolder folder;
    // Covers a comment line, a Windows line end, a "#" inside quotes that belongs to the key,
    // escapes, and a comment after the text.
    folder.Write("a/enUS.strings", "# Buttons\n\"Open\" = \"Open\"\r\n\"#=\" = \"a\\n\\\"b\\\"\" # why\n");
    folder.Write("b/c/Menus.enUS.strings", "\"Open\" = \"Other\"\n\"Cut\" = \"unclosed\n");
    folder.Write("a/deDE.strings", "\"Open\" = \"Öffnen\"");

    const StringTable table(TyFile(folder.Path()), {0, UILanguage::kGerman});
    EXPECT_THAT(table.Find(u"Open"), Pointee(WideString(u"Öffnen")));
    EXPECT_THAT(table.Find(u"#="), Pointee(WideString(u"a\n\"b\"")));
    EXPECT_EQ(table.Find(u"Cut"), nullptr);
    // Both come from Menus.enUS.strings: its "Open" contradicts the other English file, and its
    // second line is not closed. The German "Öffnen" is a translation and no conflict.
    EXPECT_THAT(table.Problems(), ElementsAre(EndsWith(":1: the key has another text elsewhere"),
                                              EndsWith(R"(:2: expected "key" = "text")")));
}

TEST(StringTable, TheShippedTablesAreSound)
{
    EXPECT_THAT(StringTable::Of({}).Problems(), IsEmpty());
}

TEST(StringTable, WhatTheInstalledFilesLackOrLoseTheBuiltInTextsSay)
{
    (void)DamagedResources::Take();
    const TempFolder folder;
    // The workspaces' file emptied, another that says one text its own way and has a damaged line.
    folder.Write("workspaces/Workspaces.enUS.strings", "");
    // The first line is sound and must still count, although the second one marks the whole file
    // as damaged.
    const auto damaged =
        folder.Write("host_app/App.enUS.strings", "\"PW_StartupWorkspaceFileName\" = \"Start\"\n\"PW\n");

    const StringTable table(TyFile(folder.Path()), {});
    EXPECT_THAT(table.Find(u"PW_WorkspaceDirectoryName"), Pointee(WideString(u"Workspaces")));
    EXPECT_THAT(table.Find(u"PW_CurrentWorkspaceSuffix"), Pointee(WideString(u"_CurrentWorkspace")));
    EXPECT_THAT(table.Find(u"PW_StartupWorkspaceFileName"), Pointee(WideString(u"Start"))) << "installed texts win";
    EXPECT_EQ(table.Find(u"no such key"), nullptr);
    // The damaged file is told of, once; an empty one is no damage.
    EXPECT_THAT(DamagedResources::Take(), ElementsAre(TyFile(damaged)));
}

TEST(StringTable, AFileLargerThan16MBIsRefusedAndTheBuiltInTextsServe)
{
    (void)DamagedResources::Take();
    const TempFolder folder;
    std::string huge;
    // Each line is valid by itself, so only the size can be the reason for refusing the file.
    while (huge.size() <= 16 * 1024 * 1024)
        huge += "\"PW_WorkspaceDirectoryName\" = \"Huge\"\n";
    const auto file = folder.Write("workspaces/Workspaces.enUS.strings", huge);

    const StringTable table(TyFile(folder.Path()), {});
    EXPECT_THAT(table.Find(u"PW_WorkspaceDirectoryName"), Pointee(WideString(u"Workspaces")));
    EXPECT_THAT(table.Problems(), ElementsAre(EndsWith(": larger than 16 MB, not read")));
    // A file refused for its size is reported as damaged too, just like one with a broken line.
    EXPECT_THAT(DamagedResources::Take(), ElementsAre(TyFile(file)));
}
