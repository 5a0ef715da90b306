#include "hostlib/database/IDataBase.h"
#include "hostlib/object_model/IControllingUnknown.h"
#include "hostlib/streams/MemoryStreams.h"
#include "platform/lumo/controls/touch/UI_PictureButton.h"
#include "platform/lumo/theme/ThemeManager.h"
#include "plugin/touch/TouchControl.h"
#include "plugin/touch/TouchControlInitializer.h"
#include "plugin/touch/TouchControlMgr.h"
#include "plugin/touch/TyTouchPanelView.h"
#include "tests/plugin/touch/TouchFixture.h"
#include "tests/support/ExpectedAssertions.h"
#include "tests/support/NotedUsage.h"

#include <gmock/gmock.h>

#include <optional>

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// The classes that the panel manager and the application come from are the host's; here they are bare bosses.
const BossClass kBarePanelMgr{kPanelMgrBoss, {}};
const AddIn kSessionUsage{kSessionBoss, {Implementation<NotedUsage>()}};

/// The stream form of values in a row: int16, int32, ids as uint32, bool16, real, and texts.
class Bytes {
public:
    Bytes& I16(std::int16_t value) { return Raw(value); }
    Bytes& I32(std::int32_t value) { return Raw(value); }
    Bytes& Id(std::uint32_t value) { return Raw(value); }
    Bytes& Bool(bool value) { return Raw(static_cast<std::int16_t>(value ? 1 : 0)); }
    Bytes& Real(double value) { return Raw(value); }
    Bytes& Text(const ZqString& text)
    {
        MemoryWriteStream stream;
        ZqString copy = text;
        stream.Xfer(copy);
        bytes_ += stream.GetBytes();
        return *this;
    }
    [[nodiscard]] std::string Get() const { return bytes_; }

private:
    template <class Number>
    Bytes& Raw(Number value)
    {
        bytes_.append(reinterpret_cast<const char*>(&value), sizeof value);
        return *this;
    }
    std::string bytes_;
};

class TouchControlsTest : public TouchTest {
protected:
    TouchControlsTest()
    {
        NotedUsage::events.clear();
        NotedUsage::enabled = true;
    }

    [[nodiscard]] IDataBase& DataBase() const { return *GetDataBase(FromApplication<IControllingUnknown>().get()); }
    [[nodiscard]] InterfacePtr<ITouchControlMgr> Manager() const
    {
        return FromSingleton<ITouchControlMgr>(kPanelMgrBoss);
    }
    [[nodiscard]] TouchControlMgr& ManagerImpl() const { return static_cast<TouchControlMgr&>(*Manager()); }

    InterfacePtr<ITouchControl> NewControl(ZqReal order, std::string_view name = "Control")
    {
        IDataBase& dataBase = DataBase();
        InterfacePtr<ITouchControl> control(dataBase.Instantiate(dataBase.NewUID(kTouchControlBoss)).get());
        control->SetName(ZqString::Key(name));
        control->SetOrder(order);
        return control;
    }

    std::vector<ZqReal> Orders() const
    {
        std::vector<ZqReal> orders;
        for (const auto& entry : ManagerImpl().GetEntries())
            orders.push_back(entry.order);
        return orders;
    }

    static TouchControl& Impl(ITouchControl& control) { return static_cast<TouchControl&>(control); }
};

TEST_F(TouchControlsTest, SettingWhatAControlHoldsAlreadyMarksNothing)
{
    const auto control = NewControl(100);
    control->SetResourceIDs(3460, PluginID{91137}, 30100, PluginID{1});
    control->SetLocale({1, UILanguage::kAny});
    DataBase().SetModified(false);

    control->SetName(ZqString("Control"));
    control->SetResourceIDs(3460, PluginID{91137}, 30100, PluginID{1});
    control->SetLocale({1, UILanguage::kAny});
    control->SetOrder(100.000000001);
    EXPECT_FALSE(DataBase().IsModified());
    EXPECT_EQ(control->GetOrder(), 100);

    control->SetOrder(100.5);
    EXPECT_TRUE(DataBase().IsModified());
}

