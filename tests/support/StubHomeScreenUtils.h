#pragma once

#include "hostlib/base/ZqString.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/session/application/IHomeScreenUtils.h"

/// A home screen for tests of its callers: no start-experience workspace, no startup workspace recorded, no name kept
/// for the home screen, and the start screen's state as the interface leaves it. A test overrides what it asks about.
class StubHomeScreenUtils : public CZqUnknown<IHomeScreenUtils> {
public:
    using CZqUnknown::CZqUnknown;

    ZqString GetStartExperienceWorkspaceName() const override { return {}; }
    void SetStartupWorkspaceName(const ZqString&) override { }
    ZqString GetStartupWorkspaceName() const override { return {}; }
    bool IsSpecialWorkspaceName(const ZqString&) const override { return false; }
};
