/*
 * Tests drawing through ports, images and colour spaces of the bus, checking pixel values in
 * memory that the test owns. PortOver wraps that memory in a shared buffer, an image and a port,
 * then binds the two method tables that the tests call; Fill adds a rectangle and paints it. Later
 * tests cover errors kept in a port, colour conversion, refused image layouts and lookups that
 * fail.
 */
#include "plugin/interface_bus/api/TQRClient.h"

#include "BusFixture.h"
#include "plugin/interface_bus/api/CWOQError.h"
#include "tests/support/ExpectedAssertions.h"

using testing::ElementsAre;

namespace {

constexpr std::array kRed{1.0f, 0.0f, 0.0f};

class TQRClient : public BusFixture {
protected:
    /// A port over the caller's memory, made as the cursors make theirs. Its colour is red.
    static TQRPortHolder PortOver(std::span<std::byte> memory, const TQRBounds& bounds, bool alpha)
    {
        const std::uint32_t bits = alpha ? kTQRAlphaBitsPerPixel : kTQROpaqueBitsPerPixel;
        const WOQSharedBufferHolder buffer(NewWOQSharedBuffer(memory.size(), memory.data()));
        const auto image = NewTQRImage(NewTQRBaseColorSpace(TQRColorFamily::kRGB, alpha), bounds, bits, buffer,
                                       (bounds.right - bounds.left) * bits / 8, alpha ? kTQRImagePremultiplied : 0);
        TQRPortHolder holder{NewTQRImagePort(image)};
        BindTQRPortMethods(holder);
        BindTQRGStatePortMethods(holder);
        holder.methods->SetColorServer(holder.port.Get(), NewTQRBaseColorSpace(TQRColorFamily::kRGB, false).Get(),
                                       kRed.data());
        return holder;
    }

    static std::span<std::byte> BytesOf(auto& memory) { return std::as_writable_bytes(std::span(memory)); }

