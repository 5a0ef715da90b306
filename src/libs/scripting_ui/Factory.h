#pragma once

#include "platform/jq/Array.h"
#include "platform/jq/Refcountable.h"
#include "platform/jq/String.h"

#include <cstdint>

namespace JqCore {
class LiveObject;
}

namespace Velt {

class PlatformServices;
class ResourceNameService;

/// The hosting application's factory: fonts, images, brushes and pens of its own, the dialogs scripts show, and
/// the search for windows that the library does not know. The application makes exactly one; the library reaches
/// it through getFactory(). While it lives the library's error texts (501-516) are defined and the event classes
/// are known to scripts.
class Factory {
public:
    /// `platformValue` is the application's own; the library keeps it and never reads it.
    Factory(ResourceNameService* resourceNameService, PlatformServices* platformServices, std::uint32_t platformValue);
    Factory(const Factory&) = delete;
    Factory& operator=(const Factory&) = delete;
    virtual ~Factory();

    /// The one Factory, or null.
    [[nodiscard]] static Factory* getFactory();

    /// Major in bits 16-30, minor in bits 8-15, patch in bits 0-7; bit 31 marks a development build. `kind` 0 is
    /// the library's version, 1 the scripting core's.
    [[nodiscard]] virtual std::uint32_t getVersion(std::uint16_t kind) const = 0;
    /// A window of the application's own of that type and title, or null.
    [[nodiscard]] virtual JqCore::LiveObject* findWindow(const JqCore::String& type, const JqCore::String& title);

    virtual void alert(const JqCore::String& message, const JqCore::String& title, bool isError);
    virtual bool confirm(const JqCore::String& message, const JqCore::String& title, bool noAsDefault);
    /// `text` holds the proposed text and receives the entered one; false, text unchanged, when cancelled.
    virtual bool prompt(const JqCore::String& message, JqCore::String& text, const JqCore::String& title);

    [[nodiscard]] virtual ResourceNameService* getResourceNameService() const;
    [[nodiscard]] virtual PlatformServices* getPlatformServices() const;
    [[nodiscard]] std::uint32_t getPlatformValue() const { return platformValue_; }

    /// New objects of the application's classes, each with one reference, or null.
    [[nodiscard]] virtual JqCore::RefPtr<JqCore::LiveObject> createFont(const JqCore::Array& args) = 0;
    [[nodiscard]] virtual JqCore::RefPtr<JqCore::LiveObject> createImage(const JqCore::Array& args) = 0;
    [[nodiscard]] virtual JqCore::RefPtr<JqCore::LiveObject> createBrush(const JqCore::Array& args) = 0;
    [[nodiscard]] virtual JqCore::RefPtr<JqCore::LiveObject> createPen(const JqCore::Array& args) = 0;
    // A factory may keep two more places beside the brush and the pen whose answer is always none. Nothing in the
    // library or the program asks for them, so they are not declared: an operation that only answers none, under a
    // name that could not say what it makes, would be a promise no caller needs.

protected:
    /// The application's own search behind findWindow.
    [[nodiscard]] virtual JqCore::LiveObject* findPlatformWindow(const JqCore::String& type,
                                                                 const JqCore::String& title) = 0;

private:
    ResourceNameService* resourceNameService_;
    PlatformServices* platformServices_;
    std::uint32_t platformValue_;
    JqCore::RefPtr<JqCore::LiveObject> eventClass_;
    JqCore::RefPtr<JqCore::LiveObject> uiEventClass_;
};

/// The platform services of the one Factory, or null without either.
[[nodiscard]] inline PlatformServices* currentPlatformServices()
{
    Factory* factory = Factory::getFactory();
    return factory ? factory->getPlatformServices() : nullptr;
}

/// The library's own error codes, whose texts the Factory defines.
namespace ErrorCode {
inline constexpr int kNotInitialized = 501;
inline constexpr int kUnknownElementType = 502;
inline constexpr int kElementTypeRequired = 503;
inline constexpr int kListItemTypeRequired = 504;
inline constexpr int kBadSelectionTarget = 505;
inline constexpr int kCannotCreateControl = 506;
inline constexpr int kCannotSetBounds = 507;
inline constexpr int kCannotSetText = 508;
inline constexpr int kInvalidImageData = 509;
inline constexpr int kInvalidFontName = 510;
inline constexpr int kInvalidFontStyle = 511;
inline constexpr int kUnsupportedElementType = 512;
inline constexpr int kUnknownAlignment = 513;
inline constexpr int kInvalidAlignment = 514;
inline constexpr int kCannotSetProperty = 515;
inline constexpr int kTypeAlreadyRegistered = 516;
} // namespace ErrorCode

} // namespace Velt
