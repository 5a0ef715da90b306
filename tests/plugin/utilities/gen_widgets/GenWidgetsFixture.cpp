/*
 * Surrounds the widgets under test with a small host: the file-scope boss classes and add-ins put
 * test implementations on the session, the utilities and the application. These share one
 * GenWidgetServices record, whose fields a test sets to steer what the widgets see and reads to
 * learn which commands, events, fits and deletions they caused. The fixture resets that record
 * first; PlaceBar then loads a view and hosts it beside a prompt field and a submit button in a
 * real window. Input helpers pump messages after acting, so their effects can be checked at once.
 */
#include "tests/plugin/utilities/gen_widgets/GenWidgetsFixture.h"

#include "hostlib/appearance/IInterfaceColors.h"
#include "hostlib/base/Resources.h"
#include "hostlib/database/DBUtils.h"
#include "hostlib/dialogs/DialogImplementations.h"
#include "hostlib/dialogs/ViewResource.h"
#include "hostlib/document/IFrameContent.h"
#include "hostlib/document/IFrameTextStyle.h"
#include "hostlib/extensions/IZekController.h"
#include "hostlib/generative/GenerativeFlags.h"
#include "hostlib/generative/IGeneratedAssetUtils.h"
#include "hostlib/generative/ITextFitUtils.h"
#include "hostlib/generative/ITextGenerationUtils.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/ICSBSelection.h"
#include "hostlib/selection/IDefaultCSB.h"
#include "hostlib/selection/ISelectionManager.h"
#include "hostlib/selection/ITextSelectionSuite.h"
#include "hostlib/selection/SelectionIds.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/plug_ins/IPlugIn.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/WidgetFactory.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/control_data/ITextControlData.h"
#include "libs/svgterse/SVGHandler.h"
#include "platform/display/Keys.h"
#include "platform/lumo/controls/buttons/Button.h"
#include "platform/lumo/controls/containers/Box.h"
#include "platform/lumo/controls/text/TextField.h"
#include "platform/lumo/theme/ThemeLookup.h"
#include "platform/lumo/ui/UI_NodeManager.h"
#include "platform/windows/messages/Messages.h"
#include "platform/windows/window/Windows.h"
#include "plugin/utilities/gen_widgets/api/GenWidgetIds.h"
#include "tests/support/PumpMessages.h"
#include "tests/support/StubCSBSelection.h"
#include "tests/support/StubSelectionManager.h"

using namespace lumoui;

namespace {

constexpr char16_t kClass[] = u"GenWidgetsBar";

// Answers colour queries from the current theme or from the fixed table in TestInterfaceColor,
// depending on themeColors. Both getters must use the same source, or a widget would see two
// colours for one number.
class TestColors final : public CZqUnknown<IInterfaceColors> {
public:
    using CZqUnknown::CZqUnknown;

    bool ThemeIsSetUp() override { return true; }
    bool GetInterfaceColor(int32_t number, ZqRGBColor& color) override
    {
        if (GenWidgetServices::Get().themeColors) {
            const auto theme = lm_utils::GetThemeColor(number);
            color = {theme.red, theme.green, theme.blue};
            return true;
        }
        const uint32_t rgb = TestInterfaceColor(number);
        // Splits 0xRRGGBB into fractions of 1: 0x2060E0 becomes 32/255, 96/255 and 224/255, about
        // 0.13, 0.38 and 0.88.
        color = {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0};
        return true;
    }
    bool GetInterfaceColor16(int32_t number, ZqRGBColor16& color) override
    {
        if (GenWidgetServices::Get().themeColors) {
            const auto theme = lm_utils::GetThemeColor(number);
            // Fractions are scaled to 16 bits and cut, not rounded: 1.0 gives 65535 and 0.5 gives
            // 32767.
            color = {uint16_t(theme.red * 65535), uint16_t(theme.green * 65535), uint16_t(theme.blue * 65535)};
            return true;
        }
        const uint32_t rgb = TestInterfaceColor(number);
        // Multiplying by 257 spreads a byte over the full 16 bits: 0xFF becomes 65535 and 0x40
        // becomes 0x4040.
        color = {uint16_t(((rgb >> 16) & 0xFF) * 257), uint16_t(((rgb >> 8) & 0xFF) * 257),
                 uint16_t((rgb & 0xFF) * 257)};
        return true;
    }
    bool SetInterfaceColor(int32_t, const ZqRGBColor&) override { return false; }
    bool SetInterfaceColor16(int32_t, const ZqRGBColor16&) override { return false; }
};

class TestGenerativeService final : public CZqUnknown<IGeneratedAssetUtils> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] uint32_t GetTextToCopyState() const override { return GenWidgetServices::Get().textToCopyState; }
    void LogAnalyticsEvent(TySDMEvent event) override { GenWidgetServices::Get().events.push_back(std::move(event)); }
    // The uri is ignored, so every asset appears to be placed by the items the test put in
    // placedBy.
    int32_t CountPlacements(const std::string&, UIDList& items) const override
    {
        items = GenWidgetServices::Get().placedBy;
        return items.Length();
    }
    // Records the request without deleting anything, so placedBy stays as the test set it.
    void DeleteVariation(const std::string& uri, const UIDList& items, bool placed) override
    {
        GenWidgetServices::Get().deletions.push_back({uri, items, placed});
    }
};

