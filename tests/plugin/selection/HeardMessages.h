#pragma once

#include "hostlib/observers/CObserver.h"

#include <tuple>
#include <vector>

/// Hears all that a subject tells it: the change, the protocol and what changed it, in the order told.
class HeardMessages final : public CObserver {
public:
    using CObserver::CObserver;

    void Update(ClassID change, ISubject*, ZqIID protocol, void* changedBy) override
    {
        heard.emplace_back(change, protocol, changedBy);
    }

    std::vector<std::tuple<ClassID, ZqIID, void*>> heard;
};
