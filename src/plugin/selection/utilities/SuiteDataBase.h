#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "plugin/selection/api/ISuiteDataBase.h"

#include <memory>
#include <utility>
#include <vector>

class IZqStream;

/// The session's table of selection extensions by class, in the order the classes were first named.
class SuiteDataBase final : public CZqUnknown<ISuiteDataBase> {
public:
    using CZqUnknown::CZqUnknown;

    void AddImplementationPair(ClassID key, ImplementationID suite, ImplementationID extension) override;
    [[nodiscard]] const ImplementationPairs* GetImplementationPairs(ClassID key) const override;

    /// The entry count, then each entry's class, pair count and pairs. A damaged stream leaves the table as it was.
    void ReadWrite(IZqStream& stream);

private:
    using Entry = std::pair<ClassID, std::shared_ptr<ImplementationPairs>>;

    void Write(IZqStream& stream);
    void Read(IZqStream& stream);

    std::vector<Entry> entries_;
};
