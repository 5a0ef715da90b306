/*
 * The release store pairs with the acquire load, so a thread that sees the record also sees its
 * fields filled in.
 */
#include "platform/windows/core/detail/Windowing.h"

#include <atomic>

namespace windows::detail {
namespace {

std::atomic<const Windowing*> installed{nullptr};

} // namespace

void SetWindowing(const Windowing& windowing)
{
    installed.store(&windowing, std::memory_order_release);
}

const Windowing* CurrentWindowing()
{
    return installed.load(std::memory_order_acquire);
}

} // namespace windows::detail
