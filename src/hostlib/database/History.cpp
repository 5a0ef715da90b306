/*
 * Keeps committed steps in an undo and a redo list and moves a step across as it is taken. At a
 * commit, the handlers that are collecting give cookies, which stay with the step and are told
 * before and after its changes are exchanged. An abort has no step, so it tells the attached
 * handlers instead. Undo, redo and abort finish by running the second-phase actions.
 */
#include "hostlib/database/History.h"

#include "hostlib/database/DataBase.h"

void History::Commit(ChangeSet changes, const std::optional<ZqString>& name)
{
    // Cookies are collected even if the step is then dropped, so that no handler goes on
    // collecting into the next one.
    Step step{name.value_or(ZqString()), std::move(changes), CollectCookies()};
    if (step.changes.changes.empty() || dataBase_.GetUndoSupport() == IDataBase::kNoUndoSupport)
        return;
    if (!name || !step.changes.modifies) {
        ExtendLastStep(std::move(step));
        return;
    }

    // The redo steps hold states that followed from the former present, which this step replaces.
    redoSteps_.clear();
    undoSteps_.push_front(std::move(step));
    // The 1001st step pushes out the oldest, at the back.
    if (undoSteps_.size() > kMaxSteps)
        undoSteps_.pop_back();
}

void History::ExtendLastStep(Step later)
{
    // The saved state may have been the one that this step led to, which no undo or redo will reach again.
    if (later.changes.modifies && dataBase_.IsModified())
        dataBase_.SetModified(true);
    // With no step to join, the changes stand but cannot be undone.
    if (undoSteps_.empty())
        return;

    Step& last = undoSteps_.front();
    // `Append` leaves `otherRevision` alone, so undo still returns to the revision from before the
    // earlier step.
    last.changes.Append(std::move(later.changes));
    for (Cookie& cookie : later.cookies) {
        const auto earlier = std::ranges::find(last.cookies, cookie.handler, &Cookie::handler);
        if (earlier != last.cookies.end())
            earlier->cookie->Merge(*cookie.cookie);
        else
            last.cookies.push_back(std::move(cookie));
    }
}

void History::Abort(ChangeSet changes)
{
    TellHandlers(&IInvalHandler::BeforeAbort);
    // The exchanged changes are not kept, so an abort cannot be redone.
    dataBase_.Exchange(changes, Direction::kUndo);
    TellHandlers(&IInvalHandler::AfterAbort);
    RunSecondPhase();
}

void History::TellHandlers(void (IInvalHandler::*tell)())
{
    // NOLINTNEXTLINE(modernize-loop-convert): by place, as a handler that is told may attach another to the list.
    for (size_t i = 0; i < handlers_.size(); ++i)
        (handlers_[i]->*tell)();
}

size_t History::CountSteps(Direction direction) const
{
    return (direction == Direction::kUndo ? undoSteps_ : redoSteps_).size();
}

ZqString History::GetStepName(Direction direction, size_t index) const
{
    const auto& steps = direction == Direction::kUndo ? undoSteps_ : redoSteps_;
    return index < steps.size() ? steps[index].name : ZqString();
}

void History::TakeStep(Direction direction)
{
    const bool undo = direction == Direction::kUndo;
    auto& from = undo ? undoSteps_ : redoSteps_;
    auto& to = undo ? redoSteps_ : undoSteps_;
    if (from.empty())
        return;

    // The step is in neither list meanwhile, since whoever is told may run commands.
    Step step = std::move(from.front());
    from.pop_front();
    const auto tellCookies = [&](void (IInvalCookie::*operation)()) {
        for (const Cookie& cookie : step.cookies) {
            // `DetachHandler` searches only the two lists and so misses the step being taken; a
            // handler detached meanwhile is passed over here.
            if (std::ranges::count(handlers_, cookie.handler) > 0)
                std::invoke(operation, *cookie.cookie);
        }
    };
    tellCookies(undo ? &IInvalCookie::BeforeUndo : &IInvalCookie::BeforeRedo);
    dataBase_.Exchange(step.changes, direction);
    tellCookies(undo ? &IInvalCookie::AfterUndo : &IInvalCookie::AfterRedo);

    to.push_front(std::move(step));
    RunSecondPhase();
}

void History::Clear()
{
    undoSteps_.clear();
    redoSteps_.clear();
}

void History::AttachHandler(IInvalHandler& handler)
{
    handlers_.push_back(&handler);
}

void History::DetachHandler(IInvalHandler& handler)
{
    std::erase(handlers_, &handler);
    std::erase(collecting_, &handler);
    // Cookies point to their handler without owning it, so they must go when it does.
    for (auto* steps : {&undoSteps_, &redoSteps_}) {
        for (Step& step : *steps)
            std::erase_if(step.cookies, [&](const Cookie& cookie) { return cookie.handler == &handler; });
    }
}

bool History::StartCollecting(IInvalHandler& handler)
{
    if (std::ranges::count(handlers_, &handler) == 0)
        return false;
    if (std::ranges::count(collecting_, &handler) == 0)
        collecting_.push_back(&handler);
    return true;
}

std::vector<History::Cookie> History::CollectCookies()
{
    std::vector<Cookie> cookies;
    // A handler leaves the queue before it is asked, so one that starts collecting again meanwhile
    // is asked again in this loop.
    while (!collecting_.empty()) {
        IInvalHandler* handler = collecting_.front();
        collecting_.pop_front();
        if (auto cookie = handler->EndCollectingInvals())
            cookies.push_back({handler, std::move(cookie)});
    }
    return cookies;
}

void History::Register(const void* owner, std::shared_ptr<ISecondPhaseUndoRedo> action)
{
    secondPhase_.emplace_back(owner, std::move(action));
}

void History::RemoveAllOf(const void* owner)
{
    std::erase_if(secondPhase_, [&](const auto& entry) { return entry.first == owner; });
}

void History::RunSecondPhase()
{
    while (!secondPhase_.empty()) {
        // Taken off the list before it runs, so the action may register or remove others; new ones
        // run in this same loop.
        const auto action = std::move(secondPhase_.front().second);
        secondPhase_.pop_front();
        action->Do();
    }
}
