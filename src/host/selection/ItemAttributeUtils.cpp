// The utilities' view of page items' graphic attributes: what class a frame's attributes report, and the swatch that
// fills it.
#include "host/selection/SelectionCommands.h"
#include "hostlib/document/IFrameGraphicAttributes.h"
#include "hostlib/document/IItemAttributeUtils.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Utils.h"

namespace {

// Added to the utilities' boss; it answers for one interface and one attribute and refuses the
// rest.
class ItemAttributeUtils final : public CZqUnknown<IItemAttributeUtils> {
public:
    using CZqUnknown::CZqUnknown;

    std::optional<ClassID> GetAttributeClass(const UIDRef& item, ZqIID iid) const override
    {
        if (iid != IFrameGraphicAttributes::kIID)
            return std::nullopt;
        // Null when the item lacks the interface. The answer is then nullopt, just as for another
        // interface ID, so a caller cannot tell the two cases apart.
        const InterfacePtr<IFrameGraphicAttributes> attributes(item);
        return attributes ? std::optional(attributes->GetAttributeClass()) : std::nullopt;
    }

    ErrorCode ApplySwatch(const UIDList& items, const UIDRef& swatch, ClassID attribute) override
    {
        // Refused before the items are looked at, so a different attribute leaves the document as
        // it is.
        if (attribute != kFillSwatchAttribute)
            return kFailure;
        return SelectionCommands::SetFillSwatch(items, swatch, ZqString::Literal("Apply Swatch"));
    }
};

const AddIn kItemAttributesOnUtils{kUtilsBoss, {Implementation<ItemAttributeUtils>()}};

} // namespace
