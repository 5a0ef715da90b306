#include "hostlib/base/TyFile.h"
#include "hostlib/xml/SAXContentHandler.h"
#include "hostlib/xml/SAXServices.h"
#include "hostlib/xml/XMLWriter.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <clocale>
#include <fstream>
#include <locale>

namespace {

using testing::ElementsAre;

/// Notes every event as a line, with the attributes of each element.
class Recorder : public SAXContentHandler {
public:
    std::vector<std::string> log;
    std::string rejectAt;

    void StartElement(std::string_view name, const SAXAttributes& attributes) override
    {
        std::string line = "<" + std::string(name);
        for (const auto& [key, value] : attributes.All())
            line += " " + key + "=" + value;
        log.push_back(line);
        if (name == rejectAt)
            Reject("no " + rejectAt + " here");
    }
    void EndElement(std::string_view name) override { log.push_back("/" + std::string(name)); }
    void Characters(std::string_view text) override
    {
        if (text.find_first_not_of(" \n") == std::string_view::npos)
            return;
        if (!log.empty() && log.back().starts_with("'"))
            log.back().insert(log.back().size() - 1, text);
        else
            log.push_back("'" + std::string(text) + "'");
    }
};

/// Reads page sizes, as a presets reader does: it looks only at what it knows.
class SizeReader : public SAXContentHandler {
public:
    std::vector<double> widths;

    void StartElement(std::string_view name, const SAXAttributes&) override
    {
        inWidth_ = name == "Width";
        text_.clear();
    }
    void EndElement(std::string_view name) override
    {
        if (name != "Width")
            return;
        if (const auto number = ParseFileNumber(text_))
            widths.push_back(*number);
        else
            Reject("'" + text_ + "' is not a width");
        inWidth_ = false;
    }
    void Characters(std::string_view text) override
    {
        if (inWidth_)
            text_ += text;
    }

private:
    bool inWidth_ = false;
    std::string text_;
};

TEST(SAXServicesTest, EveryHandlerSeesTheWholeParse)
{
    const std::string xml = R"(<?xml version="1.0"?>
<PageSizes kind="custom">
  <PageSize><Name>A &amp; B</Name><Width>595.5</Width></PageSize>
  <PageSize><Width>1e3</Width></PageSize>
</PageSizes>)";
    Recorder recorder;
    SizeReader sizes;
    SAXContentHandler* const handlers[] = {&recorder, &sizes};
    ASSERT_EQ(SAXServices::Parse(xml, "sizes.xml", handlers), kSuccess);
    EXPECT_THAT(sizes.widths, ElementsAre(595.5, 1000));
    EXPECT_THAT(recorder.log, ElementsAre("<PageSizes kind=custom", "<PageSize", "<Name", "'A & B'", "/Name", "<Width",
                                          "'595.5'", "/Width", "/PageSize", "<PageSize", "<Width", "'1e3'", "/Width",
                                          "/PageSize", "/PageSizes"));
}

TEST(SAXServicesTest, AFaultNamesTheFileAndTheLine)
{
    const struct {
        const char* xml;
        int line;
        const char* reason;
    } table[] = {
        {"<a>\n<b>\n</a>", 3, "mismatched tag"},
        {"<a>\n<Width>wide</Width></a>", 2, "'wide' is not a width"},
        {"", 1, "no element found"},
        {"<!DOCTYPE a [<!ENTITY x \"boom\">]>\n<a>&x;</a>", 1, "entity declarations are not allowed"},
        {"<!DOCTYPE a [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><a>&x;</a>", 1, "entity"},
    };
    for (const auto& row : table) {
        SizeReader sizes;
        SAXContentHandler* const handlers[] = {&sizes};
        SAXError error;
        EXPECT_EQ(SAXServices::Parse(row.xml, "presets.xml", handlers, &error), kFailure) << row.xml;
        EXPECT_EQ(error.line, row.line) << row.xml;
        EXPECT_THAT(error.ToText(), testing::StartsWith("presets.xml:" + std::to_string(row.line) + ": ")) << row.xml;
        EXPECT_THAT(error.reason, testing::HasSubstr(row.reason)) << row.xml;
    }
}

TEST(SAXServicesTest, ARejectionStopsTheOtherHandlersToo)
{
    Recorder first;
    first.rejectAt = "b";
    Recorder second;
    SAXContentHandler* const handlers[] = {&first, &second};
    SAXError error;
    EXPECT_EQ(SAXServices::Parse("<a>\n\n<b/><c/></a>", "x.xml", handlers, &error), kFailure);
    EXPECT_EQ(error.ToText(), "x.xml:3: no b here");
    EXPECT_THAT(second.log, ElementsAre("<a"));
}

TEST(SAXServicesTest, AMissingFileIsAFailureThatNamesIt)
{
    Recorder recorder;
    SAXContentHandler* const handlers[] = {&recorder};
    SAXError error;
    const TempFolder folder;
    EXPECT_EQ(SAXServices::ParseFile(TyFile(folder.Path() / "gone.xml"), handlers, &error), kFailure);
    EXPECT_THAT(error.ToText(), testing::HasSubstr("gone.xml:0: "));
}

