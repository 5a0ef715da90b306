#pragma once

#include "hostlib/object_model/IZqUnknown.h"

/// On the application frame's drop target: a widget of the palette library that a drop on one of the library's windows
/// hands over, held from the controller's filling until the target is done with the drop.
template <std::uint32_t Id>
class IDropWidgetHandle : public IZqUnknown {
public:
    static constexpr ZqIID kIID{Id};

    /// The stored handle; it holds null while no drop is under way.
    [[nodiscard]] virtual void* const* Get() const = 0;
    virtual void Set(void* widget) = 0;
};

/// The tab group under the drop.
using IDropPaletteHandle = IDropWidgetHandle<30002>;
/// The document shown where the drop fell.
using IDropDocumentHandle = IDropWidgetHandle<30003>;
