/*
 * Collects damaged files in one process-wide list behind a mutex. Note compares paths before
 * adding, and Take empties the list under the same lock, so a file noted again after a Take is
 * reported again.
 */
#include "hostlib/base/DamagedResources.h"

#include <algorithm>
#include <mutex>
#include <utility>

namespace {

struct Noted {
    std::mutex mutex;
    std::vector<TyFile> files;
};

Noted& TheNoted()
{
    static Noted noted;
    return noted;
}

} // namespace

void DamagedResources::Note(const TyFile& file)
{
    Noted& noted = TheNoted();
    const std::scoped_lock lock(noted.mutex);
    if (std::ranges::none_of(noted.files, [&file](const TyFile& each) { return each.GetPath() == file.GetPath(); }))
        noted.files.push_back(file);
}

std::vector<TyFile> DamagedResources::Take()
{
    Noted& noted = TheNoted();
    const std::scoped_lock lock(noted.mutex);
    return std::exchange(noted.files, {});
}
