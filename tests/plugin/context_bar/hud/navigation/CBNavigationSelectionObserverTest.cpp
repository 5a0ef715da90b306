/*
 * Drives the bar's navigation observer on widgets loaded from view resources and checks what it
 * sends, places, logs and shows. Show() sets the active context, loads the panel, adds one
 * resource to its ribbon and attaches the observer; Click() and Type() then cause the
 * notifications of a user's step. Results are read from the widgets, the context and Assets(), the
 * static record that the test services share and the fixture resets. Before showing another
 * resource a test detaches the observer, because Show() replaces the window it belongs to.
 */
#include "plugin/context_bar/hud/CBNavigationSelectionObserver.h"
#include "hostlib/database/DBUtils.h"
#include "hostlib/document/IPageItemKindTests.h"
#include "hostlib/extensions/IZekPanelManager.h"
#include "hostlib/generative/IGeneratedAssetUtils.h"
#include "hostlib/generative/IGeneratedImageData.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/observers/IObserver.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/selection/ISelectionForwardingUtils.h"
#include "hostlib/selection/SelectionIds.h"
#include "hostlib/selection/SelectionMessage.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/control_data/IBooleanControlData.h"
#include "hostlib/widgets/control_data/IDropDownSelection.h"
#include "hostlib/widgets/control_data/ITextControlData.h"
#include "platform/lumo/controls/text/TextField.h"
#include "plugin/context_bar/hud/ContextBarHUDViews.h"
#include "plugin/context_bar/hud/api/ContextBarIds.h"
#include "plugin/context_bar/hud/api/IContextBarActiveContext.h"
#include "plugin/context_bar/hud/api/IContextBarHUDPanelMgr.h"
#include "plugin/context_bar/hud/api/IContextBarHUDPrefs.h"
#include "tests/hostlib/session/SessionOnFile.h"
#include "tests/support/StubPanelMgr.h"
#include "tests/support/StubSelectionManager.h"
#include "tests/support/StubZekGenAIUtils.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

using testing::ElementsAre;
namespace Widgets = NavigationWidgets;

/// A small set of generated assets: page items that show generated images, the variations that each image belongs
/// to, and what the user's steps did with them.
struct GeneratedAssets {
    // The URI of the picture that each item shows. An item without an entry is no generated image
    // for the services below.
    std::map<UID, std::string> links;
    // Keyed by the URI of a variation; each entry holds the whole list again, with currentId
    // naming the variation's own place in it.
    std::map<std::string, GeneratedVariations> variations;
    std::vector<std::string> events;
    std::vector<std::string> placed;
    // Kept in the order of the calls, so a test can tell that the panel came up before the request
    // went out.
    std::vector<std::string> requests;
    /// Items that are no picture frame; every other one is.
    std::set<UID> notFrames;
    /// The prompts that the items' own records keep, by the URI of the picture.
    std::map<std::string, std::string> storedPrompts;
    /// What the host's followers of the selection heard.
    std::vector<std::string> forwarded;

    /// Three images of one prompt, "sky/1" to "sky/3", shown by item 7 at `shown`.
    void ShowSky(int32_t shown)
    {
        const GeneratedVariations sky{"a red sky", {{1, "sky/1"}, {2, "sky/2"}, {3, "sky/3"}}, shown};
        // Each URI gets its own copy of the record, with currentId set to itself. Looking up
        // "sky/3" thus gives place 3 of 3 whatever `shown` was; with one shared currentId the
        // counter would stand still when another variation is placed.
        for (const auto& variation : sky.variations) {
            variations[variation.uri] = sky;
            variations[variation.uri].currentId = variation.id;
        }
        links[UID{7}] = "sky/" + std::to_string(shown);
    }
};

GeneratedAssets& Assets()
{
    static GeneratedAssets assets;
    return assets;
}

class TestVariations final : public CZqUnknown<IGeneratedAssetUtils> {
public:
    using CZqUnknown::CZqUnknown;

