#pragma once

#include "hostlib/extensions/IExtensionLibrary.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

/// A command handed to an extension: which one, its name and its JSON payload, if any. A credential, such as the
/// signed-in user's token, is not kept: only that one was sent, and its length.
struct ExtensionCommand {
    std::string extension;
    std::string command;
    std::optional<std::string> payload;
    /// The length of the credential that was sent in place of a payload.
    std::optional<std::size_t> withheldLength;

    friend bool operator==(const ExtensionCommand&, const ExtensionCommand&) = default;
};

/// What a script took in or did, as the extension host reported it: `kind` is "received" or "did", `what` its JSON.
struct ExtensionScriptNote {
    std::string extension;
    std::string kind;
    std::string what;
};

/// What this machine keeps of the extensions that run in panels and of the services around them. The extension host
/// reports each command that native code hands a loaded extension, which is recorded in order, what the scripts took
/// in and did, and its problems, which are also written to standard error. The generative panel's image requests are
/// carried out here by `ILocalGenerativeRequests`, in place of the remote service. The extensions' library starts at
/// once, with nothing to find, unless `libraryFault` says why it cannot; the scripts sent to other applications, such
/// as the one that starts the extension manager, are only recorded.
class LocalExtensions {
public:
    [[nodiscard]] static LocalExtensions& Instance();

    std::vector<ExtensionCommand> commands;
    std::vector<ExtensionScriptNote> scriptNotes;
    /// The extension host's log lines.
    std::vector<std::string> problems;
    /// Called with each command as a running extension would get it, credential and all; nothing keeps it.
    std::function<void(const std::string& extension, const std::string& command,
                       const std::optional<std::string>& payload)>
        delivered;

    // The extension library.
    tessary::pluviawrapper::RequestState libraryState = tessary::pluviawrapper::RequestState::kCompleted;
    bool libraryInitialized = true;
    /// When set, each start of the library fails with this text.
    std::string libraryFault;
    std::string libraryError;
    uint32_t tokenValidity = 3'600'000;
    /// The usage events that the library was asked to log, as name and value.
    std::vector<std::pair<std::string, std::string>> libraryEvents;
    /// How often the library was started, and how often it reported the plug-ins and the extensions.
    int32_t libraryStarts = 0;
    int32_t pluginListReports = 0;
    int32_t extensionReports = 0;
    bool tokenChecksStopped = false;

    // Messages to other applications.
    bool messagingAvailable = true;
    int32_t messagingStatus = 0;
    /// When set, each script fails to run.
    bool scriptsFail = false;
    std::vector<std::string> scripts;

    // The cloud panels that extensions show.
    /// Whether a workflow that a cloud picker began is under way; none begins here, so only a test sets it.
    bool cloudWorkflowActive = false;
    /// The surfaces of the cloud panels that were asked for by name, such as "saveAsDocumentPicker".
    std::vector<std::string> surfacesShown;

    void Reset() { *this = LocalExtensions(); }
};
