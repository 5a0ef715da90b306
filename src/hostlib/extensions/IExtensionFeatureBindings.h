#pragma once

#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"

#include <cstdint>

/// The style-translate feature, which an extension carries out; the host asks through this binding.
class IStyleTranslatePluginBindings : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IStyleTranslatePluginBindings");

    /// Asks the extension to show its translate dialog.
    virtual void ShowTranslateDialog() = 0;
    /// Hands the extension the signed-in user's token; with nobody signed in nothing is sent.
    virtual void SendAuthTokenToPlugin() = 0;
    [[nodiscard]] virtual int16_t IsStyleTranslateEnabled() const = 0;
};

/// The image-to-layout feature of an extension: whether it is switched on.
class IImageToLayoutPluginBindings : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IImageToLayoutPluginBindings");

    [[nodiscard]] virtual int16_t IsImageToLayoutEnabled() const = 0;
};

/// The classes that carry the two bindings.
inline constexpr auto kStyleTranslatePluginBindingsBoss = IdFromName<ClassID>("StyleTranslatePluginBindingsBoss");
inline constexpr auto kImageToLayoutPluginBindingsBoss = IdFromName<ClassID>("ImageToLayoutPluginBindingsBoss");
