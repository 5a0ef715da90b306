#pragma once

#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"

#include <optional>
#include <string>
#include <string_view>

/// A utility of the host: what the extension host tells it of the extensions, for the host to show and keep. Every call
/// is made on the main thread.
class IExtensionActivityLog : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IExtensionActivityLog");

    /// A command that native code handed to a loaded extension, as the extension gets it.
    virtual void NoteCommand(std::string_view extension, std::string_view command,
                             const std::optional<std::string>& payload) = 0;
    /// Something the extension's script took in or did: `kind` is "received" or "did", `what` a short JSON text.
    virtual void NoteScript(std::string_view extension, std::string_view kind, const std::string& what) = 0;
    /// A problem, as one line of the log: a manifest that was skipped, a script that failed.
    virtual void NoteProblem(std::string_view line) = 0;
};
