#pragma once

#include "hostlib/document/IDocumentPresentation.h"
#include "hostlib/object_model/InterfacePtr.h"

#include <cstdint>

/// The window that a close-presentation command closes, and how it treats a window that asks to stay.
class IPresentationCmdData : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91191};

    /// A window that asks to stay open keeps it so with this option; any other lets the close go on.
    static constexpr std::uint16_t kStayWhenAsked = 1;

    /// Holds a reference to it; null clears it.
    virtual void SetPresentation(IDocumentPresentation* presentation) = 0;
    [[nodiscard]] virtual IDocumentPresentation* GetPresentation() const = 0;
    virtual void SetOption(std::uint16_t option) = 0;
    [[nodiscard]] virtual std::uint16_t GetOption() const = 0;
};

/// The command that closes the window named by its `IPresentationCmdData`, asking nothing.
inline constexpr auto kClosePresentationCmdBoss = IdFromName<ClassID>("ClosePresentationCmdBoss");
