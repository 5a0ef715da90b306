#pragma once

#include "hostlib/extensions/IZekPanelManager.h"
#include "plugin/extensions/ExtensionEngine.h"
#include "plugin/extensions/ExtensionManifest.h"

#include "platform/lumo/controls/containers/Box.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

/// An extension that the host found and loaded: its manifest, its panels and, once it has been called or one of its
/// panels shown, its running script, with which it talks by messages.
class LoadedExtension {
public:
    explicit LoadedExtension(ExtensionManifest manifest);
    ~LoadedExtension();
    LoadedExtension(const LoadedExtension&) = delete;
    LoadedExtension& operator=(const LoadedExtension&) = delete;

    [[nodiscard]] const ExtensionManifest& GetManifest() const { return manifest_; }
    [[nodiscard]] const std::string& GetID() const { return manifest_.id; }
    [[nodiscard]] bool IsRunning() const { return script_ != nullptr; }
    /// The script failed to start, or was stopped after an error: it is not started again in this session.
    [[nodiscard]] bool HasFailed() const { return failed_; }

    /// The panel's node, which its view fills, under the panel's manifest id.
    void AddPanel(const std::string& panel, InterfacePtr<IZekPanel> zekPanel,
                  lumoui::IntrusivePtr<lumoui::controls::Box> node);
    [[nodiscard]] const std::vector<InterfacePtr<IZekPanel>>& GetPanels() const { return panels_; }

    /// Each starts the script when it does not run yet.
    void SendCommand(const std::string& command, const std::optional<std::string>& payload);
    void SendPanelShown(const std::string& panel);
    void SendPanelHidden(const std::string& panel);
    /// Reaches only a running script.
    void SendRefresh(const std::string& panel);
    /// Reaches only a running script, whose listeners have been filed: no script starts for an event.
    void SendEvent(const std::string& type, const std::string& payload);

    /// Stops the script; pending requests are dropped.
    void Stop();

private:
    bool EnsureRunning();
    void Deliver(const nlohmann::json& message);
    void OnMessage(const std::string& text);
    void Handle(const std::string& text);
    void OnError(const std::string& error);
    void SetView(const nlohmann::json& message);
    void StartRequest(const nlohmann::json& message);
    void Raise(const nlohmann::json& message);
    void ShowPanel(const std::string& panel);
    void OnControlEvent(const std::string& panel, const std::string& control, const std::string& event,
                        const std::string& value);

    ExtensionManifest manifest_;
    std::unique_ptr<ExtensionScript> script_;
    bool failed_ = false;
    std::vector<InterfacePtr<IZekPanel>> panels_;
    std::map<std::string, lumoui::IntrusivePtr<lumoui::controls::Box>, std::less<>> panelNodes_;
    /// Control events are numbered as they go to the script, and a text field's last change is kept by panel and
    /// field, so that a view can be told from the keys that came after the script declared it.
    std::uint64_t controlEvents_ = 0;
    std::map<std::string, std::map<std::string, std::uint64_t, std::less<>>, std::less<>> lastChanges_;
    /// Lets callbacks that outlive a stopped script tell that it is gone.
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};