    uint32_t GetTextToCopyState() const override { return 0; }
    void LogAnalyticsEvent(TySDMEvent event) override
    {
        // The event as one line, such as "Text To Image/click/next/ui.view_type=Context Bar HUD":
        // subcategory, type and workflow, then the data pairs in the order in which GetData()
        // yields them.
        std::string text = event.GetSubcategory() + "/" + event.GetType() + "/" + event.GetWorkflow();
        for (const auto& [key, value] : event.GetData())
            text += "/" + key + "=" + value;
        Assets().events.push_back(text);
    }
    std::string GetLinkURI(const UIDRef& item) const override
    {
        const auto found = Assets().links.find(item.GetUID());
        // An item that links nothing answers with an empty URI.
        return found != Assets().links.end() ? found->second : std::string();
    }
    std::optional<GeneratedVariations> GetVariations(const std::string& uri) const override
    {
        const auto found = Assets().variations.find(uri);
        return found != Assets().variations.end() ? std::optional(found->second) : std::nullopt;
    }
    std::optional<std::string> GetAdjacentVariation(const std::string& uri, bool next) const override
    {
        // Starts from the record's currentId and not from the URI's place in the list. For "sky/2"
        // that is index 1, so next gives "sky/3" and previous "sky/1".
        const auto record = GetVariations(uri);
        if (!record)
            return std::nullopt;
        const auto& list = record->variations;
        for (std::size_t i = 0; i < list.size(); ++i) {
            if (list[i].id != record->currentId)
                continue;
            // Keeps the index in range at both ends: at the last entry there is no next, and at
            // index 0 the unsigned i - 1 would wrap round. The loop then runs out and the answer
            // is nothing, as it is for a currentId that is not in the list.
            if (next ? i + 1 < list.size() : i > 0)
                return list[next ? i + 1 : i - 1].uri;
        }
        return std::nullopt;
    }
    /// The frame's image is replaced: the item now links the variation.
    UIDRef PlaceVariation(const UIDRef& item, const std::string& uri) override
    {
        Assets().placed.push_back(uri);
        // Relinking is what makes the step visible: the next lookup by item finds the new URI and
        // with it the new place. The same item is returned, since no new one is made.
        Assets().links[item.GetUID()] = uri;
        return item;
    }
};

/// Takes every linked item for a generated image, and records each request as "Operation:prompt".
class TestGenAI final : public StubZekGenAIUtils {
public:
    using StubZekGenAIUtils::StubZekGenAIUtils;

    bool IsGenAIPageItem(const UIDRef& item) const override { return Assets().links.contains(item.GetUID()); }
    GenAIError GenerateImage(const std::string& prompt) override { return Note("GenerateImage", prompt); }
    GenAIError ExpandImage(const std::string& prompt) override { return Note("ExpandImage", prompt); }
    // The prompt travels among the pairs under the key "prompt"; at() demands that the key is
    // there, where the other requests take the prompt itself.
    GenAIError GenerateEffect(const StringPairs& pairs) override { return Note("GenerateEffect", pairs.at("prompt")); }
    GenAIError GenerateText(const std::string& prompt) override { return Note("GenerateText", prompt); }
    GenAIError InvokeTextToImageModal() override { return Note("InvokeTextToImageModal", ""); }
    void ShowGenAIPanel() override { Assets().requests.push_back("ShowGenAIPanel"); }
    bool GetGenerativeEffectTarget(std::string* category) const override
    {
        // The category may be left unasked for by passing null. "Shape" is the value that turns up
        // as content.category in the Gen Fill event.
        if (category)
            *category = "Shape";
        return true;
    }

private:
    static GenAIError Note(const char* operation, const std::string& prompt)
    {
        // The colon is written for an empty prompt too, which gives entries such as
        // "ExpandImage:".
        Assets().requests.push_back(std::string(operation) + ":" + prompt);
        return {};
    }
};

class TestKindTests final : public CZqUnknown<IPageItemKindTests> {
public:
    using CZqUnknown::CZqUnknown;
    bool IsExcluded(const UIDRef&) const override { return false; }
    // Being a frame is the default here, so a test names only the items that are to be refused.
    bool IsPictureFrame(const UIDRef& item) const override { return !Assets().notFrames.contains(item.GetUID()); }
    bool IsEmptyGraphicFrame(const UIDRef&) const override { return false; }
    bool IsTextFrame(const UIDRef&) const override { return false; }
};

class TestForwarding final : public CZqUnknown<ISelectionForwardingUtils> {
public:
    using CZqUnknown::CZqUnknown;
    // Notes only which kind of forwarding took place and never reads the message, so a null one,
    // as after a lazy notification, can be recorded as well.
    void ForwardSelectionChanged(const SelectionMessage*) override { Assets().forwarded.emplace_back("changed"); }
    void ForwardSelectionAttributeChanged(const SelectionMessage*) override
    {
        Assets().forwarded.emplace_back("attributes");
    }
};

// Added to the utilities' class, where the code under test looks these interfaces up; the services
// hold no data of their own.
const AddIn kServices{kUtilsBoss,
                      {Implementation<TestVariations>(), Implementation<TestGenAI>(), Implementation<TestKindTests>(),
                       Implementation<TestForwarding>()}};

/// A frame whose own record keeps the prompts of its generated pictures.
class TestImageData final : public CZqUnknown<IGeneratedImageData> {
public:
    using CZqUnknown::CZqUnknown;
    // Both answers are fixed, so a record can claim a stored prompt while GetStoredPrompt() finds
    // none for the URI and returns an empty text. One of the tests relies on that pair.
    bool IsGenerated() const override { return true; }
    bool HasStoredPrompt() const override { return true; }
    std::string GetStoredPrompt(std::string_view uri) const override
    {
        const auto found = Assets().storedPrompts.find(std::string(uri));
        return found != Assets().storedPrompts.end() ? found->second : std::string();
    }
};

constexpr auto kRecordedFrameBoss = IdFromName<ClassID>("NavigationTestRecordedFrame");
// Only items created with this class have such a record. Items 7 and 8 of the other tests are bare
// UIDs in lists without a database.
const BossClass kRecordedFrameClass{kRecordedFrameBoss, {Implementation<TestImageData>()}};

