/*
 * Translates between the interface's int32_t index, where -1 means none, and the optional index of
 * the hosted drop-down, which holds the choice itself.
 */
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/WidgetImplementations.h"
#include "platform/lumo/controls/popups/DropDown.h"

using namespace lumoui::controls;

namespace {

/// The chosen entry of a drop-down, kept in the control itself.
class DropDownSelection final : public CZqUnknown<IDropDownSelection> {
public:
    using CZqUnknown::CZqUnknown;

    void Select(int32_t index, bool invalidate, bool notify) override
    {
        auto* dropDown = Control();
        if (!dropDown)
            return;
        // The sign is tested before the cast, which would turn -1 into a huge number. With 3
        // entries, 2 chooses the last and 3 chooses none.
        const std::optional<std::size_t> entry = index < 0 || std::size_t(index) >= dropDown->GetChoices().size()
                                                     ? std::nullopt
                                                     : std::optional(std::size_t(index));
        // Two empty optionals are equal, so choosing none when none is chosen stops here too.
        if (entry == dropDown->GetChosen())
            return;
        dropDown->Choose(entry);
        if (invalidate)
            dropDown->Invalidate();
        // Sent on the protocol of the entries, not on this interface's own, so observers of the
        // choice attach to IDropDownStrings.
        if (notify)
            BroadcastChange(this, kDropDownSelectionChangedMessage, IDropDownStrings::kIID);
    }

    [[nodiscard]] int32_t GetSelected() const override
    {
        const auto* dropDown = Control();
        return dropDown && dropDown->GetChosen() ? int32_t(*dropDown->GetChosen()) : -1;
    }

private:
    [[nodiscard]] DropDown* Control() const
    {
        const InterfacePtr<IHostedWidgetNode> hosted(this);
        return hosted ? hosted->GetControl<DropDown>() : nullptr;
    }
};

REGISTER_IMPLEMENTATION(DropDownSelection, kDropDownSelectionImpl);

} // namespace
