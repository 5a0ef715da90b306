/*
 * Tells what kind of page item a reference names, without keeping any state. The frame tests go
 * through KindOf, whose empty answer for an item that is no frame makes them false. IsExcluded
 * asks the database and the item's layer instead. The tests are added to the utils boss.
 */
#include "host/documents/IPlacedMedia.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IFrameContent.h"
#include "hostlib/document/IPageItemHierarchy.h"
#include "hostlib/document/IPageItemKindTests.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"

#include <optional>

namespace {

class PageItemKindTests final : public CZqUnknown<IPageItemKindTests> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] bool IsExcluded(const UIDRef& item) const override
    {
        IDataBase* dataBase = item.GetDataBase();
        // The UID is checked before the item is asked for interfaces; an invalid one counts as
        // excluded, as does an item without a hierarchy or a layer.
        if (!dataBase || !dataBase->IsValidUID(item.GetUID()))
            return true;
        const InterfacePtr<IPageItemHierarchy> hierarchy(item);
        return !hierarchy || hierarchy->GetLayerUID() == kInvalidUID;
    }

    [[nodiscard]] bool IsPictureFrame(const UIDRef& item) const override
    {
        return KindOf(item) == IFrameContent::Kind::kPicture;
    }
    [[nodiscard]] bool IsEmptyGraphicFrame(const UIDRef& item) const override
    {
        // An item that is no frame compares unequal to kEmpty and leaves here too.
        if (KindOf(item) != IFrameContent::Kind::kEmpty)
            return false;
        // PlaceMediaFrame creates its frames with kind kEmpty, so only the media tells a film or
        // sound frame from an empty one.
        const InterfacePtr<IPlacedMedia> media(item);
        return !media || media->GetMedia().kind == 0;
    }
    [[nodiscard]] bool IsTextFrame(const UIDRef& item) const override
    {
        return KindOf(item) == IFrameContent::Kind::kText;
    }
    [[nodiscard]] bool IsGraphicFrame(const UIDRef& item) const override
    {
        const auto kind = KindOf(item);
        // Whatever frame does not hold text counts, an empty one included.
        return kind && *kind != IFrameContent::Kind::kText;
    }

private:
    /// What the frame holds; none for an item that is no frame.
    static std::optional<IFrameContent::Kind> KindOf(const UIDRef& item)
    {
        const InterfacePtr<IFrameContent> content(item);
        if (!content)
            return std::nullopt;
        return content->GetKind();
    }
};

const AddIn kOnUtils{kUtilsBoss, {Implementation<PageItemKindTests>()}};

} // namespace