class TestTextSource final : public CZqUnknown<ITextGenerationUtils> {
public:
    using CZqUnknown::CZqUnknown;

    void GetSourceText(std::string& text) const override { text = GenWidgetServices::Get().sourceText; }
    [[nodiscard]] bool CanGenerateIntoSelection() const override { return true; }
    [[nodiscard]] bool CanGenerateIntoNewFrame() const override { return true; }
    [[nodiscard]] std::int32_t GetGenerationState() const override { return 0; }
    [[nodiscard]] bool HasPendingResult() const override { return false; }
};

class TestTextFit final : public CZqUnknown<ITextFitUtils> {
public:
    using CZqUnknown::CZqUnknown;

    // Counts the call and returns an empty string; a test can tell from fits that fitting was
    // asked for.
    ZqString FitCopy() override
    {
        ++GenWidgetServices::Get().fits;
        return {};
    }
};

class TestController final : public CZqUnknown<IZekController> {
public:
    using CZqUnknown::CZqUnknown;

    bool IsExtensionLoaded(std::string_view, bool) const override { return true; }
    // Hands back the caller's own string unchanged, so no version is filled in.
    std::string& GetExtensionVersion(std::string& version, std::string_view) const override { return version; }
    void DispatchExtensionEvent(std::string_view, std::string_view, const std::string&) override { }
    void HideHomeScreen() override { }

    // The views are copied into strings because the record outlives the call, while the text
    // behind a view may not.
    void ExecuteCommand(std::string_view extension, std::string_view command,
                        const std::optional<std::string>& payload) override
    {
        GenWidgetServices::Get().commands.push_back({std::string(extension), std::string(command), payload});
    }
};

/// The text that can be selected: a headline large enough for a text effect.
class TestHeadline final : public CZqUnknown<IFrameContent> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] Kind GetKind() const override { return Kind::kText; }
    [[nodiscard]] const ZqString& GetContent() const override { return text_; }
    void SetContent(Kind, const ZqString&) override { }

private:
    // Eleven characters, which is the end of the range that GetTextTarget reports. Changing the
    // text means changing that range too.
    ZqString text_ = ZqString::Literal("Summer sale");
};

class TestHeadlineStyle final : public CZqUnknown<IFrameTextStyle> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] const TextStyle& GetStyle() const override { return style_; }
    void SetStyle(const TextStyle&) override { }

private:
    TextStyle style_{.size = 72};
};

constexpr auto kHeadlineBoss = IdFromName<ClassID>("GenWidgetsTestHeadline");
// Content and style sit on one boss, so the story object made from this class answers both
// interfaces.
const BossClass kHeadline{kHeadlineBoss, {Implementation<TestHeadline>(), Implementation<TestHeadlineStyle>()}};

