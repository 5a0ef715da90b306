/*
 * The tests send event codes straight to the workspace and persistence handler procedures and
 * check the return code, the values left in the event's dictionary and the state of the panel
 * manager. Each event goes the same way: Put fills an Arguments object, Workspace or Persistence
 * passes its handle on, and Get reads the answer from the same dictionary the handler was given.
 * The later tests also follow what an event sets going: a panel that moves to another container,
 * or a tab group that is watched until it closes.
 */
#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/WidgetImplementations.h"
#include "platform/tarn/api/Tarn.h"
#include "plugin/panels/api/IKit.h"
#include "plugin/panels/api/PaletteWorkspaceXML.h"
#include "plugin/panels/api/TarnSetup.h"
#include "plugin/workspaces/preferences/api/IUserInterfacePreferences.h"
#include "tests/plugin/panels/PanelMgrFixture.h"
#include "tests/support/ExpectedAssertions.h"

#include <gtest/gtest.h>

namespace {

/// An event's arguments, as the library hands them to a handler.
class Arguments {
public:
    Arguments() { TarnDictionaryCreate(&dictionary_); }
    ~Arguments() { TarnDictionaryDestroy(dictionary_); }
    // One object owns the dictionary handle and destroys it, so a copy would destroy the same
    // handle twice.
    Arguments(const Arguments&) = delete;
    Arguments& operator=(const Arguments&) = delete;

