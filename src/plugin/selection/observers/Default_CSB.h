#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/selection/IDefaultCSB.h"

class ISelectionExtRegistry;
class IObserver;

/// The concrete selection that stands for an empty selection. It speaks to its abstract selections as every
/// concrete selection does, through internal selection messages on its subject, and keeps the attribute changes of
/// the defaults for the idle broadcast. Each abstract selection that uses it starts it once; the last stop stops it.
class Default_CSB final : public CZqUnknown<IDefaultCSB> {
public:
    using CZqUnknown::CZqUnknown;
    ~Default_CSB() override;

    void Startup() override;
    void Shutdown() override;
    [[nodiscard]] IDataBase* GetDataBase() const override;
    [[nodiscard]] IZqUnknown* QueryDefaultSuiteObject() const override;
    void BroadcastASBSuiteMessage(ZqIID suite, void* message) override;
    bool BroadcastPendingAttributes() override;
    void RequestNotification() override;
    void BroadcastSelectionMessage(SelectionMessage::Type type, const SuiteBroadcastDataList* suiteData) override;

    [[nodiscard]] int16_t GetStartCount() const { return starts_; }

private:
    void Broadcast(InternalSelectionMessage::Type type, ZqIID suite, void* message);

    int16_t starts_ = 0;
    bool registryInitialized_ = false;
    InterfacePtr<ISelectionExtRegistry> registry_;
    InterfacePtr<IObserver> attributeObserver_;
};
