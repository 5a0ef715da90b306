#pragma once

#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/selection/SelectionMessage.h"

class IDataBase;

/// The concrete selection that stands for an empty selection. It tells its abstract selections of changes as the
/// other concrete selections do, and carries the suites that answer when nothing is selected. Started once for each
/// abstract selection that uses it; the last stop stops it.
class IDefaultCSB : public IZqUnknown {
public:
    static constexpr ZqIID kIID{390};

    virtual void Startup() = 0;
    virtual void Shutdown() = 0;
    [[nodiscard]] virtual IDataBase* GetDataBase() const = 0;
    /// The object whose defaults its suites show and change; a new reference, or null.
    [[nodiscard]] virtual IZqUnknown* QueryDefaultSuiteObject() const = 0;
    /// Hands a suite's payload to the abstract selection's extension for that suite.
    virtual void BroadcastASBSuiteMessage(ZqIID suite, void* message) = 0;
    /// Tells the attribute changes gathered since the last time. Always done at once.
    virtual bool BroadcastPendingAttributes() = 0;
    /// Asks to be notified at idle time.
    virtual void RequestNotification() = 0;
    virtual void BroadcastSelectionMessage(SelectionMessage::Type type, const SuiteBroadcastDataList* suiteData) = 0;
};
