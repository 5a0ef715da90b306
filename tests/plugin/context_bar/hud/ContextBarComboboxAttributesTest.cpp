/*
 * Checks which suggestion list, and which protocol for a chosen suggestion, three combobox classes
 * give through IComboboxAttributes. The third class is registered here as a nudge box with one
 * more interface, so that any difference from the plain nudge box comes from that interface.
 */
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/widgets/control_data/IComboboxAttributes.h"

#include <gtest/gtest.h>

namespace {

/// What marks a nudge box whose picks go on the marked protocol.
class INudgeMarker : public IZqUnknown {
public:
    // The marker has no methods: the attributes can only notice its presence, by asking the box
    // for this id.
    static constexpr ZqIID kIID{1594};
};

class NudgeMarker final : public CZqUnknown<INudgeMarker> {
public:
    using CZqUnknown::CZqUnknown;
};

constexpr auto kTypeaheadBox = IdFromName<ClassID>("CBTextStyleTypeaheadComboboxBoss");
constexpr auto kNudgeBox = IdFromName<ClassID>("CBNudgeComboboxBoss");
constexpr auto kMarkedNudgeBox = IdFromName<ClassID>("ContextBarTestMarkedNudgeComboboxBoss");
const BossClass kMarkedNudge{kMarkedNudgeBox, kNudgeBox, {Implementation<NudgeMarker>()}};

TEST(ContextBarComboboxAttributesTest, EachBoxNamesItsListAndTheProtocolOfItsPicks)
{
    const ExecutionContext context;
    struct Case {
        ClassID box;
        std::uint32_t list;
        std::uint32_t protocol;
    };
    // Both nudge boxes name list 137235, while the marker turns the protocol from 1622 into 1713.
    for (const auto& [box, list, protocol] :
         {Case{kTypeaheadBox, 137232, 1657}, Case{kNudgeBox, 137235, 1622}, Case{kMarkedNudgeBox, 137235, 1713}}) {
        const auto attributes = CreateObject<IComboboxAttributes>(box);
        ASSERT_TRUE(attributes) << ToNumber(box);
        EXPECT_EQ(ToNumber(attributes->GetSuggestionListID()), list) << ToNumber(box);
        EXPECT_EQ(ToNumber(attributes->GetSuggestionChosenProtocol()), protocol) << ToNumber(box);
    }
}

} // namespace
