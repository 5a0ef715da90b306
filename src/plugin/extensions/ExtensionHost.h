#pragma once

#include "plugin/extensions/Fnv1aHash.h"
#include "plugin/extensions/LoadedExtension.h"

#include <filesystem>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

class IPanelMgr;

/// The extensions of the session: found in their folders when the interface starts, each with its panels registered
/// with the panel manager under the extension panels' actions. Their scripts start only when called.
class ExtensionHost {
public:
    ExtensionHost();
    ~ExtensionHost();
    ExtensionHost(const ExtensionHost&) = delete;
    ExtensionHost& operator=(const ExtensionHost&) = delete;

    /// The supplied extensions' folder, then the user's.
    [[nodiscard]] static std::vector<std::filesystem::path> DefaultRoots();

    /// Finds the extensions in the roots and registers their panels; `panels` may be null, as in a session without an
    /// interface. Once only: a second start is ignored.
    void Start(const std::vector<std::filesystem::path>& roots, IPanelMgr* panels);
    void Stop();
    [[nodiscard]] bool IsStarted() const { return started_; }

    [[nodiscard]] LoadedExtension* Find(std::string_view extension) const;
    [[nodiscard]] const std::vector<std::unique_ptr<LoadedExtension>>& GetExtensions() const { return extensions_; }

    /// A panel new to this profile, which no workspace has placed, joins the tabbed panels in the right dock as it is
    /// first shown; any other panel stays where it is.
    void PlaceNewPanel(ActionID action);
    /// The same, for a panel made on first use, before it shows: true when it was moved.
    bool DockNewPanel(ActionID action);

    /// The first panel of an extension, and the panel of an action.
    [[nodiscard]] InterfacePtr<IZekPanel> PanelOfExtension(std::string_view extension) const;
    [[nodiscard]] InterfacePtr<IZekPanel> PanelOfAction(ActionID action) const;

    /// The session's host, which the controller on the application holds; null without one.
    [[nodiscard]] static ExtensionHost* Current();

private:
    /// Whether the extension's feature is offered at all; one that is not stays unloaded.
    [[nodiscard]] static bool IsOffered(std::string_view extension);
    void AddPanels(LoadedExtension& extension, IPanelMgr* panels);

    bool started_ = false;
    std::vector<std::unique_ptr<LoadedExtension>> extensions_;
    std::unordered_map<std::string, LoadedExtension*, Fnv1aHash, std::equal_to<>> byId_;
    /// Every panel, by its number.
    std::vector<InterfacePtr<IZekPanel>> panels_;
    std::unordered_map<std::string, IZekPanel*, Fnv1aHash, std::equal_to<>> firstPanelById_;
    /// The panels made this session, not kept by an earlier one, that have not been shown yet.
    std::vector<ActionID> newPanels_;
};
