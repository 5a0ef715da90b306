// Where a text frame's text lies, as the frame lays it out to draw it.
#include "host/layout/FrameText.h"
#include "hostlib/document/IFrameContent.h"
#include "hostlib/document/IFrameTextStyle.h"
#include "hostlib/document/IPageItemGeometry.h"
#include "hostlib/document/ITextPositionUtils.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"

#include <string>

namespace {

// Finds the caret's box for a character index by running the frame's text through the layout in
// FrameText.
class TextPositionUtils final : public CZqUnknown<ITextPositionUtils> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] ZqRect GetTextPositionRect(const UIDRef& story, int32_t index) const override
    {
        const InterfacePtr<IFrameContent> content(story);
        const InterfacePtr<IPageItemGeometry> geometry(story);
        if (!content || !geometry || content->GetKind() != IFrameContent::Kind::kText)
            return kEmptyRect;
        const std::u16string text = content->GetContent().GetWideString();
        // An index equal to the length is allowed: it is the place after the last character. The
        // index counts UTF-16 units, so in "aéb" index 2 stands before the b, which is byte 3 in
        // UTF-8.
        if (index < 0 || std::size_t(index) > text.size())
            return kEmptyRect;
        // A frame without a style of its own is measured with the default TextStyle.
        const InterfacePtr<IFrameTextStyle> style(story);
        // The layout counts bytes of UTF-8.
        const std::string before = ZqString::Literal(text.substr(0, std::size_t(index))).GetUTF8String();
        const ZqRect frame = geometry->GetBoundingBox();
        ZqRect caret = FrameText::CaretBox(frame.Width(), content->GetContent().GetUTF8String(),
                                           style ? style->GetStyle() : TextStyle{}, int(before.size()));
        // Tested before the move, since a shifted empty box would no longer equal kEmptyRect for
        // the caller.
        if (caret == kEmptyRect)
            return caret;
        // The layout measures from the frame's top left corner: a caret at 5, 10 in a frame at
        // 100, 200 ends up at 105, 210.
        caret.MoveRel({frame.left, frame.top});
        return caret;
    }
};

const AddIn kOnUtils{kUtilsBoss, {Implementation<TextPositionUtils>()}};

} // namespace
