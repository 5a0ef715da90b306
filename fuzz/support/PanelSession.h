#pragma once
// The panel manager offscreen, over the real palette library, with panels of a plain boss adopted into it: where a
// fuzz target reads workspace files into a layout of real panels.

#include "hostlib/database/IDataBase.h"
#include "hostlib/session/ExecutionContext.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/lumo/core/Assertions.h"
#include "plugin/panels/manager/PanelMgr.h"

#include <memory>

namespace fuzz {

class PanelSession {
public:
    /// Starts the palette library and makes the panel manager of this session's database.
    PanelSession();

    [[nodiscard]] PanelMgr& Manager() const { return *manager_; }

    /// A new panel of `widget`, 200 by 300, adopted into a new palette of `kind`.
    InterfacePtr<IControlView> AdoptPanel(PaletteRefType kind, WidgetID widget);

private:
    // Damaged files are reported; that is expected here.
    lumocore::debug::AssertionListener quiet_{[](const lumocore::debug::Assertion&) {}};
    display::OffscreenDisplay display_;
    ExecutionContext context_;
    std::shared_ptr<IDataBase> dataBase_;
    PanelMgr* manager_ = nullptr;
};

} // namespace fuzz
