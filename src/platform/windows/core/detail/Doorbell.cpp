/*
 * An eventfd counter: a ring adds one, poll() then reports the descriptor readable, and one read
 * sets it back to zero.
 */
#include "platform/windows/core/detail/Doorbell.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <cstdint>
#include <stdexcept>

namespace windows::detail {

Doorbell::Doorbell()
    : fd_(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC))
{
    if (fd_ < 0)
        throw std::runtime_error("Cannot make an event descriptor for a message queue");
}

Doorbell::~Doorbell()
{
    close(fd_);
}

void Doorbell::Ring() const
{
    const std::uint64_t one = 1;
    // The descriptor does not block. If the counter is full the write fails, but it is still above
    // zero, so the sleeper wakes.
    [[maybe_unused]] const auto written = write(fd_, &one, sizeof one);
}

void Doorbell::Silence() const
{
    std::uint64_t count = 0;
    [[maybe_unused]] const auto read = ::read(fd_, &count, sizeof count);
}

} // namespace windows::detail
