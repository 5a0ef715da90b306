// Where a text frame's positions lie on the pasteboard.
#include "host/documents/DocumentModel.h"
#include "host/documents/FrameCommands.h"
#include "host/layout/FrameText.h"
#include "hostlib/document/IFrameContent.h"
#include "hostlib/document/ITextPositionUtils.h"
#include "hostlib/object_model/Utils.h"
#include "tests/support/HostDocumentTest.h"

#include <gtest/gtest.h>

namespace {

class TextPositionTest : public HostDocumentTest {
protected:
    TextPositionTest() { OpenDocument(); }

    [[nodiscard]] UIDRef Frame(IFrameContent::Kind kind, const char16_t* text) const
    {
        return FrameCommands::CreateFrame(DocumentModel::TargetLayer(*dataBase_), kFrame, kind,
                                          ZqString::Literal(std::u16string(text)));
    }

    static constexpr ZqRect kFrame{200, 50, 360, 150};
};

TEST_F(TextPositionTest, APositionIsCountedAsTheSelectionCountsItAndStandsOnThePasteboard)
{
    const Utils<ITextPositionUtils> positions;
    ASSERT_TRUE(positions);
    // Two characters of two bytes each come before "x": the caret before it is where the frame lays out byte 4.
    const char16_t text[] = u"\u00e9\u00e9x";
    const UIDRef frame = Frame(IFrameContent::Kind::kText, text);
    ZqRect expected = FrameText::CaretBox(kFrame.Width(), "\xc3\xa9\xc3\xa9x", TextStyle{}, 4);
    expected.MoveRel({kFrame.left, kFrame.top});
    EXPECT_EQ(positions->GetTextPositionRect(frame, 2), expected);
    EXPECT_GT(expected.left, kFrame.left + FrameText::kInset);
    EXPECT_EQ(positions->GetTextPositionRect(frame, 4), kEmptyRect);
    EXPECT_EQ(positions->GetTextPositionRect(Frame(IFrameContent::Kind::kEmpty, u""), 0), kEmptyRect);
}

} // namespace
