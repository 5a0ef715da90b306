/*
 * Adds an in-memory boolean, false at first, to the session workspace boss; reading it leaves it
 * as it was, so it stays true until someone calls SetExportHelp(false).
 */
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/IExportHelpFlag.h"
#include "hostlib/session/IPreferenceWorkspace.h"

namespace {

/// Not saved: it concerns the alert that arrives next.
class ExportHelpFlag final : public CZqUnknown<IExportHelpFlag> {
public:
    using CZqUnknown::CZqUnknown;

    void SetExportHelp(bool interchange) override { interchange_ = interchange; }
    [[nodiscard]] bool IsExportHelp() const override { return interchange_; }

private:
    bool interchange_ = false;
};

const AddIn kOnSessionWorkspace{kSessionWorkspaceBoss, {Implementation<ExportHelpFlag>()}};

} // namespace