    static void Fill(const TQRPortHolder& holder, const TQRRect& rect)
    {
        holder.methods->Rect(holder.port.Get(), rect);
        holder.methods->Fill(holder.port.Get());
    }
};

TEST_F(TQRClient, APortPaintsTheCallersPixelsUnderItsMatrixClipAndAlpha)
{
    std::array<std::uint32_t, 6> pixels{};
    // Six pixels in one row, x from 10 to 16 at y 20. The port starts in the coordinates of the
    // bounds, so x 10 is pixel 0.
    const auto holder = PortOver(BytesOf(pixels), {10, 20, 16, 21}, /*alpha=*/true);
    const auto& [port, draw, state] = holder;

    Fill(holder, {10, 20, 1, 1});

    draw->GSave(port.Get());
    draw->Scale(port.Get(), 4, 4);
    // Replaces the scale set just before instead of adding to it, and counts from the image's left
    // edge: device x 3 maps back to 3 - 2 = 1.
    state->SetMatrix(port.Get(), lumocore::geom::TranslationMatrix(2, 0));
    EXPECT_EQ(GetTQRRasterPortProcs()->InverseMapPoint(port.Get(), {3, 0}), (TQRPoint{1, 0}));
    // With the shift of 2 this clips to pixels 2 and 3, however large the next fill is.
    draw->Rect(port.Get(), {0, 0, 2, 1});
    draw->Clip(port.Get());
    // 0.2 of 255 is 51, or 0x33, and the premultiplied red is the same, which gives 0x33330000.
    draw->SetAlpha(port.Get(), 0.2f);
    Fill(holder, {-100, -100, 200, 200});
    draw->GRestore(port.Get());

    // The restore brought back matrix, clip and alpha, so x is again in the coordinates of the
    // bounds. The line covers 15 to 16, which is pixel 5.
    draw->MoveTo(port.Get(), {15.5f, 0});
    draw->LineTo(port.Get(), {15.5f, 30});
    draw->Stroke(port.Get());

    EXPECT_THAT(pixels, ElementsAre(0xFFFF0000, 0, 0x33330000, 0x33330000, 0, 0xFFFF0000));
}

TEST_F(TQRClient, APortWithoutAlphaBlendsWithWhatTheCallerLeftInThreeBytePixels)
{
    std::vector<std::uint8_t> bytes(2 * 2 * 3);
    const auto holder = PortOver(BytesOf(bytes), {0, 0, 2, 2}, /*alpha=*/false);
    // Bytes lie in the order blue, green, red, so erasing to blue gives 255, 0, 0.
    GetTQRRasterPortProcs()->Erase(holder.port.Get(), {0, 0, 1});
    bytes[1] = 7;

    // The alpha applies to the group as a whole: in the last pixel blue becomes 255 * 0.8 = 204
    // and red 255 * 0.2 = 51.
    holder.methods->StartTransparencyGroup(holder.port.Get(), 0.2f);
    Fill(holder, {1, 1, 1, 1});
    holder.methods->EndTransparencyGroup(holder.port.Get());
    EXPECT_THAT(bytes, ElementsAre(255, 7, 0, 255, 0, 0, 255, 0, 0, 204, 0, 51));

    std::array<std::uint32_t, 4> copy{};
    const auto other = PortOver(BytesOf(copy), {0, 0, 2, 2}, /*alpha=*/true);
    const WOQContainerHolder image(GetTQRRasterPortProcs()->GetImage(holder.port.Get()));
    other.methods->Image(other.port.Get(), image.Get(), {0, 0, 2, 2});
    EXPECT_THAT(copy, ElementsAre(0xFF0007FF, 0xFF0000FF, 0xFF0000FF, 0xFF3300CC));
}

TEST_F(TQRClient, TextStandsOnTheCurrentPoint)
{
    constexpr int kSide = 40, kBaseline = 20;
    std::vector<std::uint32_t> pixels(kSide * kSide);
    const auto holder = PortOver(BytesOf(pixels), {0, 0, kSide, kSide}, /*alpha=*/true);
    const TQRFont font{.size = 20};
    holder.methods->MoveTo(holder.port.Get(), {2, kBaseline});
    holder.methods->Show(holder.port.Get(), u"H", &font);

    // Searches from the end for the last painted pixel; base() points one past it. Index divided
    // by width is the row, expected near 19 because an H stands on the baseline.
    const auto lastInk = std::find_if(pixels.rbegin(), pixels.rend(), std::identity()).base() - 1;
    EXPECT_NEAR((lastInk - pixels.begin()) / kSide, kBaseline - 1, 1);
}

TEST_F(TQRClient, AnUnbalancedRestoreIsKeptAsThePortsError)
{
    std::array<std::uint32_t, 1> pixel{};
    const auto holder = PortOver(BytesOf(pixel), {0, 0, 1, 1}, /*alpha=*/true);
    EXPECT_EQ(holder.methods->GetWOQError(holder.port.Get()), nullptr);
    holder.methods->GRestore(holder.port.Get());
    EXPECT_THAT(WOQ_NT_MT::CWOQError(holder.methods->GetWOQError(holder.port.Get())).what(),
                testing::HasSubstr("no saved state"));
}

TEST_F(TQRClient, ColorSpacesTakeTheirOptionsAndConvert)
{
    const TQRColorSpaceProcs& procs = *GetTQRColorSpaceProcs();
    const auto gray = NewTQRBaseColorSpace(TQRColorFamily::kGray, true, true, false, true, false);
    EXPECT_EQ(procs.GetUniqueID(gray.Get()), 11u);

    std::array<float, 4> cmyk{};
    // A gray value and its alpha, as the space has one. Black is the complement, 1 - 0.25 = 0.75,
    // and the other inks stay 0.
    const std::array quarterGray{0.25f, 1.0f};
    procs.ConvertOneColor(gray.Get(), quarterGray.data(), NewTQRBaseColorSpace(TQRColorFamily::kCMYK, false).Get(),
                          cmyk.data());
    EXPECT_THAT(cmyk, ElementsAre(0, 0, 0, 0.75f));
}

TEST_F(TQRClient, AnImageThatWouldLeaveItsBufferIsRefused)
{
    const ExpectedAssertions expected{"too small",     "too small", "too small",     "too large",
                                      "not supported", "RGB",       "needs an image"};
    const auto rgb = NewTQRBaseColorSpace(TQRColorFamily::kRGB, false);
    // 12 bytes hold exactly 2 rows of 2 pixels of 3 bytes. Against that, the first refused images
    // need 3 rows of 6 = 18 bytes, give rows of 5 bytes where 6 are needed, or have no buffer.
    const WOQSharedBufferHolder buffer(NewWOQSharedBuffer(12, nullptr));

    const auto fitting = NewTQRImage(rgb, {0, 0, 2, 2}, 24, buffer, 6, 0);
    EXPECT_EQ(GetTQRImageProcs()->PeekBaseAddr(fitting.Get()), GetWOQSharedBufferAddress(buffer.get()));

    EXPECT_FALSE(NewTQRImage(rgb, {0, 0, 2, 3}, 24, buffer, 6, 0));
    EXPECT_FALSE(NewTQRImage(rgb, {0, 0, 2, 2}, 24, buffer, 5, 0));
    EXPECT_FALSE(NewTQRImage(rgb, {0, 0, 2, 2}, 24, nullptr, 6, 0));
    EXPECT_FALSE(NewTQRImage(rgb, {INT32_MIN, 0, INT32_MAX, 2}, 24, buffer, 6, 0));
    EXPECT_FALSE(NewTQRImage(rgb, {0, 0, 1, 1}, 32, buffer, 4, 0));
    EXPECT_FALSE(NewTQRImage({}, {0, 0, 2, 2}, 24, buffer, 6, 0));
    EXPECT_FALSE(NewTQRImagePort(rgb));
}

TEST_F(TQRClient, AMissingSuiteOrMethodGivesNothing)
{
    // Without this a colour space table that an earlier call loaded would be kept, and the
    // withheld name would go unnoticed.
    MakeTablesStale();
    withheld_ = "TQRNewColorSpaceIndexedProcV5";
    EXPECT_FALSE(NewTQRBaseColorSpace(TQRColorFamily::kRGB, false));

    const ExpectedAssertions expected{"has no method TQRPortGetPortTypeProc"};
    TQRPortHolder holder{WOQContainerHolder(Containers().NewContainer("NoPort", nullptr, nullptr))};
    BindTQRPortMethods(holder);
    BindTQRGStatePortMethods(holder);
    EXPECT_FALSE(holder.port || holder.methods || holder.gstateMethods);
}

} // namespace