// The generative panel, loaded under action 137325, and whether the panel manager shows it.
bool gGenAIPanelShown = false;

class TestGenAIPanel final : public CZqUnknown<IZekPanel> {
public:
    using CZqUnknown::CZqUnknown;

    // The same number is compared in TestPanels::IsPanelShown() and appears in the expected
    // "ShowPanel:137325" entries, so the three have to change together.
    [[nodiscard]] ActionID GetActionID() const override { return ActionID{137325}; }
    [[nodiscard]] WidgetID GetWidgetID() const override { return WidgetID{137325}; }
    [[nodiscard]] std::uint32_t GetPanelNumber() const override { return 2; }
    [[nodiscard]] std::string_view GetExtensionID() const override { return kGenAIPanelExtension; }
};

constexpr auto kTestGenAIPanelBoss = IdFromName<ClassID>("NavigationTestGenAIPanel");
const BossClass kTestGenAIPanelClass{kTestGenAIPanelBoss, {Implementation<TestGenAIPanel>()}};

class TestZekPanels final : public CZqUnknown<IZekPanelManager> {
public:
    using CZqUnknown::CZqUnknown;

    InterfacePtr<IZekPanel> QueryPanelByExtensionID(std::string_view extension) override
    {
        // The generative panel is the only one that can be found; any other extension gets null.
        return extension == kGenAIPanelExtension ? CreateObject<IZekPanel>(kTestGenAIPanelBoss) : nullptr;
    }
    InterfacePtr<IZekPanel> QueryPanel(std::string_view extension, std::string_view) override
    {
        return QueryPanelByExtensionID(extension);
    }
    InterfacePtr<IZekPanel> QueryPanelByActionID(ActionID) override { return {}; }
    void RefreshPanel(std::string_view) override { }
    void Shutdown() override { }
};

const AddIn kZekPanels{kSessionBoss, {Implementation<TestZekPanels>()}};

class TestPanels final : public StubPanelMgr {
public:
    using StubPanelMgr::StubPanelMgr;

    void ShowPanel(ActionID action, bool activate) override
    {
        // An activated panel is noted with ":front" at the end, so the tests can tell bringing it
        // forward from merely showing it.
        Assets().requests.push_back("ShowPanel:" + std::to_string(static_cast<std::uint32_t>(action))
                                    + (activate ? ":front" : ""));
        // The flag is not part of Assets(), so clearing that record leaves it as it is; the tests
        // that depend on it set it themselves before the click.
        gGenAIPanelShown = true;
    }
    bool IsPanelShown(ActionID action) override { return action == ActionID{137325} && gGenAIPanelShown; }
};

const BossClass kPanelsClass{kPanelMgrBoss, {Implementation<TestPanels>()}};

/// The selections of two views, and the one of the view in front; none until a test puts one there.
constexpr auto kViewSelectionBoss = IdFromName<ClassID>("NavigationTestViewSelection");
// The subject beside the selection manager is what lets the observer attach to a view's selection
// and lets a test broadcast from it.
const BossClass kViewSelectionClass{kViewSelectionBoss, {Implementation<StubSelectionManager>(), kSubjectImpl}};
// Does not own the selection. The test that sets it keeps the owning pointers and puts null back
// before they go.
ISelectionManager* gFrontSelection = nullptr;

class TestFrontContext final : public CZqUnknown<IActiveContext> {
public:
    using CZqUnknown::CZqUnknown;
    IZqUnknown* GetContextView() const override { return nullptr; }
    InterfacePtr<ISelectionManager> GetContextSelection() const override
    {
        // Takes a reference of its own for the caller, since the raw pointer holds none to hand
        // over.
        return InterfacePtr<ISelectionManager>::Retain(gFrontSelection);
    }
    ZqRect GetContextViewBounds() const override { return {}; }
    ZqRect PasteboardToWindow(const ZqRect& rect) const override { return rect; }
    void PopUpContextMenu(const ZqString&, ZqPoint) override { }
};

const AddIn kFrontContext{kSessionBoss, {Implementation<TestFrontContext>()}};

/// The bar's panel with the widgets of one view resource in its ribbon, and its navigation observer attached.
class NavigationTest : public testing::Test {
protected:
    NavigationTest()
    {
        session_.Open(folder_ / "Session.tydb");
        // Switched off, the bar's manager only hides it when it is asked to update: there is no screen here.
        FromWorkspace<IContextBarHUDPrefs>()->SetIsVisible(false);
    }
    ~NavigationTest() override
    {
        // There is no observer when a test has let go of it early, as the one with its own
        // database does.
        if (observer_)
            observer_->AutoDetach();
        // Released from the inside out: the observer before the panel it was obtained from, and
        // that before the window that holds it. The session closes after all of them.
        observer_.reset();
        main_.reset();
        window_.reset();
        Assets() = {};
        session_.Close();
    }

