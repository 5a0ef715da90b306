#pragma once

#include "hostlib/database/ChangeSet.h"

#include <deque>

class DataBase;

enum class Direction { kUndo, kRedo };

/// The steps that can be undone and redone in one database, and those outside it who follow them.
class History final : public ISecondPhaseUndoRegistry {
public:
    static constexpr size_t kMaxSteps = 1000;

    explicit History(DataBase& dataBase)
        : dataBase_(dataBase)
    {
    }

    /// Adds a step. Changes without a name, or that modify nothing, become part of the step before.
    void Commit(ChangeSet changes, const std::optional<ZqString>& name);
    void Abort(ChangeSet changes);
    /// Ends the collections of changes that were not committed.
    void DiscardInvals() { CollectCookies(); }

    [[nodiscard]] size_t CountSteps(Direction direction) const;
    /// Step 0 is the next to be taken.
    [[nodiscard]] ZqString GetStepName(Direction direction, size_t index) const;
    void TakeStep(Direction direction);
    void Clear();

    void AttachHandler(IInvalHandler& handler);
    void DetachHandler(IInvalHandler& handler);
    bool StartCollecting(IInvalHandler& handler);

    void Register(const void* owner, std::shared_ptr<ISecondPhaseUndoRedo> action) override;
    void RemoveAllOf(const void* owner) override;

private:
    struct Cookie {
        IInvalHandler* handler;
        std::unique_ptr<IInvalCookie> cookie;
    };

    struct Step {
        ZqString name;
        ChangeSet changes;
        std::vector<Cookie> cookies;
    };

    std::vector<Cookie> CollectCookies();
    void TellHandlers(void (IInvalHandler::*tell)());
    void ExtendLastStep(Step later);
    void RunSecondPhase();

    DataBase& dataBase_;
    /// In both, the next step to be taken is at the front.
    std::deque<Step> undoSteps_;
    std::deque<Step> redoSteps_;
    std::vector<IInvalHandler*> handlers_;
    std::deque<IInvalHandler*> collecting_;
    std::deque<std::pair<const void*, std::shared_ptr<ISecondPhaseUndoRedo>>> secondPhase_;
};
