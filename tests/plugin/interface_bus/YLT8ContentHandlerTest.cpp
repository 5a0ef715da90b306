/*
 * Tests the XML parser on top of the bus's engine. Parse sends a document from memory or through
 * doc.xml in a temporary folder; the Transcript handler writes down the events it gets, and
 * standard error is captured for the reported message. Tests compare result, transcript and
 * message, where a transcript without the closing bracket shows that the document did not end
 * properly. The last two tests call the engine's own tables, without the parser.
 */
#include "plugin/interface_bus/api/YLT8ContentHandler.h"

#include "BusFixture.h"
#include "platform/lumo/core/Unicode.h"
#include "plugin/interface_bus/api/CWOQError.h"
#include "plugin/interface_bus/xml/HYLTBinInputStreamBase.h"
#include "plugin/interface_bus/xml/ParseErrors.h"
#include "tests/support/TempFolder.h"

using namespace lumocore::xml;
using lumocore::ToUTF8;
using testing::HasSubstr;

namespace {

/// Writes what it hears as "[(name key=value)text(/name)]". It throws at an element named "throw".
struct Transcript : AbstractParseHandler {
    void StartDocument() override { text = "["; }
    void StartElement(const std::u16string& name, const AttributeMap& attributes) override
    {
        if (name == u"throw")
            throw std::runtime_error("refused");
        text += "(" + ToUTF8(name);
        for (const auto& [key, value] : attributes)
            text += " " + ToUTF8(key) + "=" + ToUTF8(value);
        text += ")";
    }
    void EndElement(const std::u16string& name) override { text += "(/" + ToUTF8(name) + ")"; }
    void CharacterData(const std::u16string& run) override { text += ToUTF8(run); }
    void EndDocument() override { text += "]"; }

    std::string text;
};

class XmlParser : public BusFixture {
protected:
    enum class From { kMemory, kFile };

    int Parse(From source, const std::string& document)
    {
        heard_->text.clear();
        testing::internal::CaptureStderr();
        const ParseResult result = source == From::kFile ? parser_->ParseFile(folder_.Write("doc.xml", document))
                                                         : parser_->ParseMemory(document);
        message_ = testing::internal::GetCapturedStderr();
        return static_cast<int>(result);
    }

