#include "hostlib/document/IDocumentPresentation.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/ITarnHostedDocumentIconUtils.h"
#include "hostlib/widgets/ITarnHostedDocumentSizeBox.h"
#include "hostlib/widgets/PaletteRefUtils.h"
#include "hostlib/window/IWindowList.h"
#include "libs/svgterse/SVGHandler.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/lumo/scrivet/Image.h"
#include "platform/lumo/ui/UI_NodeManager.h"
#include "platform/tarn/api/TarnDocks.h"
#include "platform/tarn/api/TarnDocuments.h"
#include "platform/tarn/api/TarnWidgets.h"
#include "platform/tarn/app/ApplicationContainer.h"
#include "platform/windows/Messages.h"
#include "platform/windows/Windows.h"
#include "plugin/panels/api/PaletteWorkspaceXML.h"
#include "plugin/panels/api/TarnPaletteHandlers.h"
#include "plugin/panels/api/TarnSetup.h"
#include "plugin/panels/hosting/PaletteIcons.h"

#include "tests/plugin/panels/PanelMgrFixture.h"
#include "tests/support/ExpectedAssertions.h"

#include <string>
#include <vector>

namespace {

/// A window that notes what the library's events asked of it.
class NotingPresentation final : public CZqUnknown<IDocumentPresentation> {
public:
    using CZqUnknown::CZqUnknown;
    [[nodiscard]] IDocument* GetDocument() const override { return nullptr; }
    [[nodiscard]] void* GetPaletteDocument() const override { return document; }
    [[nodiscard]] ZqString GetTitle() const override { return {}; }
    void RefreshTitle() override { }
    void Activate() override { }
    void Close() override { calls.emplace_back("close"); }
    std::int32_t RequestClose() override
    {
        calls.emplace_back("request close");
        return closeAnswer;
    }
    void WindowActivated() override { calls.emplace_back("activated"); }
    void WindowDeactivated() override { calls.emplace_back("deactivated"); }
    void LeftFullScreen() override { calls.emplace_back("left full screen"); }
    [[nodiscard]] bool IsMarkedModified() const override { return false; }
    void SetModifiedMarker(bool) override { }

    void* document = nullptr;
    std::vector<std::string> calls;
    std::int32_t closeAnswer = kCloseGoesOnLater;
};

const auto kNotingPresentationBoss = IdFromName<ClassID>("TestNotingPresentationBoss");
constexpr ImplementationOf<IDocumentPresentation> kNotingPresentationImpl{"TestNotingPresentation"};
REGISTER_IMPLEMENTATION(NotingPresentation, kNotingPresentationImpl);
const BossClass kNotingPresentationClass{kNotingPresentationBoss, {kNotingPresentationImpl}};

/// Two documents that the workspace reported, each shown by a window of its own.
class TarnDocumentHandler : public PanelMgrTest {
protected:
    TarnDocumentHandler()
    {
        InstallTarnWorkspaceEventHandlers();
        for (auto& [document, window] : {std::pair{&first, &firstWindow}, std::pair{&second, &secondWindow}}) {
            TarnDocumentCreateTabbed(u"Untitled", document);
            *window = CreateObject<IDocumentPresentation>(kNotingPresentationBoss);
            PaletteRefUtils::SetDocumentPresentation(*document, window->get());
            static_cast<NotingPresentation*>(window->get())->document = *document;
        }
    }

    ~TarnDocumentHandler() override
    {
        for (void* document : {first, second})
            PaletteRefUtils::SetDocumentPresentation(document, nullptr);
    }

    static std::vector<std::string>& CallsOf(const InterfacePtr<IDocumentPresentation>& window)
    {
        return static_cast<NotingPresentation*>(window.get())->calls;
    }