/// The text selection of the view in front: all of the headline, or nothing.
class TestTextSelection final : public CZqUnknown<ITextSelectionSuite> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] ClassID GetCSBClass() const override { return kTextCSBBoss; }
    ErrorCode SelectTextRange(const UIDRef&, const TextRange&, int32_t, const TextRange&) override { return kFailure; }
    // Without a selection it returns false and leaves story and range untouched.
    bool GetTextTarget(UIDRef& story, TextRange& range) const override
    {
        if (!GenWidgetServices::Get().textSelected)
            return false;
        auto& document = GenWidgetServices::Get().textDocument;
        // The database is made on first use and kept in the shared record, so the story reference
        // stays valid after this call; the fixture's destructor releases it.
        if (!document)
            document = DBUtils::CreateDataBase({"TEST"});
        // Each call asks for a new object, so two calls should not be expected to name the same
        // story.
        story = {document.get(), document->NewUID(kHeadlineBoss)};
        range = {0, 11};
        return true;
    }
};

class TestTextCSB final : public StubCSBSelection {
public:
    using StubCSBSelection::StubCSBSelection;

    [[nodiscard]] bool IsEnabled() const override { return GenWidgetServices::Get().textSelected; }
};

constexpr auto kTextCSBTestBoss = IdFromName<ClassID>("GenWidgetsTestTextCSB");
// The text suite is registered under its alternate interface id, next to the selection object it
// belongs to.
const BossClass kTextCSB{
    kTextCSBTestBoss,
    {Implementation<TestTextCSB>(), Implementation<TestTextSelection>(ITextSelectionSuite::kAlternateIID)}};

/// The selection of the view in front: text or nothing.
class TestSelection final : public StubSelectionManager {
public:
    using StubSelectionManager::StubSelectionManager;

    // Only the text suite is ever enabled, and only while textSelected is true.
    bool IsSuiteEnabled(ZqIID suite) const override
    {
        return suite == ITextSelectionSuite::kIID && GenWidgetServices::Get().textSelected;
    }
    // Yields nothing even for an enabled suite; the text suite is reached through QueryCSB.
    IZqUnknown* QuerySuite(ZqIID, bool) const override { return nullptr; }
    bool SelectionExists(ClassID, ExistsKind) const override { return GenWidgetServices::Get().textSelected; }
    // Creates a new object for the text class whether or not text is selected. Whether it counts
    // is told by its IsEnabled, which reads textSelected.
    InterfacePtr<ICSBSelection> QueryCSB(ClassID csb) const override
    {
        return csb == kTextCSBBoss ? CreateObject<ICSBSelection>(kTextCSBTestBoss) : nullptr;
    }
};

const BossClass kSelectionBoss{IdFromName<ClassID>("GenWidgetsTestSelection"), {Implementation<TestSelection>()}};

class TestContext final : public CZqUnknown<IActiveContext> {
public:
    using CZqUnknown::CZqUnknown;

    IZqUnknown* GetContextView() const override { return nullptr; }
    // Created at the first request and then kept, so callers get the same manager each time. The
    // member is mutable because this getter is const.
    InterfacePtr<ISelectionManager> GetContextSelection() const override
    {
        if (!selection_)
            selection_ = CreateObject<ISelectionManager>(kSelectionBoss.bossClass);
        return selection_;
    }
    ZqRect GetContextViewBounds() const override { return {}; }
    ZqRect PasteboardToWindow(const ZqRect& rect) const override { return rect; }
    void PopUpContextMenu(const ZqString&, ZqPoint) override { }

private:
    mutable InterfacePtr<ISelectionManager> selection_;
};

// The host keeps the session's flags of the generative features.
const AddIn kOnSession{kSessionBoss,
                       {Implementation<TestColors>(), Implementation<TestContext>(),
                        Implementation<DataHolder<IGenFillFlag>>(), Implementation<DataHolder<IEffectRequestFlag>>()}};
const AddIn kOnUtils{
    kUtilsBoss,
    {Implementation<TestGenerativeService>(), Implementation<TestTextSource>(), Implementation<TestTextFit>()}};
// Commands are recorded by the test controller, while dialogs run through the host library's own
// manager.
const AddIn kOnApplication{kApplicationBoss, {Implementation<TestController>(), kDialogManagerImpl}};

/// The node of a widget of the panel, by its id.
ui::UI_Node* NodeOf(const IControlView* view)
{
    // Gives null for a view that is not backed by a hosted node.
    const InterfacePtr<IHostedWidgetNode> hosted(view);
    return hosted ? hosted->GetNode() : nullptr;
}

} // namespace

