#pragma once

#include "hostlib/object_model/Registration.h"
#include "hostlib/widgets/IControlView.h"

/// A persistent reference to a registered panel, for objects that must name a panel from one session to the next.
class IPanelPtr : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IPanelPtr");

    /// The panel must live in a database; null forgets it.
    virtual void SetPanel(IControlView* panel) = 0;
    [[nodiscard]] virtual InterfacePtr<IControlView> QueryPanel() const = 0;
    [[nodiscard]] virtual bool IsValid() const = 0;
};

/// The plug-in's implementation, which a persistent boss lists to keep a panel reference.
inline constexpr ImplementationOf<IPanelPtr> kPanelPtrImpl{295};
