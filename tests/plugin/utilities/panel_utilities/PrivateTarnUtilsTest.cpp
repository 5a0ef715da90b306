#include "hostlib/widgets/IPrivateTarnUtils.h"

#include "hostlib/document/IDocumentPresentation.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "platform/tarn/api/TarnWorkspace.h"
#include "plugin/panels/api/IPalettePresentation.h"
#include "tests/plugin/panels/PanelMgrFixture.h"
#include "tests/support/ExpectedAssertions.h"

namespace {

/// Stands for a document window: it answers with the library's document that it shows.
class TestPresentation final : public CZqUnknown<IPalettePresentation> {
public:
    using CZqUnknown::CZqUnknown;
    [[nodiscard]] IControlView* GetPalettePanel() const override { return nullptr; }
    [[nodiscard]] PaletteRef GetPaletteRef() const override
    {
        PaletteRef window;
        window.control = document;
        return window;
    }
    void BringToFront() override { }
    [[nodiscard]] bool IsFloating() const override { return false; }

    static inline TarnLeafControlRef document = nullptr;
};

const auto kTestPresentationBoss = IdFromName<ClassID>("TestPresentationBoss");
const BossClass kTestPresentation{kTestPresentationBoss, {Implementation<TestPresentation>()}};

/// A document window as the host has it: it names its library document through its presentation.
class TestDocumentWindow final : public CZqUnknown<IDocumentPresentation> {
public:
    using CZqUnknown::CZqUnknown;
    [[nodiscard]] IDocument* GetDocument() const override { return nullptr; }
    [[nodiscard]] void* GetPaletteDocument() const override { return TestPresentation::document; }
    [[nodiscard]] ZqString GetTitle() const override { return {}; }
    void RefreshTitle() override { }
    void Activate() override { }
    void Close() override { }
    [[nodiscard]] bool IsMarkedModified() const override { return false; }
    void SetModifiedMarker(bool) override { }
};

const auto kTestDocumentWindowBoss = IdFromName<ClassID>("TestDocumentWindowBoss");
const BossClass kTestDocumentWindow{kTestDocumentWindowBoss, {Implementation<TestDocumentWindow>()}};

class PrivateTarnUtilsTest : public PanelMgrTest {
protected:
    PrivateTarnUtilsTest()
    {
        TarnControlRef dock = nullptr, pane = nullptr;
        TarnDockCreate(TarnDockLocation_Right, 3, &dock);
        TarnTabPaneCreate(dock, nullptr, TarnTabPaneMode_Expanded, &pane);
        TarnTabGroupCreate(pane, nullptr, &group_);
        TarnDocumentCreate(group_, u"Untitled-1", &TestPresentation::document);
    }

    [[nodiscard]] std::int32_t Mode() const
    {
        TarnActivationContext context = nullptr;
        TARNDocumentGetActivationContext(TestPresentation::document, &context);
        std::int32_t mode = -1;
        TARNGetScreenMode(context, &mode);
        return mode;
    }

    Utils<IPrivateTarnUtils> utils_;
    TarnControlRef group_ = nullptr;
    InterfacePtr<IZqUnknown> window_{dataBase_->Instantiate(dataBase_->NewUID(kTestPresentationBoss))};
};

TEST_F(PrivateTarnUtilsTest, SwitchesADocumentWindowBetweenNormalAndFullScreenWithoutPalettes)
{
    ASSERT_TRUE(utils_);
    EXPECT_EQ(utils_->CountTarnDocuments(), 1U);
    EXPECT_FALSE(utils_->IsFullScreenWithoutUI(window_.get()));
    utils_->SetFullScreenWithoutUI(true, window_.get());
    EXPECT_EQ(Mode(), TARNScreenMode_FullScreenWithoutUI);
    EXPECT_TRUE(utils_->IsFullScreenWithoutUI(window_.get()));
    utils_->SetFullScreenWithoutUI(true, window_.get());
    EXPECT_EQ(Mode(), TARNScreenMode_FullScreenWithoutUI);
    utils_->SetFullScreenWithoutUI(false, window_.get());
    EXPECT_EQ(Mode(), TARNScreenMode_Normal);
    utils_->SetFullScreenWithoutUI(false, window_.get());
    EXPECT_EQ(Mode(), TARNScreenMode_Normal);
}

TEST_F(PrivateTarnUtilsTest, AHostDocumentWindowGoesFullScreenThroughItsPresentation)
{
    const InterfacePtr<IZqUnknown> window{dataBase_->Instantiate(dataBase_->NewUID(kTestDocumentWindowBoss))};
    utils_->SetFullScreenWithoutUI(true, window.get());
    EXPECT_EQ(Mode(), TARNScreenMode_FullScreenWithoutUI);
    EXPECT_TRUE(utils_->IsFullScreenWithoutUI(window.get()));
    EXPECT_TRUE(utils_->IsTargetFullScreenWithoutUI());
    utils_->SetFullScreenWithoutUI(false, window.get());
    EXPECT_FALSE(utils_->IsTargetFullScreenWithoutUI());
}

TEST_F(PrivateTarnUtilsTest, TurningOffLeavesAnotherFullScreenModeAlone)
{
    TarnActivationContext context = nullptr;
    TARNDocumentGetActivationContext(TestPresentation::document, &context);
    ASSERT_EQ(TARNChangeScreenMode(context, TARNScreenMode_FullScreen), 0);
    utils_->SetFullScreenWithoutUI(false, window_.get());
    EXPECT_EQ(Mode(), TARNScreenMode_FullScreen);
    EXPECT_FALSE(utils_->IsFullScreenWithoutUI(window_.get()));
    // A presentation without a document window names none.
    EXPECT_FALSE(utils_->IsFullScreenWithoutUI(nullptr));
}

TEST_F(PrivateTarnUtilsTest, HidesAndShowsEveryPaletteAtOnce)
{
    Adopt(10);
    EXPECT_TRUE(utils_->ArePalettesVisible());
    utils_->SetPalettesVisible(false);
    EXPECT_FALSE(utils_->ArePalettesVisible());
    bool suppressed = false;
    TARNToolbarKindGetIsSuppressed(&suppressed);
    EXPECT_TRUE(suppressed);
    std::uint32_t tabGroups = 0;
    TARNTabGroupKindGetSuppressionInfo(&tabGroups);
    EXPECT_EQ(tabGroups, 3U);
    utils_->SetPalettesVisible(true);
    EXPECT_TRUE(utils_->ArePalettesVisible());
    TARNTabGroupKindGetSuppressionInfo(&tabGroups);
    EXPECT_EQ(tabGroups, 0U);
}

TEST_F(PrivateTarnUtilsTest, PalettesStillShowWhileOnlySomeKindsAreHidden)
{
    // Everything but the tab groups in floating docks.
    utils_->SetPalettesVisible(false);
    TARNTabGroupKindChangeSuppressionInfo(1);
    EXPECT_TRUE(utils_->ArePalettesVisible());
    TARNTabGroupKindChangeSuppressionInfo(3);
    TARNToolbarKindChangeIsSuppressed(false);
    EXPECT_TRUE(utils_->ArePalettesVisible());
}

} // namespace
