#include "platform/tarn/view/DocumentTabsView.h"
#include "platform/lumo/core/Unicode.h"
#include "platform/lumo/scrivet/TextLayout.h"
#include "platform/tarn/tree/DocumentArrangement.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <optional>
#include <vector>

namespace {

using lumoui::RectF;
using lumoui::theme::Theme;
using tarn::DocumentTabsView;
using tarn::Tree;
using tarn::Widget;
using tarn::WidgetKind;

constexpr int kWidth = 600;
constexpr int kHeight = 100;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

/// Two documents as tabs of the document area, the first one shown.
class DocumentTabsViewTest : public ::testing::Test {
protected:
    DocumentTabsViewTest()
    {
        Widget& group = tarn::DocumentArrangement(tree).DocumentGroup();
        for (const char16_t* title : {u"First", u"Second"}) {
            Widget* document = tree.Create(WidgetKind::kDocument, group);
            document->title = title;
            documents.push_back(document);
        }
        tree.Select(*documents[0]);
        tree.PerformLayout({0, 0, kWidth, kHeight});
    }

    [[nodiscard]] Surface Draw(std::optional<lumoui::PointF> pointer) const
    {
        Surface surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kWidth, kHeight), &cairo_surface_destroy);
        cairo_t* cairo = cairo_create(surface.get());
        {
            lumoui::scrivet::Scrivet target(cairo, 1);
            DocumentTabsView view(tree, Theme::Dark(), documents[0]);
            view.SetPointer(pointer);
            view.Paint(target, {0, 0});
        }
        cairo_destroy(cairo);
        cairo_surface_flush(surface.get());
        return surface;
    }

    Tree tree;
    std::vector<Widget*> documents;
};

/// The pixels of `area` that differ between two drawings of the same size.
int PixelsChanged(cairo_surface_t* one, cairo_surface_t* other, const RectF& area)
{
    const int stride = cairo_image_surface_get_stride(one);
    const unsigned char* a = cairo_image_surface_get_data(one);
    const unsigned char* b = cairo_image_surface_get_data(other);
    int changed = 0;
    for (int y = std::max(0, static_cast<int>(area.y)); y < std::min(kHeight, static_cast<int>(area.Bottom())); ++y)
        for (int x = std::max(0, static_cast<int>(area.x)); x < std::min(kWidth, static_cast<int>(area.Right())); ++x)
            changed += std::memcmp(a + y * stride + x * 4, b + y * stride + x * 4, 4) != 0 ? 1 : 0;
    return changed;
}

// The mouse lights the tab of a document in the back, and nothing else; the shown tab looks as it is.
TEST_F(DocumentTabsViewTest, TheTabUnderTheMouseIsLit)
{
    const auto tabs = DocumentTabsView(tree, Theme::Dark(), documents[0]).Tabs();
    ASSERT_EQ(tabs.size(), 2u);
    const RectF shown = tabs[0].tab, back = tabs[1].tab;
    const Surface still = Draw(std::nullopt);
    const Surface overBack = Draw(lumoui::PointF{back.x + 4, back.y + back.height / 2});
    const Surface overShown = Draw(lumoui::PointF{shown.x + 4, shown.y + shown.height / 2});
    EXPECT_GT(PixelsChanged(still.get(), overBack.get(), back), static_cast<int>(back.width * back.height / 2));
    EXPECT_EQ(PixelsChanged(still.get(), overBack.get(), {0, 0, back.x, kHeight}), 0);
    EXPECT_EQ(PixelsChanged(still.get(), overBack.get(), {back.Right(), 0, kWidth, kHeight}), 0);
    EXPECT_EQ(PixelsChanged(still.get(), overShown.get(), {0, 0, kWidth, kHeight}), 0);
}

// A short title of wide letters has room for all of it between the icon and the close box, as a long one has up to
// the widest tab.
TEST_F(DocumentTabsViewTest, ATabHasRoomForItsWholeTitle)
{
    const lumoui::scrivet::Font font = Theme::Dark().CompactFontFor(lumoui::theme::FontRole::kSmall);
    for (const char16_t* title : {u"R&D.tysd", u"WMWM", u"Untitled-12"}) {
        documents[1]->title = title;
        const auto tabs = DocumentTabsView(tree, Theme::Dark(), documents[0]).Tabs();
        ASSERT_EQ(tabs.size(), 2u);
        // The title starts one and a half paddings and the icon into the tab, and ends a padding before the box.
        const float room = tabs[1].closeBox.x - 12 - (tabs[1].tab.x + 18 + 10);
        EXPECT_GE(room, lumoui::scrivet::MeasureText(title, font).width) << lumocore::ToUTF8(title);
    }
}

} // namespace
