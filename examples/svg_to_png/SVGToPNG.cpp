// svg_to_png SIZE OUT_DIR FILE...
// Draws each file, SIZE pixels square on a transparent ground, as OUT_DIR/NAME.png.

#include "libs/svgterse/SVGHandler.h"
#include "platform/lumo/scrivet/Image.h"
#include "platform/lumo/scrivet/Scrivet.h"

#include <charconv>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <span>
#include <sstream>

namespace fs = std::filesystem;
namespace scrivet = lumoui::scrivet;

namespace {

// Bounds the memory for one picture: 8192 squared is about 67 million pixels.
constexpr int kLargestSize = 8192;

/// Says what went wrong, or nothing.
const char* Convert(const fs::path& source, const fs::path& folder, int size)
{
    std::ifstream input(source, std::ios::binary);
    if (!input)
        return "cannot be read";
    std::ostringstream text;
    text << input.rdbuf();

    svgterse::SVGHandler& handler = *svgterse::SVGHandler::Create();
    const auto document = handler.CreateDocument(text.str());
    // Text that cannot be used shows up as a document with no width and no height. A document with
    // just one of them at zero is still drawn.
    if (document->GetWidth() == 0 && document->GetHeight() == 0)
        return "gives no document";

    const auto image = scrivet::RasterImage::Create(size, size);
    if (!image)
        return "cannot be drawn at that size";
    {
        scrivet::Scrivet context(*image);
        handler.Render(&context, document, handler.CreateCSSData(""), size, size);
    }

    // Only the file name is kept, so a/icon.svg becomes icon.png in the folder, and a later
    // b/icon.svg replaces it.
    std::ofstream output(folder / source.filename().replace_extension(".png"), std::ios::binary);
    output << scrivet::EncodePNG(image->GetPixels()) << std::flush;
    return output ? nullptr : "its picture cannot be written";
}

// Returns 0 unless the whole text is a number within the limit: "256" gives 256, while "256px",
// "9000" and an empty text give 0. A negative number comes back as it is, and main turns it down
// together with 0.
int ParseSize(std::string_view text)
{
    int size = 0;
    const char* const end = text.data() + text.size();
    return std::from_chars(text.data(), end, size).ptr == end && size <= kLargestSize ? size : 0;
}

} // namespace

int main(int count, char** arguments)
{
    const int size = count >= 4 ? ParseSize(arguments[1]) : 0;
    if (size <= 0) {
        std::cerr << "usage: svg_to_png SIZE OUT_DIR FILE...\n";
        return 2;
    }

    const fs::path folder = arguments[2];
    std::error_code reportedForEachFile;
    fs::create_directories(folder, reportedForEachFile);

    // A file that fails does not stop the rest, but the status stays 1.
    int status = 0;
    for (const char* source : std::span(arguments + 3, arguments + count)) {
        if (const char* problem = Convert(source, folder, size)) {
            std::cerr << source << ": " << problem << '\n';
            status = 1;
        }
    }
    return status;
}
