#pragma once

#include "hostlib/observers/CObserver.h"

#include <vector>

/// On the default concrete selection: listens to its boss's subject on the protocols that the selection extensions
/// ask for, and lets the interested extensions turn each change into attribute changes for the idle broadcast.
class DefaultAttributeObserver final : public CObserver {
public:
    explicit DefaultAttributeObserver(IZqUnknown* boss);

    void Update(ClassID change, ISubject* subject, ZqIID protocol, void* changedBy) override;
    void AutoAttach() override;
    void AutoDetach() override;

    /// The suites whose protocols it follows, in ascending order.
    [[nodiscard]] const std::vector<ZqIID>& GetTrackedSuites() const { return trackedSuites_; }

private:
    void Track(ZqIID suite, std::vector<ZqIID> protocols, ISubject& subject);

    std::vector<ZqIID> trackedSuites_;
    /// Beside `trackedSuites_`: each suite's protocols.
    std::vector<std::vector<ZqIID>> protocols_;
};
