#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/widgets/ISuppressedUI.h"

#include <functional>
#include <vector>

/// The session's `ISuppressedUI`: asks every suppression service, in the registry's order, and answers yes at the
/// first that does. The services are gathered when it is made; those registered later are not asked.
class SuppressedUIServiceMgr : public CZqUnknown<ISuppressedUI> {
public:
    explicit SuppressedUIServiceMgr(IZqUnknown* boss);

    [[nodiscard]] bool IsWidgetDisabled(const IControlView& widget) override;
    [[nodiscard]] bool IsWidgetHidden(const IControlView& widget) override;
    [[nodiscard]] bool IsDragDropDisabled(const IZqUnknown* widget) override;
    [[nodiscard]] bool IsActionDisabled(ActionID action) override;
    [[nodiscard]] bool IsActionHidden(ActionID action) override;
    [[nodiscard]] bool IsMenuDisabled(const ZqString& path) override;
    [[nodiscard]] bool IsMenuHidden(const ZqString& path) override;
    [[nodiscard]] bool IsPlatformDialogControlSuppressed(const ZqString& identifier) override;
    /// Resets every service, then tells the session's observers once.
    void Reset() override;

private:
    [[nodiscard]] bool AnyService(const std::function<bool(ISuppressedUI&)>& says) const;

    std::vector<InterfacePtr<ISuppressedUI>> services_;
};
