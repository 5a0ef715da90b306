#pragma once

#include "hostlib/object_model/IZqUnknown.h"

#include <vector>

/// On the session: for each class, the selection extensions registered for it, as pairs of the suite's
/// implementation and the extension's that serves it. It is kept with the session.
class ISuiteDataBase : public IZqUnknown {
public:
    static constexpr ZqIID kIID{466};

    struct ImplementationPair {
        ImplementationID suite{};
        ImplementationID extension{};
        friend bool operator==(const ImplementationPair&, const ImplementationPair&) = default;
    };
    using ImplementationPairs = std::vector<ImplementationPair>;

    virtual void AddImplementationPair(ClassID key, ImplementationID suite, ImplementationID extension) = 0;
    /// Null for a class that has none; the list stays the database's.
    [[nodiscard]] virtual const ImplementationPairs* GetImplementationPairs(ClassID key) const = 0;
};
