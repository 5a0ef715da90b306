#include "hostlib/document/ITouchModePresentation.h"
#include "platform/lumo/core/Errors.h"
#include "plugin/touch/CFrontisIconsProvider.h"
#include "plugin/touch/TouchContainerUtils.h"
#include "plugin/touch/TyTouchPlimLayoutView.h"
#include "plugin/touch/api/TyTouchDocContainerView.h"
#include "tests/plugin/touch/TouchFixture.h"
#include "tests/support/ExpectedAssertions.h"
#include "tests/support/StubDocumentPresentation.h"

#include <gmock/gmock.h>

namespace {

using lumocore::MakeRef;
using lumoui::RectF;
using testing::ElementsAre;

std::vector<std::string> gSteps;

/// A bar that notes the order in which it is built.
class NotingView final : public TyTouchContainerView {
public:
    explicit NotingView(std::uint32_t kind, bool content = true)
        : content_(content)
    {
        SetContainerKind(kind);
    }

protected:
    void PrepareCreate(IZqUnknown*, IZqUnknown*, IZqUnknown*) override { gSteps.emplace_back("prepare"); }
    void GetCreationParams(CreationParams& params) override
    {
        gSteps.emplace_back("params");
        params.name = u"Noting Bar";
        params.placement = 1;
    }
    void CreateContent() override
    {
        gSteps.emplace_back("content");
        if (content_) {
            fContentView = MakeRef<lumoui::ui::UI_Node>();
            fContentView->SetBounds({0, 0, 40, 300});
        }
    }
    void OnCreated() override
    {
        gSteps.emplace_back(fContentView && fContentView->GetParent() ? "created, content in place" : "created");
    }

private:
    bool content_;
};

/// The touch side of a document window's presentation, with a view of its own that it lends and takes back as the
/// host's does.
class LendingPresentation final : public CZqUnknown<ITouchModePresentation> {
public:
    explicit LendingPresentation(IZqUnknown* boss)
        : CZqUnknown(boss)
    {
        view->SetBounds({0, 0, 10, 10});
    }

    bool IsUsedInTouchMode() const override { return lent; }
    void RemoveFromPaletteContainer() override
    {
        lent = true;
        view->RemoveFromParent();
    }
    void AddToPaletteContainer() override
    {
        lent = false;
        ++handedBack;
        view->RemoveFromParent();
        tab->AddChild(view);
    }
    lumoui::ui::UI_Node* GetDocumentView() const override { return view.get(); }
    void PrepareToShow() override { }
    void SetShownInTouchMode(bool shown) override { this->shown = shown; }
    bool IsShownInTouchMode() const override { return shown; }
    void ShowClassicWorkspaceWidgets(bool) override { }

    lumocore::IntrusivePtr<lumoui::ui::UI_Node> view = MakeRef<lumoui::ui::UI_Node>();
    lumocore::IntrusivePtr<lumoui::ui::UI_Node> tab = MakeRef<lumoui::ui::UI_Node>();
    bool lent = false;
    bool shown = false;
    int handedBack = 0;
};

const auto kLendingPresentationBoss = IdFromName<ClassID>("LendingPresentationTestBoss");
const BossClass kLendingPresentation{kLendingPresentationBoss,
                                     {Implementation<StubDocumentPresentation>(IDocumentPresentation::kIID),
                                      Implementation<LendingPresentation>(ITouchModePresentation::kIID)}};

class TouchContainerViewsTest : public TouchTest {
protected:
    TouchContainerViewsTest()
    {
        gSteps.clear();
        container_.Create();
        Window().ShowAllTouchContainers(true, false, true);
    }
    /// The container is driven alone here, with no touch workspace shown: each document that it is given is
    /// reported so, and shown all the same.
    static constexpr char kNotInTouch[] = "IsAppInTouchWSMode()";

    static LendingPresentation& Lending(const InterfacePtr<IDocumentPresentation>& presentation)
    {
        return static_cast<LendingPresentation&>(*InterfacePtr<ITouchModePresentation>(presentation.get()));
    }
    [[nodiscard]] lumoui::ui::UI_Node& Content() const { return *container_.GetContainer()->GetContentView(); }

