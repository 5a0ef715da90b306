#pragma once

#include "hostlib/selection/ISelectionManager.h"

/// On an abstract selection: the selection manager's lookups of concrete selections and suite implementations, for
/// the selection code's own use.
class IPrivateSelectionAccess : public IZqUnknown {
public:
    static constexpr ZqIID kIID{495};

    [[nodiscard]] virtual InterfacePtr<ICSBSelection> QueryCSB(ClassID csb) const = 0;
    [[nodiscard]] virtual InterfacePtr<IDefaultCSB> QueryDefaultCSB() const = 0;
    [[nodiscard]] virtual SuiteImplementationList GetSuiteImplementations(ISelectionManager::SuiteMode mode,
                                                                          ZqIID iid) const = 0;
};
