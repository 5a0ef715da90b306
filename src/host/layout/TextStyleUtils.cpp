// The host's utility behind the text controls of the bars: the style of the text frames selected in the front view.
#include "host/documents/FrameCommands.h"
#include "host/layout/LayoutView.h"
#include "hostlib/document/IFrameContent.h"
#include "hostlib/document/IFrameTextStyle.h"
#include "hostlib/document/ITextStyleUtils.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"

namespace {

/// The sizes that a style may have, in points, as a pasted style may.
constexpr ZqReal kSmallestSize = 1;
constexpr ZqReal kLargestSize = 1296;

/// The text frames selected in the front view.
UIDList SelectedTextFrames()
{
    const LayoutView* view = LayoutView::Front();
    if (!view || !view->GetDocument())
        return {};
    const UIDList selected = view->GetSelectedItems();
    UIDList frames(selected.GetDataBase());
    for (int32_t i = 0; i < selected.Length(); ++i) {
        if (const InterfacePtr<IFrameContent> content(selected.GetRef(i));
            content && content->GetKind() == IFrameContent::Kind::kText)
            frames.Append(selected.At(i));
    }
    return frames;
}

class TextStyleUtils final : public CZqUnknown<ITextStyleUtils> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] std::optional<TextStyle> GetSelectedTextStyle() const override
    {
        const UIDList frames = SelectedTextFrames();
        if (frames.Length() == 0)
            return std::nullopt;
        const InterfacePtr<IFrameTextStyle> style(frames.GetRef(0));
        return style ? style->GetStyle() : TextStyle{};
    }

    ErrorCode SetSelectedTextStyle(const std::string& family, ZqReal size) override
    {
        if (size != 0 && !(size >= kSmallestSize && size <= kLargestSize))
            return kFailure;
        const UIDList frames = SelectedTextFrames();
        if (frames.Length() == 0)
            return kFailure;
        return FrameCommands::SetTextStyle(frames, family, size);
    }
};

const AddIn kOnUtils{kUtilsBoss, {Implementation<TextStyleUtils>()}};

} // namespace