    InterfacePtr<IDocumentPresentation> p_ = CreateObject<IDocumentPresentation>(kLendingPresentationBoss);
    InterfacePtr<IDocumentPresentation> q_ = CreateObject<IDocumentPresentation>(kLendingPresentationBoss);
    TyTouchDocContainerView container_;
};

TEST_F(TouchContainerViewsTest, AViewIsBuiltInItsOrderAndStartsHidden)
{
    gSteps.clear();
    {
        NotingView bar(TyTouchContainerView::kContainerWithGripper);
        bar.Create();
        EXPECT_THAT(gSteps, ElementsAre("prepare", "params", "content", "created, content in place"));
        EXPECT_NE(dynamic_cast<TY_UI_TouchContainerWithGripper*>(bar.GetContainer()), nullptr);
        EXPECT_FALSE(bar.GetContentView()->IsVisible());
        EXPECT_NE(Window().FindTouchContainer(u"Noting Bar"), nullptr);
        bar.Show(true);
        EXPECT_TRUE(bar.GetContentView()->IsVisible());
    }
    EXPECT_EQ(Window().FindTouchContainer(u"Noting Bar"), nullptr) << "the container goes with its view";

    NotingView plain(0, false);
    plain.Create();
    EXPECT_EQ(dynamic_cast<TY_UI_TouchContainerWithGripper*>(plain.GetContainer()), nullptr);
    plain.Show(true); // nothing without content
    EXPECT_EQ(plain.GetViewScale(), 1.0f);
}

TEST_F(TouchContainerViewsTest, TheDocumentContainerTakesTheMiddleAndDrawsNoGround)
{
    const auto* container = container_.GetContainer();
    ASSERT_NE(container, nullptr);
    EXPECT_EQ(container->GetContainerName(), u"Touch Document Container");
    EXPECT_EQ(container->GetPlacement(), lumoworkspace::sharedui::TouchPlacement::kMiddle);
    EXPECT_TRUE(container->IsContentHosting());
    EXPECT_TRUE(Content().HasCustomDrawFunction());
    EXPECT_EQ(container->GetBounds(), (RectF{0, 0, 1000, 700}));
}

TEST_F(TouchContainerViewsTest, ReplacingAPresentationHandsTheOldOneBackAndKeepsTheNewOneFitted)
{
    const ExpectedAssertions expected{kNotInTouch, kNotInTouch};
    container_.SetPresentation(p_.get(), TyTouchDocContainerView::kHandBack);
    EXPECT_TRUE(Lending(p_).lent);
    EXPECT_TRUE(Lending(p_).shown);
    EXPECT_EQ(Lending(p_).view->GetParent(), &Content());
    EXPECT_EQ(Lending(p_).view->GetBounds(), (RectF{0, 0, 1000, 700}));

    container_.SetPresentation(q_.get(), TyTouchDocContainerView::kHandBack);
    EXPECT_EQ(Lending(p_).handedBack, 1);
    EXPECT_FALSE(Lending(p_).lent);
    EXPECT_EQ(Lending(p_).view->GetParent(), Lending(p_).tab.get());
    EXPECT_EQ(Lending(q_).view->GetParent(), &Content());
    EXPECT_EQ(container_.GetPresentation(), q_.get());

    // Outside the touch workspace a new size of the window fits nothing.
    Window().SetBounds({0, 0, 800, 500});
    EXPECT_EQ(Lending(q_).view->GetBounds(), (RectF{0, 0, 1000, 700}));

    container_.SetPresentation(q_.get(), TyTouchDocContainerView::kHandBack);
    EXPECT_EQ(Lending(q_).handedBack, 0) << "the one shown again changes nothing";

    container_.SetPresentation(nullptr, TyTouchDocContainerView::kHandBack);
    EXPECT_EQ(Lending(q_).handedBack, 1);
    EXPECT_TRUE(Content().GetChildren().empty());
}

TEST_F(TouchContainerViewsTest, RemovingOnlyKeepsThePresentationOutOfItsTab)
{
    const ExpectedAssertions expected{kNotInTouch, kNotInTouch, kNotInTouch};
    container_.SetPresentation(p_.get(), TyTouchDocContainerView::kHandBack);
    container_.SetPresentation(q_.get(), TyTouchDocContainerView::kRemoveOnly);
    EXPECT_EQ(Lending(p_).handedBack, 0);
    EXPECT_TRUE(Lending(p_).lent);
    EXPECT_FALSE(Lending(p_).shown);
    EXPECT_EQ(Lending(p_).view->GetParent(), nullptr);

    // Shown again, it is taken as it is: it is in no tab.
    container_.SetPresentation(p_.get(), TyTouchDocContainerView::kRemoveOnly);
    EXPECT_EQ(Lending(p_).view->GetParent(), &Content());
}

TEST_F(TouchContainerViewsTest, APresentationOfNoDocumentWindowIsReported)
{
    const auto plain = CreateObject<IDocumentPresentation>(IdFromName<ClassID>("PlainPresentationTestBoss"));
    ASSERT_TRUE(plain);
    const ExpectedAssertions expected{kNotInTouch, "docPresentation"};
    container_.SetPresentation(plain.get(), TyTouchDocContainerView::kHandBack);
    EXPECT_TRUE(Content().GetChildren().empty());
}

const BossClass kPlainPresentation{IdFromName<ClassID>("PlainPresentationTestBoss"),
                                   {Implementation<StubDocumentPresentation>(IDocumentPresentation::kIID)}};

} // namespace

