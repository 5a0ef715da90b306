#include "hostlib/commands/Command.h"
#include "hostlib/object_model/ObjectModel.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/reference_point/IRefPointUIUtils.h"
#include "hostlib/session/ExecutionContext.h"
#include "tests/support/ExpectedAssertions.h"

#include <gtest/gtest.h>

namespace {

/// A view's reference point, as the host keeps it.
class ViewRefPoint final : public CZqUnknown<IRefPointData> {
public:
    using CZqUnknown::CZqUnknown;
    void SetShown(bool shown) override { shown_ = shown; }
    [[nodiscard]] bool IsShown() const override { return shown_; }
    void Store(uint32_t position, ZqPoint point) override
    {
        position_ = position;
        point_ = point;
    }
    [[nodiscard]] uint32_t GetPosition() const override { return position_; }
    [[nodiscard]] ZqPoint GetPoint() const override { return point_; }
    void SetHeld(bool held) override { held_ = held; }
    [[nodiscard]] bool IsHeld() const override { return held_; }
    void SetEnabled(bool enabled) override { enabled_ = enabled; }
    [[nodiscard]] bool IsEnabled() const override { return enabled_; }
    [[nodiscard]] ZqPoint GetOffset() const override { return offset_; }
    void SetOffset(ZqPoint offset) override { offset_ = offset; }
    [[nodiscard]] ZqRect GetFrame() const override { return frame_; }
    void SetFrame(const ZqRect& frame) override { frame_ = frame; }

private:
    bool shown_ = false, enabled_ = false, held_ = false;
    uint32_t position_ = kNoReferencePosition;
    ZqPoint point_, offset_;
    ZqRect frame_ = kEmptyRect;
};
const BossClass kView{IdFromName<ClassID>("TestRefPointViewBoss"), {Implementation<ViewRefPoint>()}};

class CmdData final : public CZqUnknown<ISetReferencePointCmdData> {
public:
    using CZqUnknown::CZqUnknown;
    void Set(IZqUnknown* view, uint32_t position, ZqPoint point, const ZqRect& frame) override
    {
        view_ = view;
        position_ = position;
        point_ = point;
        frame_ = frame;
    }
    [[nodiscard]] IZqUnknown* GetView() const override { return view_; }
    [[nodiscard]] uint32_t GetPosition() const override { return position_; }
    [[nodiscard]] ZqPoint GetPoint() const override { return point_; }
    [[nodiscard]] ZqRect GetFrame() const override { return frame_; }

private:
    IZqUnknown* view_ = nullptr;
    uint32_t position_ = 0;
    ZqPoint point_;
    ZqRect frame_;
};

class SetCmd final : public Command {
public:
    using Command::Command;

private:
    void SetUpTarget() override
    {
        SetTarget(kApplicationTarget);
        SetUndoability(kAutoUndo);
    }
    void Do() override
    {
        const InterfacePtr<ISetReferencePointCmdData> request(this);
        const InterfacePtr<IRefPointData> data(request->GetView());
        data->Store(request->GetPosition(), request->GetPoint());
        data->SetFrame(request->GetFrame());
    }
};

class RefPointUIUtilsTest : public testing::Test {
protected:
    /// The host's set-reference-point command, which a test declares when it wants one.
    void DeclareCommand()
    {
        command.bossClass = kSetReferencePointCmdBoss;
        command.interfaces = {Implementation<SetCmd>(), Implementation<CmdData>()};
        context.Model().RegisterClassTable(kHostPluginID, command);
    }