// Names come in the order the commands were sent, repeats included, so a test can compare the
// whole sequence.
std::vector<std::string> GenWidgetServices::CommandNames() const
{
    std::vector<std::string> names;
    for (const auto& sent : commands)
        names.push_back(sent.command);
    return names;
}

// One instance for the process: the host objects are created without a link to the fixture, so
// they need a place both sides can reach.
GenWidgetServices& GenWidgetServices::Get()
{
    static GenWidgetServices services;
    return services;
}

// Fixed colours as 0xRRGGBB, so a test can compare a pixel with the number it expects, for example
// 77 with 0x20A040. Numbers not listed give black.
uint32_t TestInterfaceColor(int32_t number)
{
    switch (number) {
    case 3:
        return 0x404040;
    case 55:
        return 0xF0F0F0;
    case 57:
        return 0x909090;
    case 77:
        return 0x20A040;
    case 78:
        return 0x2060E0;
    default:
        return 0x000000;
    }
}

GenWidgetsTest::GenWidgetsTest(double scale)
    : display(scale)
{
    // Comes first, so nothing a previous test set or recorded is seen by the rest of the setup.
    GenWidgetServices::Get() = {};
    ui::UI_NodeManager::Get(true)->SetSVGHandler(svgterse::SVGHandler::Create());
    if (const auto dialogs = FromApplication<IDialogManager>())
        dialogs->AddResourceFolder(kFrontisPluginID, "alert_dialogs");
    // Clears the popup listener for this test and keeps the former one for the destructor to
    // restore.
    previousListener_ = controls::UI_PopupModalDialog::SetRunListener({});
}

GenWidgetsTest::~GenWidgetsTest()
{
    // Done before the teardown, because a listener from WhilePopupRuns refers to this fixture.
    controls::UI_PopupModalDialog::SetRunListener(previousListener_);
    TearDownBar();
    // Windows refuses to unregister a class that still has a window, so the bar must be torn down
    // before this.
    UnregisterClassW(kClass, nullptr);
    GenWidgetServices::Get().textDocument.reset();
}

// Lets go from the inside out: the widget references, the host that was built on the window, then
// the window. It also works when no bar was placed, which the destructor relies on, and the new
// root leaves the fixture ready for another PlaceBar.
void GenWidgetsTest::TearDownBar()
{
    widget = nullptr;
    bar = nullptr;
    host.reset();
    if (window)
        DestroyWindow(window);
    window = nullptr;
    root = MakeRef<ui::UI_RootNode>();
    Pump();
}

void GenWidgetsTest::PlaceBar(ResourceID view, POINT at)
{
    // The view is looked up by number: a resource id of 120 would be read from "120.view".
    const auto file = Resources::Find("gen_widgets", std::to_string(ToNumber(view)) + ".view");
    ASSERT_TRUE(file);
    auto loaded = ViewResource::LoadWidgets(*file);
    // Loading yields either widgets or an error text. The text is fetched only when the assertion
    // fails, which is when the variant holds it.
    ASSERT_TRUE(std::holds_alternative<ViewResource::Widgets>(loaded)) << std::get<std::string>(loaded);
    auto& widgets = std::get<ViewResource::Widgets>(loaded);

    auto row = MakeRef<controls::Row>();
    row->SetNodeId("bar");
    row->AddChild(widgets.top);
    auto prompt = MakeRef<controls::TextField>();
    // The node ids are the widget ids in decimal, which ties these hand-made nodes to the ids used
    // by PromptText and SubmitEnabled.
    prompt->SetNodeId(std::to_string(ToNumber(kPromptTextWidget)));
    row->AddChild(prompt);
    auto submit = MakeRef<controls::Button>(u"Generate");
    submit->SetNodeId(std::to_string(ToNumber(kPromptSubmitWidget)));
    // Starts disabled, so SubmitEnabled turning true shows that something enabled it.
    submit->UI_SetDisabled(true);
    row->AddChild(submit);
    root->AddChild(row);

    // Classes are found by node address. The row, the prompt and the button are not from the view
    // file, so they get the invalid class.
    bar = WidgetFactory::MakeWidgetTree(row, [&widgets](const ui::UI_Node& node) {
        const auto found = widgets.classes.find(&node);
        return found == widgets.classes.end() ? kInvalidClass : found->second;
    });
    ASSERT_TRUE(bar);
    // Index 0 is the loaded view because it was added to the row first.
    widget = InterfacePtr<IPanelControlData>(bar.get())->GetWidget(0);
    ASSERT_TRUE(widget);

    WNDCLASSW windowClass{.lpfnWndProc = DefWindowProcW, .lpszClassName = kClass};
    // The result is not checked: if the class is already registered in this test, the call fails
    // and the existing class serves the new window.
    RegisterClassW(&windowClass);
    // The size is in pixels: at a scale of 1.5 the window is 630 by 72.
    window = CreateWindowExW(0, kClass, u"Context Bar", WS_POPUP, at.x, at.y, int(420 * display.Scale()),
                             int(48 * display.Scale()), nullptr, nullptr, nullptr, nullptr);
    host = std::make_unique<ui::UI_WindowHost>(window, root);
    ShowWindow(window, SW_SHOW);
    Pump();
    // These bounds are unscaled units. In a window of 420 by 48 they leave 8 at the left, top and
    // bottom, and 12 at the right.
    row->SetBounds({8, 8, 400, 32});
    row->Layout();
    Pump();
}

