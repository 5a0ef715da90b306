#pragma once

// One registered panel: how it is known, what kind of container it lives in, its icon, and, once it exists, its view,
// its wrapper's window and its container. The view, window and container are not saved.

#include "hostlib/base/TyFile.h"
#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/InterfacePtr.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/panels/PaletteRef.h"
#include "platform/windows/Types.h"

#include <cstdint>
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

    void ReadWrite(IZqStream& stream);
};