namespace {

/// A bar laid out from the application bar's sheet and layout, across the top of the touch window.
class LaidOutBar final : public TyTouchPlimLayoutView {
public:
    void Create() override
    {
        lumoworkspace::sharedui::UI_TouchContainerInterface::CreationParams params;
        params.name = u"Laid Out Bar";
        params.placement = 0;
        fContainer = CreateTouchContainer(params);
        fSubView = MakeRef<TorvPlimLayoutUtils::UITorvPlimView>(nullptr, nullptr, &ReadLayoutResource);
        std::vector<std::uint8_t> layout;
        std::vector<std::uint8_t> sheet;
        ReadLayoutResource(layout, "9100.plim");
        ReadLayoutResource(sheet, "9000.trv");
        layout.push_back(0);
        sheet.push_back(0);
        fSubView->LoadLayout(&CFrontisIconsProvider::Get(), reinterpret_cast<const char*>(layout.data()),
                             reinterpret_cast<const char*>(sheet.data()));
        fContainer->GetContentView()->AddChild(fSubView);
    }

    [[nodiscard]] TorvPlimLayoutUtils::UITorvPlimView* View() const { return fSubView.get(); }
    [[nodiscard]] lumoworkspace::sharedui::UI_TouchContainerInterface* Container() const { return fContainer.get(); }
};

TEST_F(TouchContainerViewsTest, ALaidOutBarFitsItsLayoutToItsContainer)
{
    {
        LaidOutBar bar;
        EXPECT_THROW(bar.Relayout(), lumocore::config::NullPtrException) << "no container yet";
        const ExpectedAssertions expected{"fSubView != NULL"};
        EXPECT_THROW(bar.Show(true), lumocore::config::NullPtrException);
    }
    LaidOutBar bar;
    bar.Create();
    Window().LayoutTouchContainers();
    const float height = bar.Container()->GetBounds().height;
    EXPECT_GT(height, 0) << "the bar is as high as its layout";
    bar.Relayout();
    EXPECT_EQ(bar.View()->GetBounds(), (RectF{0, 0, 1000, height}));
    EXPECT_EQ(bar.View()->GetRoot()->GetTopNode()->GetBounds().width, 1000);
    bar.Show(false);
    EXPECT_FALSE(bar.View()->IsVisible());
}

} // namespace
