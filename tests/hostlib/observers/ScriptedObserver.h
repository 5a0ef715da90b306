/*
 * Gives tests an observer that counts its regular and lazy notifications and then runs a
 * replaceable callback, along with the boss class that Create needs to make one.
 */
#pragma once

#include "hostlib/object_model/CreateObject.h"
#include "hostlib/observers/CObserver.h"

/// An observer that does what a test tells it to.
class ScriptedObserver final : public CObserver {
public:
    using CObserver::CObserver;
    static constexpr auto kBoss = IdFromName<ClassID>("ScriptedObserverBoss");

    static InterfacePtr<ScriptedObserver> Create() { return CreateObject<ScriptedObserver>(kBoss); }

    void Update(ClassID, ISubject*, ZqIID, void*) override
    {
        ++updates;
        onUpdate();
    }

    void LazyUpdate(ISubject*, ZqIID, const LazyNotificationData* data) override
    {
        ++lazyUpdates;
        onLazyUpdate(data);
    }

    int updates = 0;
    int lazyUpdates = 0;
    // Starts as a lambda that does nothing, because calling an empty std::function would throw.
    std::function<void()> onUpdate = [] {};
    std::function<void(const LazyNotificationData*)> onLazyUpdate = [](auto) {};
};

inline const BossClass kScriptedObserver{ScriptedObserver::kBoss, {Implementation<ScriptedObserver>()}};
