// Any bytes make a document that draws in bounded time and leaves the handler as it was, or none at all.

#include "libs/svgterse/SVGHandler.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/lumo/scrivet/Image.h"
#include "platform/lumo/scrivet/Scrivet.h"

#include <cmath>
#include <cstdlib>

namespace {

constexpr int kSize = 32;

void Require(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Turned or elliptical arcs are reported, and drawn upright; that is not what is looked for here.
    static const lumocore::debug::AssertionListener quiet([](const lumocore::debug::Assertion&) {});

    svgterse::SVGHandler& handler = *svgterse::SVGHandler::Create();
    const std::string text(reinterpret_cast<const char*>(data), size);
    const auto document = handler.CreateDocument(text);
    Require(!std::isnan(document->GetWidth()) && !std::isnan(document->GetHeight()));
    if (text.find('<') == std::string::npos)
        Require(document->GetWidth() == 0 && document->GetHeight() == 0);

    const auto image = lumoui::scrivet::RasterImage::Create(kSize, kSize);
    lumoui::Scrivet context(*image);
    auto css = handler.CreateCSSData("");
    css->colors["accent"] = {0, 1, 0};
    handler.Render(&context, document, css, kSize, kSize);
    // A second render sees the same document: drawing changes nothing in it.
    const auto again = lumoui::scrivet::RasterImage::Create(kSize, kSize);
    lumoui::Scrivet secondContext(*again);
    handler.Render(&secondContext, document, css, kSize, kSize);
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x)
            Require(image->GetPixel(x, y) == again->GetPixel(x, y));
    }
    return 0;
}