    ExecutionContext context;
    ClassTable command;
    Utils<IRefPointUIUtils> utils;
    InterfacePtr<IControllingUnknown> view = CreateBoss(kView.bossClass);
    InterfacePtr<IRefPointData> data{view.get()};
};

TEST_F(RefPointUIUtilsTest, WithoutItsCommandSettingThePointFailsAndChangesNothing)
{
    ASSERT_TRUE(utils);
    EXPECT_EQ(utils->ProcessSetReferencePoint(view.get(), 4, {5, 6}, {0, 0, 10, 12}), kFailure);
    EXPECT_EQ(utils->SetReferencePosition(view.get(), 0), kFailure);
    EXPECT_EQ(data->GetPosition(), kNoReferencePosition);
    EXPECT_EQ(data->GetPoint(), (ZqPoint{}));
}

TEST_F(RefPointUIUtilsTest, ItsCommandStoresPositionPointAndFrame)
{
    DeclareCommand();
    EXPECT_EQ(utils->ProcessSetReferencePoint(view.get(), 4, {5, 6}, {0, 0, 10, 12}), kSuccess);
    EXPECT_EQ(utils->GetReferencePosition(view.get()), 4u);
    EXPECT_EQ(utils->GetReferencePoint(view.get()), (ZqPoint{5, 6}));
    EXPECT_EQ(utils->GetReferenceFrame(view.get()), (ZqRect{0, 0, 10, 12}));

    // A view whose selection offers no reference point has none.
    utils->ResetReferencePointFromSelection(view.get());
    EXPECT_EQ(utils->GetReferencePosition(view.get()), kNoReferencePosition);
    EXPECT_EQ(utils->GetReferenceFrame(view.get()), kEmptyRect);
}

TEST_F(RefPointUIUtilsTest, TheMarkerIsVisibleOnlyWhileShownAndEnabled)
{
    struct Case {
        bool shown;
        bool enabled;
        bool visible;
    };
    for (const auto& [shown, enabled, visible] :
         {Case{false, false, false}, Case{true, false, false}, Case{false, true, false}, Case{true, true, true}}) {
        shown ? utils->ShowReferencePoint(view.get()) : utils->HideReferencePoint(view.get());
        enabled ? utils->EnableReferencePoint(view.get()) : utils->DisableReferencePoint(view.get());
        EXPECT_EQ(utils->IsReferencePointVisible(view.get()), visible) << shown << enabled;
        EXPECT_EQ(utils->IsReferencePointEnabled(view.get()), enabled);
    }
    utils->HoldReferencePoint(view.get());
    EXPECT_TRUE(utils->IsReferencePointHeld(view.get()));
    utils->ReleaseReferencePoint(view.get());
    EXPECT_FALSE(utils->IsReferencePointHeld(view.get()));

    utils->StoreReferencePoint(view.get(), kFreeReferencePosition, {7, 8});
    utils->SetReferencePointOffset(view.get(), {1, 2});
    EXPECT_EQ(utils->GetReferencePoint(view.get()), (ZqPoint{7, 8}));
    EXPECT_EQ(utils->GetReferencePointOffset(view.get()), (ZqPoint{1, 2}));
}

TEST_F(RefPointUIUtilsTest, WithoutAViewTheReadersGiveTheirDefaultsAndSay)
{
    const ExpectedAssertions expected{"RefPointUIUtils::GetReferencePoint()", "RefPointUIUtils::GetReferencePoint()",
                                      "RefPointUIUtils::GetReferenceFrame()",
                                      "RefPointUIUtils::GetReferencePointOffset()",
                                      "RefPointUIUtils::SetReferenceFrame()"};
    EXPECT_EQ(utils->GetReferencePoint(nullptr), (ZqPoint{}));
    EXPECT_EQ(utils->GetReferencePosition(nullptr), kNoReferencePosition);
    EXPECT_EQ(utils->GetReferenceFrame(nullptr), kEmptyRect);
    EXPECT_EQ(utils->GetReferencePointOffset(nullptr), (ZqPoint{}));
    utils->SetReferenceFrame(nullptr, {1, 1, 2, 2});
    EXPECT_FALSE(utils->IsReferencePointVisible(nullptr));
    EXPECT_FALSE(utils->QueryRefPointData(nullptr));
}

} // namespace
