#pragma once

#include "hostlib/object_model/IZqUnknown.h"

#include <string>
#include <vector>

/// The list data of a list box. Adding many rows one by one would lay the list out and draw it for each; with its
/// updates suspended, the rows gather here and reach the list once, when updates resume.
class IListWidgetData : public IZqUnknown {
public:
    static constexpr ZqIID kIID{1544};

    /// Calls nest: the list is updated when the last suspension ends.
    virtual void SuspendUpdates(bool suspend) = 0;
    [[nodiscard]] virtual bool AreUpdatesSuspended() const = 0;
    /// While updates are suspended, the rows as they will be; null otherwise.
    [[nodiscard]] virtual std::vector<std::u16string>* GetPendingRows() = 0;
};
