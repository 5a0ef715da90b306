#pragma once

// What the reader of a palette leaf found: the widget ID and the name of the panel that the leaf holds. A single
// palette restore reads them from the reader's boss once the leaf is read.

#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Registration.h"

/// The widget ID of the panel named by the palette leaf being read; 0 until one is read.
class IPaletteLeafWidgetID : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91185};

    virtual void Set(WidgetID widget) = 0;
    [[nodiscard]] virtual WidgetID Get() const = 0;
};

/// The name of the panel named by the palette leaf being read; empty until one is read.
class IPaletteLeafName : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91257};

    virtual void Set(const ZqString& name) = 0;
    [[nodiscard]] virtual const ZqString& Get() const = 0;
};

inline constexpr ImplementationOf<IPaletteLeafWidgetID> kPaletteLeafWidgetIDImpl{"PaletteLeafWidgetID"};
inline constexpr ImplementationOf<IPaletteLeafName> kPaletteLeafNameImpl{"PaletteLeafName"};