    TempFolder folder_;
    std::shared_ptr<Transcript> heard_ = std::make_shared<Transcript>();
    std::unique_ptr<AbstractDocParser> parser_ = GetParser(heard_);
    std::string message_;
};

TEST_F(XmlParser, ADocumentReachesTheHandlerFromMemoryAndFromAFile)
{
    std::string longText; // Its characters straddle the blocks of a file.
    // Each round adds 2 + 4 + 1 = 7 bytes, 21000 in all, so blocks whose size is no multiple of 7
    // end at varying places within the characters.
    for (int i = 0; i < 3000; ++i)
        longText += "é😀x";

    for (const From source : {From::kMemory, From::kFile}) {
        EXPECT_EQ(Parse(source, "<a z='1' e='' b='&lt;'><p:b xmlns:p='urn:x'/>" + longText + "<![CDATA[<]]></a>"), 0);
        // The empty attribute e is left out and the others come sorted by name, not in document
        // order. A prefixed name arrives as URI, local name and prefix joined by carets, and the
        // CDATA text as plain characters.
        EXPECT_EQ(heard_->text, "[(a b=< z=1)(urn:x^b^p)(/urn:x^b^p)" + longText + "<(/a)]");
        EXPECT_EQ(message_, "");
    }
}

TEST_F(XmlParser, AFaultyDocumentIsNamedAndMappedAndNeverEnds)
{
    // Each entity holds the previous one twice, so e29 would expand to 10000 * 2^29, over five
    // million million characters. The engine has to give up long before that.
    std::string bomb = "<!DOCTYPE a [<!ENTITY e0 '" + std::string(10000, 'x') + "'>";
    for (int i = 1; i < 30; ++i) {
        const std::string previous = "&e" + std::to_string(i - 1) + ";";
        bomb += "<!ENTITY e" + std::to_string(i) + " '" + previous + previous + "'>";
    }

    const std::tuple<std::string, int, const char*> cases[]{
        {"<a>\n<b></a>", 8, "\nERROR: XML_ERROR_TAG_MISMATCH (2/5)\n"},
        {"<a x='1' x='2'/>", 7, "DUPLICATE_ATTRIBUTE"},
        {"<a><![CDATA[", 4, "UNCLOSED_CDATA_SECTION"},
        {"<a>\xFF</a>", 5, "INVALID_TOKEN"},
        {"<a", 5, "UNCLOSED_TOKEN"},
        {"<a/><b/>", 5, "JUNK_AFTER_DOC_ELEMENT"},
        {"<?xml?><a/>", 5, "SYNTAX"},
        {"", 13, "NO_ELEMENTS"},
        {"<a>text", 13, "NO_ELEMENTS"},
        {"<?xml version='1.0' encoding='none'?><a/>", 13, "UNKNOWN_ENCODING"},
        {"<p:a/>", 13, "UNBOUND_PREFIX"}, // Expat's own number for it would give 3.
        {"<a><throw/></a>", 13, "USER_HANDLER_ABORT"},
        {bomb + "]><a b='&e29;'/>", 13, "NO_MEMORY"},
    };
    for (const auto& [document, result, name] : cases) {
        for (const From source : {From::kMemory, From::kFile}) {
            EXPECT_EQ(Parse(source, document), result) << name;
            EXPECT_THAT(message_, HasSubstr(name));
            EXPECT_THAT(heard_->text, testing::Not(testing::ContainsRegex("]|throw"))) << name;
        }
    }
}

TEST(XmlErrors, EveryEngineNumberIsNamedAndMapped)
{
    // Some of these the engine never reports for a document of the framework's; their results hold all the same.
    const std::tuple<std::uint32_t, int, const char*> cases[]{
        {0, 13, "XML_ERROR_NONE"},
        {1, 13, "XML_ERROR_NO_MEMORY"},
        {2, 5, "XML_ERROR_SYNTAX"},
        {7, 8, "XML_ERROR_TAG_MISMATCH"},
        {8, 7, "XML_ERROR_DUPLICATE_ATTRIBUTE"},
        {18, 13, "XML_ERROR_UNKNOWN_ENCODING"},
        {20, 4, "XML_ERROR_UNCLOSED_CDATA_SECTION"},
        {21, 13, "XML_ERROR_EXTERNAL_ENTITY_HANDLING"},
        {23, 5, "XML_ERROR_UNEXPECTED_STATE"},
        {26, 13, "XML_ERROR_CANT_CHANGE_FEATURE_ONCE_PARSING"},
        {27, 3, "XML_ERROR_UNEXPECTED_DOCTYPE_NAME"},
        {30, 13, "XML_ERROR_NUM_ERROR_MESSAGES"},
        {31, 13, "XML_ERROR_UNKNOWN"},
    };
    for (const auto& [code, result, name] : cases) {
        testing::internal::CaptureStderr();
        EXPECT_EQ(static_cast<int>(ReportParseError(static_cast<YLTError>(code), 3, 9)), result) << code;
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "\nERROR: " + std::string(name) + " (3/9)\n") << code;
    }
}