    // Stores the raw bytes of `value`, with the size taken from its deduced type. A string goes in
    // as a pointer, so only the pointer is stored and the characters must outlive the dictionary's
    // use.
    template <class Value>
    Arguments& Put(TarnFourCharCode name, TarnFourCharCode type, Value value)
    {
        TarnDictionaryPutValue(dictionary_, name, type, sizeof value, &value);
        return *this;
    }
    // Any error from the library, such as no value under that name, becomes an empty optional, so
    // a test can tell a missing answer from one that is zero, false or null.
    template <class Value>
    std::optional<Value> Get(TarnFourCharCode name, TarnFourCharCode type) const
    {
        Value value{};
        std::uint32_t size = 0;
        if (TarnDictionaryGetValue(dictionary_, name, type, sizeof value, &size, &value) != kTarnNoError)
            return std::nullopt;
        return value;
    }
    [[nodiscard]] TarnDictionary Handle() const { return dictionary_; }

private:
    TarnDictionary dictionary_ = nullptr;
};

// The array reference takes exactly four characters and the terminator, so a code of another
// length does not compile. That is why "new " keeps its trailing space.
std::int32_t Workspace(const char (&kind)[5], const Arguments& arguments)
{
    return TarnWorkspaceHostEvents_HandlerProc(TarnMakeCode(kind), nullptr, nullptr, arguments.Handle());
}

// Takes codes of the same form as Workspace, but calls the persistence handler, which answers with
// palette data and restored palettes.
std::int32_t Persistence(const char (&kind)[5], const Arguments& arguments)
{
    return TarnWorkspacePersistence_HandlerProc(TarnMakeCode(kind), nullptr, nullptr, arguments.Handle());
}

using TarnWorkspaceEventsTest = PanelMgrTest;

TEST_F(TarnWorkspaceEventsTest, HandsAStringBackWholeWhenTheLibraryIsNotToChangeIt)
{
    // Kept so that the last line can put it back. All checks in this test are EXPECT ones, because
    // a failed ASSERT would return early and leave the German locale set for later tests.
    const ZqLocaleId locale = WLocaleSetting::GetLocale();
    WLocaleSetting::SetLocale({locale.featureSet, UILanguage::kGerman});
    static const char16_t text[] = u"Ebenen";
    Arguments arguments;
    arguments.Put(TarnEventParam_DirectObject, TarnDataTypeID_String, &text[0]);
    EXPECT_EQ(Workspace("wkus", arguments), kTarnEventHandled);
    std::uint32_t size = 0;
    const char16_t* answer = nullptr;
    TarnDictionaryGetValue(arguments.Handle(), TarnEventParam_Result, TarnDataTypeID_String, sizeof answer, &size,
                           &answer);
    // The stored value is a pointer, so the size is that of a pointer and not of the text: 8 bytes
    // in a 64-bit build, where half a handle would be 4.
    EXPECT_EQ(size, sizeof(const char16_t*)) << "the whole handle, not half of it";
    // Compares addresses, not characters: the answer has to be the very string that was passed in,
    // and an equal copy would fail.
    EXPECT_EQ(answer, text);
    WLocaleSetting::SetLocale(locale);
}

TEST_F(TarnWorkspaceEventsTest, AnswersTooltipsScaleAndRequestsForActions)
{
    const auto preferences = FromWorkspace<IUserInterfacePreferences>();
    ASSERT_TRUE(preferences);
    // Both events carry empty arguments, so only the preference differs: at 0 the handler claims
    // the event, at 3 it leaves it unhandled.
    preferences->SetTips(0);
    EXPECT_EQ(Workspace("shtt", Arguments()), kTarnEventHandled);
    preferences->SetTips(3);
    EXPECT_EQ(Workspace("shtt", Arguments()), kTarnEventNotHandled);
    Arguments scale;
    EXPECT_EQ(Workspace("gdsf", scale), kTarnEventHandled);
    // A missing answer becomes 0 and fails the same check as a scale that is zero or negative.
    EXPECT_GT(scale.Get<float>(TarnEventParam_ScaleFactor, TarnDataTypeID_Float).value_or(0), 0);

    ApplicationMenus menus;
    int performed = 0;
    ActionDefinition action;
    action.id = ActionID{257};
    action.perform = [&] { ++performed; };
    // The handler returns "not handled" whether or not the action runs, so the `performed` count
    // is what tells the two cases apart. It stays 0 while this update function disables the action
    // and becomes 1 once the action is added again enabled.
    action.update = [](ActionState& state) { state.enabled = false; };
    menus.actions.AddAction(action);
    EXPECT_EQ(Workspace("new ", Arguments()), kTarnEventNotHandled);
    EXPECT_EQ(performed, 0) << "a disabled action is not performed";
    menus.actions.RemoveAction(ActionID{257});
    action.update = [](ActionState& state) { state.enabled = true; };
    menus.actions.AddAction(action);
    EXPECT_EQ(Workspace("new ", Arguments()), kTarnEventNotHandled);
    EXPECT_EQ(performed, 1);

    Arguments drop;
    EXPECT_EQ(Workspace("wwad", drop), kTarnEventHandled);
    // The optional is compared with false, so the handler must have written an answer: an empty
    // optional is not equal to false.
    EXPECT_EQ(drop.Get<bool>(TarnEventParam_Result, TarnDataTypeID_Boolean), false);
    EXPECT_EQ(Workspace("dczf", Arguments()), kTarnEventNotHandled);
}

TEST_F(TarnWorkspaceEventsTest, AnswersPersistenceRequestsAndRefusesMismatchedOnes)
{
    const auto panel = Adopt(301, PaletteRefType::kControlBar, "Bar");
    void* bar = Manager().GetPaletteRefContainingPanel(panel).control;
    {
        // The bar is sent under "pgpd" here and under "cgpd" below with the same argument, so the
        // event code alone makes the mismatch. The handler reports it and returns 1. The braces
        // end the expectation before the valid request.
        Arguments mismatched;
        mismatched.Put(TarnEventParam_DirectObject, TarnDataTypeID_TarnLeafControlRef, bar);
        const ExpectedAssertions expected{"mismatched event and palette types"};
        EXPECT_EQ(Persistence("pgpd", mismatched), 1);
    }
    Arguments data;
    data.Put(TarnEventParam_DirectObject, TarnDataTypeID_TarnLeafControlRef, bar);
    EXPECT_EQ(Persistence("cgpd", data), kTarnEventHandled);
    const char16_t* text = data.Get<const char16_t*>(TarnEventParam_Result, TarnDataTypeID_String).value_or(nullptr);
    // Stops the test here, since building a std::u16string from a null pointer is undefined.
    ASSERT_NE(text, nullptr);
    // The id and the name are those given to Adopt: 301 and "Bar".
    EXPECT_EQ(std::u16string(text), u"<palette-leaf id=\"301\" name=\"Bar\"/>");
    EXPECT_EQ(data.Get<bool>(TarnEventParam_PersistFlag, TarnDataTypeID_Boolean), true);

    static const char16_t empty[] = u"";
    Arguments restore;
    restore.Put(TarnEventParam_DirectObject, TarnDataTypeID_String, &empty[0]);
    {
        const ExpectedAssertions expected{"called with empty panel restore data"};
        EXPECT_EQ(Persistence("pres", restore), kTarnEventHandled);
    }
    // Checks that no result was written at all. An optional holding a null pointer would count as
    // true and fail here, although the event itself is reported as handled.
    EXPECT_FALSE(restore.Get<void*>(TarnEventParam_Result, TarnDataTypeID_TarnLeafControlRef));

    // A palette added later gets the handler that answers for its data.
    const std::size_t before = CountTarnEventHandlers(bar);
    Arguments added;
    added.Put(TarnEventParam_DirectObject, TarnDataTypeID_TarnLeafControlRef, bar);
    EXPECT_EQ(Workspace("ctb+", added), kTarnEventNotHandled);
    EXPECT_EQ(CountTarnEventHandlers(bar), before + 1);
}

} // namespace