    TarnLeafControlRef first = nullptr;
    TarnLeafControlRef second = nullptr;
    InterfacePtr<IDocumentPresentation> firstWindow;
    InterfacePtr<IDocumentPresentation> secondWindow;
};

TEST_F(TarnDocumentHandler, EachDocumentTheWorkspaceReportsGetsItsHandlerUntilItGoes)
{
    EXPECT_EQ(CountTarnEventHandlers(first), 1u);
    EXPECT_EQ(CountTarnEventHandlers(second), 1u);
    TarnWidgetDestroy(first);
    EXPECT_EQ(CountTarnEventHandlers(first), 0u);
    PaletteRefUtils::SetDocumentPresentation(first, nullptr);
    first = nullptr;
}

TEST_F(TarnDocumentHandler, ActivationFollowsTheLibrarysTargetDocument)
{
    ASSERT_EQ(TarnDocumentActivate(first), kTarnNoError);
    EXPECT_EQ(CallsOf(firstWindow), std::vector<std::string>{"activated"});
    EXPECT_EQ(CallsOf(secondWindow), std::vector<std::string>{"deactivated"});
}

TEST_F(TarnDocumentHandler, TheApplicationsWindowListLosesAWindowWhoseDocumentWidgetGoes)
{
    const auto windows = FromApplication<IWindowList>();
    ASSERT_TRUE(windows);
    windows->WindowOpened(firstWindow.get());
    windows->WindowOpened(secondWindow.get());
    // Its document closed first, so the window tells no document's list; the widget going is enough.
    TarnWidgetDestroy(first);
    EXPECT_FALSE(windows->IsWindowInList(firstWindow.get()));
    EXPECT_EQ(windows->GetFirstWindow(), secondWindow.get());
    PaletteRefUtils::SetDocumentPresentation(first, nullptr);
    first = nullptr;
    windows->WindowClosed(secondWindow.get());
}

TEST_F(TarnDocumentHandler, AClosingTabAsksItsWindowOnceAndTellsTheLibraryWhetherTheCloseGoesOn)
{
    struct Case {
        std::int32_t windowAnswers;
        std::int32_t libraryHears;
    };
    for (const Case test : {Case{2, 2}, Case{0, 0}, Case{1, 0}}) {
        SCOPED_TRACE(test.windowAnswers);
        auto* window = static_cast<NotingPresentation*>(secondWindow.get());
        window->calls.clear();
        window->closeAnswer = test.windowAnswers;
        TarnDictionary arguments = nullptr;
        TarnDictionaryCreate(&arguments);
        void* document = second;
        TarnDictionaryPutValue(arguments, TarnEventParam_DirectObject, TarnDataTypeID_TarnLeafControlRef,
                               sizeof document, &document);
        TarnHostEventTarget target = nullptr;
        TarnWidgetGetHostEventTarget(second, &target);
        std::int32_t status = -1;
        TarnHostEventSend(target, TarnHostEvent_DocumentClose, arguments, &status);
        TarnDictionaryDestroy(arguments);
        EXPECT_EQ(status, test.libraryHears);
        EXPECT_EQ(window->calls, std::vector<std::string>{"request close"});
    }
}

TEST_F(TarnDocumentHandler, LeavingFullScreenReachesTheWindowAndEnteringItDoesNot)
{
    TarnActivationContext context = nullptr;
    ASSERT_EQ(TARNDocumentGetActivationContext(second, &context), kTarnNoError);
    TARNChangeScreenMode(context, TARNScreenMode_FullScreenWithoutUI);
    EXPECT_TRUE(CallsOf(secondWindow).empty());
    TARNChangeScreenMode(context, TARNScreenMode_Normal);
    EXPECT_EQ(CallsOf(secondWindow), std::vector<std::string>{"left full screen"});
}

TEST_F(TarnDocumentHandler, ADocumentThatNoWindowShowsIsReportedWhenItIsToActOrClose)
{
    PaletteRefUtils::SetDocumentPresentation(second, nullptr);
    const ExpectedAssertions expected{"TarnDocument_HandlerProc: problems getting the docPresentation."};
    ASSERT_EQ(TarnDocumentActivate(first), kTarnNoError);
    EXPECT_EQ(CallsOf(firstWindow), std::vector<std::string>{"activated"});
    EXPECT_TRUE(CallsOf(secondWindow).empty());
}

// A press on the size box of a view at 150 % hands the library the press in its units, truncated: the window then
// grows by as much as the mouse moves from there. Without a window or a document the press is still taken, and
// reported.
TEST_F(TarnDocumentHandler, TheSizeBoxTracksTheResizeFromThePressInTheLibrarysUnits)
{
    const Utils<ITarnHostedDocumentSizeBox> sizeBox;
    ASSERT_TRUE(sizeBox);
    {
        const ExpectedAssertions expected{"TarnHostedDocumentSizeBoxEH::LButtonDn: can't find the presentation ."};
        EXPECT_TRUE(sizeBox->TrackResize(nullptr, {301, 201}, 1.0));
    }
    {
        static_cast<NotingPresentation*>(secondWindow.get())->document = nullptr;
        const ExpectedAssertions expected{"TarnHostedDocumentSizeBoxEH::LButtonDn: can't find the tarnDocument."};
        EXPECT_TRUE(sizeBox->TrackResize(secondWindow.get(), {301, 201}, 1.0));
    }

    // Documents float in windows only where a frame owns them.
    for (void* document : {first, second})
        PaletteRefUtils::SetDocumentPresentation(document, nullptr);
    RemoveAllTarnEventHandlers();
    TarnTerminate();
    const RECT frameBounds{0, 0, 1200, 800};
    HWND frame = nullptr;
    ASSERT_EQ(TARNWin32ApplicationContainerCreate(nullptr, nullptr, nullptr, &frameBounds, &frame), kTarnNoError);
    TarnInitParameters parameters;
    parameters.applicationFrame = frame;
    TarnInitialize(&parameters);
    ShowWindow(frame, SW_SHOW);
    ASSERT_EQ(TarnDocumentCreateTabbed(u"Untitled", &first), kTarnNoError);
    static_cast<NotingPresentation*>(firstWindow.get())->document = first;
    ASSERT_EQ(TarnDocumentWindowArrange(TarnDocumentWindowArrangement_FloatAll), kTarnNoError);
    HWND floating = nullptr;
    ASSERT_EQ(TarnWidgetGetOSWindowContainer(first, &floating), kTarnNoError);
    ASSERT_TRUE(floating && floating != frame);
    TarnIntRect before{};
    ASSERT_EQ(TarnDocumentGetBounds(first, &before), kTarnNoError);

    // (301, 201) at 1.5 is (200.67, 134), tracked from (200, 134).
    EXPECT_TRUE(sizeBox->TrackResize(firstWindow.get(), {301, 201}, 1.5));
    POINT to{230, 174};
    ScreenToClient(floating, &to);
    SendMessageW(floating, WM_MOUSEMOVE, 0, MAKELPARAM(to.x, to.y));
    SendMessageW(floating, WM_LBUTTONUP, 0, MAKELPARAM(to.x, to.y));
    TarnIntRect after{};
    ASSERT_EQ(TarnDocumentGetBounds(first, &after), kTarnNoError);
    EXPECT_EQ(after.width - before.width, 30);
    EXPECT_EQ(after.height - before.height, 40);
    TarnTerminate();
    TARNWidgetDestroy(frame);
    first = second = nullptr;
}

TEST_F(TarnDocumentHandler, ATabsIconIsTheInterfacesVariantAnnouncedInPointsAtTheScreensScale)
{
    const Utils<ITarnHostedDocumentIconUtils> icons;
    ASSERT_TRUE(icons);
    lumoui::ui::UI_NodeManager::Get(true)->SetSVGHandler(svgterse::SVGHandler::Create());
    struct Case {
        float scale;
        double brightness;
    };
    std::vector<std::uint32_t> pixelsSeen;
    for (const Case test : {Case{1, 0.2}, Case{2, 0.2}, Case{2, 0.8}}) {
        SCOPED_TRACE(testing::Message() << test.scale << " " << test.brightness);
        const display::OffscreenDisplay scaled(test.scale);
        SetInterfaceBrightnessSource([&] { return test.brightness; });
        auto* image = static_cast<lumoui::scrivet::RasterImage*>(icons->UpdateDocumentIcon(10010, firstWindow.get()));
        ASSERT_NE(image, nullptr);
        EXPECT_EQ(image->GetPixels().width, static_cast<int>(16 * test.scale));
        void* shown = nullptr;
        float width = 0, height = 0;
        ASSERT_EQ(TarnDocumentGetIcon(first, &shown, &width, &height), kTarnNoError);
        EXPECT_EQ(shown, image);
        EXPECT_FLOAT_EQ(width, 16);
        EXPECT_FLOAT_EQ(height, 16);
        // The dark interface's icon is drawn light, the light interface's dark: the same pixel tells them apart.
        pixelsSeen.push_back(image->GetPixel(static_cast<int>(3.5f * test.scale), static_cast<int>(8 * test.scale)));
    }
    SetInterfaceBrightnessSource({});
    EXPECT_NE(pixelsSeen[1], 0u) << "the pixel lies on the page's edge";
    EXPECT_NE(pixelsSeen[1], pixelsSeen[2]);

    const ExpectedAssertions none{};
    EXPECT_EQ(icons->UpdateDocumentIcon(99999, firstWindow.get()), nullptr) << "no such icon file";
    void* shown = &shown;
    ASSERT_EQ(TarnDocumentGetIcon(first, &shown, nullptr, nullptr), kTarnNoError);
    EXPECT_EQ(shown, nullptr) << "the tab shows the library's own mark again";
}

} // namespace
