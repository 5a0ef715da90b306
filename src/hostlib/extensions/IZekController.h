#pragma once

#include "hostlib/object_model/IZqUnknown.h"

#include <optional>
#include <string>
#include <string_view>

/// On the application: the controller of the extensions that run in panels. It finds them in their folders when the
/// interface starts, and native code reaches a running extension through it by commands, each a name with an optional
/// JSON payload, and by events; the extension answers in its own time, if at all. An extension's script runs only once
/// it is first called or one of its panels is first shown.
class IZekController : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91264};

    /// Hands the command to the extension's running script, starting it first when it does not run yet. A command
    /// before the extensions were found, without a name or for an extension that is not loaded is dropped, with an
    /// assertion that says which.
    virtual void ExecuteCommand(std::string_view extension, std::string_view command,
                                const std::optional<std::string>& payload) = 0;

    /// Whether an extension of that id was found and loaded; `assertIfNotLoaded` reports "This extension is not loaded
    /// by Tessary yet." when it was not.
    [[nodiscard]] virtual bool IsExtensionLoaded(std::string_view extension, bool assertIfNotLoaded) const = 0;
    /// The version that the extension's manifest gives; empty when it is not loaded.
    virtual std::string& GetExtensionVersion(std::string& version, std::string_view extension) const = 0;

    /// Hands an event to the listeners that the extension's script filed under `type`; `payload` is the event's JSON
    /// object as text.
    virtual void DispatchExtensionEvent(std::string_view extension, std::string_view type,
                                        const std::string& payload) = 0;

    /// The home screen is going away: panels that wait on it let go.
    virtual void HideHomeScreen() = 0;
};