    // Wraps bare UIDs in a list without a database, which is enough where the test services look
    // items up by UID. A test that needs a real object behind the item calls ShowItems().
    void Show(ContextKind kind, std::vector<UID> items, std::uint32_t resource)
    {
        ShowItems(kind, UIDList(nullptr, std::move(items)), resource);
    }

    void ShowItems(ContextKind kind, const UIDList& items, std::uint32_t resource)
    {
        // Set before the observer attaches, because attaching already fills the widgets from the
        // context: the tests read the counter and prompt straight after Show().
        FromSession<IContextBarActiveContext>()->SetContext(std::int32_t(kind), 0, items);
        window_ = ContextBarHUDViews::Load(ResourceID{7021});
        // The ASSERT macros need a function that returns void, and on failure they leave this
        // helper only, not the test that called it.
        ASSERT_TRUE(window_);
        const InterfacePtr<IPanelControlData> window(window_.get());
        main_ = window->FindWidget(WidgetID{148993}, kSearchAllLevels);
        const InterfacePtr<IPanelControlData> ribbon(window->FindWidget(WidgetID{149043}, kSearchAllLevels).get());
        ASSERT_TRUE(main_ && ribbon);
        // The ribbon is filled before AutoAttach(), so that the observer finds the resource's
        // widgets when it attaches.
        ribbon->AddWidget(ContextBarHUDViews::Load(ResourceID{resource}));
        observer_ = InterfacePtr<IObserver>(main_.get(), kCBNavigationObserverIID);
        ASSERT_TRUE(observer_);
        observer_->AutoAttach();
    }

    [[nodiscard]] InterfacePtr<IControlView> Widget(WidgetID widget) const
    {
        const InterfacePtr<IPanelControlData> panel(main_.get());
        return panel->FindWidget(widget, kSearchAllLevels);
    }

    void Click(WidgetID widget) const
    {
        // Sends the button's message directly, without asking whether the button is enabled. That
        // is how a test can press an arrow that is disabled.
        BroadcastChange(Widget(widget).get(), kTrueStateMessage, IBooleanControlData::kIID);
    }

    /// As the user's typing does: the text changes and the field tells of it.
    void Type(const std::u16string& text) const
    {
        InterfacePtr<ITextControlData>(Widget(Widgets::kPrompt).get())
            ->SetString(ZqString::Literal(text), true, true, false);
    }

    [[nodiscard]] std::string Counter() const
    {
        return InterfacePtr<ITextControlData>(Widget(Widgets::kCounter).get())->GetString().GetUTF8String();
    }
    [[nodiscard]] std::string Prompt() const
    {
        return InterfacePtr<ITextControlData>(Widget(Widgets::kPrompt).get())->GetString().GetUTF8String();
    }
    [[nodiscard]] std::u16string Placeholder() const
    {
        const InterfacePtr<IHostedWidgetNode> hosted(Widget(Widgets::kPrompt).get());
        // The placeholder belongs to the hosted text field itself, so it is read from that control
        // and not from the widget's text data as the prompt is.
        return hosted->GetControl<lumoui::controls::TextField>()->GetPlaceholder();
    }
    [[nodiscard]] bool Enabled(WidgetID widget) const { return Widget(widget)->IsEnabled(); }

    static ContextKind Kind() { return ContextKind(FromSession<IContextBarActiveContext>()->GetContextKind()); }

    TempFolder folder_;
    SessionOnFile session_;
    InterfacePtr<IControlView> window_;
    InterfacePtr<IControlView> main_;
    InterfacePtr<IObserver> observer_;
};

TEST_F(NavigationTest, AnEmptyPromptDisablesGenerateButAnExpansionNeedsNone)
{
    // Only the expansion may go out with an empty prompt; the other three kinds need at least one
    // letter.
    const struct {
        ContextKind kind;
        std::uint32_t resource;
        bool enabledWhenEmpty;
    } cases[] = {
        {ContextKinds::kGraphic, 7075, false},
        {ContextKinds::kGenFill, 7083, false},
        {ContextKinds::kGenerateText, 7107, false},
        {ContextKinds::kGenExpand, 7077, true},
    };
    for (const auto& [kind, resource, enabledWhenEmpty] : cases) {
        SCOPED_TRACE(kind);
        Show(kind, {}, resource);
        EXPECT_EQ(Enabled(Widgets::kGenerate), enabledWhenEmpty);
        Type(u"a");
        EXPECT_TRUE(Enabled(Widgets::kGenerate));
        // Emptied again after typing, to show that the button follows the text in both directions
        // and not just its state at attaching.
        Type(u"");
        EXPECT_EQ(Enabled(Widgets::kGenerate), enabledWhenEmpty);
        observer_->AutoDetach();
    }
}

