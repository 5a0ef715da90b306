#pragma once

#include "hostlib/object_model/InterfacePtr.h"
#include "plugin/selection/api/ISuiteDataBase.h"

class IZqStream;

/// Copies the registrations of selection extensions into the session's suite database. A registration is declared
/// data: a boss class, a count, and that many pairs of a suite's implementation and the extension's that serves it.
/// Between `Open` and `Close` it holds the database.
class SelectionExtentionInitializer {
public:
    /// The kind of resource that holds the registrations.
    static constexpr uint32_t kResourceType = 0x49537569;

    SelectionExtentionInitializer() = default;
    ~SelectionExtentionInitializer();
    SelectionExtentionInitializer(const SelectionExtentionInitializer&) = delete;
    SelectionExtentionInitializer& operator=(const SelectionExtentionInitializer&) = delete;

    void Open();
    void Close();
    /// Reads one registration. A count beyond what the stream holds fails the stream after the pairs it does hold.
    void ProcessResource(IZqStream* stream);
    /// Extensions are registered only as data.
    void ProcessCode();
    [[nodiscard]] double GetPriority() const { return 1000.0; }

private:
    InterfacePtr<ISuiteDataBase> suites_;
};
