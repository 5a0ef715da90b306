/*
 * Draws small SVG texts into a 100 by 100 picture and compares single pixels with the expected
 * colours. Most tests hand a table of contents and probes to one helper, which parses, renders and
 * samples each entry. Others look at the sizes that document handles report, at handles that
 * outlive their documents, and at input that is extremely deep, repetitive or large. The image
 * test leaves the handler aside and drives the document class with its own renderer, which records
 * where images would be placed.
 */
#include "libs/svgterse/SVGHandler.h"
#include "libs/svgterse/document/SVGDocumentImpl.h"
#include "libs/svgterse/scrivet/ScrivetSVGTransform.h"
#include "libs/svgterse/xml/RapidXMLDocument.h"
#include "platform/lumo/scrivet/Image.h"
#include "platform/lumo/scrivet/Scrivet.h"
#include "tests/support/ExpectedAssertions.h"

namespace {

using lumoui::IntrusivePtr;
using lumoui::scrivet::RasterImage;
using lumoui::svg::ICSSData;
using lumoui::svg::ISVGDocument;
using testing::ElementsAre;

constexpr int kSize = 100;
constexpr std::uint32_t kClear = 0;
constexpr std::uint32_t kBlack = 0xFF000000;
constexpr std::uint32_t kRed = 0xFFFF0000;
constexpr std::uint32_t kLime = 0xFF00FF00;
constexpr std::uint32_t kBlue = 0xFF0000FF;

svgterse::SVGHandler& Handler()
{
    return *svgterse::SVGHandler::Create();
}

// The default view box is as large as the picture, so one SVG unit is one pixel and probe
// coordinates can be read straight from the content.
IntrusivePtr<ISVGDocument> Document(const std::string& content, const std::string& viewBox = "0 0 100 100")
{
    return Handler().CreateDocument("<svg viewBox='" + viewBox + "'>" + content + "</svg>");
}

// Without a second argument each call makes new, empty CSS data. Passing null is a different case,
// which the renderer reports as an assertion.
IntrusivePtr<RasterImage> Draw(IntrusivePtr<ISVGDocument> document,
                               IntrusivePtr<ICSSData> css = Handler().CreateCSSData(""))
{
    auto image = RasterImage::Create(kSize, kSize);
    lumoui::Scrivet context(*image);
    Handler().Render(&context, document, css, kSize, kSize);
    return image;
}

std::string Repeated(const std::string& text, int count)
{
    std::string result;
    while (count-- > 0)
        result += text;
    return result;
}

// Compares the four channels separately and allows a difference of 4 in each, for rounding and
// smoothed edges. An expected 0x40 thus accepts 0x3C to 0x44.
MATCHER_P(IsColor, expected, testing::PrintToString(expected))
{
    *result_listener << std::hex << arg << " is not " << expected;
    const auto near = [&](int shift) {
        // The shift binds tighter than the mask, so one byte is cut out. The conversion to int
        // keeps the difference signed; unsigned values would wrap when the expected byte is
        // larger.
        return std::abs(int(arg >> shift & 0xFF) - int(expected >> shift & 0xFF)) <= 4;
    };
    return near(0) && near(8) && near(16) && near(24);
}

struct Probe {
    int x;
    int y;
    std::uint32_t color; ///< Premultiplied.
};

// Each content is parsed and drawn once, then probed at several points. Clear probes matter as
// much as coloured ones, since they show where a shape ends.
void ExpectPixels(std::initializer_list<std::pair<std::string, std::vector<Probe>>> cases)
{
    for (const auto& [content, probes] : cases) {
        const auto image = Draw(Document(content));
        for (const Probe& probe : probes)
            EXPECT_THAT(image->GetPixel(probe.x, probe.y), IsColor(probe.color))
                << content << " at " << probe.x << ',' << probe.y;
    }
}

/// A square that covers the picture.
std::string Square(const std::string& attributes = "")
{
    return "<rect width='100' height='100' " + attributes + "/>";
}

// The probes sit just inside and outside an edge. The rect covers columns 10 to 39 and rows 20 to
// 59, since 20% of a height of 100 is 20. A lone ry rounds both directions. The polygon drops its
// odd last number and closes itself, which paints (10, 50); the polyline with the same points
// stays open there.
TEST(SVGDrawing, Shapes)
{
    // The curve probes follow from the midpoints. For 'M0 50Q25 -30 50 50' the middle lies at 50/4
    // - 30/2 + 50/4 = 10, so row 12 is filled and row 8 is not. T mirrors the control point to
    // (75, 130), which puts the second middle at 90, between rows 87 and 92. The cubic's middle is
    // (50 + 3*10 + 3*10 + 50) / 8 = 20.
    ExpectPixels({
        {"<rect x='10' y='20%' width='30' height='40'/>",
         {{10, 20, kBlack}, {39, 59, kBlack}, {9, 20, kClear}, {10, 60, kClear}}},
        {Square("ry='40'"), {{3, 3, kClear}, {96, 96, kClear}, {50, 0, kBlack}, {0, 50, kBlack}}},
        {"<circle cx='50' cy='50' r='30'/>", {{50, 21, kBlack}, {26, 26, kClear}}},
        {"<ellipse cx='50' cy='50' rx='40' ry='10'/>", {{12, 50, kBlack}, {50, 38, kClear}}},
        {"<polygon points='10,10 90,10 10,90 7' fill='none' stroke='red' stroke-width='4'/>",
         {{10, 50, kRed}, {30, 30, kClear}}},
        {"<polyline points='10,10 90,10 10,90' fill='none' stroke='red' stroke-width='4'/>",
         {{50, 10, kRed}, {10, 50, kClear}}},
        {"<line x2='100' y1='50' y2='50' stroke='blue' stroke-width='2'/>", {{70, 49, kBlue}, {70, 52, kClear}}},
        {"<path d='M0 0H100V100H0z M25 25h50v50h-50z'/>", {{50, 50, kBlack}}},
        {"<path d='M0 0H100V100H0z M25 25h50v50h-50z' fill-rule='evenodd'/>", {{50, 50, kClear}, {10, 10, kBlack}}},
        {"<path d='M0 50Q25 -30 50 50T100 50'/>",
         {{25, 12, kBlack}, {25, 8, kClear}, {75, 87, kBlack}, {75, 92, kClear}}},
        {"<path d='M0 50C0 10 50 10 50 50S100 90 100 50'/>",
         {{25, 22, kBlack}, {25, 18, kClear}, {75, 77, kBlack}, {75, 82, kClear}}},
        {"<path d='M50 10A40 40 0 1 0 90 50L50 50z'/>",
         {{25, 25, kBlack}, {70, 70, kBlack}, {70, 30, kClear}, {15, 85, kClear}}},
        // The relative forms, each from where the one before it ended.
        {"<path d='M0 0m10 10l30 0 0 30-30 0zm50 0h30v30h-30z'/>",
         {{25, 25, kBlack}, {75, 25, kBlack}, {50, 25, kClear}, {25, 45, kClear}}},
        {"<path d='M50 50c0-20 40-20 40 0s-40 20-40 0z'/>",
         {{70, 40, kBlack}, {70, 33, kClear}, {70, 60, kBlack}, {70, 67, kClear}}},
        {"<path d='M10 90q15-30 30 0t30 0z'/>", {{25, 80, kBlack}, {25, 72, kClear}, {55, 95, kBlack}}},
        {"<path d='M60 10a10 10 0 0 0 20 0z'/>", {{70, 17, kBlack}, {70, 5, kClear}, {62, 18, kClear}}},
    });
}

// The function written last acts on the shape first. 'translate(30) scale(2)' makes the tile 20
// wide and then moves it to columns 30 to 49, while 'scale(2 3), translate(10 10)' moves it first
// and ends at columns 20 to 39 and rows 30 to 59. Names are case-sensitive, and one unknown name
// voids the whole list: with 'translate(9) Scale(1)' the tile stays at the origin, so (1, 1) is
// black and (15, 5) clear.
TEST(SVGDrawing, Transforms)
{
    const auto tile = [](const std::string& transform) {
        return "<rect width='10' height='10' transform='" + transform + "'/>";
    };
    ExpectPixels({
        {tile("translate(30) scale(2)"), {{31, 1, kBlack}, {49, 19, kBlack}, {61, 1, kClear}}},
        {tile("scale(2 3), translate(10 10)"), {{21, 31, kBlack}, {39, 59, kBlack}, {11, 11, kClear}}},
        {tile("rotate(90 50 50)"), {{95, 5, kBlack}, {5, 5, kClear}}},
        {tile("scale(4) skewX(45)"), {{70, 38, kBlack}, {5, 38, kClear}}},
        {tile("scale(4) skewY(45)"), {{38, 70, kBlack}, {38, 5, kClear}}},
        {"<g transform='translate(50 0)'>" + tile("matrix(1 0 0 1 0 50)") + "</g>" + tile("translate(9) Scale(1)"),
         {{55, 55, kBlack}, {1, 1, kBlack}, {15, 5, kClear}}},
    });
}

TEST(SVGDrawing, Strokes)
{
    // The first argument goes on the group and the second on the path, so a case can test a
    // property inherited, overridden or both. The 20 wide stroke reaches 10 to either side of the
    // corner at (20, 20).
    const auto corner = [](const std::string& inherited, const std::string& own) {
        return "<g fill='none' stroke='red' stroke-width='20' " + inherited + "><path d='M20 80V20H80' " + own
               + "/></g>";
    };
    const std::string round = "stroke-linecap='round' stroke-linejoin='round'";
    // Values out of range are ignored in favour of the inherited ones. A miter limit of 0.5 leaves
    // the group's 1, which cuts the corner off, and a width of -2 leaves 20, while a width of 0 is
    // valid and draws nothing. Dashes of 10 start at the path's first point (20, 80) and run
    // upwards: rows 80 to 70 are painted, 70 to 60 are not, and 60 to 50 are again.
    ExpectPixels({
        {corner(round, ""), {{11, 11, kClear}, {14, 14, kRed}, {87, 20, kRed}, {88, 11, kClear}}},
        {corner(round, "stroke-linecap='butt' stroke-linejoin='miter'"), {{11, 11, kRed}, {82, 20, kClear}}},
        {corner("", "stroke-linecap='square' stroke-linejoin='bevel'"), {{13, 13, kClear}, {88, 11, kRed}}},
        {corner("stroke-miterlimit='1'", "stroke-miterlimit='0.5'"), {{11, 11, kClear}}},
        {corner("stroke-dasharray='10'", ""), {{20, 75, kRed}, {20, 65, kClear}, {20, 55, kRed}}},
        {corner("stroke-dasharray='10'", "stroke-dasharray='none' stroke-width='-2'"), {{20, 65, kRed}}},
        {corner("", "stroke-width='0'"), {{20, 65, kClear}}},
        {Square("fill='blue' stroke='red' stroke-width='10'"), {{2, 50, kRed}, {7, 50, kBlue}}},
    });
}

TEST(SVGDrawing, Gradients)
{
    // The first stop has no offset and counts as 0.
    const std::string stops =
        "<stop stop-color='red'/><stop offset='.5' stop-color='lime'/><stop offset='1' stop-color='blue'/>";
    const std::string linear = "<linearGradient id='g' href=''>" + stops + "</linearGradient>";
    // A gradient without stops takes those of the one it refers to. Opacities multiply: .5 * .5 is
    // a quarter, hence 0x40 in alpha and in premultiplied red. An offset below the one before it
    // is raised to it, so .4 followed by .2 makes a hard edge at column 40. A gradient defined
    // after its use is not found, and the inherited blue remains.
    ExpectPixels({
        {linear + Square("fill='url(#g)'"), {{0, 9, kRed}, {50, 9, kLime}, {99, 9, kBlue}}},
        {linear + "<linearGradient id='h' xlink:href='#g' gradientTransform='rotate(90)'/>" + Square("fill='url(#h)'"),
         {{99, 0, kRed}, {0, 99, kBlue}}},
        {linear + "<radialGradient id='h' href='#g' r='80'/>" + Square("fill='url(#h)'"),
         {{50, 50, kRed}, {89, 50, 0xFF800080}}},
        {linear + "<g opacity='.5'>" + Square("fill='url(#g)' fill-opacity='.5'") + "</g>", {{0, 9, 0x40400000}}},
        {"<linearGradient id='g' color='lime'><stop offset='.4' stop-color='currentColor'/><stop offset='.2' "
         "stop-opacity='0'/></linearGradient>"
             + Square("fill='url(#g)'"),
         {{10, 9, kLime}, {45, 9, kClear}}},
        {"<g fill='blue'>" + Square("fill='url(#g)'") + "</g>" + linear, {{0, 9, kBlue}}},
        // A pen has one colour.
        {linear + Square("fill='none' stroke='url(#g)' stroke-width='10'"), {{2, 50, kBlack}, {98, 50, kBlack}}},
    });
}

TEST(SVGDrawing, GroupsAndReferences)
{
    // An opacity of 7 is clamped to 1, so the first case ends at .5 * .5. A referenced shape
    // inherits from where it is defined, so the rect stays red although its use says blue. There
    // the x of 20 is doubled by the scale, which puts the rect at columns 40 to 57. The symbol's
    // view box enlarges ten times, and the y of 5 with it, so the square starts at row 50. A clip
    // path without shapes hides everything it is applied to.
    ExpectPixels({
        {"<g opacity='.5' fill='red'><g opacity='.5'>" + Square("opacity='7'") + "</g></g>", {{5, 5, 0x40400000}}},
        {"<g color='blue'>" + Square("fill='currentColor'") + "</g>", {{5, 5, kBlue}}},
        {"<g display='none'>" + Square("display='inline'") + "</g><g visibility='hidden'>" + Square() + "</g>",
         {{5, 5, kClear}}},
        {"<a>" + Square() + "</a><svg>" + Square() + "</svg><use href='#missing'/>", {{5, 5, kClear}}},
        {"<use href='#r' x='20' transform='scale(2)' fill='blue'/><defs fill='red'><rect id='r' width='9' "
         "height='9'/></defs>",
         {{45, 5, kRed}, {5, 5, kClear}}},
        {"<symbol id='s' viewBox='0 0 10 10'><rect width='5' height='5'/></symbol><use xlink:href='#s' y='5'/>",
         {{49, 51, kBlack}, {49, 49, kClear}}},
        {"<clipPath id='c'><g/></clipPath>" + Square("clip-path='url(#c)'"), {{5, 5, kClear}}},
        {"<g id='loop' opacity='.5'>" + Square() + "<use href='#loop'/></g>", {{5, 5, 0xA0000000}}},
    });
}

// A class rule beats the style attribute, which beats the plain attribute. Among several classes
// the last one named in the attribute wins, not the last rule in the sheet: 'b a' is red although
// the rule for b comes later. The selector 'rect' has no effect, and a sheet applies only to
// elements after it.
TEST(SVGDrawing, StyleSheets)
{
    const std::string sheet = "<style>.a{fill:red;}.b,\n.c {\r\nfill: rgb(0,0,255);\n} rect {fill: lime;}</style>";
    ExpectPixels({
        {Square("fill='red' style='fill:blue;stroke:red'"), {{0, 5, kBlue}}},
        {Square("fill='red' style=' '"), {{5, 5, kRed}}},
        {Square("fill='red' style='\n \r\nfill:blue;'"), {{5, 5, kBlue}}},
        {sheet + Square("class='b a' style='fill:lime;'"), {{5, 5, kRed}}},
        {sheet + Square("class='a c'"), {{5, 5, kBlue}}},
        {sheet + Square(), {{5, 5, kBlack}}},
        {Square("class='a'") + sheet, {{5, 5, kBlack}}},
    });
}

TEST(SVGDrawing, ColorsAndLentRulesLastForOneRender)
{
    const auto document = Document(Square("class='b a' fill='var(--accent, red)'"));
    const auto themed = Handler().CreateCSSData("");
    // Colour components run from 0 to 1, so this is full green.
    themed->colors["accent"] = {0, 1, 0};
    EXPECT_EQ(Draw(document, themed)->GetPixel(5, 5), kLime);
    EXPECT_EQ(Draw(document, Handler().CreateCSSData(".b { fill: blue; }\n.a { fill: tan; }"))->GetPixel(5, 5), kBlue);

    // Null CSS data raises this assertion, so it is announced before the draw. The drawing still
    // happens and uses the fallback red, which shows that neither the accent colour nor the passed
    // rules stayed in the document.
    const ExpectedAssertions withoutData{"tqrCSSData"};
    EXPECT_EQ(Draw(document, nullptr)->GetPixel(5, 5), kRed);
}

// The box of 10 by 20 could grow 10 times across but only 5 times down. The smaller factor is used
// for both, so the picture fills columns 0 to 49 and the space to the right stays empty. A box
// without width draws nothing.
TEST(SVGDrawing, FitsTheViewBoxEvenlyAtTheTopLeft)
{
    const auto image = Draw(Document("<rect x='10' y='10' width='10' height='20'/>", "10 10 10 20"));
    EXPECT_THAT((std::array{image->GetPixel(0, 0), image->GetPixel(49, 99), image->GetPixel(50, 0)}),
                ElementsAre(kBlack, kBlack, kClear));
    EXPECT_EQ(Draw(Document(Square(), "0 0 0 100"))->GetPixel(5, 5), kClear);
}

// Sizes lose their fraction and do not go below zero: 24.9 gives 24 and -0.5 gives 0. Percentages
// refer to a default of 320 by 200, so 50% is 160, and an inch is 96. A view box with three
// numbers gives that default even though a width is present. Text that is no XML, or a style rule
// without a colon, gives 0 by 0.
TEST(SVGHandles, GiveTheWholeSizeOfTheViewBoxOrZero)
{
    const std::tuple<std::string, float, float> cases[] = {
        {"\xEF\xBB\xBF<?xml version='1.0'?><!-- <a> --><svg viewBox='0 0 24.9 -0.5'/>", 24, 0},
        {"<svg width='50%' height='1in'/>", 160, 96},
        {"<svg viewBox='0 0 24' width='5'/>", 320, 200},
        {"<html/>", 320, 200},
        {"", 0, 0},
        {"not XML", 0, 0},
        {"<svg><style>.a{fill;}</style></svg>", 0, 0},
    };
    for (const auto& [text, width, height] : cases) {
        // Even unusable text yields a handle that can be asked and drawn, so there is no null
        // check.
        const auto document = Handler().CreateDocument(text);
        EXPECT_EQ(document->GetWidth(), width) << text;
        EXPECT_EQ(document->GetHeight(), height) << text;
        EXPECT_EQ(Draw(document)->GetPixel(0, 0), kClear);
    }
}

TEST(SVGHandles, OutliveTheirDocumentsHarmlessly)
{
    auto old = Document(Square());
    svgterse::SVGHandler::ClearDocuments();
    const auto later = Document(Square());
    EXPECT_EQ(old->GetWidth(), 0);
    // Letting go of the old handle after the clearing must not take away the document that was
    // made since.
    old.reset();
    EXPECT_EQ(later->GetWidth(), 100);
}

TEST(SVGBadInput, DeepNestingGivesNoDocumentHoweverItIsDisguised)
{
    // Each level really opens one element, but most hide something that looks like its end in an
    // attribute, comment, character data, instruction or doctype. A count that fell for this would
    // see little depth and let 100,000 levels through.
    for (const char* level : {"<g>", "<g a='/>'>", "<g><!-- </g> -->", "<g><![CDATA[</g>]]>", "<g><?x </g>?>", "<g='>",
                              "<g><!DOCTYPE [></g>]>"})
        EXPECT_EQ(Document(Repeated(level, 100'000))->GetWidth(), 0) << level;
    // The counterpart: 1000 pairs of closed siblings are not depth, a '>' inside quotes ends no
    // tag, and 200 real levels are still drawn.
    EXPECT_EQ(
        Draw(Document(Repeated("<g/><g a='>'></g>", 1000) + Repeated("<g>", 200) + Square() + Repeated("</g>", 200)))
            ->GetPixel(5, 5),
        kBlack);
}

TEST(SVGBadInput, EndlessOrEnormousContentLeavesTheRestToBeDrawn)
{
    // Each use refers to the next, so following the references naively would recurse 20,000 deep.
    // The last one points to an id that does not exist.
    std::string chain;
    for (int link = 0; link < 20'000; ++link)
        chain += "<use id='u" + std::to_string(link) + "' href='#u" + std::to_string(link + 1) + "'/>";
    // Each level uses the one below twice. The nesting is just 60 deep, but full expansion would
    // visit 2^60 groups, so a limit on depth alone would not end it.
    std::string doubling = "<g id='d0'/>";
    for (int level = 0; level < 60; ++level)
        doubling += "<g id='d" + std::to_string(level + 1) + "'>"
                    + Repeated("<use href='#d" + std::to_string(level) + "'/>", 2) + "</g>";

    // The numbers aim at float limits and at sheer amount. Scaling by 3e38 twice overflows a
    // float, and a scale of 0 cannot be inverted. The dashed path is 4e7 long, which at .01 a
    // piece would mean 4e9 dashes and gaps.
    const std::string cases[] = {
        chain,
        doubling,
        Square("fill='" + Repeated("var(--a,", 100'000) + "'"),
        Square("transform='scale(0)'") + Square("transform='scale(3e38) scale(3e38)'"),
        "<path d='M0 0l3e38 3e38 3e38 3e38A3e38 3e38 0 1 1 1e-38 0'/><circle r='1e30'/>",
        "<path d='M0 0H5e6V5e6H0V0H5e6V5e6H0z' stroke='red' stroke-dasharray='.01'/>",
        "<path d='M0 0Q9 9 50 0' stroke='red' stroke-width='1e30' stroke-linecap='round' stroke-linejoin='round'/>",
        "<linearGradient id='l' x2='3e38' y2='-3e38' gradientTransform='scale(1e30)'><stop/><stop offset='1' "
        "stop-color='red'/></linearGradient>"
        "<radialGradient id='r' href='#l' r='3e38%' gradientTransform='scale(3e38) scale(3e38)'/>"
            + Square("fill='url(#l)'") + Square("fill='url(#r)'"),
    };
    // The lime square comes last and covers the picture, so a lime pixel proves that drawing went
    // on after the difficult part. The message is cut to 80 characters because some contents are
    // huge.
    for (const std::string& content : cases)
        EXPECT_EQ(Draw(Document(content + Square("fill='lime'")))->GetPixel(5, 5), kLime) << content.substr(0, 80);
}

/// The framework's renderer drops images, so their placement is checked with one that keeps them.
class ImageRenderer final : public SVGTerse::SVGRenderer {
public:
    struct WideImage final : SVGTerse::ImageData {
        float Width() const override { return 100; }
        float Height() const override { return 50; }
    };

    // The bytes and their encoding are ignored; an image counts as 100 by 50 whatever its data
    // says.
    std::unique_ptr<SVGTerse::ImageData> CreateImageData(std::string_view, SVGTerse::ImageEncoding) override
    {
        return std::make_unique<WideImage>();
    }
    std::unique_ptr<SVGTerse::Path> CreatePath() override { return nullptr; }
    std::unique_ptr<SVGTerse::Transform> CreateTransform(float, float, float, float, float, float) override
    {
        return std::make_unique<SVGTerse::ScrivetSVGTransform>();
    }
    void Save(const SVGTerse::GraphicStyle&) override { }
    void Restore() override { }
    void DrawPath(const SVGTerse::Path&, const SVGTerse::GraphicStyle&, const SVGTerse::FillStyle&,
                  const SVGTerse::StrokeStyle&) override
    {
    }
    void DrawImage(const SVGTerse::ImageData&, const SVGTerse::GraphicStyle&, const lumoui::RectF&,
                   const lumoui::RectF& fillArea) override
    {
        // Keeps the last rectangle, the area that the image is to fill, in drawing order.
        areas.push_back(fillArea);
    }

    std::vector<lumoui::RectF> areas;
};

// The first image is a plain file name and leaves no area, so four of the five are recorded. Their
// box is 100 by 100, the width coming from the image itself. Fitted whole, the image is 100 by 50
// and sits at y 25 when centred or 50 at the bottom. With slice it doubles to 200 by 100 and
// starts at x -50, and 'none' stretches it to the box.
TEST(SVGImages, AreFittedByTheirAspectRatioRule)
{
    std::string text = "<svg><image href='icon.png'/>";
    for (const std::string rule : {"", "xMinYMax", "xMidYMid slice", "none"})
        text += "<image href='data:image/png;base64,AA' height='100' preserveAspectRatio='" + rule + "'/>";
    text += "</svg>";

    // Shared with the document, so the test can still read the recorded areas after rendering.
    const auto renderer = std::make_shared<ImageRenderer>();
    SVGTerse::SVGDocumentImpl document(renderer);
    document.ParseRootElement(*SVGTerse::xml::RapidXMLDocument::Create(text.data())->Root());
    document.Render({}, 1, 1);
    using lumoui::RectF;
    EXPECT_THAT(renderer->areas, ElementsAre(RectF{0, 25, 100, 50}, RectF{0, 50, 100, 50}, RectF{-50, 0, 200, 100},
                                             RectF{0, 0, 100, 100}));
}

} // namespace
