#pragma once

#include "hostlib/object_model/InterfacePtr.h"
#include "hostlib/selection/SelectionMessage.h"

#include <vector>

class ISelectionExtension;

/// On an abstract selection and on the default concrete selection: makes the selection extensions registered for a
/// class and relays the selection manager's broadcasts to them.
class ISelectionExtRegistry : public IZqUnknown {
public:
    static constexpr ZqIID kIID{477};

    /// Before anything else: the class whose extensions it makes.
    virtual void Initialize(ClassID extensionClass) = 0;
    virtual void Startup() = 0;
    virtual void Shutdown() = 0;
    /// `message` may be null; on `kSelectionExtensionProtocol` it is a `SelectionChangedISuiteMessage`.
    virtual void Broadcast(const SuiteBroadcastDataList* suiteData, ZqIID protocol, void* message) = 0;
    [[nodiscard]] virtual std::vector<InterfacePtr<ISelectionExtension>> QueryExtensions() const = 0;
    /// The extension that serves the suite implementation; empty when there is none.
    [[nodiscard]] virtual InterfacePtr<ISelectionExtension> QueryExtension(ImplementationID suite) const = 0;
    /// The same, for the implementation that the registry's boss class has for the interface `suite`.
    [[nodiscard]] virtual InterfacePtr<ISelectionExtension> QueryExtensionForSuite(ZqIID suite) const = 0;

    /// The suite that a registered extension serves: its interface and implementation; both invalid when the
    /// extension is not one of this registry's.
    struct ServedSuite {
        ZqIID iid{};
        ImplementationID implementation{};
    };
    [[nodiscard]] virtual ServedSuite GetExtensionSuite(const ISelectionExtension* extension) const = 0;
    [[nodiscard]] virtual ServedSuite GetExtensionImplSuite(ImplementationID extension) const = 0;
};
