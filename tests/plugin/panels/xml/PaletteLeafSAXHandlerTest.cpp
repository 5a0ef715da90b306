/*
 * Feeds small palette-leaf elements through the XML parser and checks what the reader does to a
 * live panel manager: which container the panel ends in, which saved states reach it, and what the
 * reader reports afterwards. The small implementations at the top are registered on bosses, where
 * they are found by interface query. Most tests adopt a panel into a control bar and then read a
 * leaf that names its widget ID. Some results are collected in variables that outlive a test, so
 * the lists and counts are cleared before use.
 */
#include "plugin/panels/xml/PaletteLeafSAXHandler.h"
#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/extensions/IZekPanelManager.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/observers/CObserver.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/IWidgetParent.h"
#include "hostlib/widgets/WidgetImplementations.h"
#include "hostlib/widgets/panels/IListDetailLevel.h"
#include "hostlib/widgets/panels/IPaletteNeverShownFlag.h"
#include "hostlib/widgets/panels/IPanelDetailLevel.h"
#include "hostlib/xml/ISAXContentHandler.h"
#include "hostlib/xml/SAXServices.h"
#include "platform/lumo/core/Unicode.h"
#include "platform/tarn/api/Tarn.h"
#include "plugin/panels/api/IKit.h"
#include "plugin/panels/xml/PalettePersistData.h"
#include "plugin/panels/xml/PaletteXMLSupport.h"
#include "tests/plugin/panels/PanelMgrFixture.h"
#include "tests/support/ExpectedAssertions.h"

namespace {

using Type = PaletteRefType;

const auto kBarOrTabPanelBoss = IdFromName<ClassID>("TestBarOrTabPanelBoss");

/// A panel with a kit for a control bar and one for a tab panel container, so that it may live in either.
class BarOrTabPanelKits final : public CZqUnknown<IKit> {
public:
    using CZqUnknown::CZqUnknown;

    std::int32_t GetActiveKit() const override { return active_; }
    void SetActiveKit(std::int32_t kit) override { active_ = kit; }
    // This must name the same two kits as GetKitCount and GetNthKit, or a caller that walks the
    // kits and one that asks for a kit would disagree.
    bool HasKit(std::int32_t kit) const override { return kit == kTabPanelKit || kit == kHorizontalKit; }
    ZqRect GetKitFrame(std::int32_t kit) const override
    {
        // The bar frame of 400 by 40 is the same size as the node that AdoptInControlBar gives the
        // panel.
        return kit == kTabPanelKit ? ZqRect{0, 0, 200, 300} : ZqRect{0, 0, 400, 40};
    }
    bool IsKitResizable(std::int32_t) const override { return false; }
    std::int32_t GetKitCount() const override { return 2; }
    // Any index other than 0 answers with the tab panel kit, so only 0 and 1, the indexes below
    // GetKitCount, are meaningful.
    std::int32_t GetNthKit(std::int32_t index) const override { return index == 0 ? kHorizontalKit : kTabPanelKit; }

private:
    std::int32_t active_ = 0;
};

/// Three states, of which the panel shows the first until told another.
class ThreeDetailLevels final : public CZqUnknown<IPanelDetailLevel> {
public:
    using CZqUnknown::CZqUnknown;

    // Wraps round: 0, 1, 2 and then 0 again.
    void StepDetailLevel() override { level_ = (level_ + 1) % 3; }
    std::int32_t GetDetailLevel() const override { return level_; }
    // Takes any number without a range check. A level outside 0 to 2 would therefore show up in
    // GetDetailLevel, which is how a test can tell that the reader did not pass it on.
    void SetDetailLevel(std::int32_t level) override { level_ = level; }
    std::int32_t GetDetailLevelCount() const override { return 3; }

private:
    std::int32_t level_ = 0;
};

/// A list of rows that shows them in two kinds of detail.
class TwoListDetailLevels final : public CZqUnknown<IListDetailLevel> {
public:
    using CZqUnknown::CZqUnknown;