TEST_F(TouchControlsTest, AControlStreamsAllButItsLocaleAndADamagedStreamLeavesItAsItWas)
{
    const auto control = NewControl(20, "Layers");
    control->SetResourceIDs(3461, PluginID{91137}, 30101, PluginID{1});
    control->SetPanelKind(1);
    control->SetLocale({1, UILanguage::kAny});
    MemoryWriteStream written;
    Impl(*control).ReadWrite(written, {});
    EXPECT_EQ(written.GetBytes(),
              Bytes().Text(ZqString("Layers")).I32(3461).Id(91137).I32(30101).Id(1).I32(1).Real(20).Get());

    const auto copy = NewControl(0, "");
    MemoryReadStream read(written.GetBytes());
    Impl(*copy).ReadWrite(read, {});
    EXPECT_EQ(copy->GetName(), ZqString("Layers"));
    EXPECT_EQ(copy->GetViewResource(), (ITouchControl::ViewResource{30101, PluginID{1}}));
    EXPECT_EQ(Impl(*copy).GetIconResource(), 3461);
    EXPECT_EQ(copy->GetPanelKind(), 1);
    EXPECT_EQ(copy->GetOrder(), 20);
    EXPECT_EQ(copy->GetLocale(), ZqLocaleId{}) << "the initializer sets it again";

    const std::string cut = written.GetBytes().substr(0, written.GetBytes().size() - 3);
    MemoryReadStream damaged(cut);
    const auto untouched = NewControl(7, "Pages");
    Impl(*untouched).ReadWrite(damaged, {});
    EXPECT_EQ(untouched->GetName(), ZqString("Pages"));
    EXPECT_EQ(untouched->GetOrder(), 7);
}

TEST_F(TouchControlsTest, OnlyTheContextMenuControlOpensTheMenuAndLogsWhereFrom)
{
    const auto other = NewControl(99);
    other->ShowContextMenuOnObject({0, 0, 10, 10}, true);
    EXPECT_THAT(NotedUsage::events, IsEmpty());

    const auto menu = NewControl(99.999999995);
    {
        // The menu's view is the host's; without its panel manager the pop-up opens empty.
        const ExpectedAssertions expected{"Cannot create the appropriate control view."};
        menu->ShowContextMenuOnObject({20, 40, 60, 80}, true);
    }
    EXPECT_THAT(NotedUsage::events, ElementsAre("TWS/ContextMenuInvocation/OnObject"));
    ASSERT_NE(Impl(*menu).GetContextMenuView(), nullptr);
    auto* popup = dynamic_cast<TY_UI_TouchPalette*>(Impl(*menu).GetContextMenuView()->GetContainer());
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->IsVisible());
    EXPECT_EQ(popup->GetPosition(), (lumoui::PointF{20, 60})) << "beside the middle of the anchor's left edge";
    EXPECT_EQ(Impl(*other).GetContextMenuView(), nullptr);

    // A tap on its button comes from the bar.
    NotedUsage::events.clear();
    const auto tile = lumocore::MakeRef<lumoui::controls::UI_Tile>(lumoui::SizeF{60, 60});
    tile->SetContent(menu->GetButtonView());
    Window().AddChild(tile);
    menu->GetButtonView()->Activate();
    EXPECT_THAT(NotedUsage::events, ElementsAre("TWS/ContextMenuInvocation/Palette"));

    NotedUsage::enabled = false;
    NotedUsage::events.clear();
    menu->ShowContextMenuOnObject({0, 0, 10, 10}, true);
    EXPECT_THAT(NotedUsage::events, IsEmpty());
}

TEST_F(TouchControlsTest, TheButtonIsFiftySquareAndItsIconFollowsTheThemesBrightness)
{
    const auto control = NewControl(10);
    control->SetResourceIDs(3460, PluginID{91137}, 30100, PluginID{1});
    lumoui::controls::UI_PictureButton* button = control->GetButtonView();
    EXPECT_EQ(button->GetBounds(), (lumoui::RectF{0, 0, 50, 50}));
    EXPECT_EQ(button->GetToolTip(), u"Control");

    auto& themes = lumoui::theme::ThemeManager::Get();
    themes.SetTheme(lumoui::theme::ThemeKind::kDark);
    control->LoadIcon();
    EXPECT_TRUE(Impl(*control).GetIconSupport().HasIcon());
    EXPECT_FALSE(Impl(*control).GetIconSupport().GetIsUIInterfaceBright());
    EXPECT_TRUE(button->SupplyImage(lumoui::controls::PictureSupplyMessage::State::kUp));

    themes.SetTheme(lumoui::theme::ThemeKind::kLight);
    EXPECT_TRUE(button->SupplyImage(lumoui::controls::PictureSupplyMessage::State::kUp));
    EXPECT_TRUE(Impl(*control).GetIconSupport().GetIsUIInterfaceBright()) << "reloaded before answering";
    themes.SetTheme(lumoui::theme::ThemeKind::kDark);
}