TEST_F(NavigationTest, GenerateSendsTheKindsRequestWithThePromptAndReportsTheClick)
{
    // The expansion is listed twice, since its event tells whether a prompt was given:
    // content.name is without_prompt for "" and with_prompt for "sea".
    const struct {
        ContextKind kind;
        std::uint32_t resource;
        std::string prompt;
        const char* request;
        const char* event;
    } cases[] = {
        {ContextKinds::kGraphic, 7075, "fog", "GenerateImage:fog",
         "Text To Image/click/generate/ui.view_type=Context Bar HUD"},
        {ContextKinds::kGenExpand, 7077, "",
         "ExpandImage:", "Gen Expand/click/generate/ui.view_type=Context Bar HUD/content.name=without_prompt"},
        {ContextKinds::kGenExpand, 7077, "sea", "ExpandImage:sea",
         "Gen Expand/click/generate/ui.view_type=Context Bar HUD/content.name=with_prompt"},
        {ContextKinds::kGenFill, 7083, "marble", "GenerateEffect:marble",
         "Gen Fill/click/generate/ui.view_type=Context Bar HUD/content.category=Shape"},
        {ContextKinds::kGenerateText, 7107, "a slogan", "GenerateText:a slogan",
         "Generate Text/click/generate/ui.view_type=Context Bar HUD"},
    };
    for (const auto& [kind, resource, prompt, request, event] : cases) {
        SCOPED_TRACE(request);
        Show(kind, {}, resource);
        // The third argument is false where Type() passes true: the text is put in silently, so
        // the observer has to read the prompt from the field at the click.
        InterfacePtr<ITextControlData>(Widget(Widgets::kPrompt).get())
            ->SetString(ZqString::Literal(prompt), true, false, false);
        // Drops what showing the bar has recorded, so that the exact lists below hold only the
        // results of the click.
        Assets() = {};
        gGenAIPanelShown = true;
        Click(Widgets::kGenerate);
        // The panel is brought to the front before the request even though it is already shown; as
        // it was shown, no render event joins the click.
        EXPECT_THAT(Assets().requests, ElementsAre("ShowPanel:137325:front", request));
        EXPECT_THAT(Assets().events, ElementsAre(event));
        observer_->AutoDetach();
    }
}

TEST_F(NavigationTest, GenerateBringsAHiddenPanelUpAndReportsItsComingUp)
{
    const struct {
        ContextKind kind;
        std::uint32_t resource;
        const char* render;
    } cases[] = {
        {ContextKinds::kGraphic, 7075, "Text To Image/render/text-to-image-panel/ui.view_type=Context Bar HUD"},
        {ContextKinds::kGenExpand, 7077, "Gen Expand/render/context-bar/ui.view_type=Context Bar HUD"},
    };
    for (const auto& [kind, resource, render] : cases) {
        SCOPED_TRACE(render);
        Show(kind, {}, resource);
        InterfacePtr<ITextControlData>(Widget(Widgets::kPrompt).get())
            ->SetString(ZqString::Literal("fog"), true, false, false);
        Assets() = {};
        // Hidden again for each row, because the click of the row before has set the flag to
        // shown.
        gGenAIPanelShown = false;
        Click(Widgets::kGenerate);
        // An ASSERT and not an EXPECT, since front() on an empty vector is undefined; the size
        // check below guards the events in the same way.
        ASSERT_FALSE(Assets().requests.empty());
        EXPECT_EQ(Assets().requests.front(), "ShowPanel:137325:front");
        // The panel's coming up is reported first and the click second, which makes two events
        // where a panel already shown gives one.
        ASSERT_EQ(Assets().events.size(), 2u);
        EXPECT_EQ(Assets().events.front(), render);
        observer_->AutoDetach();
    }
}

TEST_F(NavigationTest, TheFirstLetterInAnEmptyPromptIsReportedOnce)
{
    Show(ContextKinds::kGraphic, {}, 7075);
    // An event falls on each text of exactly one letter: "a", then "a" again after deleting from
    // "ab", and "x" after the empty text. The seven steps thus give three events.
    for (const char16_t* text : {u"a", u"ab", u"abc", u"ab", u"a", u"", u"x"})
        Type(text);
    const std::string typed = "Text To Image/type/prompt/ui.view_type=Context Bar HUD";
    // Deleting back to one letter counts as starting again.
    EXPECT_THAT(Assets().events, ElementsAre(typed, typed, typed));
}

TEST_F(NavigationTest, TheCounterAndArrowsShowWhereTheImageStandsAmongItsVariations)
{
    const struct {
        int32_t shown;
        const char* counter;
        bool previous;
        bool next;
    } cases[] = {{1, "1/3", false, true}, {2, "2/3", true, true}, {3, "3/3", true, false}};
    for (const auto& [shown, counter, previous, next] : cases) {
        SCOPED_TRACE(counter);
        // Written anew for each row: item 7 is linked to the variation at the given place, and the
        // counter is expected to follow that place and not the item.
        Assets().ShowSky(shown);
        Show(ContextKinds::kGeneratedImage, {UID{7}}, 7079);
        EXPECT_EQ(Counter(), counter);
        EXPECT_EQ(Enabled(Widgets::kPrevious), previous);
        EXPECT_EQ(Enabled(Widgets::kNext), next);
        observer_->AutoDetach();
    }
}

