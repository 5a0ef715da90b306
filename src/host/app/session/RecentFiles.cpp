// How many documents File > Open Recent offers: the count that the interface preferences last gave.
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/application/IRecentFilesUtils.h"

#include <algorithm>

#include <atomic>

namespace {

/// Panels read the count from their own threads.
class RecentFilesUtils final : public CZqUnknown<IRecentFilesUtils> {
public:
    using CZqUnknown::CZqUnknown;

    void SetOpenRecentCount(std::int32_t count) override { count_ = std::max(count, 0); }
    [[nodiscard]] std::int32_t GetOpenRecentCount() const override { return count_; }

private:
    std::atomic<std::int32_t> count_ = kDefaultCount;
};

const AddIn kOnUtils{kUtilsBoss, {Implementation<RecentFilesUtils>()}};

} // namespace