// Valid only after PlaceBar. Node bounds are scaled to pixels, then moved by the window's client
// origin: at a scale of 1.5, x 8 in a window at 100 gives 112.
RECT GenWidgetsTest::WidgetOnScreen() const
{
    const auto* node = NodeOf(widget.get());
    const RectF bounds = node->GetBoundsInRoot().Scaled(root->GetScale());
    POINT origin{};
    ClientToScreen(window, &origin);
    return {origin.x + LONG(bounds.x), origin.y + LONG(bounds.y), origin.x + LONG(bounds.x + bounds.width),
            origin.y + LONG(bounds.y + bounds.height)};
}

// Must be called before the action that opens the popup, and replaces any listener set earlier.
// The listener stays for later popups, so during runs once for each of them.
void GenWidgetsTest::WhilePopupRuns(std::function<void(controls::UI_PopupModalDialog&)> during)
{
    controls::UI_PopupModalDialog::SetRunListener(
        [this, during = std::move(during)](controls::UI_PopupModalDialog& popup, bool running) {
            if (!running)
                return;
            ++popupRuns;
            // Lets the popup handle its waiting messages before the test looks at it or acts on
            // it.
            Pump();
            during(popup);
        });
}

void GenWidgetsTest::Click(POINT at)
{
    hands.Click({at.x, at.y});
    Pump();
}

void GenWidgetsTest::Press(const char* chord)
{
    // The chord must be one that ParseKeyChord accepts, since its result is dereferenced directly.
    hands.PressChord(*display::ParseKeyChord(chord));
    Pump();
}

void GenWidgetsTest::Pump()
{
    PumpMessages(display);
}

void GenWidgetsTest::Shot(const std::string& name)
{
    // Pictures are saved only when this variable names a folder; otherwise the call does nothing
    // and the test goes on.
    const char* folder = std::getenv("GEN_WIDGETS_SHOTS");
    if (!folder)
        return;
    Pump();
    EXPECT_TRUE(display.Screenshot().SavePng(std::string(folder) + "/" + name + ".png"));
}

uint32_t GenWidgetsTest::PixelAt(POINT at) const
{
    // Drops the top byte, so the result compares directly with the 0xRRGGBB values of
    // TestInterfaceColor.
    return display.Screenshot().PixelAt({at.x, at.y}) & 0xFFFFFF;
}

// Reads the field through the widget tree, as the widgets would. A field that is not found gives
// the same empty text as an empty one.
std::u16string GenWidgetsTest::PromptText() const
{
    const auto field = InterfacePtr<IPanelControlData>(bar.get())->FindWidget(kPromptTextWidget, kSearchAllLevels);
    const InterfacePtr<ITextControlData> text(field.get());
    return text ? text->GetString().GetWideString() : u"";
}

// False for a disabled button and also for one that is not found, so only true proves that the
// button exists.
bool GenWidgetsTest::SubmitEnabled() const
{
    const auto button = InterfacePtr<IPanelControlData>(bar.get())->FindWidget(kPromptSubmitWidget, kSearchAllLevels);
    return button && button->IsEnabled();
}
