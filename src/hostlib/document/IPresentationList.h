#pragma once

#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"

#include <cstdint>
#include <optional>

class IDocumentPresentation;

/// The application's subject tells under this protocol that a document window opened or closed, with the window's
/// presentation as the changed object.
inline constexpr ZqIID kWindowListProtocol{272};
inline constexpr auto kPresentationOpenedChange = IdFromName<ClassID>("PresentationOpenedChange");
inline constexpr auto kPresentationClosedChange = IdFromName<ClassID>("PresentationClosedChange");

/// On a document: its windows, oldest first. The windows tell it when they open and close; a list holds no
/// reference, since each window lives only as long as the host keeps it.
class IPresentationList : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91190};

    /// Adding a presentation that is in the list does nothing.
    virtual void AddPresentation(IDocumentPresentation* presentation) = 0;
    /// A window of the document has opened: it joins the list.
    virtual void PresentationHasOpened(IDocumentPresentation* presentation) = 0;
    /// A window of the document has closed: it leaves the list.
    virtual void PresentationHasClosed(IDocumentPresentation* presentation) = 0;
    /// Asks the window at `index` to close, as its presentation's `Close` does; it leaves the list when it has closed.
    /// False when there is none.
    virtual bool CloseNthPresentation(int32_t index) = 0;
    virtual void CloseAllPresentations() = 0;

    [[nodiscard]] virtual std::optional<int32_t> Find(const IDocumentPresentation* presentation) const = 0;
    [[nodiscard]] virtual int32_t Length() const = 0;
    /// Null outside the list.
    [[nodiscard]] virtual IDocumentPresentation* At(int32_t index) const = 0;
};