TEST(XMLWriterTest, EscapesIndentsAndReadsBack)
{
    XMLWriter writer;
    writer.Declaration();
    writer.BeginElement("PageSizes");
    writer.BeginElement("PageSize");
    writer.Attribute("note", "say \"hi\" & <go>\nnow");
    writer.TextElement("Name", "Tom & Jerry <3");
    writer.TextElement("Width", 595.275);
    writer.EndElement();
    writer.BeginElement("Empty");
    writer.EndElement();
    EXPECT_EQ(writer.Finish(), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                               "<PageSizes>\n"
                               "  <PageSize note=\"say &quot;hi&quot; &amp; &lt;go&gt;&#10;now\">\n"
                               "    <Name>Tom &amp; Jerry &lt;3</Name>\n"
                               "    <Width>595.275</Width>\n"
                               "  </PageSize>\n"
                               "  <Empty/>\n"
                               "</PageSizes>\n");

    Recorder recorder;
    SAXContentHandler* const handlers[] = {&recorder};
    ASSERT_EQ(SAXServices::Parse(writer.Finish(), "out.xml", handlers), kSuccess);
    EXPECT_EQ(recorder.log[1], "<PageSize note=say \"hi\" & <go>\nnow");
    EXPECT_EQ(recorder.log[3], "'Tom & Jerry <3'");
}

TEST(XMLWriterTest, ACDataSectionReadsBackAsItStoodEvenWithItsOwnEnd)
{
    const std::string text = "a <b> & \"c\"\n]]> d ]]";
    XMLWriter writer;
    writer.BeginElement("Data");
    writer.CData(text);
    struct Collector : SAXContentHandler {
        std::string text;
        void StartElement(std::string_view, const SAXAttributes&) override { }
        void EndElement(std::string_view) override { }
        void Characters(std::string_view piece) override { text += piece; }
    } collector;
    SAXContentHandler* const handlers[] = {&collector};
    ASSERT_EQ(SAXServices::Parse(writer.Finish(), "out.xml", handlers), kSuccess);
    EXPECT_EQ(collector.text, text);
}

TEST(XMLWriterTest, ControlCharactersDoNotMakeTheFileUnreadable)
{
    XMLWriter writer;
    writer.TextElement("Name", std::string("a\x01"
                                           "b",
                                           3));
    Recorder recorder;
    SAXContentHandler* const handlers[] = {&recorder};
    EXPECT_EQ(SAXServices::Parse(writer.Finish(), "out.xml", handlers), kSuccess);
}

/// A comma as the decimal point and a dot between thousands, as in much of Europe.
struct CommaDecimal : std::numpunct<char> {
    char do_decimal_point() const override { return ','; }
    char do_thousands_sep() const override { return '.'; }
    std::string do_grouping() const override { return "\3"; }
};

/// Switches the program to a comma-decimal locale while it lives: the C locale too when the machine has one.
class CommaLocale {
public:
    CommaLocale()
        : previous_(std::locale::global(std::locale(std::locale::classic(), new CommaDecimal)))
    {
        for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "de_DE"})
            if (std::setlocale(LC_ALL, name))
                break;
    }
    ~CommaLocale()
    {
        std::locale::global(previous_);
        std::setlocale(LC_ALL, "C");
    }

private:
    std::locale previous_;
};

TEST(XMLWriterTest, NumbersDoNotDependOnTheLocale)
{
    const CommaLocale comma;
    const struct {
        double value;
        const char* text;
    } table[] = {
        {612, "612"},
        {595.275, "595.275"},
        {-0.5, "-0.5"},
        {1234567.25, "1234567.25"},
        {0.1 + 0.2, "0.30000000000000004"},
        {-0.0, "0"},
        {1e21, "1e+21"},
    };
    for (const auto& row : table) {
        EXPECT_EQ(XMLWriter::FormatNumber(row.value), row.text);
        EXPECT_EQ(ParseFileNumber(row.text), row.value) << row.text;
    }

    XMLWriter writer(0);
    writer.BeginElement("Size");
    writer.Attribute("width", 841.89);
    writer.Attribute("count", 12000);
    writer.EndElement();
    EXPECT_EQ(writer.Finish(), "<Size width=\"841.89\" count=\"12000\"/>\n");
    for (const char* notANumber : {"841,89", "12.000,5", "", "1.5x", "--1"})
        EXPECT_FALSE(ParseFileNumber(notANumber)) << notANumber;
}

TEST(XMLWriterTest, AFileIsWrittenWhole)
{
    const TempFolder folder;
    const TyFile file(folder.Path() / "sizes.xml");
    XMLWriter writer;
    writer.BeginElement("PageSizes");
    ASSERT_EQ(writer.WriteTo(file), kSuccess);
    std::ifstream in(file.GetPath());
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "<PageSizes/>\n");
    EXPECT_NE(writer.WriteTo(TyFile(folder.Path() / "missing" / "sizes.xml")), kSuccess);
}

} // namespace
