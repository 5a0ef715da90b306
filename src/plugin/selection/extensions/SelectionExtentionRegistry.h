#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "plugin/selection/api/ISelectionExtRegistry.h"

#include <vector>

/// Makes, for the class it is initialized with, one selection extension for each pair that the session's suite
/// database holds, and relays the selection's life and broadcasts to them. It owns the extensions.
class SelectionExtentionRegistry final : public CZqUnknown<ISelectionExtRegistry> {
public:
    explicit SelectionExtentionRegistry(IZqUnknown* boss);
    ~SelectionExtentionRegistry() override;

    void Initialize(ClassID extensionClass) override;
    void Startup() override;
    void Shutdown() override;
    void Broadcast(const SuiteBroadcastDataList* suiteData, ZqIID protocol, void* message) override;
    [[nodiscard]] std::vector<InterfacePtr<ISelectionExtension>> QueryExtensions() const override;
    [[nodiscard]] InterfacePtr<ISelectionExtension> QueryExtension(ImplementationID suite) const override;
    [[nodiscard]] InterfacePtr<ISelectionExtension> QueryExtensionForSuite(ZqIID suite) const override;
    [[nodiscard]] ServedSuite GetExtensionSuite(const ISelectionExtension* extension) const override;
    [[nodiscard]] ServedSuite GetExtensionImplSuite(ImplementationID extension) const override;

private:
    struct Registration {
        ImplementationID suite{};
        ImplementationID extension{};
        /// Null when it could not be made.
        ISelectionExtension* instance = nullptr;
    };

    void CheckInitialized() const;
    template <class Call>
    void ForEachExtension(const Call& call) const;
    [[nodiscard]] ServedSuite SuiteOf(const Registration* registration) const;

    bool initialized_ = false;
    ClassID extensionClass_{};
    std::vector<Registration> registrations_;
};
