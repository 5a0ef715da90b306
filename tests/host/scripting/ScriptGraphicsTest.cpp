#include "host/scripting/VeltControlWidget.h"
#include "libs/scripting_ui/ElementBase.h"

#include "platform/display/OffscreenDisplay.h"
#include "platform/lumo/controls/lists/ListView.h"
#include "platform/lumo/controls/lists/RowView.h"
#include "platform/lumo/controls/popups/DropDown.h"
#include "platform/lumo/controls/popups/Popup.h"
#include "platform/lumo/scrivet/Image.h"
#include "platform/lumo/scrivet/Scrivet.h"
#include "platform/lumo/theme/ThemeManager.h"

#include "ScriptingFixture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace {

using lumoui::scrivet::RasterImage;
using lumoui::scrivet::Scrivet;

/// Scripts that draw in custom elements, measure text and use pictures, on the host's drawing layer.
class ScriptGraphicsTest : public ScriptingFixture {
protected:
    /// What the element that `script` names shows, drawn on pixels of its own at `scale`.
    lumocore::IntrusivePtr<RasterImage> Picture(std::string_view script, float scale = 1)
    {
        JqCore::Variant value;
        EXPECT_EQ(engine_.Engine().evaluate(JqCore::String(script), value), 0);
        Velt::ElementBase* element = Velt::ElementBase::from(value);
        auto* widget = element ? dynamic_cast<VeltControlWidget*>(element->getWidget()) : nullptr;
        if (!widget)
            return nullptr;
        const lumoui::RectF bounds = widget->node().GetBounds();
        auto image = RasterImage::Create(int(bounds.width * scale), int(bounds.height * scale), scale);
        if (!image)
            return nullptr;
        Scrivet context(*image);
        widget->node().UI_Draw(context);
        return image;
    }

    /// What `node` shows, drawn on pixels of its own at `scale`.
    static lumocore::IntrusivePtr<RasterImage> Drawn(lumoui::ui::UI_Node& node, float scale)
    {
        const lumoui::RectF bounds = node.GetBounds();
        auto image = RasterImage::Create(int(bounds.width * scale), int(bounds.height * scale), scale);
        if (!image)
            return nullptr;
        Scrivet context(*image);
        node.UI_Draw(context);
        return image;
    }

    display::OffscreenDisplay display_;
};

/// A PNG file of one pixel.
std::string OnePixelPNG()
{
    return {"\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x01\0\0\0\x01\x08\x06\0\0\0\x1f\x15\xc4\x89"
            "\0\0\0\rIDATx\x9c"
            "c\xf8\xcf\xc0\xf0\x1f\0\x05\0\x01\xff\x89\x99=\x1d\0\0\0\0IEND\xae"
            "B`\x82",
            70};
}

constexpr std::uint32_t kRed = 0xFFFF0000;

/// The pure red pixels of an image, and how far right the last of them lies.
struct RedPixels {
    int count = 0;
    int right = -1;
};
RedPixels CountRed(RasterImage& image, int top = 0, int bottom = -1)
{
    RedPixels red;
    const auto pixels = image.GetPixels();
    for (int y = top; y < (bottom < 0 ? pixels.height : std::min(bottom, pixels.height)); ++y)
        for (int x = 0; x < pixels.width; ++x)
            if (image.GetPixel(x, y) == kRed) {
                ++red.count;
                red.right = std::max(red.right, x);
            }
    return red;
}

TEST_F(ScriptGraphicsTest, ACustomViewShowsWhatItsOnDrawFills)
{
    ASSERT_EQ(Run("var w = new Window('palette', 'Chart');"
                  "var v = w.add('customView');"
                  "v.preferredSize = [40, 30];"
                  "var seen = [];"
                  "v.onDraw = function(state) {"
                  "  var g = this.graphics;"
                  "  seen.push(typeof state.mouseOver);"
                  "  g.rectPath(10, 10, 20, 10);"
                  "  g.fillPath(g.newBrush(g.BrushType.SOLID_COLOR, [1, 0, 0]));"
                  "  g.newPath(); g.moveTo(0, 29); g.lineTo(40, 29);"
                  "  g.strokePath(g.newPen(g.PenType.SOLID_COLOR, [0, 0, 1], 1));"
                  "};"
                  "w.show();")
                  .code,
              0);
    for (const float scale : {1.f, 1.5f, 2.f}) {
        SCOPED_TRACE(scale);
        const auto image = Picture("v", scale);
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->GetPixel(int(15 * scale), int(15 * scale)), kRed);
        // The edges of the rectangle fall on whole pixels: nothing half red beside it.
        EXPECT_EQ(image->GetPixel(int(10 * scale), int(10 * scale)), kRed);
        EXPECT_NE(image->GetPixel(int(10 * scale) - 1, int(15 * scale)) & 0x00FF0000, 0x00800000u);
    }
    EXPECT_EQ(Text("seen[0]"), "boolean");
    // Drawing is for onDraw alone.
    EXPECT_EQ(Text("try { v.graphics.fillPath(v.graphics.newBrush(0, [1, 0, 0])); 'drawn' } catch (e) { e.number }"),
              "32");
}