namespace {

/// A panel that has both a bar layout and a tab-panel layout.
class BarAndTabKits final : public CZqUnknown<IKit> {
public:
    using CZqUnknown::CZqUnknown;
    std::int32_t GetActiveKit() const override { return active_; }
    void SetActiveKit(std::int32_t kit) override { active_ = kit; }
    bool HasKit(std::int32_t kit) const override { return kit == kTabPanelKit || kit == kHorizontalKit; }
    // The same frame for both kits, 200 by 100, which is also the size the test gives the panel's
    // node.
    ZqRect GetKitFrame(std::int32_t) const override { return {0, 0, 200, 100}; }
    bool IsKitResizable(std::int32_t) const override { return false; }
    std::int32_t GetKitCount() const override { return 2; }
    // Must agree with HasKit and GetKitCount: index 0 is the tab-panel kit, and every other index
    // gives the horizontal one without a range check.
    std::int32_t GetNthKit(std::int32_t index) const override { return index == 0 ? kTabPanelKit : kHorizontalKit; }

private:
    std::int32_t active_ = 0;
};

constexpr auto kBarAndTabPanelBoss = IdFromName<ClassID>("BarAndTabPanelBoss");
// The test asks one object for both IControlView and IHostedWidgetNode, so the boss has to carry
// these next to the kits.
const BossClass kBarAndTabPanel{kBarAndTabPanelBoss,
                                {kControlViewImpl, kHostedWidgetNodeImpl, kWidgetParentImpl, kPanelControlDataImpl,
                                 Implementation<BarAndTabKits>()}};

TEST_F(TarnWorkspaceEventsTest, APanelInABarRestoredAsATabPanelMovesIntoANewContainerAndTheBarGoes)
{
    const InterfacePtr<IControlView> panel(dataBase_->Instantiate(dataBase_->NewUID(kBarAndTabPanelBoss)).get());
    // The restore data below names the panel by this number, so the 311 here, in ActionOf and in
    // the text have to stay the same.
    panel->SetWidgetID(WidgetID{311});
    lumoui::IntrusivePtr<lumoui::ui::UI_Node> node(new lumoui::ui::UI_Node);
    node->SetBounds({0, 0, 200, 100});
    InterfacePtr<IHostedWidgetNode>(panel)->SetNode(node);
    Manager().AdoptPanel(PaletteRefType::kControlBar, panel, false, ZqString::Literal("Both"), ActionOf(311), {}, 0, 0,
                         {}, {});
    const PaletteRef bar = Manager().GetPaletteRefContainingPanel(panel);
    // The move can only be shown if the panel starts in a bar, so the test stops if it does not.
    ASSERT_TRUE(PaletteRefUtils::IsControlBar(bar));

    static const char16_t text[] = u"<palette-leaf id=\"311\" name=\"Both\"/>";
    Arguments restore;
    restore.Put(TarnEventParam_DirectObject, TarnDataTypeID_String, &text[0]);
    EXPECT_EQ(Persistence("pres", restore), kTarnEventHandled);
    void* leaf = restore.Get<void*>(TarnEventParam_Result, TarnDataTypeID_TarnLeafControlRef).value_or(nullptr);
    ASSERT_NE(leaf, nullptr);
    EXPECT_TRUE(TarnIsPalette(leaf));
    EXPECT_EQ(Manager().GetPaletteRefContainingPanel(panel).control, leaf);
    // `bar` was copied before the restore, so it still holds the old handle, which the library
    // must no longer know as a control bar.
    EXPECT_FALSE(TarnIsControlBar(bar.control)) << "the bar it left is gone";
}

// A tab group announced by the library tells when it closes, and the panels closed with it are noted as closed.
TEST_F(TarnWorkspaceEventsTest, APanelClosedWithItsTabGroupIsNotedAsClosed)
{
    Adopt(10, PaletteRefType::kTabPanelContainer, "Pages");
    Manager().ShowPanel(ActionOf(10), false);
    TarnControlRef group = nullptr;
    // The group is the parent of the panel's own container. Both steps are ASSERTs because
    // everything after them acts on this handle.
    ASSERT_EQ(TarnWidgetGetParent(EntryOf(10)->container.control, &group), kTarnNoError);
    ASSERT_TRUE(PaletteRefUtils::IsTabGroup(PaletteRefUtils::GetPaletteRefFromTarnPalette(group)));

    Arguments added;
    added.Put(TarnEventParam_DirectObject, TarnDataTypeID_TarnControlRef, group);
    // Has to come before the group is closed, because this event is what makes the manager hear of
    // the closing. It returns "not handled" all the same.
    EXPECT_EQ(Workspace("tbg+", added), kTarnEventNotHandled);
    ASSERT_EQ(TarnWidgetChangeIsClosed(group, true), kTarnNoError);
    // Compares the whole set, so a further panel noted as closed would fail as well as a missing
    // one.
    EXPECT_EQ(Manager().GetClosedPanels(), (std::set{WidgetID{10}}));
}

} // namespace
