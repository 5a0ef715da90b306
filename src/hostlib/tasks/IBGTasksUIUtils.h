#pragma once

#include "hostlib/database/UIDRef.h"
#include "hostlib/object_model/ErrorCode.h"

/// Warns the user that a document still has background work before an operation on it goes ahead. A utility.
class IBGTasksUIUtils : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IBGTasksUIUtils");

    /// Only tells whether there is background work in the way.
    static constexpr int32_t kAskOnly = 1;
    /// Shows the warning, which waits for the work and closes by itself once it has ended.
    static constexpr int32_t kWarnAndWait = 2;

    /// True when the operation is not to go ahead: the document has background work and, with `kWarnAndWait`, the
    /// user answered the warning before the work ended. False when there is none, or it ended while the warning was
    /// up, or the product does without this warning.
    virtual bool ShowBackgroundTaskError(const UIDRef& document, ErrorCode error, int32_t mode) = 0;
    /// The same for the application's background work as a whole.
    virtual bool ShowBackgroundTaskErrorDefault(int32_t mode) = 0;
    [[nodiscard]] virtual bool DocumentHasBackgroundTasks(const UIDRef& document) const = 0;
};