TEST_F(NavigationTest, ASingleVariationOrOneNotInItsListLeavesBothArrowsDisabled)
{
    // The lone image is entry 4 of a list that holds only 4, hence "1/1". The stray one has
    // currentId 9, which its list does not contain, so it has no place at all.
    Assets().variations["lone"] = {"a boat", {{4, "lone"}}, 4};
    Assets().variations["stray"] = {"a boat", {{4, "lone"}}, 9};
    Assets().links[UID{7}] = "lone";
    Assets().links[UID{8}] = "stray";
    Show(ContextKinds::kGeneratedImage, {UID{7}}, 7079);
    EXPECT_EQ(Counter(), "1/1");
    EXPECT_FALSE(Enabled(Widgets::kPrevious));
    EXPECT_FALSE(Enabled(Widgets::kNext));
    observer_->AutoDetach();
    Show(ContextKinds::kGeneratedImage, {UID{8}}, 7079);
    // An en dash stands where the place is unknown, while the count of the list is still shown.
    EXPECT_EQ(Counter(), "\u2013/1");
    EXPECT_FALSE(Enabled(Widgets::kPrevious));
    EXPECT_FALSE(Enabled(Widgets::kNext));
}

TEST_F(NavigationTest, TheArrowsPlaceTheNextAndPreviousVariationsAndStepTheCounter)
{
    // Starts at the first image: next places "sky/2", next "sky/3", and previous goes back to
    // "sky/2". The counter is checked after each click without showing the bar again, so the
    // observer itself must refresh it.
    Assets().ShowSky(1);
    Show(ContextKinds::kGeneratedImage, {UID{7}}, 7079);
    Click(Widgets::kNext);
    EXPECT_EQ(Counter(), "2/3");
    Click(Widgets::kNext);
    EXPECT_EQ(Counter(), "3/3");
    EXPECT_FALSE(Enabled(Widgets::kNext));
    Click(Widgets::kPrevious);
    EXPECT_EQ(Counter(), "2/3");
    EXPECT_THAT(Assets().placed, ElementsAre("sky/2", "sky/3", "sky/2"));
    const std::string next = "Text To Image/click/next/ui.view_type=Context Bar HUD";
    EXPECT_THAT(Assets().events, ElementsAre(next, next, "Text To Image/click/previous/ui.view_type=Context Bar HUD"));
}

TEST_F(NavigationTest, AStepPastTheEndPlacesNothingButIsReported)
{
    Assets().ShowSky(3);
    Show(ContextKinds::kGeneratedImage, {UID{7}}, 7079);
    // The next arrow is disabled at 3/3, but Click() sends its message all the same. The service
    // then has no adjacent variation, so nothing is placed, yet the click is logged.
    Click(Widgets::kNext);
    EXPECT_TRUE(Assets().placed.empty());
    EXPECT_EQ(Counter(), "3/3");
    EXPECT_THAT(Assets().events, ElementsAre("Text To Image/click/next/ui.view_type=Context Bar HUD"));
}

TEST_F(NavigationTest, AGeneratedImageShowsItsPromptAndASelectionThatIsNoneClearsIt)
{
    Assets().ShowSky(2);
    Show(ContextKinds::kGeneratedImage, {UID{7}}, 7079);
    ASSERT_EQ(Counter(), "2/3");
    observer_->AutoDetach();
    // Resource 7079 carries the counter and arrows, 7081 the prompt, so the image is shown twice
    // to check both.
    Show(ContextKinds::kGeneratedImage, {UID{7}}, 7081);
    EXPECT_EQ(Prompt(), "a red sky");
    // Two items are no single generated image: the prompt empties, and the widgets of the variations stay as they were.
    FromSession<IContextBarActiveContext>()->SetContext(std::int32_t(ContextKinds::kGeneratedImage), 0,
                                                        UIDList(nullptr, {UID{7}, UID{8}}));
    // Checked beforehand so that the disabled button at the end is known to be a change made by
    // the update.
    ASSERT_TRUE(Enabled(Widgets::kGenerate));
    // Setting the context by hand does not tell the observer, so the variation notification is
    // sent to make it look again. It comes without a subject or a message.
    observer_->LazyUpdate(nullptr, kVariationChangeProtocol, nullptr);
    EXPECT_EQ(Prompt(), "");
    // The emptied prompt has nothing to send.
    EXPECT_FALSE(Enabled(Widgets::kGenerate));
}

TEST_F(NavigationTest, ABarFilledAgainForAnotherSelectionClearsWhatWasTypedForTheLast)
{
    Show(ContextKinds::kGraphic, {UID{7}}, 7075);
    Type(u"a red sky");
    // Filled again for the same frame, the bar keeps what was typed.
    observer_->AutoDetach();
    // Attaching fills the bar again, so it has to tell whether the selection is still the one the
    // text was typed for: item 7 keeps the text, item 8 further down clears it.
    observer_->AutoAttach();
    EXPECT_EQ(Prompt(), "a red sky");
    // Another frame drawn: the bar is filled again while the selection tells of the change, which this observer,
    // attached afresh, does not hear.
    observer_->AutoDetach();
    FromSession<IContextBarActiveContext>()->SetContext(std::int32_t(ContextKinds::kGraphic), 0,
                                                        UIDList(nullptr, {UID{8}}));
    observer_->AutoAttach();
    EXPECT_EQ(Prompt(), "");
    // Clearing the text has to disable the button as well, just as deleting it by hand does.
    EXPECT_FALSE(Enabled(Widgets::kGenerate));
}

