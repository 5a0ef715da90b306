// Any bytes, parsed from memory and from a file, are refused or reach the handler as balanced elements.

#include "platform/bus/Bus.h"
#include "plugin/interface_bus/api/WOQClient.h"
#include "plugin/interface_bus/api/YLT8ContentHandler.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>
#include <vector>

using namespace lumocore::xml;

namespace {

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

struct BalanceChecker : AbstractParseHandler {
    void StartElement(const std::u16string& name, const AttributeMap&) override
    {
        if (name == u"x") // So that the way out of a failing handler is tried as well.
            throw std::runtime_error("refused");
        open.push_back(name);
    }
    void EndElement(const std::u16string& name) override
    {
        Require(!open.empty() && open.back() == name);
        open.pop_back();
    }
    void CharacterData(const std::u16string&) override { Require(!open.empty()); }
    void EndDocument() override { ended = open.empty(); }

    std::vector<std::u16string> open;
    bool ended = false;
};

void Check(auto parse)
{
    const auto checker = std::make_shared<BalanceChecker>();
    const ParseResult result = parse(*GetParser(checker));
    Require(checker->ended == (result == ParseResult::kSuccess));
}

/// A folder for the document. Its file's name is short, so that an input can find it as an external entity.
struct Scratch {
    Scratch() { std::filesystem::create_directory(folder); }
    ~Scratch() { std::filesystem::remove_all(folder); }

    std::filesystem::path folder = std::filesystem::temp_directory_path() / ("xml-fuzz-" + std::to_string(getpid()));
    std::filesystem::path file = folder / "d";
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Scratch scratch;
    Require(BindWOQClient(bus::ResolveProcAddress));

    const std::string_view document(reinterpret_cast<const char*>(data), size);
    std::ofstream(scratch.file, std::ios::binary) << document;
    Check([&](AbstractDocParser& parser) { return parser.ParseMemory(document); });
    Check([&](AbstractDocParser& parser) { return parser.ParseFile(scratch.file); });
    return 0;
}