TEST_F(TouchControlsTest, ATapOpensTheControlsPanelBesideItsTile)
{
    const auto control = NewControl(10, "Pages");
    control->SetResourceIDs(3460, PluginID{91137}, 30100, PluginID{1});
    EXPECT_FALSE(control->GetPanelSubViewAdapter());
    const auto tile = lumocore::MakeRef<lumoui::controls::UI_Tile>(lumoui::SizeF{60, 60});
    tile->SetBounds({940, 100, 60, 60});
    tile->SetContent(control->GetButtonView());
    Window().AddChild(tile);

    // The view resource is the host's; without its panel manager there is no view, and the palette stays empty.
    const ExpectedAssertions expected{"Cannot create the appropriate control view."};
    control->GetButtonView()->Activate();
    TyTouchPanelView* panel = Impl(*control).GetPanelView();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->GetOptions().title, ZqString("Pages"));
    EXPECT_EQ(panel->GetOptions().kind, 3u);
    auto* palette = dynamic_cast<TY_UI_TouchPalette*>(panel->GetContainer());
    ASSERT_NE(palette, nullptr);
    EXPECT_TRUE(palette->IsVisible());
    EXPECT_EQ(palette->GetAnchor(), tile.get());
    EXPECT_EQ(palette->GetPosition(), (lumoui::PointF{940, 130})) << "the middle of the tile's left edge";
    EXPECT_FALSE(control->GetPanelSubViewAdapter());
}

TEST_F(TouchControlsTest, FewControlsKeepTheirOrderOfRegistrationAndMoreAreSorted)
{
    for (const ZqReal order : {3.0, 1.0, 2.0})
        Manager()->AddControl(NewControl(order).get());
    Manager()->InstantiateControls();
    EXPECT_THAT(Orders(), ElementsAre(3, 1, 2));
    EXPECT_FALSE(ManagerImpl().IsSorted());
    Manager()->ReleaseControls();

    Manager()->AddControl(NewControl(0).get());
    Manager()->InstantiateControls();
    EXPECT_THAT(Orders(), ElementsAre(0, 1, 2, 3));
    EXPECT_TRUE(ManagerImpl().IsSorted());
    EXPECT_EQ(Manager()->GetControl(0)->GetOrder(), 0);

    // Instantiating again replaces each control, and says so for each.
    {
        const ExpectedAssertions expected{"entry->GetInstance() == nil", "entry->GetInstance() == nil",
                                          "entry->GetInstance() == nil", "entry->GetInstance() == nil"};
        Manager()->InstantiateControls();
    }
    EXPECT_NE(Manager()->GetControl(3), nullptr);
    Manager()->ReleaseControls();
    EXPECT_EQ(Manager()->GetControl(3), nullptr);
    EXPECT_EQ(Manager()->GetControlCount(), 4);
}

TEST_F(TouchControlsTest, TheContextMenuControlIsFoundOnlyAmongInstantiatedControls)
{
    {
        const ExpectedAssertions expected{"More than one context menu found."};
        Manager()->AddControl(NewControl(100).get());
        Manager()->AddControl(NewControl(100).get());
    }
    EXPECT_EQ(Manager()->GetControlCount(), 2);
    {
        const ExpectedAssertions expected{"Touch Context Menu not found"};
        EXPECT_EQ(Manager()->GetContextMenuControl(), nullptr);
    }
    Manager()->InstantiateControls();
    EXPECT_EQ(Manager()->GetContextMenuControl(), Manager()->GetControl(1)) << "the last one";
    EXPECT_EQ(Manager()->FindControl({0, PluginID{}}), Manager()->GetControl(0));
}

TEST_F(TouchControlsTest, AnEmptyListIsNeitherInstantiatedNorMarked)
{
    const auto manager = Manager();
    DataBase().SetModified(false);
    manager->InstantiateControls();
    Manager()->ReleaseControls();
    EXPECT_FALSE(DataBase().IsModified());
}