TEST_F(XmlParser, OnlyAFileReadsExternalEntities)
{
    folder_.Write("parts/good.xml", "<b/>");
    // good.xml lies beside this DTD and not beside doc.xml, so the entity is found only if names
    // are taken from the file that declares them.
    folder_.Write("parts/names.dtd", "<!ENTITY e SYSTEM 'good.xml'>");
    folder_.Write("cut.xml", "<b>");
    folder_.Write("throws.xml", "<throw/>");
    // Refers to the entity that includes this file, so reading it would never finish unless the
    // recursion is detected.
    folder_.Write("self.xml", "&e;");
    const auto with = [](std::string id) { return "<!DOCTYPE a [<!ENTITY e SYSTEM '" + id + "'>]><a>&e;</a>"; };

    // An entity file that is missing or named by an absolute path is skipped: parsing succeeds and
    // only its content is absent. A file that is read and proves faulty fails the whole parse,
    // with the events up to that point kept.
    const std::tuple<From, std::string, int, const char*> cases[]{
        {From::kFile, with("parts/good.xml"), 0, "[(a)(b)(/b)(/a)]"},
        {From::kFile, with("\\parts\\good.xml"), 0, "[(a)(b)(/b)(/a)]"},
        {From::kFile, "<!DOCTYPE a SYSTEM 'parts/names.dtd'><a>&e;</a>", 0, "[(a)(b)(/b)(/a)]"},
        {From::kFile, with("missing.xml"), 0, "[(a)(/a)]"},
        {From::kFile, with(folder_ / "parts/good.xml"), 0, "[(a)(/a)]"},
        {From::kMemory, with(folder_ / "parts/good.xml"), 0, "[(a)(/a)]"},
        {From::kFile, with("cut.xml"), 13, "[(a)(b)"},
        {From::kFile, with("throws.xml"), 13, "[(a)"},
        {From::kFile, with("self.xml"), 13, "[(a)"},
    };
    for (const auto& [source, document, result, text] : cases) {
        EXPECT_EQ(Parse(source, document), result) << document;
        EXPECT_EQ(heard_->text, text) << document;
    }
}

TEST_F(XmlParser, FailsWithoutAFileOrWithoutTheEngine)
{
    EXPECT_EQ(parser_->ParseFile(folder_ / "missing.xml"), ParseResult::kFailure);
    EXPECT_EQ(parser_->ParseFile(folder_.Path()), ParseResult::kFailure);
    EXPECT_EQ(heard_->text, "");

    // Makes the engine's table be looked up again, so that the withheld name is missed.
    MakeTablesStale();
    withheld_ = "YLT8Expat_GetLimit";
    EXPECT_EQ(Parse(From::kMemory, "<a/>"), 13);
    EXPECT_EQ(message_, "\nERROR: XML_ERROR_NONE (0/0)\n");

    withheld_.clear();
    // Works without another change of the unregister count, so a failed lookup of the engine is
    // not remembered.
    EXPECT_EQ(Parse(From::kMemory, "<a/>"), 0);
}

TEST_F(XmlParser, TheEngineChecksNamesAndRefusesWhatItDoesNotOffer)
{
    const YLTExpatProcs& expat = *GetExpatTable();
    EXPECT_TRUE(expat.IsValidXMLName("é:b-1"));
    // Strings that merely begin with a valid name are refused too: the whole string must be one
    // name.
    for (const char* name : {"", "1a", "a b='c'", "a></a><b", "a/"})
        EXPECT_FALSE(expat.IsValidXMLName(name)) << name;
    EXPECT_THAT(WOQ_NT_MT::CWOQError(expat.GetLimit()).what(), HasSubstr("does not offer"));
}

TEST_F(XmlParser, AStreamIsReachedThroughItsContainerAndHeldToTheSizeAsked)
{
    struct Overrunning : HYLTBinInputStreamBase {
        std::size_t ReadBytes(std::span<char> out) override { return out.size() + 1; }
    } stream;
    const WOQContainerHolder container(Containers().NewContainer("Other", nullptr, nullptr));
    // The procs reach the stream through its class name in the container. The stream is on the
    // stack and declared first, so it outlives the container that points to it.
    Containers().RegisterInstance(container.Get(), stream.kClassName, &stream, nullptr);

    // The string passed in is a temporary, so the stream has to keep its own hold on the id. A
    // null public id reads back as empty text.
    kYLTBinInputStreamProcs.setIDs(container.Get(), nullptr, YLTString(u"doc.xml").handle.Get());
    EXPECT_EQ(YLTString(WOQContainerHolder(kYLTBinInputStreamProcs.systemID(container.Get()))).Text(), u"doc.xml");
    EXPECT_EQ(stream.PublicID().Text(), u"");

    std::size_t count = 0;
    const WOQ_NT_MT::CWOQError error(kYLTBinInputStreamProcs.readBytes(container.Get(), {}, &count));
    EXPECT_THAT(error.what(), HasSubstr("more bytes than requested"));
}

} // namespace