    std::int32_t GetListDetailLevelCount() const override { return 2; }
    std::int32_t GetListDetailLevel() const override { return level_; }
    // Unchecked for the same reason as the panel's level: a 2 handed on by the reader would be
    // kept and seen.
    void SetListDetailLevel(std::int32_t level) override { level_ = level; }

private:
    std::int32_t level_ = 0;
};

/// Settings that the panel keeps inside its leaf: it notes the elements and text it is told of.
class OwnSettingsReader final : public CZqUnknown<ISAXContentHandler>, public SAXContentHandler {
public:
    using CZqUnknown::CZqUnknown;

    // The object is its own handler, so the events of the panel's settings arrive in the three
    // methods below.
    SAXContentHandler* Register() override { return this; }
    // Starts are noted as "<name", ends as "name>" and text bare, so one list shows both nesting
    // and order: a key element around size gives "<key", "size", "key>".
    void StartElement(std::string_view name, const SAXAttributes&) override { seen.push_back("<" + std::string(name)); }
    void EndElement(std::string_view name) override { seen.push_back(std::string(name) + ">"); }
    void Characters(std::string_view text) override { seen.emplace_back(text); }

    // Shared by all instances, because the reader reaches the panel's own instance through the
    // boss. A test has to clear it before it parses.
    static inline std::vector<std::string> seen;
};

// The host's implementations supply the view, the node, the parent link and the panel data, and
// the four test classes add the rest. Each panel of this boss thus has both kinds of detail level
// and a settings reader, whichever of them a test is about.
const BossClass kBarOrTabPanel{kBarOrTabPanelBoss,
                               {kControlViewImpl, kHostedWidgetNodeImpl, kWidgetParentImpl, kPanelControlDataImpl,
                                Implementation<BarOrTabPanelKits>(), Implementation<ThreeDetailLevels>(),
                                Implementation<TwoListDetailLevels>(), Implementation<OwnSettingsReader>()}};

/// The host's widget utility as far as the reader needs it: a widget's own interfaces, or those of what holds it.
class WidgetInterfaces final : public CZqUnknown<FrontDocumentUtils> {
public:
    using CZqUnknown::CZqUnknown;

    const IZqUnknown* GetFrontView() const override { return nullptr; }
    InterfacePtr<IZqUnknown> QueryWidgetInterface(const IZqUnknown* widget, ZqIID iid) const override
    {
        // The widget's own interface comes first and hides one of the same kind further up. Only
        // when it has none is the parent asked, which is the way to the never-shown mark that the
        // wrapper keeps.
        if (InterfacePtr<IZqUnknown> own(widget, iid); own)
            return own;
        const InterfacePtr<IWidgetParent> parent(widget);
        return parent ? InterfacePtr<IZqUnknown>::Adopt(parent->QueryParentFor(iid)) : InterfacePtr<IZqUnknown>{};
    }
};
// The add-in extends a boss that exists already, and as a constant at namespace scope it is in
// force for every test of the program, not just for the one about the never-shown mark.
const AddIn kWidgetInterfacesOnUtils{kUtilsBoss, {Implementation<WidgetInterfaces>()}};

/// An extension's panel, shown under a widget ID that its platform gives it.
class LeafExtensionPanel final : public CZqUnknown<IZekPanel> {
public:
    using CZqUnknown::CZqUnknown;

    // QueryPanelByActionID below compares with this same number, so the two have to change
    // together.
    ActionID GetActionID() const override { return ActionID{137330}; }
    // The extension leaf test adopts its panel under this ID. A leaf that carries another number
    // can reach that panel only through the extension.
    WidgetID GetWidgetID() const override { return WidgetID{266}; }
    std::uint32_t GetPanelNumber() const override { return 7; }
    std::string_view GetExtensionID() const override { return "com.example.leaf"; }
};

const auto kLeafExtensionPanelBoss = IdFromName<ClassID>("TestLeafExtensionPanelBoss");
const BossClass kLeafExtensionPanel{kLeafExtensionPanelBoss, {Implementation<LeafExtensionPanel>()}};

/// The session's extension panels, for this program's tests: the one above.
class LeafExtensionPanels final : public CZqUnknown<IZekPanelManager> {
public:
    using CZqUnknown::CZqUnknown;

