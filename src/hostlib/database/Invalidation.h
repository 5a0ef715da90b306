#pragma once

#include <memory>

// How state that is kept outside a database, such as a selection, follows its undo and redo.

/// What a handler collected during one step of the history. It is dropped with the step, or when the handler is
/// detached.
class IInvalCookie {
public:
    virtual ~IInvalCookie() = default;

    /// Takes in what the same handler collected later, when two steps become one.
    virtual void Merge(IInvalCookie& /*later*/) { }
    virtual void BeforeUndo() { }
    virtual void AfterUndo() { }
    virtual void BeforeRedo() { }
    virtual void AfterRedo() { }
};

/// Attached with `DBUtils::AttachInvalHandler`; it asks for `DBUtils::StartCollectingInvals` when it has news.
class IInvalHandler {
public:
    virtual ~IInvalHandler() = default;

    /// The outermost command or sequence has ended. May answer null.
    [[nodiscard]] virtual std::unique_ptr<IInvalCookie> EndCollectingInvals() = 0;
    /// Around the taking back of an aborted sequence's changes.
    virtual void BeforeAbort() { }
    virtual void AfterAbort() { }
};

/// Work that has to wait until every cookie has been told.
class ISecondPhaseUndoRedo {
public:
    virtual ~ISecondPhaseUndoRedo() = default;

    virtual void Do() = 0;
};

/// Runs each action once, at the end of the undo, redo or abort that is under way.
class ISecondPhaseUndoRegistry {
public:
    virtual void Register(const void* owner, std::shared_ptr<ISecondPhaseUndoRedo> action) = 0;
    virtual void RemoveAllOf(const void* owner) = 0;

protected:
    ~ISecondPhaseUndoRegistry() = default;
};
