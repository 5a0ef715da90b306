#pragma once

#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"
#include "hostlib/object_model/InterfacePtr.h"

#include <cstdint>
#include <string_view>

/// The actions and widgets of extension panels: each panel has the number it was given, counted from 0, and its ids
/// are the first ones plus that number.
inline constexpr ActionID kFirstZekPanelActionID{137323};
inline constexpr ActionID kLastZekPanelActionID{137471};
inline constexpr WidgetID kFirstZekPanelWidgetID{137323};
inline constexpr WidgetID kLastZekPanelWidgetID{137471};

/// One panel of an extension, as the panel manager hosts it.
class IZekPanel : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IZekPanel");

    /// The action of its Window-menu item, under which the panel manager knows it.
    [[nodiscard]] virtual ActionID GetActionID() const = 0;
    [[nodiscard]] virtual WidgetID GetWidgetID() const = 0;
    /// Its number among the extension panels, from 0.
    [[nodiscard]] virtual std::uint32_t GetPanelNumber() const = 0;
    /// The id of the extension that shows it.
    [[nodiscard]] virtual std::string_view GetExtensionID() const = 0;
};

/// On the session: the panels of the loaded extensions.
class IZekPanelManager : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91287};

    /// The first panel of the extension with exactly that id, with a reference for the caller; empty when none is
    /// loaded.
    [[nodiscard]] virtual InterfacePtr<IZekPanel> QueryPanelByExtensionID(std::string_view extension) = 0;
    /// The panel of that id, as the extension's manifest names it, of the extension; its first panel for an empty id.
    [[nodiscard]] virtual InterfacePtr<IZekPanel> QueryPanel(std::string_view extension, std::string_view panel) = 0;
    /// The panel whose Window-menu item is that action; empty when no extension panel has it.
    [[nodiscard]] virtual InterfacePtr<IZekPanel> QueryPanelByActionID(ActionID action) = 0;
    /// Asks the extension to draw its panel's view again, as after a change that it shows.
    virtual void RefreshPanel(std::string_view extension) = 0;
    /// The panel manager is taking its panels down for the quit: the extension panels stop hearing of their palettes
    /// being shown or hidden, so that putting every palette away does not tell each extension its panel was closed.
    virtual void Shutdown() = 0;
};
