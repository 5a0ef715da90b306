#pragma once

#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/selection/SelectionMessage.h"

#include <vector>

class ISelectionManager;

/// Lets a suite of an abstract selection, or of the default concrete selection, take part in the selection's life:
/// it starts and stops with it, hears the selection manager's broadcasts, adds attribute changes for the default
/// selection, and receives what the concrete selections send for its suite. `SelectionExt` makes one for a suite.
class ISelectionExtension : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("ISelectionExtension");

    virtual void HandleBroadcast(const SuiteBroadcastDataList* suiteData, ZqIID protocol, void* message) = 0;
    /// A change that the default selection heard on one of `GetAttachProtocols`: the suite adds its entries to
    /// `pending`, which is kept in ascending order of suite id.
    virtual void HandleAttributeChange(SuiteBroadcastDataList* pending, ClassID selection, void* message) = 0;
    /// A concrete selection's message for the suite. `manager` is that of the abstract selection.
    virtual void HandleIntegratorSuiteMessage(void* message, ClassID csb, void* reserved, ZqIID suite,
                                              const InternalSelectionMessage* internal, ISelectionManager* manager) = 0;
    /// The protocols on which the default selection's changes concern the suite; empty for none.
    [[nodiscard]] virtual std::vector<ZqIID> GetAttachProtocols() = 0;
    virtual void Startup() = 0;
    virtual void Shutdown() = 0;
};
