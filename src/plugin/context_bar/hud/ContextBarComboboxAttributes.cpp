// The attributes of the bar's two kinds of combo box: the type-ahead boxes of a text's font and style, and the nudge
// box of its size. Each names the list of suggestions that its box opens and the protocol on which a pick is told.
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/control_data/IComboboxAttributes.h"

namespace {

/// On a nudge box's boss where the host's presence features mark it; such a box tells its picks on its own protocol.
constexpr ZqIID kNudgeComboMarkerIID{1594};

class CBTextStyleTypeaheadComboboxAttributes final : public CZqUnknown<IComboboxAttributes> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] WidgetID GetSuggestionListID() const override { return WidgetID{137232}; }
    [[nodiscard]] ZqIID GetSuggestionChosenProtocol() const override { return ZqIID{1657}; }
};

class CBNudgeComboboxAttributes final : public CZqUnknown<IComboboxAttributes> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] WidgetID GetSuggestionListID() const override { return WidgetID{137235}; }
    [[nodiscard]] ZqIID GetSuggestionChosenProtocol() const override
    {
        const bool marked = InterfacePtr<IZqUnknown>(this, kNudgeComboMarkerIID) != nullptr;
        return marked ? ZqIID{1713} : ZqIID{1622};
    }
};

constexpr ImplementationOf<IComboboxAttributes> kCBTextStyleTypeaheadComboboxAttributesImpl{137427};
constexpr ImplementationOf<IComboboxAttributes> kCBNudgeComboboxAttributesImpl{137428};

} // namespace

REGISTER_IMPLEMENTATION(CBTextStyleTypeaheadComboboxAttributes, kCBTextStyleTypeaheadComboboxAttributesImpl);
REGISTER_IMPLEMENTATION(CBNudgeComboboxAttributes, kCBNudgeComboboxAttributesImpl);

/// The bar's combo boxes, named by their view resource.
const BossClass kCBTextStyleTypeaheadComboboxBoss{IdFromName<ClassID>("CBTextStyleTypeaheadComboboxBoss"),
                                                  kTextWidgetBoss,
                                                  {kCBTextStyleTypeaheadComboboxAttributesImpl}};
const BossClass kCBNudgeComboboxBoss{
    IdFromName<ClassID>("CBNudgeComboboxBoss"), kTextWidgetBoss, {kCBNudgeComboboxAttributesImpl}};
