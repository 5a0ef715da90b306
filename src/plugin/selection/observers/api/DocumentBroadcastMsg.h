#pragma once

#include "hostlib/object_model/Ids.h"

class ISubject;

/// A change that the default selection heard, as its selection extensions receive it.
struct DocumentBroadcastMsg {
    ClassID change{};
    ISubject* subject = nullptr;
    ZqIID protocol{};
    void* changedBy = nullptr;
};
