/*
 * Keeps the session's plug-ins in a vector with one entry for each id, and attaches that list to
 * the session boss through a static registration object.
 */
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/plug_ins/IPlugInList.h"

#include <algorithm>

namespace {

class PlugInList final : public CZqUnknown<IPlugInList> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] const std::vector<LoadedPlugIn>& GetPlugIns() const override { return plugIns_; }
    void AddPlugIn(LoadedPlugIn plugIn) override
    {
        // A replaced entry keeps its place, so adding ids 1, 2 and 1 again leaves the order 1, 2.
        const auto same = std::ranges::find(plugIns_, plugIn.id, &LoadedPlugIn::id);
        if (same != plugIns_.end())
            *same = std::move(plugIn);
        else
            plugIns_.push_back(std::move(plugIn));
    }

private:
    std::vector<LoadedPlugIn> plugIns_;
};

const AddIn kOnSession{kSessionBoss, {Implementation<PlugInList>()}};

} // namespace