TEST_F(NavigationTest, ALazyNotificationOfAnotherProtocolChangesNothing)
{
    Assets().ShowSky(2);
    Show(ContextKinds::kGeneratedImage, {UID{7}}, 7081);
    // The selection is emptied so that a refresh would clear the prompt. The prompt that is still
    // there shows that the other protocol was ignored.
    FromSession<IContextBarActiveContext>()->SetContext(std::int32_t(ContextKinds::kGeneratedImage), 0, UIDList());
    observer_->LazyUpdate(nullptr, ZqIID{1554}, nullptr);
    EXPECT_EQ(Prompt(), "a red sky");
}

TEST_F(NavigationTest, TheOptionsSwitchTheKindAndThePlaceholder)
{
    // The same index can mean different things in different resources: index 1 leads to kGenExpand
    // in 7075 but to kGenFill in 7083. Index 0 leads to kGeneratedImage in both and is the choice
    // that sets state 2.
    const struct {
        ContextKind from;
        std::uint32_t resource;
        int32_t index;
        ContextKind to;
        WidgetState state;
        const char16_t* placeholder;
    } cases[] = {
        {ContextKinds::kGeneratedImage, 7075, 2, ContextKinds::kGenFill, 1, u"Describe the fill"},
        {ContextKinds::kGraphic, 7075, 1, ContextKinds::kGenExpand, 1, u"Describe what fills the new area"},
        {ContextKinds::kGenExpand, 7075, 0, ContextKinds::kGeneratedImage, 2, u"Describe an image"},
        {ContextKinds::kGenFill, 7083, 0, ContextKinds::kGeneratedImage, 2, u"Describe an image"},
        {ContextKinds::kGenFill, 7083, 1, ContextKinds::kGenFill, 1, u"Describe the fill"},
    };
    const Utils<IContextBarHUDPanelMgr> manager;
    for (const auto& [from, resource, index, to, state, placeholder] : cases) {
        SCOPED_TRACE(index);
        // Put back to 1 for each row, or the 2 left by one row would hide a missing change in the
        // next.
        manager->SetWidgetState(1);
        Show(from, {}, resource);
        const InterfacePtr<IDropDownSelection> options(Widget(Widgets::kOptions).get());
        // Clears the choice without a notification, so that the selection after it is a change
        // even where the index was already chosen, as it may be when the kind stays kGenFill.
        options->Select(-1, true, false);
        options->Select(index, true, true);
        EXPECT_EQ(Kind(), to);
        EXPECT_EQ(Placeholder(), placeholder);
        EXPECT_EQ(manager->GetWidgetState(), state);
        observer_->AutoDetach();
    }
    const std::string image = "Text To Image/click/gen-drop-down/ui.view_type=Context Bar HUD";
    const std::string expand = "Gen Expand/click/gen-drop-down/ui.view_type=Context Bar HUD";
    const std::string fill = "Gen Fill/click/gen-drop-down/ui.view_type=Context Bar HUD";
    // The event names the kind that was left, not the one chosen: the first row goes from a
    // generated image to a fill and is reported under Text To Image.
    EXPECT_THAT(Assets().events, ElementsAre(image, image, expand, fill, fill));
}

TEST_F(NavigationTest, OpenPanelAsksForTheTextToImageDialogAndReportsTheClick)
{
    Show(ContextKinds::kGeneratedImage, {}, 7080);
    Click(Widgets::kOpenPanel);
    // The dialog takes no prompt, so nothing follows the colon. The generative panel is not
    // brought up for it, and its event carries no view type, unlike the other clicks.
    EXPECT_THAT(Assets().requests, ElementsAre("InvokeTextToImageModal:"));
    EXPECT_THAT(Assets().events, ElementsAre("Text To Image/click/modal"));
}

TEST_F(NavigationTest, OnlyAFrameThatShowsAPictureIsNavigated)
{
    Assets().ShowSky(2);
    // The item still links "sky/2" and still counts as generated; only the frame test now refuses
    // it.
    Assets().notFrames.insert(UID{7});
    Show(ContextKinds::kGeneratedImage, {UID{7}}, 7079);
    EXPECT_NE(Counter(), "2/3");
    observer_->AutoDetach();
    Show(ContextKinds::kGeneratedImage, {UID{7}}, 7081);
    EXPECT_EQ(Prompt(), "");
    observer_->AutoDetach();
    // With the refusal lifted, the same item and links give the counter and the prompt, so the
    // frame test alone made the difference above.
    Assets().notFrames.clear();
    Show(ContextKinds::kGeneratedImage, {UID{7}}, 7079);
    EXPECT_EQ(Counter(), "2/3");
    observer_->AutoDetach();
    Show(ContextKinds::kGeneratedImage, {UID{7}}, 7081);
    EXPECT_EQ(Prompt(), "a red sky");
}

