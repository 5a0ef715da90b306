/*
 * Feeds small byte strings to the data source parser and compares the fields, records and error
 * text that come back. Delimited text runs through a table of cases, XML through a few documents
 * written out in place, and the last test goes through real files, where the extension picks the
 * format. A result carries an error text next to its table, and an empty text means success.
 * Records are expected to be as wide as the field list, so short lines are filled up with empty
 * values and long ones cut.
 */
#include "host/datamerge/DataSourceReader.h"

#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

namespace {

using DataSourceReader::Format;
using testing::ElementsAre;
using Rows = std::vector<std::vector<std::string>>;

TEST(DataSourceReaderTest, DelimitedTextGivesTheHeadersFieldsAndOneRecordForEachLineThatHoldsSomething)
{
    // One case: the raw bytes and format that go in, and the fields and records that must come
    // out. The text in what is printed with a failure, since the loop below gives no other hint of
    // which case it was on.
    struct Row {
        const char* what;
        std::string bytes;
        Format format;
        std::vector<std::string> fields;
        Rows records;
    };
    // The bytes are a std::string because the UTF-16 case holds zero bytes. Its length of 14 is
    // given by hand, as a plain literal would end at the first zero: 2 bytes of mark, 8 for Name,
    // 2 for the line break and 2 for the last letter. In the blank-line case the line " , " holds
    // a separator but no value, so it counts as blank too.
    const Row rows[] = {
        {"plain",
         "Name,City\nAda,London\nLin,Oslo\n",
         Format::kCommaSeparated,
         {"Name", "City"},
         {{"Ada", "London"}, {"Lin", "Oslo"}}},
        {"quotes, doubled quotes, separators and line breaks inside them",
         "Name,Note\r\n\"Smith, J\",\"said \"\"hi\"\"\nthen left\"\r\n",
         Format::kCommaSeparated,
         {"Name", "Note"},
         {{"Smith, J", "said \"hi\"\nthen left"}}},
        {"empty and blank lines are no records, and no last line break is needed",
         "A,B\n\n1,2\n , \n\r\n3,4",
         Format::kCommaSeparated,
         {"A", "B"},
         {{"1", "2"}, {"3", "4"}}},
        {"missing values are empty, values beyond the fields are dropped",
         "A,B,C\n1\n1,2,3,4\n",
         Format::kCommaSeparated,
         {"A", "B", "C"},
         {{"1", "", ""}, {"1", "2", "3"}}},
        {"a quote left open runs to the end", "A,B\n\"x,y\n", Format::kCommaSeparated, {"A", "B"}, {{"x,y\n", ""}}},
        {"tabs separate a tab-delimited file, not commas",
         " @Photo \tName\na.png\tSmith, J\n",
         Format::kTabSeparated,
         {"@Photo", "Name"},
         {{"a.png", "Smith, J"}}},
        {"UTF-8 with its mark", "\xEF\xBB\xBFName\nZo\xC3\xAB\n", Format::kCommaSeparated, {"Name"}, {{"Zo\xC3\xAB"}}},
        {"UTF-16 with its mark",
         std::string("\xFF\xFEN\0a\0m\0e\0\n\0\xEB\0", 14),
         Format::kCommaSeparated,
         {"Name"},
         {{"\xC3\xAB"}}},
        {"anything else is Windows-1252",
         "Name\nZo\xEB \x80\n",
         Format::kCommaSeparated,
         {"Name"},
         {{"Zo\xC3\xAB \xE2\x82\xAC"}}},
    };
    for (const Row& row : rows) {
        // The checks are EXPECT, so a failing case still lets the later ones run.
        const auto outcome = DataSourceReader::Parse(row.bytes, row.format);
        EXPECT_EQ(outcome.error, "") << row.what;
        EXPECT_EQ(outcome.table.fields, row.fields) << row.what;
        EXPECT_EQ(outcome.table.records, row.records) << row.what;
    }
    // Both lines are empty and are skipped, which leaves nothing to take the fields from.
    EXPECT_EQ(DataSourceReader::Parse("\n\n", Format::kCommaSeparated).error, "The data source has no header row.");
}

TEST(DataSourceReaderTest, AnXmlSourceHasARecordForEachElementOfItsRootAndTheFieldsOfThemAll)
{
    // The second person has its elements in another order and one more of them, so values must be
    // placed by element name and not by position. The third is empty and gives no record.
    const auto outcome = DataSourceReader::Parse(R"(<?xml version="1.0" encoding="UTF-8"?>
<People>
  <Person><Name> Ada </Name><City>London</City></Person>
  <Person><City>Oslo</City><Name>Lin</Name><Photo>lin.png</Photo></Person>
  <Person/>
</People>)",
                                                 Format::kXml);
    EXPECT_EQ(outcome.error, "");
    // Fields stand in the order in which they first appear: Photo comes last because the second
    // person is the first to have it.
    EXPECT_THAT(outcome.table.fields, ElementsAre("Name", "City", "Photo"));
    // Spaces around Ada are trimmed, and the first record gets an empty Photo. The parentheses
    // keep the macro from splitting its argument at the commas within the braces.
    EXPECT_EQ(outcome.table.records, (Rows{{"Ada", "London", ""}, {"Lin", "Oslo", "lin.png"}}));