TEST_F(ScriptGraphicsTest, TextIsMeasuredInTheFontOfTheElement)
{
    ASSERT_EQ(Run("var w = new Window('palette'); var v = w.add('customView');"
                  "v.graphics.font = 'dialog:20';"
                  "var small = v.graphics.measureString('Revenue', Velt.newFont('dialog:10'));"
                  "var large = v.graphics.measureString('Revenue');")
                  .code,
              0);
    EXPECT_EQ(Text("large.width > small.width * 1.5 && large.height > small.height"), "true");
    EXPECT_EQ(Text("v.graphics.font.size"), "20");
    EXPECT_EQ(Text("Velt.newFont('dialog').family.length > 0"), "true");
}

TEST_F(ScriptGraphicsTest, PicturesAreDecodedOnlyFromWholeFiles)
{
    // A 1 x 1 PNG, and the same file cut short and with a header that claims a size far beyond its bytes.
    const std::string png = OnePixelPNG();
    std::string huge = png;
    huge.replace(16, 8, std::string("\0\0\x7f\xff\0\0\x7f\xff", 8));
    const TempFolder folder;
    const auto whole = folder.Write("dot.png", png).string();
    const auto cut = folder.Write("cut.png", png.substr(0, 30)).string();
    const auto lying = folder.Write("huge.png", huge).string();
    EXPECT_EQ(Text("var i = Velt.newImage('" + whole + "'); i.size.width + 'x' + i.size.height + ' ' + i.format"),
              "1x1 PNG");
    EXPECT_EQ(Text("var c = Velt.newImage('" + cut + "'); c.size.width + 'x' + c.size.height"), "0x0");
    EXPECT_EQ(Text("var h = Velt.newImage('" + lying + "'); h.size.width + 'x' + h.size.height"), "0x0");
    EXPECT_EQ(Text("try { Velt.newImage('" + whole + ".missing'); 'made' } catch (e) { e.number }"), "48");
    // A name of the host's resources is one of its own pictures.
    EXPECT_EQ(Text("var r = Velt.newImage('harbour'); r.format + ' ' + (r.size.width > 0 && r.size.height > 0)"),
              "resource true");
}

