#pragma once

#include "hostlib/extensions/IZekController.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "plugin/extensions/ExtensionHost.h"

/// The extension host's controller on the application: it holds the session's extensions and hands them the commands
/// and events of native code.
class ZekController final : public CZqUnknown<IZekController> {
public:
    using CZqUnknown::CZqUnknown;

    void ExecuteCommand(std::string_view extension, std::string_view command,
                        const std::optional<std::string>& payload) override;
    [[nodiscard]] bool IsExtensionLoaded(std::string_view extension, bool assertIfNotLoaded) const override;
    std::string& GetExtensionVersion(std::string& version, std::string_view extension) const override;
    void DispatchExtensionEvent(std::string_view extension, std::string_view type, const std::string& payload) override;
    void HideHomeScreen() override;

    [[nodiscard]] ExtensionHost& Host() { return host_; }
    [[nodiscard]] const ExtensionHost& Host() const { return host_; }

private:
    ExtensionHost host_;
};