    // The text after the colon is left open, so the check does not depend on how the XML error is
    // worded.
    EXPECT_THAT(DataSourceReader::Parse("<People><Person>", Format::kXml).error,
                testing::StartsWith("The data source is not well-formed XML: "));
    // A root without children is well-formed, so this is refused for its lack of fields and not as
    // an XML error.
    EXPECT_EQ(DataSourceReader::Parse("<People/>", Format::kXml).error, "The data source has no field definitions.");
    // Entities are refused, so that no file reaches outside itself or grows without end.
    EXPECT_THAT(DataSourceReader::Parse(
                    R"(<!DOCTYPE p [<!ENTITY e SYSTEM "file:///etc/passwd">]><p><r><f>&e;</f></r></p>)", Format::kXml)
                    .error,
                testing::StartsWith("The data source is not well-formed XML: "));
}

TEST(DataSourceReaderTest, FilesAreKnownByTheirExtensionInAnyCaseAndAHundredThousandRowsAreRead)
{
    // A .txt file is read as tab-separated, and an extension that is not known gives no format
    // instead of a default one.
    EXPECT_EQ(DataSourceReader::FormatOf("a/b.CSV"), Format::kCommaSeparated);
    EXPECT_EQ(DataSourceReader::FormatOf("b.Tsv"), Format::kTabSeparated);
    EXPECT_EQ(DataSourceReader::FormatOf("b.txt"), Format::kTabSeparated);
    EXPECT_EQ(DataSourceReader::FormatOf("b.xml"), Format::kXml);
    EXPECT_EQ(DataSourceReader::FormatOf("b.pdf"), std::nullopt);

    const TempFolder folder;
    std::string text = "Number,Name\n";
    // Names are quoted, so each row also goes through the handling of quotes. The numbers run from
    // 0, which makes 99999 the last of the 100000 rows.
    for (int i = 0; i < 100000; ++i)
        text += std::to_string(i) + ",\"Person " + std::to_string(i) + "\"\n";
    folder.Write("many.csv", text);
    const auto outcome = DataSourceReader::Read(folder / "many.csv");
    // This has to be an ASSERT, because back() on an empty list is undefined.
    ASSERT_EQ(outcome.table.records.size(), 100000u);
    EXPECT_THAT(outcome.table.records.back(), ElementsAre("99999", "Person 99999"));

    // No file of this name was written, so the format is known from the extension and the reading
    // is what fails.
    EXPECT_THAT(DataSourceReader::Read(folder / "gone.csv").error,
                testing::StartsWith("The data source cannot be read"));
    // The file exists, so the error must come from its extension and not from a failure to read
    // it.
    folder.Write("list.pdf", "x");
    EXPECT_THAT(DataSourceReader::Read(folder / "list.pdf").error,
                testing::StartsWith("The file is no CSV, tab-delimited or XML data source"));
}

} // namespace