    InterfacePtr<IZekPanel> QueryPanelByExtensionID(std::string_view extension) override
    {
        // Makes a new object at each call and answers null for any other extension, in which case
        // the reader falls back on the ID written in the leaf.
        return extension == "com.example.leaf" ? CreateObject<IZekPanel>(kLeafExtensionPanelBoss) : nullptr;
    }
    InterfacePtr<IZekPanel> QueryPanel(std::string_view extension, std::string_view) override
    {
        // The second argument plays no part: the extension has one panel, whatever name is asked
        // for.
        return QueryPanelByExtensionID(extension);
    }
    InterfacePtr<IZekPanel> QueryPanelByActionID(ActionID action) override
    {
        return action == ActionID{137330} ? CreateObject<IZekPanel>(kLeafExtensionPanelBoss) : nullptr;
    }
    void RefreshPanel(std::string_view) override { }
    void Shutdown() override
    {
        ++shutdowns;
        // Sampled within the call, because the test is about the moment at which the extensions
        // are told and not about the state after Shutdown. With no manager at all the value is
        // false as well.
        managerDisabledAtShutdown = PaletteXML::ThePanelMgr() && PaletteXML::ThePanelMgr()->IsDisabled();
    }
    static inline int shutdowns = 0;
    static inline bool managerDisabledAtShutdown = false;
};
const AddIn kLeafExtensionPanelsOnSession{kSessionBoss, {Implementation<LeafExtensionPanels>()}};

class PaletteLeafReader : public PanelMgrTest {
protected:
    // Makes a panel that can live in either kind of container and has the manager adopt it as a
    // control bar. The widget ID and the node are set before the adoption, and EntryOf finds the
    // entry by the same number afterwards. The returned pointer lets a test look at the panel's
    // interfaces after a read.
    InterfacePtr<IControlView> AdoptInControlBar(std::uint32_t widget)
    {
        const InterfacePtr<IControlView> panel(dataBase_->Instantiate(dataBase_->NewUID(kBarOrTabPanelBoss)).get());
        panel->SetWidgetID(WidgetID{widget});
        lumoui::IntrusivePtr<lumoui::ui::UI_Node> node(new lumoui::ui::UI_Node);
        node->SetBounds({0, 0, 400, 40});
        InterfacePtr<IHostedWidgetNode>(panel)->SetNode(node);
        Manager().AdoptPanel(Type::kControlBar, panel, false, ZqString::Literal("Either"), ActionOf(widget), {}, 0, 0,
                             {}, {});
        return panel;
    }

