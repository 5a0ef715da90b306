#pragma once

#include "hostlib/object_model/IZqUnknown.h"
#include "platform/lumo/core/Geometry.h"
#include "platform/lumo/core/RefCounted.h"

#include <cstdint>

namespace lumoui::ui {
class UI_Node;
}

/// On the session: the picture of the signed-in user, a view of the host's that others place where they show it.
class IAccountAvatarService : public IZqUnknown {
public:
    static constexpr ZqIID kIID{134475};

    /// Puts the view into `parent` at `frame`, before the child at `index` (at the end for −1).
    virtual void InsertView(lumoui::ui::UI_Node& parent, const lumocore::geom::RectF& frame, std::int32_t index) = 0;
    /// Null until it is inserted.
    [[nodiscard]] virtual lumocore::IntrusivePtr<lumoui::ui::UI_Node> GetView() const = 0;
    [[nodiscard]] virtual bool IsViewInstalled() const = 0;
};
