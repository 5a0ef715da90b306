#pragma once

#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/selection/SelectionMessage.h"

#include <vector>

class SelectionSnapshotData;

/// A selection suite: draws the highlight of what is selected in a view, and invalidates where it lies. A concrete
/// selection that wants the abstract selection's observers to hear of its highlight sends it a suite message; they
/// hear it on `kProtocol`. The hooks through which the abstract selection's extension reaches the suite do nothing
/// unless a suite has a use for them.
class ISelectionHighlighter : public IZqUnknown {
public:
    static constexpr ZqIID kIID{406};
    /// On an abstract selection's subject: a concrete selection's highlight changed.
    static constexpr ZqIID kProtocol{407};

    virtual void HighlightSelection(const IZqUnknown* view, int32_t how) = 0;
    virtual void HighlightSnapshot(const IZqUnknown* view, const SelectionSnapshotData* snapshot) = 0;
    /// Lets `view`, and the current view if it is another, draw again where the selection lies.
    virtual void InvalidateSelection(const IZqUnknown* view) = 0;

    virtual void ExtensionStartup() { }
    virtual void ExtensionShutdown() { }
    virtual void HandleBroadcast(const SuiteBroadcastDataList*, ZqIID, void*) { }
    virtual void HandleAttributeChange(SuiteBroadcastDataList*, ClassID, void*) { }
    virtual void HandleIntegratorSuiteMessage(void*, ClassID, void*, ZqIID, const InternalSelectionMessage*) { }
    [[nodiscard]] virtual std::vector<ZqIID> GetAttachProtocols() { return {}; }
};
