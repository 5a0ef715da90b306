#pragma once

#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"

#include <cstdint>

class IDocumentPresentation;

/// What the panels, the workspaces and the document windows ask of the touch workspace's views, which are built on
/// top of them. A utility: `Utils<ITouchWSController>()`; where there is no touch workspace there is none.
class ITouchWSController : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("ITouchWSController");

    /// Makes the touch help's window once.
    virtual void CreateTouchHelpWindow() = 0;
    /// Takes the touch views down at shutdown.
    virtual void Terminate() = 0;
    /// Whether the touch views have been built in this run, in either mode.
    [[nodiscard]] virtual bool IsBuilt() const = 0;
    /// The touch help shows once its page is ready.
    virtual void SetTouchHelpPending(bool pending) = 0;
    /// The touch application bar's workspace switcher lists the workspaces again, when the bar exists.
    virtual void RebuildWorkspaceSwitcher() = 0;
    virtual void SelectActiveWorkspaceInSwitcher() = 0;
    /// The touch document container shows the presentation: mode 0 hands the one it showed back to the palettes,
    /// mode 1 only lets it go.
    virtual void ShowPresentation(IDocumentPresentation* presentation, std::int32_t mode) = 0;
};
