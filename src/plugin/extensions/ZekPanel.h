#pragma once

#include "hostlib/extensions/ILegacyExtensionServices.h"
#include "hostlib/extensions/IZekPanelManager.h"
#include "hostlib/object_model/CZqUnknown.h"

#include <string>

/// The boss of one extension panel.
inline constexpr auto kZekPanelBoss = IdFromName<ClassID>("ZekPanelBoss");

/// One panel of an extension: its number among the extension panels gives its action and widget ids.
class ZekPanel final : public CZqUnknown<IZekPanel> {
public:
    using CZqUnknown::CZqUnknown;

    /// Once, as the panel is made.
    void Init(std::uint32_t number, std::string extension, std::string panel);

    [[nodiscard]] ActionID GetActionID() const override;
    [[nodiscard]] WidgetID GetWidgetID() const override;
    [[nodiscard]] std::uint32_t GetPanelNumber() const override { return number_; }
    [[nodiscard]] std::string_view GetExtensionID() const override { return extension_; }
    /// Its id within its extension, as the manifest names it.
    [[nodiscard]] const std::string& GetPanelName() const { return panel_; }

    /// The panel of that number, ready for use.
    [[nodiscard]] static InterfacePtr<IZekPanel> Make(std::uint32_t number, std::string extension, std::string panel);

private:
    std::uint32_t number_ = 0;
    std::string extension_;
    std::string panel_;
};