TEST_F(NavigationTest, TheFramesOwnRecordOfThePromptStandsOverTheServicesEvenForAnExpansion)
{
    const auto dataBase = DBUtils::CreateDataBase({"TEST"});
    // A real item is needed here, because the stored prompt is read from the frame's own object.
    // The database comes first in the test and has to outlast every list built on it.
    const UID frame = dataBase->NewUID(kRecordedFrameBoss);
    Assets().ShowSky(2);
    // The service knows "a red sky" for this picture. That text must not appear in any of the
    // checks below, not even when the frame's record has no prompt for it.
    Assets().links[frame] = "sky/2";
    for (const ContextKind kind : {ContextKinds::kGeneratedImage, ContextKinds::kGenExpand}) {
        SCOPED_TRACE(kind);
        // Cleared on each round, since the first kind leaves its prompt in the map for the second.
        Assets().storedPrompts.clear();
        ShowItems(kind, UIDList(dataBase.get(), {frame}), 7081);
        // Marked stored, yet none kept for this picture: the prompt shows empty.
        EXPECT_EQ(Prompt(), "");
        observer_->AutoDetach();
        Assets().storedPrompts["sky/2"] = "a stormy sea";
        ShowItems(kind, UIDList(dataBase.get(), {frame}), 7081);
        EXPECT_EQ(Prompt(), "a stormy sea");
        observer_->AutoDetach();
    }
    // The observer and the context let go of the frame while the local database still exists; it
    // is destroyed at the end of the test, before the fixture's destructor would clear anything.
    observer_.reset();
    FromSession<IContextBarActiveContext>()->SetContext(0, 0, UIDList());
}

TEST_F(NavigationTest, TheHostsFollowersOfTheSelectionHearEachMessageFirst)
{
    Show(ContextKinds::kGraphic, {UID{7}}, 7075);
    SelectionMessage changed(SelectionMessage::Type::kSelectionChanged);
    SelectionMessage attributes(SelectionMessage::Type::kSelectionAttributesChanged);
    // Calls the observer directly instead of broadcasting, so the test covers the handling of a
    // message and not who is attached to whom.
    observer_->Update(ClassID{}, nullptr, kSelectionMessageProtocol, &changed);
    observer_->Update(ClassID{}, nullptr, kSelectionMessageProtocol, &attributes);
    EXPECT_THAT(Assets().forwarded, ElementsAre("changed", "attributes"));
    // News of variations, which comes lazily and without a message, is a change of the selection too.
    observer_->LazyUpdate(nullptr, kVariationChangeProtocol, nullptr);
    EXPECT_THAT(Assets().forwarded, ElementsAre("changed", "attributes", "changed"));
}

TEST_F(NavigationTest, TheSelectionFollowedIsThatOfTheViewInFrontWhicheverViewComesThere)
{
    const auto first = CreateObject<ISelectionManager>(kViewSelectionBoss);
    const auto second = CreateObject<ISelectionManager>(kViewSelectionBoss);
    // Put in front before Show(), because the observer attaches to the selection that the active
    // context names at that moment.
    gFrontSelection = first.get();
    Show(ContextKinds::kGraphic, {UID{7}}, 7075);
    SelectionMessage changed(SelectionMessage::Type::kSelectionChanged);
    SelectionMessage attributes(SelectionMessage::Type::kSelectionAttributesChanged);
    // Broadcasts from the selection's own subject, so a message is recorded only if the observer
    // is attached to that very selection.
    const auto tell = [](const ISelectionManager* selection, SelectionMessage& message) {
        BroadcastChange(selection, ClassID{}, kSelectionMessageProtocol, &message);
    };
    tell(first.get(), changed);
    EXPECT_THAT(Assets().forwarded, ElementsAre("changed"));

    // Another view coming to the front is a change of the selection; the first view's selection is then no longer
    // heard.
    gFrontSelection = second.get();
    // The change of view itself counts as a changed selection, which is the second "changed",
    // though neither selection has sent anything new.
    BroadcastChange(GetExecutionContextSession(), IActiveContext::kContextViewChanged, IActiveContext::kIID);
    EXPECT_THAT(Assets().forwarded, ElementsAre("changed", "changed"));
    // The two selections send different messages, so the third entry shows its sender:
    // "attributes" comes from the second view, and the "changed" of the first has left no trace.
    tell(first.get(), changed);
    tell(second.get(), attributes);
    EXPECT_THAT(Assets().forwarded, ElementsAre("changed", "changed", "attributes"));

    observer_->AutoDetach();
    // After detaching, the selection in front is no longer heard either, so the count stays at
    // three.
    tell(second.get(), changed);
    EXPECT_EQ(Assets().forwarded.size(), 3u);
    // Both selections are released when the test ends, so the global pointer must not go on naming
    // one of them.
    gFrontSelection = nullptr;
}

} // namespace
