#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/control_data/IDropDownSelection.h"
#include "hostlib/widgets/panels/PaletteRefUtils.h"
#include "platform/lumo/core/Unicode.h"
#include "platform/tarn/app/ApplicationContainer.h"
#include "plugin/workspaces/workspaces/TarnWorkspaceMenuObserver.h"
#include "plugin/workspaces/workspaces/WorkspaceIDs.h"
#include "tests/plugin/workspaces/workspaces/WorkspaceFixture.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;

constexpr WidgetID kDeleteList{91139};

/// The workspaces with the frame's title area, whose menu lists them and names the active one.
class TarnWorkspaceMenuTest : public WorkspaceTest {
protected:
    TarnWorkspaceMenuTest()
    {
        TARNWin32ApplicationContainerCreate(nullptr, nullptr, nullptr, nullptr, &container_);
        PaletteRefUtils::SetApplicationContainer({PaletteRefType::kNone, container_});
        Workspaces().LoadInitialWorkspace();
        Arrange();
    }
    ~TarnWorkspaceMenuTest() override
    {
        if (const auto observer = FromSingleton<IObserver>(kPanelMgrBoss, kTarnWorkspaceMenuObserverIID))
            observer->AutoDetach();
        PaletteRefUtils::SetApplicationContainer({});
        DestroyWindow(container_);
    }

    void NewWorkspace(const std::u16string& name)
    {
        ChooseWithDialog("New Workspace", [&] { TypeNameAndConfirm(name); });
    }
    void DeleteWorkspace(std::int32_t index)
    {
        ChooseWithDialog("Delete Workspace", [&] {
            InterfacePtr<IDropDownSelection>(Widget(kDeleteList).get())->Select(index);
            Click(kOKButtonWidgetID);
        });
    }

    /// The workspace that the title area shows as chosen.
    [[nodiscard]] std::string Selected() const
    {
        const TARNMenuItem* item = nullptr;
        TARNApplicationContainerGetWorkspaceMenuSelection(container_, &item);
        return item ? lumocore::ToUTF8(item->title) : std::string();
    }
    /// The workspaces that the title area's menu lists, "-" for a separator, up to its fixed items.
    [[nodiscard]] std::vector<std::string> Listed() const
    {
        std::shared_ptr<TARNMenu> menu;
        TARNApplicationContainerGetWorkspaceMenu(container_, &menu);
        std::vector<std::string> titles;
        if (menu)
            for (const TARNMenuItem& item : menu->items) {
                const auto action = std::uint32_t(item.action);
                if (action != 0 && (action < WorkspaceAction::kFirstUser || action > WorkspaceAction::kLastSupplied))
                    break;
                titles.push_back(action == 0 ? "-" : lumocore::ToUTF8(item.title));
            }
        return titles;
    }

    HWND container_ = nullptr;
};

TEST_F(TarnWorkspaceMenuTest, TheTitleAreaNamesTheActiveWorkspaceAsTheListChanges)
{
    ASSERT_NE(container_, nullptr);
    // The supplied workspaces carry the names that the Window menu gives them.
    EXPECT_EQ(Selected(), "[Essentials]");
    NewWorkspace(u"Alpha");
    NewWorkspace(u"Beta");
    NewWorkspace(u"Gamma");
    EXPECT_EQ(Selected(), "Gamma");
    ASSERT_EQ(Choose("Beta"), kSuccess);
    EXPECT_EQ(Selected(), "Beta");

    // Another workspace goes: the ones after it move up the list, and the active one is still the one named.
    DeleteWorkspace(0);
    EXPECT_THAT(Listed(),
                ElementsAre("Beta", "Gamma", "-", "[Essentials]", "[Essentials Classic]", "[Typography]", "-"));
    EXPECT_EQ(Workspaces().GetActiveWorkspaceName(), ZqString::Literal("Beta"));
    EXPECT_EQ(Selected(), "Beta");

    // So also when one is saved before it in the list.
    ASSERT_EQ(Choose("Gamma"), kSuccess);
    Workspaces().SaveWorkspace(ZqString::Literal("Aardvark"), true, false, IPaletteWorkspace::kSaved);
    EXPECT_THAT(Listed(), ElementsAre("Aardvark", "Beta", "Gamma", "-", "[Essentials]", "[Essentials Classic]",
                                      "[Typography]", "-"));
    EXPECT_EQ(Workspaces().GetActiveWorkspaceName(), ZqString::Literal("Gamma"));
    EXPECT_EQ(Selected(), "Gamma");
}

} // namespace
