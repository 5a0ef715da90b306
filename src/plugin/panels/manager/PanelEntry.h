#pragma once

// One registered panel: how it is known, what kind of container it lives in, its icon, and, once it exists, its view,
// its wrapper's window and its container. The view, window and container are not saved.

#include "hostlib/base/TyFile.h"
#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/InterfacePtr.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/panels/PaletteRef.h"
#include "platform/windows/core/Types.h"

#include <cstdint>
#include <functional>
#include <memory>

class IZqStream;

struct PanelEntry {
    ActionID actionID{};
    UID panelUID{};
    /// None while the panel is between containers.
    UID wrapperUID{};
    WidgetID widgetID{};
    /// A ":"-separated path when the panel sits in a Window submenu.
    ZqString name;
    std::uint32_t panelKind = 0;
    PaletteRefType paletteType = PaletteRefType::kTabPanelContainer;
    bool resizable = false;
    PluginID iconPluginID{};
    ResourceID iconRsrcID{};
    std::shared_ptr<const TyFile> sourceFile;

    InterfacePtr<IControlView> instance;
    HWND wrapperWindow = nullptr;
    PaletteRef container;
    /// For a panel that waits for its first use: what makes its view, and who hears once it is embedded. Not saved:
    /// an entry saved before its panel was made has no UID and is dropped on the next start, where it is registered
    /// anew.
    std::function<InterfacePtr<IControlView>()> make;
    std::function<void(IControlView&)> adopted;

    void ReadWrite(IZqStream& stream);
};