    /// Reads one leaf element into a palette of `type`, as a single palette is restored.
    static PaletteRef ReadLeaf(std::string_view leaf, Type type)
    {
        PaletteLeafSAXHandler reader;
        // Names a kind of palette but no container, so the reader has to find or make one. What
        // GetPaletteRef gives after the parse is the container in which the panel ended up.
        reader.SetPaletteRef({type, nullptr});
        SAXContentHandler* const handlers[] = {&reader};
        EXPECT_EQ(SAXServices::Parse(leaf, "palette", handlers), kSuccess);
        return reader.GetPaletteRef();
    }
};

TEST_F(PaletteLeafReader, APanelThatCannotBeMadeIntoTheLeafsKindKeepsTheContainerItHas)
{
    AdoptInControlBar(261);
    // Copied before the read, as the later checks compare both the reader's answer and the entry
    // with the container the panel started in.
    const PaletteRef bar = EntryOf(261)->container;
    ASSERT_TRUE(PaletteRefUtils::IsControlBar(bar));
    // The manager's home for new tab panels names a widget that holds none, so no tab panel container can be made.
    TarnLeafControlRef notAGroup = nullptr;
    TarnControlBarCreate(&notAGroup);
    DefaultTabGroup() = {Type::kTabGroup, notAGroup};
    PaletteRef read;
    {
        // The three texts belong to one failed conversion, from the container that could not be
        // created up to the transform that needed it. The block confines them to the read, so the
        // checks after it run without any expected assertion.
        const ExpectedAssertions expected{"TarnCreatePalette failed", "invalid resultingPalette value",
                                          "TransformPanelIntoNewContainer failed"};
        read = ReadLeaf(R"(<palette-leaf id="261"/>)", Type::kTabPanelContainer);
    }
    EXPECT_EQ(read, bar) << "the reader goes on with the container the panel had";
    EXPECT_TRUE(TarnIsControlBar(bar.control)) << "and that container is not destroyed";
    EXPECT_EQ(EntryOf(261)->container, bar) << "the panel is back in it";
    EXPECT_EQ(EntryOf(261)->paletteType, Type::kControlBar);
    ASSERT_TRUE(EntryOf(261)->wrapperWindow);
    EXPECT_EQ(Manager().GetPanelFromPaletteContainer(bar), EntryOf(261)->instance.get());
    Manager().ShowPanel(ActionOf(261), false);
    EXPECT_FALSE(PaletteRefUtils::GetIsClosed(bar)) << "and shown from there";
    // The default group is cleared before its control is destroyed, so that the manager is not
    // left with a reference to a control that is gone.
    DefaultTabGroup() = {};
    TarnWidgetDestroy(notAGroup);
}

TEST_F(PaletteLeafReader, APanelMadeIntoTheLeafsKindLeavesItsOldContainerBehind)
{
    AdoptInControlBar(262);
    // Has to be taken before the read, which replaces the entry's container: the last check asks
    // about the old control.
    const PaletteRef bar = EntryOf(262)->container;
    const PaletteRef read = ReadLeaf(R"(<palette-leaf id="262"/>)", Type::kTabPanelContainer);
    EXPECT_TRUE(PaletteRefUtils::IsTabPanelContainer(read));
    EXPECT_EQ(read, EntryOf(262)->container);
    EXPECT_FALSE(TarnIsControlBar(bar.control)) << "the emptied control bar goes";
}

TEST_F(PaletteLeafReader, TheLeafsWidgetIDAndNameAreOnTheReadersBoss)
{
    AdoptInControlBar(263);
    PaletteLeafSAXHandler reader;
    reader.SetPaletteRef({Type::kControlBar, nullptr});
    SAXContentHandler* const handlers[] = {&reader};
    ASSERT_EQ(SAXServices::Parse(R"(<palette-leaf id="263" name="Either"/>)", "palette", handlers), kSuccess);
    // The ID and the name are two interfaces of one object, the reader's leaf data. Both queries
    // are checked before either pointer is used.
    const InterfacePtr<IPaletteLeafWidgetID> widget(reader.GetLeafData());
    const InterfacePtr<IPaletteLeafName> name(reader.GetLeafData());
    ASSERT_TRUE(widget && name);
    EXPECT_EQ(widget->Get(), WidgetID{263});
    EXPECT_EQ(name->Get().GetUTF8String(), "Either");
}

TEST_F(PaletteLeafReader, ALeafOfAnExtensionPanelNamesThePanelByTheWidgetIDOfItsPlatform)
{
    AdoptInControlBar(266);
    PaletteLeafSAXHandler reader;
    reader.SetPaletteRef({Type::kControlBar, nullptr});
    SAXContentHandler* const handlers[] = {&reader};
    // The widget ID written in the file is an older run's; the extension's is the one that counts.
    ASSERT_EQ(SAXServices::Parse(R"(<palette-leaf id="999" extension-id="com.example.leaf"/>)", "palette", handlers),
              kSuccess);
    // 266 is what LeafExtensionPanel reports. The written 999 belongs to no panel here, so finding
    // the container of 266 as well shows that the lookup used the replaced ID.
    EXPECT_EQ(reader.GetWidgetID(), WidgetID{266});
    EXPECT_EQ(reader.GetPaletteRef(), EntryOf(266)->container);
    // The same reader takes a second leaf. No panel 265 was adopted in this test, so only the
    // reported ID is checked and not the container.
    ASSERT_EQ(SAXServices::Parse(R"(<palette-leaf id="265" extension-id="com.example.gone"/>)", "palette", handlers),
              kSuccess);
    EXPECT_EQ(reader.GetWidgetID(), WidgetID{265}) << "an extension that is not loaded leaves the ID as written";
}

TEST_F(PaletteLeafReader, RestoringAClosedPaletteKeepsItClosedForTheSessionAndMakesNoPanelThatWaits)
{
    // The manager gets a function in place of a panel and would call it at the first use. The
    // check further down that the panel is not instantiated shows that reading a closed leaf is no
    // such use.
    Manager().AdoptPanelOnFirstUse(WidgetID{264}, true, ZqString::Literal("Waiting"), ActionOf(264),
                                   [this] { return MakePanel(264); }, {});
    TessarySessionDataManager& session = TessarySessionDataManager::GetInstance();
    // Restoration is switched on and the closed mark starts at 0, so the 1 found after the read
    // can come only from the closed attribute of the leaf.
    session.Insert(kPanelRestorationModeKey, std::int16_t{1});
    session.Insert(kRestoringClosedPaletteKey, std::int16_t{0});
    PaletteLeafSAXHandler reader;
    reader.SetPaletteRef({Type::kTabPanelContainer, nullptr});
    SAXContentHandler* const handlers[] = {&reader};
    ASSERT_EQ(SAXServices::Parse(R"(<palette-leaf id="264" closed="true"/>)", "palette", handlers), kSuccess);
    EXPECT_TRUE(reader.IsClosed());
    EXPECT_EQ(GetSessionShortValue(kRestoringClosedPaletteKey), 1) << "the closed state is the session's";
    EXPECT_FALSE(Manager().IsPanelInstantiated(WidgetID{264}));
    // The session data is a singleton that outlives the test, so both keys go back to 0 for the
    // tests that follow.
    session.Insert(kPanelRestorationModeKey, std::int16_t{0});
    session.Insert(kRestoringClosedPaletteKey, std::int16_t{0});
}

TEST_F(PaletteLeafReader, AStateThePanelHasIsRestoredWithTheLeafAndOneItLacksIsNot)
{
    const InterfacePtr<IControlView> panel = AdoptInControlBar(265);
    const InterfacePtr<IPanelDetailLevel> levels(panel);
    // The three reads act on one panel in turn. The 2 is taken, the 3 is outside the range 0 to 2
    // and leaves the 2 standing, and the final 1 shows that a dropped value does not stop later
    // ones.
    ReadLeaf(R"(<palette-leaf id="265" detail-level="2"/>)", Type::kControlBar);
    EXPECT_EQ(levels->GetDetailLevel(), 2);
    ReadLeaf(R"(<palette-leaf id="265" detail-level="3"/>)", Type::kControlBar);
    EXPECT_EQ(levels->GetDetailLevel(), 2) << "a level equal to the count of states is dropped";
    ReadLeaf(R"(<palette-leaf id="265" detail-level="1"/>)", Type::kControlBar);
    EXPECT_EQ(levels->GetDetailLevel(), 1);
}

TEST_F(PaletteLeafReader, AListDetailLevelIsRestoredOnlyInATabPanelContainerAndOnlyWhenTheListHasIt)
{
    const InterfacePtr<IControlView> panel = AdoptInControlBar(267);
    const InterfacePtr<IListDetailLevel> list(panel);
    ReadLeaf(R"(<palette-leaf id="267" list-detail-level="1"/>)", Type::kControlBar);
    EXPECT_EQ(list->GetListDetailLevel(), 0) << "a control bar is no palette";
    // The attribute is the same as in the read before and only the kind of palette differs. The
    // panel is made into a tab panel container by this read, and now the level takes effect.
    ReadLeaf(R"(<palette-leaf id="267" list-detail-level="1"/>)", Type::kTabPanelContainer);
    EXPECT_EQ(list->GetListDetailLevel(), 1);
    ReadLeaf(R"(<palette-leaf id="267" list-detail-level="2"/>)", Type::kTabPanelContainer);
    EXPECT_EQ(list->GetListDetailLevel(), 1) << "a level equal to the count is dropped";
    // Zero is a level like any other: written in the leaf it replaces the 1 and is not taken for a
    // missing attribute.
    ReadLeaf(R"(<palette-leaf id="267" list-detail-level="0"/>)", Type::kTabPanelContainer);
    EXPECT_EQ(list->GetListDetailLevel(), 0);
}

TEST_F(PaletteLeafReader, TheNeverShownMarkReachesThePanelsWrapperThroughTheWidgetUtilityInTheProductsThatKeepIt)
{
    const InterfacePtr<IControlView> panel = AdoptInControlBar(268);
    // The mark is not on the panel but on what holds it, so it is fetched through the parent. The
    // same pointer is asked again after each row below.
    const auto flag = InterfacePtr<IWidgetParent>(panel)->QueryParent<IPaletteNeverShownFlag>();
    ASSERT_TRUE(flag) << "the wrapper keeps the mark";
    const ZqLocaleId saved = WLocaleSetting::GetLocale();
    struct Case {
        std::uint16_t featureSet;
        std::string_view leaf;
        bool expected;
    };
    // The rows share one flag, so their order matters. The first sets it, the second clears it
    // because the attribute is absent, and the third sets it again. The last writes false under
    // 0x0100 and the flag stays true, which shows that the leaf leaves the mark alone there; on a
    // flag that was already false the row would prove nothing.
    for (const Case& c : {Case{0xFF00, R"(<palette-leaf id="268" never-shown="true"/>)", true},
                          Case{0x0200, R"(<palette-leaf id="268"/>)", false},
                          Case{0x0200, R"(<palette-leaf id="268" never-shown="true"/>)", true},
                          Case{0x0100, R"(<palette-leaf id="268" never-shown="false"/>)", true}}) {
        // Starts from the saved locale each time and changes the feature set alone, so the rows
        // differ in nothing else of the locale.
        ZqLocaleId locale = saved;
        locale.featureSet = c.featureSet;
        WLocaleSetting::SetLocale(locale);
        ReadLeaf(c.leaf, Type::kControlBar);
        EXPECT_EQ(flag->IsNeverShown(), c.expected) << c.leaf << " with feature set " << c.featureSet;
    }
    // The locale is a setting of the whole program, so it has to be put back for the other tests.
    WLocaleSetting::SetLocale(saved);
}

// One entry for each request the service received, as the widget ID and the name attribute, with
// an empty name where the leaf gave none.
std::vector<std::pair<WidgetID, std::string>> dynamicRequests;

/// The service that makes dynamic panels: it makes a control bar's panel for the widget id it is asked for, and names
/// a panel of its own in its answer.
class DynamicPanelService final : public CObserver {
public:
    using CObserver::CObserver;
    void Update(ClassID change, ISubject*, ZqIID protocol, void* changedBy) override
    {
        // Both the change and the protocol have to match before changedBy is cast, since it is an
        // untyped pointer that holds a DynamicPanelRequest only for this message.
        if (change != IPrivatePanelMgr::kDynamicPanelRequest || protocol != IPrivatePanelMgr::kIID)
            return;
        auto* request = static_cast<DynamicPanelRequest*>(changedBy);
        dynamicRequests.emplace_back(request->widget, request->attributes->Get("name").value_or(""));
        // An empty function would throw when called, so without a maker the service just notes the
        // request and answers it.
        if (make)
            make(request->widget);
        // The answer goes back in the sender's own request. It is a fixed ID that differs from the
        // 269 asked for, so the test can tell which of the two the reader keeps.
        request->result = WidgetID{299};
    }
    static inline std::function<void(WidgetID)> make;
};
const auto kDynamicPanelServiceBoss = IdFromName<ClassID>("TestDynamicPanelServiceBoss");
const BossClass kDynamicPanelServiceClass{kDynamicPanelServiceBoss, {Implementation<DynamicPanelService>()}};

TEST_F(PaletteLeafReader, ADynamicPanelIsAskedForBeforeItIsLookedUpAndAnAnswerOfAnotherPanelIsKept)
{
    const auto application = FromApplication<ISubject>();
    ASSERT_TRUE(application);
    const auto service = CreateObject<IObserver>(kDynamicPanelServiceBoss);
    // Attached under the protocol that Update compares with; under another one each message would
    // be ignored.
    application->AttachObserver(service.get(), IPrivatePanelMgr::kIID);
    dynamicRequests.clear();
    InterfacePtr<IControlView> made;
    DynamicPanelService::make = [&](WidgetID widget) {
        // Keeps a repeated request for the same widget from adopting a second panel under an ID
        // that is already taken.
        if (!Manager().HasPanelEntryForWidgetID(widget))
            made = AdoptInControlBar(static_cast<std::uint32_t>(widget));
    };

    PaletteLeafSAXHandler reader;
    reader.SetPaletteRef({Type::kControlBar, nullptr});
    SAXContentHandler* const handlers[] = {&reader};
    ASSERT_EQ(SAXServices::Parse(R"(<palette-leaf id="269" name="Made" dynamic=""/>)", "palette", handlers), kSuccess);
    // Stops the test here on any other count, because the next line reads the first entry.
    ASSERT_EQ(dynamicRequests.size(), 1U);
    EXPECT_EQ(dynamicRequests[0], std::make_pair(WidgetID{269}, std::string("Made")));
    ASSERT_TRUE(made);
    // Two IDs are in play: the container is that of panel 269, looked up by the ID in the leaf,
    // while the reader then reports the 299 of the answer.
    EXPECT_EQ(reader.GetPaletteRef().control, Manager().GetPaletteRefContainingPanel(made.get()).control)
        << "the panel made on request was found";
    EXPECT_EQ(reader.GetWidgetID(), WidgetID{299}) << "the service's answer is the leaf's widget";

    ReadLeaf(R"(<palette-leaf id="269"/>)", Type::kControlBar);
    EXPECT_EQ(dynamicRequests.size(), 1U) << "only a dynamic leaf asks";
    // The function refers to locals of this test and must not outlive them, so it is emptied
    // before the test returns. The observer is detached while it still exists.
    DynamicPanelService::make = nullptr;
    application->DetachObserver(service.get(), IPrivatePanelMgr::kIID);
}

TEST_F(PaletteLeafReader, APanelWithAReaderOfItsOwnIsToldOfTheElementsWithinItsLeafOnly)
{
    const InterfacePtr<IControlView> panel = AdoptInControlBar(270);
    OwnSettingsReader::seen.clear();
    PaletteLeafSAXHandler reader;
    reader.SetPaletteRef({Type::kControlBar, nullptr});
    SAXContentHandler* const handlers[] = {&reader};
    // The leaf has an element around it and one after it. Neither of these, nor the leaf's own
    // tags, is in the expected list, so the panel's reader joins after the leaf has begun and
    // leaves when it ends.
    ASSERT_EQ(
        SAXServices::Parse(R"(<workspace><palette-leaf id="270"><sort by="name"><key>size</key></sort></palette-leaf>)"
                           R"(<after/></workspace>)",
                           "palette", handlers),
        kSuccess);
    const std::vector<std::string> expected{"<sort", "<key", "size", "key>", "sort>"};
    EXPECT_EQ(OwnSettingsReader::seen, expected);
    EXPECT_EQ(reader.GetPaletteRef().control, Manager().GetPaletteRefContainingPanel(panel.get()).control)
        << "the leaf itself is still the reader's";
}

TEST_F(PanelMgrTest, ShutdownTellsTheExtensionPanelsWhileThePanelsAreStillUp)
{
    Manager().Startup();
    // Other tests may have shut a manager down in the same process, so the count starts again just
    // before the call under test.
    LeafExtensionPanels::shutdowns = 0;
    Manager().Shutdown();
    EXPECT_EQ(LeafExtensionPanels::shutdowns, 1);
    // The flag is false from the start, so this check says something only together with the count
    // above, which proves that the call was made.
    EXPECT_FALSE(LeafExtensionPanels::managerDisabledAtShutdown);
}

} // namespace

namespace {

TEST_F(PaletteLeafReader, APalettesOwnDataKeepsCharactersBeyondTheBasicPlaneAsSurrogatePairs)
{
    // The literal is split after \xBC because a hex escape takes in every hex digit that follows,
    // and the c of "ck" is one.
    const InterfacePtr<IControlView> panel = Adopt(267, PaletteRefType::kTabPanelContainer,
                                                   "Gl\xC3\xBC"
                                                   "ck \xF0\x9F\x98\x80");
    const std::u16string text = GeneratePalettePersistData(Manager().GetPaletteRefContainingPanel(panel.get()));
    EXPECT_NE(text.find(u"Gl\u00FCck \xD83D\xDE00"), std::u16string::npos) << lumocore::ToUTF8(text);
}

} // namespace
