#pragma once

#include "hostlib/database/UIDRef.h"
#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>
#include <functional>

class IDataBase;

/// On the session: counts what the user does to graphic frames and to their content, and reports the counts to the
/// usage log, one group of counts per page item. Counting is cheap; the counts go out at idle time, when the
/// selection leaves a document and before a document closes. Main thread only.
class IContextualUIDUsageLogger : public IZqUnknown {
public:
    static constexpr ZqIID kIID{91249};

    /// What was done to an item. A code outside the list is reported as "unknown".
    enum Action : int32_t {
        kScale = 0,
        kRotate = 1,
        kTranslate = 2,
        kSkew = 3,
        kTransform = 4,
        kFlip = 5,
        kResize = 6,
        kContentAwareFitAuto = 7,
        kContentAwareFitOnDemand = 8,
        kContentAwareFitEngineFail = 9,
    };

    /// Counts one action on one item; false when it was not counted: tracking is off, the item is no graphic frame
    /// nor the content of one, or a single-action scope has had its action.
    virtual bool LogItemAction(int32_t action, const UIDRef& item) = 0;
    /// Each sends what is held and lets it go.
    virtual void FlushItem(const UIDRef& item) = 0;
    virtual void FlushDocument(IDataBase* document) = 0;
    virtual void FlushAll() = 0;
    /// Like `FlushAll`, but stops as soon as `outOfTime` answers true, leaving the rest for later.
    virtual void FlushWhileIdle(const std::function<bool()>& outOfTime) = 0;
    /// The document is closing: what is held of it is sent while tracking is on, and let go in any case, so that
    /// nothing is left that names its database.
    virtual void DocumentClosing(IDataBase* document) = 0;

    virtual void EnableLogging() = 0;
    /// Sends everything first.
    virtual void DisableLogging() = 0;
    /// True only while the usage log is on and logging is enabled here.
    [[nodiscard]] virtual bool IsLoggingEnabled() const = 0;

    /// Between these, only the first action is considered: one gesture that several commands carry out counts once.
    virtual void BeginSingleLogScope() = 0;
    virtual void EndSingleLogScope() = 0;
};
