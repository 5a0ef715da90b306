#include "hostlib/cursors/ICursorUtils.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/widgets/IWidgetUtils.h"
#include "hostlib/widgets/WidgetFactory.h"
#include "hostlib/widgets/control_data/ITextControlData.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/lumo/controls/containers/Box.h"
#include "platform/lumo/controls/text/Label.h"
#include "tests/support/ExpectedAssertions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

/// The cursor's readout over a panel of transform fields that hold a position, a size and a scale, on a display of
/// two pixels to the unit.
class CursorInfoTest : public testing::Test {
protected:
    CursorInfoTest()
    {
        auto box = lumoui::MakeRef<lumoui::controls::Box>(lumoui::controls::Box::Axis::kColumn);
        for (const auto& [field, text] : {std::pair{FeedbackFields::kX, u"12 pt"},
                                          {FeedbackFields::kY, u"30 pt"},
                                          {FeedbackFields::kWidth, u"100 pt"},
                                          {FeedbackFields::kHeight, u"50 pt"},
                                          {FeedbackFields::kScaleX, u"50"},
                                          {FeedbackFields::kScaleY, u"50"}}) {
            auto label = lumoui::MakeRef<lumoui::controls::Label>(text);
            label->SetNodeId(std::to_string(ToNumber(field)));
            box->AddChild(label);
        }
        fields = WidgetFactory::MakeWidgetTree(box);
        for (const WidgetID field : {FeedbackFields::kX, FeedbackFields::kY, FeedbackFields::kWidth,
                                     FeedbackFields::kHeight, FeedbackFields::kScaleX, FeedbackFields::kScaleY}) {
            const auto text = Utils<IWidgetUtils>()->QueryRelatedWidget<ITextControlData>(fields.get(), field);
            text->SetString(ZqString::Literal(text->GetString().GetWideString()), false, false, false);
        }
    }
    ~CursorInfoTest() override { cursors->EndCursorInfo(); }

    /// Paints the readout into a bitmap of that many pixels; answers the size that the cursor keeps.
    std::pair<std::uint32_t, std::uint32_t> Paint(std::uint32_t width, std::uint32_t height, bool scaled = true)
    {
        pixels.assign(std::size_t{width} * height, 0);
        CursorSpec spec;
        cursors->PrepareCursorSpec(spec);
        if (!spec.bitmapCreationProc)
            return {0, 0};
        bool is32 = false;
        spec.bitmapCreationProc(pixels.data(), &width, &height, &is32, scaled);
        return {width, height};
    }

    ExecutionContext context;
    display::OffscreenDisplay screen{2};
    Utils<ICursorUtils> cursors;
    InterfacePtr<IControlView> fields;
    std::vector<std::uint32_t> pixels;
};

TEST_F(CursorInfoTest, AReadoutPaintsTheCursorAsTallAsItsLines)
{
    ASSERT_TRUE(cursors);
    cursors->BeginCursorInfo(FeedbackKind::kX, fields);
    ASSERT_TRUE(cursors->IsCursorInfoActive());
    // One line of 14 units and 5 below, at two pixels to the unit.
    EXPECT_EQ(Paint(200, 100), std::pair(200u, 38u));
    EXPECT_TRUE(std::any_of(pixels.begin(), pixels.end(), [](std::uint32_t p) { return p != 0; }));
}

TEST_F(CursorInfoTest, ASecondBeginOfTheSameKindKeepsTheReadoutAndAnotherKindReplacesIt)
{
    cursors->BeginCursorInfo(FeedbackKind::kSize, fields);
    cursors->BeginCursorInfo(FeedbackKind::kSize, nullptr); // kept: it still reads the first fields
    EXPECT_EQ(Paint(200, 100), std::pair(200u, 66u));
    cursors->BeginCursorInfo(FeedbackKind::kX, fields);
    EXPECT_EQ(Paint(200, 100), std::pair(200u, 38u));
}

TEST_F(CursorInfoTest, SomeKindsAreBoundedByTheBitmapsUnitsAndOthersByItsPixels)
{
    // 60 pixels are 30 units: too short for two lines of 14 and 5 below, unless bounded by the pixels.
    cursors->BeginCursorInfo(FeedbackKind::kScale, fields);
    EXPECT_EQ(Paint(200, 60), std::pair(200u, 66u));
    cursors->BeginCursorInfo(FeedbackKind::kPosition, fields);
    const ExpectedAssertions expected{"r.Bottom() <= maxFeedbackHeight"};
    EXPECT_EQ(Paint(200, 60).second, 66u);
}

TEST_F(CursorInfoTest, WithoutAReadoutTheSpecIsLeftAloneAndNothingIsPainted)
{
    CursorSpec spec{.cursorID = 7};
    cursors->PrepareCursorSpec(spec);
    EXPECT_EQ(spec, CursorSpec{.cursorID = 7});
    cursors->BeginCursorInfo(static_cast<FeedbackKind>(0), fields);
    EXPECT_FALSE(cursors->IsCursorInfoActive());

    cursors->BeginCursorInfo(FeedbackKind::kX, fields);
    cursors->PrepareCursorSpec(spec);
    ASSERT_TRUE(spec.bitmapCreationProc);
    cursors->EndCursorInfo();
    std::uint32_t width = 10, height = 10;
    bool is32 = false;
    std::uint32_t pixel = 0;
    spec.bitmapCreationProc(&pixel, &width, &height, &is32, true);
    EXPECT_EQ(width, 0u);
    EXPECT_EQ(height, 0u);
    {
        const ExpectedAssertions expected{"Buffer must already be allocated!"};
        width = height = 10;
        spec.bitmapCreationProc(nullptr, &width, &height, &is32, true);
        EXPECT_EQ(height, 0u);
    }
}

} // namespace