TEST_F(TouchControlsTest, DamagedStoredListsGiveAnEmptySortedList)
{
    const std::string entry = Bytes().Id(7).Real(1).Get();
    struct Case {
        const char* what;
        std::string bytes;
    };
    const Case cases[] = {
        {"a negative count", Bytes().Bool(false).I32(-1).Get() + entry},
        {"a count larger than the stream", Bytes().Bool(false).I32(0x7fffffff).Get() + entry},
        {"a stream that runs out", Bytes().Bool(false).I32(2).Get() + entry},
        {"no count at all", Bytes().Bool(false).Get()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Manager()->AddControl(NewControl(5).get());
        MemoryReadStream stream(c.bytes);
        ManagerImpl().ReadWrite(stream, {});
        EXPECT_FALSE(stream.IsGood());
        EXPECT_EQ(Manager()->GetControlCount(), 0);
        EXPECT_TRUE(ManagerImpl().IsSorted());
    }

    // A sound list reads back in its stored order, not sorted again.
    MemoryReadStream sound(Bytes().Bool(true).I32(2).Get() + entry + Bytes().Id(8).Real(0).Get());
    ManagerImpl().ReadWrite(sound, {});
    EXPECT_TRUE(sound.IsGood());
    EXPECT_THAT(Orders(), ElementsAre(1, 0));
}

TEST_F(TouchControlsTest, TheControlsOfTheResourcesSurviveASaveAndANewStart)
{
    RegisterTouchControlResources(0x10000);
    ASSERT_EQ(Manager()->GetControlCount(), 4);
    Restart();
    Manager()->InstantiateControls();
    EXPECT_EQ(Manager()->GetControl(0)->GetLocale(), ZqLocaleId{}) << "the locale is not kept";
    Manager()->ReleaseControls();

    // A new start finds them kept and makes no more, but gives each the locale it starts in.
    constexpr std::uint32_t kGermanStart = 0x10000 | std::uint32_t(UILanguage::kGerman);
    RegisterTouchControlResources(kGermanStart);
    ASSERT_EQ(Manager()->GetControlCount(), 4);
    Manager()->InstantiateControls();
    EXPECT_THAT(Orders(), ElementsAre(10, 20, 30, 100));
    EXPECT_EQ(Manager()->GetControl(0)->GetViewResource(), (ITouchControl::ViewResource{30100, PluginID{1}}));
    EXPECT_EQ(Manager()->GetContextMenuControl(), Manager()->GetControl(3));
    for (std::int32_t index = 0; index < Manager()->GetControlCount(); ++index)
        EXPECT_EQ(Manager()->GetControl(index)->GetLocale(), (ZqLocaleId{1, UILanguage::kGerman})) << index;
}

TEST_F(TouchControlsTest, TheInitializerReadsEntriesAndSkipsDamagedOnes)
{
    const auto entry = [](std::int16_t view, double order) {
        return Bytes()
            .I16(view)
            .Id(91137)
            .Text(ZqString::Key(std::string_view("$$$/Touch/Pages")))
            .I16(3460)
            .Id(91137)
            .I32(0)
            .Real(order)
            .Get();
    };
    TouchControlInitializer initializer;
    initializer.Open(0x10000);
    MemoryReadStream sound(Bytes().I32(1).Get() + entry(-1, 4));
    initializer.ParseResource(sound);
    ASSERT_EQ(Manager()->GetControlCount(), 1);
    Manager()->InstantiateControls();
    EXPECT_EQ(Manager()->GetControl(0)->GetViewResource().first, -1) << "0xFFFF is widened with its sign";
    EXPECT_EQ(Manager()->GetControl(0)->GetName(), ZqString("Pages"));
    EXPECT_EQ(Manager()->GetControl(0)->GetLocale(), (ZqLocaleId{1, UILanguage::kAny}));
    Manager()->ReleaseControls();

    // Counts that the resource cannot hold make nothing; an entry that runs out makes no control.
    for (const std::string& damaged : {Bytes().I32(-3).Get() + entry(1, 1), Bytes().I32(40).Get() + entry(1, 1),
                                       Bytes().I32(1).Get() + entry(1, 1).substr(0, 12)}) {
        const ExpectedAssertions expected{"bad entry count"};
        MemoryReadStream stream(damaged);
        initializer.ParseResource(stream);
    }
    EXPECT_EQ(Manager()->GetControlCount(), 1);
    MemoryReadStream cut(Bytes().I32(2).Get() + entry(2, 2) + entry(3, 3).substr(0, 30));
    initializer.ParseResource(cut);
    EXPECT_EQ(Manager()->GetControlCount(), 2);
    initializer.Close(0x10000);
}

} // namespace
