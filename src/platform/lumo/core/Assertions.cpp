/*
 * Hands each reported assertion to the listener registered last, or prints it to standard error
 * while there is none. A listener enters the shared list when constructed and leaves it when
 * destroyed, under the mutex that reporting holds too.
 */
#include "platform/lumo/core/Assertions.h"

#include <cstdio>
#include <mutex>
#include <vector>

namespace lumocore::debug {
namespace {

struct Listeners {
    // Recursive because a listener is called with the lock held: its callback may itself report an
    // assertion or make another listener on that thread without deadlock.
    std::recursive_mutex mutex;
    std::vector<const AssertionListener*> newestLast;
};

// Never destroyed: a destructor of another static object may still report.
Listeners& TheListeners()
{
    static auto& listeners = *new Listeners;
    return listeners;
}

} // namespace

void ReportAssertion(std::string_view text, std::string_view file, int line)
{
    const Assertion assertion{std::string(text), std::string(file), line};
    auto& listeners = TheListeners();
    const std::lock_guard lock(listeners.mutex);
    if (listeners.newestLast.empty())
        std::fprintf(stderr, "%s:%d: assertion: %s\n", assertion.file.c_str(), line, assertion.text.c_str());
    else
        listeners.newestLast.back()->onAssertion_(assertion);
}

AssertionListener::AssertionListener(std::function<void(const Assertion&)> onAssertion)
    : onAssertion_(std::move(onAssertion))
{
    const std::lock_guard lock(TheListeners().mutex);
    TheListeners().newestLast.push_back(this);
}

AssertionListener::~AssertionListener()
{
    const std::lock_guard lock(TheListeners().mutex);
    // Found by address, so listeners may end in any order.
    std::erase(TheListeners().newestLast, this);
}

} // namespace lumocore::debug
