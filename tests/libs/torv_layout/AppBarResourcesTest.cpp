/*
 * Loads the app bar's real sheet and layout files and checks that they still fit the names used by
 * code. A sheet is parsed and updated first, then handed to the engine that parses the layout
 * bound to it. The tests then look up cells and nodes by name, measure the layout, and write cells
 * to see it grow. A name changed in a resource file therefore fails here, with the missing name in
 * the message.
 */
#include "libs/torv_layout/TorvLib.h"
#include "libs/torv_layout/UI_Plim.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace lumotorvplim {
namespace {

// Relative to the working directory, not to the binary: the tests must be started three levels
// below the folder that holds resources.
const std::filesystem::path kFolder = std::filesystem::current_path() / "../../../resources/app_bar";

// Updates the sheet once before returning it, so that layouts and monitors start from evaluated
// cells. A file that cannot be opened is recorded as a failure, but parsing still goes on with the
// empty stream.
std::shared_ptr<corvane::sheet_t> ReadSheet(const std::string& file)
{
    std::ifstream stream(kFolder / file);
    EXPECT_TRUE(stream) << file;
    auto sheet = ParseTorvSheetScript(stream, file);
    UpdateSheet(*sheet);
    return sheet;
}

IntrusivePtr<UI_LUMOPlimRoot> ReadLayout(UI_Plim& engine, const std::string& file,
                                         std::shared_ptr<corvane::sheet_t> sheet)
{
    std::ifstream stream(kFolder / file);
    EXPECT_TRUE(stream) << file;
    return engine.ParsePlimScript(stream, std::move(sheet), file);
}

// The cells that the bar watches and writes, and the nodes that its code looks up.
constexpr const char* kWatchedCells[] = {
    "zoom_level",
    "enable_zoom",
    "show_rulers",
    "show_guides",
    "show_frameedges",
    "show_baselinegrid",
    "show_smartguides",
    "show_hiddencharacters",
    "show_paragraphbreakmarks",
    "show_notes",
    "show_trackchanges",
    "show_depthruler",
    "layout_menu",
    "publish_document_state",
    "publish_document_visible",
    "enable_1_up_layout",
    "enable_2_up_layout",
    "enable_3_up_layout",
    "enable_4_up_layout",
    "enable_5_up_layout",
    "enable_6_up_layout",
    "enable_nup_layout",
    "nup_layout",
    "normal",
    "preview",
    "bleed",
    "slug",
    "fullscreen",
    "enable_screen_mode",
    "enable_fullscreen",
    "ai_assistant_visible",
    "ai_assistant_show_blue_dot",
};
constexpr const char* kWrittenCells[] = {
    "gpu_icon_visible",
    "gpu_icon_state",
    "learn_visible",
    "vaulta_visible",
    "tws_visible",
    "WhatsNewButtonPanel_visible",
    "FeedbackButtonPanel_visible",
    "PresenceButtonPanel_visible",
    "UAMAvatarPanel_visible",
};
constexpr const char* kBarNodes[] = {
    "Spin Icon",
    "AIAssistantSeparatorID",
    "AIAssistantButton",
    "AIAssistantButtonBlueDot",
    "ZoomLevelNodeID",
    "ShareButtonID",
    "textShareButton",
    "PresenceIconID",
    "PublishButtonPanelID",
    "PublishButtonID",
    "PublishingButtonID",
    "WhatsNew_button",
    "Feedback_button",
    "UAMAvatarContainerPanelID",
    "UAMAvatar_placeholder",
};

TEST(AppBarResources, TheBarsSheetHoldsEveryCellThatItsCodeWatchesAndWrites)
{
    const auto sheet = ReadSheet("8000.trv");
    // Scoped connections end when they are destroyed. Keeping them in the vector leaves every
    // monitor connected while the cells below are written and the sheet is updated.
    std::vector<boost::signals2::scoped_connection> watched;
    for (const char* cell : kWatchedCells)
        EXPECT_NO_THROW(watched.emplace_back(MonitorSheetValue(*sheet, corvane::name_t(cell), [](auto, auto&) {})))
            << cell;
    for (const char* cell : kWrittenCells)
        EXPECT_NO_THROW(SetSheetCellValue(*sheet, corvane::name_t(cell), true)) << cell;
    EXPECT_NO_THROW(UpdateSheet(*sheet));
}

TEST(AppBarResources, TheThreeViewsLayOutWithTheNodesThatCodeLooksUp)
{
    struct View {
        const char* sheet;
        const char* layout;
        std::vector<const char*> nodes;
    };
    const View views[] = {
        {"8000.trv", "8100.plm", {std::begin(kBarNodes), std::end(kBarNodes)}},
        {"8150.trv", "8150.plm", {"DummySearchWidgetID"}},
        {"8160.trv", "8170.plm", {"HomeButtonID"}},
    };
    for (const View& view : views) {
        // The engine is declared before the root, so the root's reference is dropped first when
        // the pass ends.
        UI_Plim engine;
        const auto root = ReadLayout(engine, view.layout, ReadSheet(view.sheet));
        for (const char* id : view.nodes)
            EXPECT_TRUE(FindPlimNodeByID(root->GetTopNode(), id)) << view.layout << ": " << id;

        // One control high, and laid out in a wider bar without anything cut short.
        const SizeF size = root->GetPreferredSize();
        EXPECT_GT(size.width, 0) << view.layout;
        EXPECT_LE(size.height, 40) << view.layout;
        // The cast drops any fraction of the width, which the 200 extra units more than cover. The
        // height stays at the preferred one, so only the spare width is tested.
        root->PLIMAdjust(1, static_cast<int>(size.width) + 200, static_cast<int>(size.height), false);
        for (const auto& child : root->GetTopNode()->GetChildren()) {
            if (child->IsVisible()) {
                // Child bounds are relative to the top node, so its width alone is the limit for
                // their right edge. Hidden children are left out because they take no room.
                EXPECT_LE(child->GetBounds().Right(), root->GetTopNode()->GetBounds().width) << view.layout;
            }
        }
    }
}

TEST(AppBarResources, ShowingThePanelsOfTheBarMakesItWider)
{
    UI_Plim engine;
    const auto sheet = ReadSheet("8000.trv");
    const auto root = ReadLayout(engine, "8100.plm", sheet);
    // Measured before the cells are written, while the panels still have the visibility that the
    // sheet file gives them.
    const float narrow = root->GetPreferredSize().width;
    for (const char* cell : kWrittenCells)
        SetSheetCellValue(*sheet, corvane::name_t(cell), true);
    UpdateSheet(*sheet);
    // The order matters: the cells are written, the sheet is updated, and only then does the
    // layout take over the new values. Measuring before this call would not show the panels.
    root->RunRootBehavior();
    EXPECT_GT(root->GetPreferredSize().width, narrow);
    EXPECT_TRUE(FindPlimNodeByID(root->GetTopNode(), "UAMAvatarContainerPanelID")->IsVisible());
}

} // namespace
} // namespace lumotorvplim