// A path that steps out of a folder is the file it leads to, named as it is reached; a resource's name with a path
// before it is no resource, but a file, and the host's resource folder is not searched for it.
TEST_F(ScriptGraphicsTest, APicturesPathIsTheFileItLeadsTo)
{
    const TempFolder folder;
    (void)folder.Write("inner/keep.txt", "");
    const std::string dot = folder.Write("dot.png", OnePixelPNG()).string();
    const std::string around = (folder.Path() / "inner" / ".." / "dot.png").string();
    EXPECT_EQ(Text("var i = Velt.newImage('" + around + "'); i.size.width + 'x' + i.size.height + ' ' + i.pathname"),
              "1x1 " + dot);
    for (const char* name : {"../harbour", "./harbour", "harbour/..", "/harbour"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(Text(std::string("try { Velt.newImage('") + name + "').format } catch (e) { e.number }"), "48");
    }
}

TEST_F(ScriptGraphicsTest, ImagesAndIconButtonsShowTheirPictures)
{
    // A picture of 12 x 12 red pixels, in a file.
    auto icon = RasterImage::Create(12, 12);
    {
        Scrivet paint(*icon);
        paint.FillRect({0, 0, 12, 12}, lumoui::ColorRGBA{1, 0, 0, 1});
    }
    const TempFolder folder;
    const std::string file = folder.Write("red.png", lumoui::scrivet::EncodePNG(icon->GetPixels())).string();
    ASSERT_EQ(Run("var w = new Window('palette', 'Pictures');"
                  "var picture = w.add('image', undefined, '"
                  + file
                  + "');"
                    "var bare = w.add('iconbutton', undefined, '"
                  + file
                  + "');"
                    "var titled = w.add('iconbutton', undefined, '"
                  + file
                  + "');"
                    "titled.text = 'Apply';"
                    "w.show();")
                  .code,
              0);
    // An image is as large as its picture; an icon button leaves room around it.
    EXPECT_EQ(Text("picture.size.width + 'x' + picture.size.height"), "12x12");
    EXPECT_EQ(Text("bare.size.width >= 20 && bare.size.height >= 20"), "true");
    EXPECT_EQ(Text("titled.size.width > bare.size.width"), "true");
    for (const float scale : {1.f, 2.f}) {
        SCOPED_TRACE(scale);
        const int whole = int(12 * scale) * int(12 * scale);
        // Every pixel of the picture, placed on whole pixels: nothing half red at its edges.
        for (const char* control : {"picture", "bare", "titled"}) {
            SCOPED_TRACE(control);
            const auto image = Picture(control, scale);
            ASSERT_NE(image, nullptr);
            EXPECT_EQ(CountRed(*image).count, whole);
        }
        // The title follows the picture.
        const auto titled = Picture("titled", scale);
        ASSERT_NE(titled, nullptr);
        EXPECT_LT(CountRed(*titled).right, titled->GetPixels().width / 2);
    }

    // Pictures change while the window shows; a name of nothing is refused and the picture stays.
    const auto redOf = [&](std::string_view control) {
        const auto image = Picture(control);
        return image ? CountRed(*image).count : -1;
    };
    EXPECT_EQ(Text("picture.image = 'harbour'; bare.icon = 'harbour'; 'set'"), "set");
    EXPECT_EQ(redOf("picture"), 0);
    EXPECT_EQ(redOf("bare"), 0);
    EXPECT_EQ(Text("try { titled.image = '" + file + ".missing'; 'set' } catch (e) { e.number }"), "48");
    EXPECT_EQ(redOf("titled"), 144);
}

// A list's or a tree's item with a picture shows it before its text, in its own row; the other rows show none.
TEST_F(ScriptGraphicsTest, ListRowsShowTheirItemsPictures)
{
    auto icon = RasterImage::Create(12, 12);
    {
        Scrivet paint(*icon);
        paint.FillRect({0, 0, 12, 12}, lumoui::ColorRGBA{1, 0, 0, 1});
    }
    const TempFolder folder;
    const std::string file = folder.Write("red.png", lumoui::scrivet::EncodePNG(icon->GetPixels())).string();
    ASSERT_EQ(Run("var w = new Window('palette', 'Rows');"
                  "var list = w.add('listbox'); list.add('item', 'Plain'); var red = list.add('item', 'Red');"
                  "var tree = w.add('treeview'); tree.add('node', 'Plain'); var node = tree.add('node', 'Red');"
                  "red.image = '"
                  + file + "'; node.image = '" + file
                  + "';"
                    "w.show();")
                  .code,
              0);
    for (const char* control : {"list", "tree"}) {
        SCOPED_TRACE(control);
        JqCore::Variant value;
        ASSERT_EQ(engine_.Engine().evaluate(JqCore::String(control), value), 0);
        auto& rows = dynamic_cast<lumoui::controls::RowView&>(
            dynamic_cast<VeltControlWidget&>(*Velt::ElementBase::from(value)->getWidget()).node());
        for (const float scale : {1.f, 2.f}) {
            SCOPED_TRACE(scale);
            const auto image = Picture(control, scale);
            ASSERT_NE(image, nullptr);
            // Every pixel of the picture, on whole pixels, all of them below the first row.
            EXPECT_EQ(CountRed(*image).count, int(12 * scale) * int(12 * scale));
            const int firstRowEnd = int((rows.RowRect(0).Bottom()) * scale);
            for (int y = 0; y < firstRowEnd; ++y)
                for (int x = 0; x < image->GetPixels().width; ++x)
                    ASSERT_NE(image->GetPixel(x, y), kRed) << x << "," << y;
            // The picture stands before the text, at the row's left.
            EXPECT_LT(CountRed(*image).right, image->GetPixels().width / 2);
        }
    }
    // A picture changed while the window shows: the row shows the new one.
    EXPECT_EQ(Text("red.image = 'harbour'; 'set'"), "set");
    const auto list = Picture("list");
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(CountRed(*list).count, 0);
}

// A drop-down's items show their pictures in its open list as a list's rows do, and the chosen item's on its closed
// face, lined up with the rows; a separator and an item without a picture show none, and a picture changed while the
// drop-down shows is what it shows next.
TEST_F(ScriptGraphicsTest, DropDownListsShowTheirItemsPicturesOpenAndClosed)
{
    auto icon = RasterImage::Create(12, 12);
    {
        Scrivet paint(*icon);
        paint.FillRect({0, 0, 12, 12}, lumoui::ColorRGBA{1, 0, 0, 1});
    }
    const TempFolder folder;
    const std::string file = folder.Write("red.png", lumoui::scrivet::EncodePNG(icon->GetPixels())).string();
    ASSERT_EQ(Run("var w = new Window('palette', 'Swatches');"
                  "var dd = w.add('dropdownlist'); var red = dd.add('item', 'Red'); dd.add('item', 'Plain');"
                  "var sep = dd.add('separator'); var again = dd.add('item', 'Red again');"
                  "var plain = w.add('dropdownlist', undefined, ['Red', 'Plain', '', 'Red again']);"
                  "red.image = again.image = sep.image = '"
                  + file
                  + "';"
                    "dd.selection = 0; w.show();")
                  .code,
              0);
    JqCore::Variant value;
    ASSERT_EQ(engine_.Engine().evaluate(JqCore::String("dd"), value), 0);
    auto& dropDown = dynamic_cast<lumoui::controls::DropDown&>(
        dynamic_cast<VeltControlWidget&>(*Velt::ElementBase::from(value)->getWidget()).node());
    ASSERT_EQ(engine_.Engine().evaluate(JqCore::String("plain"), value), 0);
    const auto& plainDropDown = dynamic_cast<lumoui::controls::DropDown&>(
        dynamic_cast<VeltControlWidget&>(*Velt::ElementBase::from(value)->getWidget()).node());
    EXPECT_EQ(dropDown.GetPreferredSize().width - plainDropDown.GetPreferredSize().width,
              lumoui::controls::RowView::RowPictureRoom(dropDown.GetBounds().height))
        << "the face has room for a picture before the longest text";

    dropDown.Open();
    ASSERT_TRUE(dropDown.IsOpen());
    auto& list = dynamic_cast<lumoui::controls::ListView&>(dropDown.GetPopup()->GetContent());
    for (const float scale : {1.f, 2.f}) {
        SCOPED_TRACE(scale);
        const int whole = int(12 * scale) * int(12 * scale);
        const auto face = Picture("dd", scale);
        const auto rows = Drawn(list, scale);
        ASSERT_NE(face, nullptr);
        ASSERT_NE(rows, nullptr);
        const RedPixels chosen = CountRed(*face);
        EXPECT_EQ(chosen.count, whole) << "the chosen item's picture, whole, on whole pixels";
        // Red, Plain, the separator, Red again.
        const std::array shown{whole, 0, 0, whole};
        for (std::size_t row = 0; row < shown.size(); ++row) {
            const lumoui::RectF rect = list.RowRect(row);
            const RedPixels inRow = CountRed(*rows, int(rect.y * scale), int(rect.Bottom() * scale));
            EXPECT_EQ(inRow.count, shown[row]) << "row " << row;
            if (shown[row] > 0) {
                EXPECT_EQ(inRow.right, chosen.right) << "the face's picture stands where the rows' pictures do";
            }
        }
    }

    // The chosen item has no picture: the face shows none.
    EXPECT_EQ(Text("dd.selection = 1; dd.selection.text"), "Plain");
    EXPECT_EQ(CountRed(*Picture("dd")).count, 0);
    // The chosen item's picture changes while the list is open: the face and the list show the new one.
    EXPECT_EQ(Text("dd.selection = 0; red.image = 'harbour'; 'set'"), "set");
    ASSERT_TRUE(dropDown.IsOpen());
    EXPECT_EQ(CountRed(*Picture("dd")).count, 0);
    EXPECT_EQ(CountRed(*Drawn(list, 1)).count, 144) << "only Red again's";
    EXPECT_NE(dropDown.GetChoicePicture(0), nullptr) << "the new picture";
}

// A picture that add is given is put as its property is: a file that is not there fails the add as the put fails.
TEST_F(ScriptGraphicsTest, AddFailsWithThePutsCodeForAPictureThatIsNotThere)
{
    const TempFolder folder;
    const std::string missing = (folder.Path() / "none.png").string();
    ASSERT_EQ(Run("var w = new Window('palette', 'Pictures');").code, 0);
    for (const char* type : {"image", "iconbutton"}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(Text(std::string("try { w.add('") + type + "', undefined, '" + missing
                       + "'); 'made' } catch (e) { e.number }"),
                  "48");
    }
    EXPECT_EQ(Text("w.children.length"), "0");
}

} // namespace
