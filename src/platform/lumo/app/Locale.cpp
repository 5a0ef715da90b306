/*
 * Keeps the process-wide locale name and folder under one mutex. The getters return copies, so
 * callers hold no reference into the guarded state.
 */
#include "platform/lumo/app/Locale.h"

#include <mutex>

namespace lumocore {
namespace {

struct LocaleState {
    std::mutex mutex;
    std::u16string name = u"en_US";
    std::u16string folder;
};

LocaleState& State()
{
    static LocaleState state;
    return state;
}

} // namespace

void Locale::Initialize(std::u16string_view name, std::u16string_view folder)
{
    // One lock spans both writes; separate getter calls can still straddle an Initialize.
    const std::lock_guard lock(State().mutex);
    State().name = name;
    State().folder = folder;
}

std::u16string Locale::GetName()
{
    const std::lock_guard lock(State().mutex);
    return State().name;
}

std::u16string Locale::GetFolder()
{
    const std::lock_guard lock(State().mutex);
    return State().folder;
}

} // namespace lumocore
