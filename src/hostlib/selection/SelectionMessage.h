#pragma once

#include "hostlib/object_model/Ids.h"

#include <memory>
#include <utility>
#include <vector>

/// What a suite tells about the attributes of the selection that changed; each suite derives its own.
class SelectionSuiteData {
public:
    virtual ~SelectionSuiteData() = default;
};

/// The changed attributes of a selection, by the suite that reports them.
using SuiteBroadcastDataList = std::vector<std::pair<ZqIID, std::shared_ptr<SelectionSuiteData>>>;

/// Tells the observers of an abstract selection that its selection, or what is selected, changed.
class SelectionMessage {
public:
    enum class Type { kSelectionChanged = 0, kSelectionAttributesChanged = 1 };

    /// The list, when given, must outlive the message.
    explicit SelectionMessage(Type type, const SuiteBroadcastDataList* suiteData = nullptr)
        : type_(type)
        , suiteData_(suiteData)
    {
    }

    [[nodiscard]] Type GetMessageType() const { return type_; }
    /// Null when the message carries none.
    [[nodiscard]] const SuiteBroadcastDataList* GetSuiteBroadcastDataList() const { return suiteData_; }

private:
    Type type_;
    const SuiteBroadcastDataList* suiteData_;
};

/// From a concrete selection to the observer on its abstract selection, which acts on it by its type.
class InternalSelectionMessage {
public:
    enum class Type {
        /// Carries a `SelectionMessage` for the abstract selection's observers.
        kForward = 0,
        /// Carries a payload for the abstract selection's extension of a suite.
        kSuiteMessage = 1,
        /// Carries a `SelectionMessage` of type `kSelectionChanged`: the selection changed.
        kSelectionChanged = 2,
        /// The sending concrete selection wants to notify later, at idle time.
        kNeedsNotify = 3,
    };

    InternalSelectionMessage(Type type, ZqIID asbSuite, void* message, ClassID csbClass)
        : type_(type)
        , asbSuite_(asbSuite)
        , message_(message)
        , csbClass_(csbClass)
    {
    }

    [[nodiscard]] Type GetMessageType() const { return type_; }
    /// Invalid unless the message is about a suite.
    [[nodiscard]] ZqIID GetASB_SuiteIID() const { return asbSuite_; }
    /// A `SelectionMessage`, or a suite's own payload for `kSuiteMessage`.
    [[nodiscard]] void* GetMessage() const { return message_; }
    [[nodiscard]] ClassID GetCSB_ClassID() const { return csbClass_; }

private:
    Type type_;
    ZqIID asbSuite_;
    void* message_;
    ClassID csbClass_;
};
