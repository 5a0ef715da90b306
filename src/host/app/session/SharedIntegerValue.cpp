// The whole number that panels share with the host through the client host functions.
#include "hostlib/extensions/ISharedIntegerValue.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/ISession.h"

#include <atomic>

namespace {

/// Lasts for the run; a new session starts at 0. Panels set and read it from their own threads.
class SharedIntegerValue final : public CZqUnknown<ISharedIntegerValue> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] std::int32_t GetValue() const override { return value_; }
    void SetValue(std::int32_t value) override { value_ = value; }

private:
    std::atomic<std::int32_t> value_ = 0;
};

const AddIn kOnSession{kSessionBoss, {Implementation<SharedIntegerValue>()}};

} // namespace
