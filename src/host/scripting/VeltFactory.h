#pragma once

#include "host/scripting/VeltGlobal.h"
#include "host/scripting/VeltPlatformServices.h"
#include "host/scripting/VeltResourceNames.h"

#include "libs/scripting_ui/Factory.h"
#include "libs/scripting_ui/MenuElement.h"
#include "libs/scripting_ui/WindowElement.h"

#include "platform/windows/core/Types.h"

#include <cstdint>
#include <functional>

/// The reference host's factory of the scripting interface library, with its platform services and the global
/// `Velt`. While it lives the library is installed: its error texts are defined, and `Velt` and the library's classes
/// are there for every script engine of the interface scope, "main" among them. It reports the library's
/// version, 2.1.5, and shows the scripts' dialogs through the scripting core. Scripts' menus go into the application's
/// menus, and script names of texts and pictures are the host's (VeltResourceNames). It has no script windows of its
/// own for Window.find to find. Its fonts, images, brushes and pens are those of our drawing layer
/// (VeltDrawingResources.h), and custom elements draw on our custom node.
class VeltFactory : public Velt::Factory {
public:
    static constexpr std::uint32_t kLibraryVersion = (2u << 16) | (1u << 8) | 5u;
    static constexpr std::uint32_t kCoreVersion = (1u << 16);
    /// Set on both versions in a development build.
    static constexpr std::uint32_t kDevelopmentBuild = 0x80000000u;
#ifdef NDEBUG
    static constexpr bool kIsDevelopmentBuild = false;
#else
    static constexpr bool kIsDevelopmentBuild = true;
#endif

    /// `owner` answers the window over which the scripts' dialogs stand.
    explicit VeltFactory(bool developmentBuild = kIsDevelopmentBuild, std::function<HWND()> owner = {});
    ~VeltFactory() override;

    [[nodiscard]] VeltPlatformServices& services()
    {
        return services_;
    }

    [[nodiscard]] std::uint32_t getVersion(std::uint16_t kind) const override;
    [[nodiscard]] JqCore::RefPtr<JqCore::LiveObject> createFont(const JqCore::Array& args) override;
    [[nodiscard]] JqCore::RefPtr<JqCore::LiveObject> createImage(const JqCore::Array& args) override;
    [[nodiscard]] JqCore::RefPtr<JqCore::LiveObject> createBrush(const JqCore::Array& args) override;
    [[nodiscard]] JqCore::RefPtr<JqCore::LiveObject> createPen(const JqCore::Array& args) override;

protected:
    [[nodiscard]] JqCore::LiveObject* findPlatformWindow(const JqCore::String& type,
                                                         const JqCore::String& title) override;

private:
    bool developmentBuild_;
    VeltPlatformServices services_;
    VeltResourceNames resourceNames_;
    JqCore::RefPtr<VeltGlobal> global_;
    /// The Window class: dialogs, palettes and windows on our dialog windows.
    JqCore::RefPtr<Velt::WindowElement> windowPrototype_;
    /// The MenuElement class: the menu bar, and the scripts' menus in the application's menus.
    JqCore::RefPtr<Velt::MenuElement> menuPrototype_;
};
