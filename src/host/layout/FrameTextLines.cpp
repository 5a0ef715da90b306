#include "host/documents/DocumentBosses.h"
#include "host/layout/FrameText.h"
#include "hostlib/document/IFrameContent.h"
#include "hostlib/document/IFrameTextLines.h"
#include "hostlib/document/IFrameTextStyle.h"
#include "hostlib/document/IPageItemGeometry.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "platform/lumo/core/Unicode.h"

namespace {

/// The lines as the layout view breaks them: the same layout, at the frame's width, in its style.
class FrameTextLines final : public CZqUnknown<IFrameTextLines> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] std::vector<int32_t> GetLineStarts() const override
    {
        std::vector<int32_t> starts;
        const InterfacePtr<IFrameContent> content(this);
        const InterfacePtr<IPageItemGeometry> geometry(this);
        if (!content || !geometry || content->GetKind() != IFrameContent::Kind::kText)
            return starts;
        const InterfacePtr<IFrameTextStyle> style(this);
        const std::string text = content->GetContent().GetUTF8String();
        const std::vector<int> bytes =
            FrameText::LineStarts(geometry->GetBoundingBox().Width(), text, style ? style->GetStyle() : TextStyle{});
        // The layout counts in bytes of UTF-8; the frame's text is indexed in UTF-16 code units.
        std::size_t byte = 0;
        int32_t unit = 0;
        for (const int start : bytes) {
            while (byte < std::size_t(start) && byte < text.size())
                unit += lumocore::NextCodePoint(text, byte) > 0xFFFF ? 2 : 1;
            starts.push_back(unit);
        }
        return starts;
    }
};

const AddIn kOnFrame{kFrameBoss, {Implementation<FrameTextLines>()}};

} // namespace
