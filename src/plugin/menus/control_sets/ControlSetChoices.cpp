/*
 * Stores one list of control set numbers per kit in a map on the session workspace, keyed by the
 * numeric form of the kit view's widget id. Remember and Recall both turn the kit into that id and
 * then ask the workspace for the map. If the workspace lacks the interface or the id is invalid,
 * Remember stores nothing and Recall answers none. ReadWrite streams the whole map at once.
 */
#include "plugin/menus/control_sets/ControlSetChoices.h"

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/ISession.h"
#include "hostlib/streams/IZqStream.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/panels/IControlSet.h"

#include <map>

namespace {

/// On the session workspace: each kit's chosen control sets.
class IControlSetChoices : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IControlSetChoices");

    virtual void Set(WidgetID kit, std::vector<std::int32_t> controlSets) = 0;
    [[nodiscard]] virtual std::optional<std::vector<std::int32_t>> Get(WidgetID kit) const = 0;
};

class ControlSetChoicesImpl final : public CZqUnknown<IControlSetChoices> {
public:
    using CZqUnknown::CZqUnknown;

    void Set(WidgetID kit, std::vector<std::int32_t> controlSets) override
    {
        // An equal list returns before PreDirty, so choosing {0, 2} again over {0, 2} changes
        // nothing. A kit without an entry gets one even when its list is empty.
        if (const auto found = choices_.find(ToNumber(kit)); found != choices_.end() && found->second == controlSets)
            return;
        PreDirty();
        choices_[ToNumber(kit)] = std::move(controlSets);
    }

    [[nodiscard]] std::optional<std::vector<std::int32_t>> Get(WidgetID kit) const override
    {
        // None means that the kit has no entry; a stored empty list comes back as an empty list.
        const auto found = choices_.find(ToNumber(kit));
        return found == choices_.end() ? std::nullopt : std::optional(found->second);
    }

    void ReadWrite(IZqStream& stream)
    {
        // Counts are checked by the stream: a damaged one fails and the choices read so far are dropped.
        std::map<std::uint32_t, std::vector<std::int32_t>> choices = choices_;
        stream.Xfer(choices);
        // A failed read leaves the map empty, without even what it held before; writing leaves it
        // as it was.
        if (stream.IsReading())
            choices_ = stream.IsGood() ? std::move(choices) : decltype(choices_){};
    }

private:
    std::map<std::uint32_t, std::vector<std::int32_t>> choices_;
};

constexpr ImplementationOf<IControlSetChoices> kControlSetChoicesImpl{"ControlSetChoices"};

WidgetID KitIdOf(const IControlSet& kit)
{
    // A kit without a control view gets the invalid id, which both callers reject, so such kits
    // never share an entry.
    const InterfacePtr<IControlView> view(&kit);
    return view ? view->GetWidgetID() : kInvalidWidgetID;
}

} // namespace

REGISTER_IMPLEMENTATION(ControlSetChoicesImpl, kControlSetChoicesImpl);
const AddIn kControlSetChoicesOnWorkspace{kSessionWorkspaceBoss, {kControlSetChoicesImpl}};

namespace ControlSetChoices {

void Remember(const IControlSet& kit, const std::vector<std::int32_t>& controlSets)
{
    const WidgetID id = KitIdOf(kit);
    if (const auto choices = FromWorkspace<IControlSetChoices>(); choices && id != kInvalidWidgetID)
        choices->Set(id, controlSets);
}

std::optional<std::vector<std::int32_t>> Recall(const IControlSet& kit)
{
    const WidgetID id = KitIdOf(kit);
    const auto choices = FromWorkspace<IControlSetChoices>();
    return choices && id != kInvalidWidgetID ? choices->Get(id) : std::nullopt;
}

} // namespace ControlSetChoices
