#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/extensions/IZekEventManager.h"
#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"
#include "hostlib/object_model/InterfacePtr.h"

#include <cstdint>

/// The panel that an installed extension shows.
class IExtensionPanel : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IExtensionPanel");

    struct Ids {
        /// The action under which the panel manager knows the panel.
        ActionID action{};
        /// What the usage events about the panel carry.
        std::int32_t usage = 0;
    };
    [[nodiscard]] virtual Ids GetPanelIds() const = 0;

    /// Where the panel stands in the panel system.
    enum State : std::int32_t {
        /// It shows.
        kShown = 0,
        /// It is closed.
        kClosed = 1,
        /// Its extension does not run, so there is nothing of it to show.
        kNotRunning = 3,
    };
    [[nodiscard]] virtual State GetPanelState() const { return kNotRunning; }
    /// Closes the panel as its close box does.
    virtual void HidePanel() { }
};

/// On the session: the extensions that run in panels, as the extension host installed them.
class ILegacyExtensionServices : public IZqUnknown {
public:
    static constexpr ZqIID kIID{134401};

    /// The panel of the extension with that id; empty when no such extension is installed.
    [[nodiscard]] virtual InterfacePtr<IExtensionPanel> QueryExtensionPanel(const ZqString& extension) = 0;
    /// Hands the event to the running extension that it names, or to every running extension when it names none;
    /// `scope` 1 is the application's.
    virtual void DispatchEvent(const ZekEvent& event, std::int32_t scope) = 0;
    /// Whether the extensions are not running now: before they were found, and once they are stopped. Who would tell
    /// their panels something then waits.
    [[nodiscard]] virtual bool IsSuspended() const { return false; }
};

/// On the session: set once the user has closed the Learn panel.
class ILearnPanelClosedFlag : public IZqUnknown {
public:
    static constexpr ZqIID kIID{134445};

    virtual void SetClosed(bool closed) = 0;
    [[nodiscard]] virtual bool WasClosed() const = 0;
};
