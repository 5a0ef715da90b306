#pragma once

#include "hostlib/appearance/IInterfaceColors.h"
#include "hostlib/object_model/CZqUnknown.h"

/// Answers the host's questions for interface colours from the framework's current theme, read at each call, so
/// that a change of theme or brightness is seen at once. It keeps no colours of its own.
class LmInterfaceColors : public CZqUnknown<IInterfaceColors> {
public:
    using CZqUnknown::CZqUnknown;

    bool ThemeIsSetUp() override { return true; }
    bool GetInterfaceColor(std::int32_t colorNumber, ZqRGBColor& color) override;
    bool GetInterfaceColor16(std::int32_t colorNumber, ZqRGBColor16& color) override;
    /// Not supported: the colours are the theme's.
    bool SetInterfaceColor(std::int32_t colorNumber, const ZqRGBColor& color) override;
    bool SetInterfaceColor16(std::int32_t colorNumber, const ZqRGBColor16& color) override;
};
