#pragma once

#include "hostlib/base/TyFile.h"
#include "hostlib/object_model/Ids.h"
#include "hostlib/streams/StreamErrors.h"

#include <filesystem>

class IDataBase;

/// While a document with a file has changes that are not saved, a copy of it is kept beside the file, hidden, and
/// brought up to date every few seconds; saving or closing the document removes it. A document whose file turns out
/// damaged can be repaired from that copy, under a name of its own, so that the damaged file stays as it is. A copy
/// that an earlier run left, as one that ended without saving or closing its documents does, is the only place its
/// changes are kept: it stays until the user recovers them or gives them up.
namespace RecoveryCopies {

inline constexpr auto kIdleTaskIID = IdFromName<ZqIID>("IRecoveryCopyIdleTask");
/// Keeps the copies up to date from now on, while documents are open.
void StartKeeping();

/// How often the copies are brought up to date, in milliseconds.
inline constexpr std::uint32_t kInterval = 5000;

/// "Plan.tysd" keeps its copy in ".Plan.tysd.recovery" in the same folder.
[[nodiscard]] std::filesystem::path PathOf(const TyFile& file);
[[nodiscard]] bool Exists(const TyFile& file);

/// Writes the copy of a modified document that has a file; removes the copy of one that has no changes. Neither
/// touches the changes of an earlier run.
void Keep(IDataBase& dataBase);
/// Removes the copy that this run keeps of the file, once it is saved or given up; a copy that an earlier run left
/// stays for the user to decide on.
void Discard(const TyFile& file);
/// Removes the copy beside the file, whichever run wrote it: the user has recovered its changes or given them up.
/// Answers whether the copy is gone; one in a folder that cannot be written stays, and is still this run's or not.
[[nodiscard]] bool Remove(const TyFile& file);

/// Puts the copy of `damaged` at `repaired`, which must not exist yet, and leaves the copy as it was.
[[nodiscard]] ErrorCode Restore(const TyFile& damaged, const TyFile& repaired);
/// Where a file restored as `wanted` goes without taking another's place: `wanted` while nothing has that name,
/// otherwise the first free one of "NAME 2.ext", "NAME 3.ext" and so on beside it.
[[nodiscard]] std::filesystem::path FreePath(const std::filesystem::path& wanted);

} // namespace RecoveryCopies

namespace RecoveryCopies {

/// Whether the copy of the document's file reads back as a whole document; true when there is none.
[[nodiscard]] bool CopyVerifies(const TyFile& file);

/// Whether the copy beside the file holds changes of an earlier run, as one that ended without saving or closing its
/// documents leaves them: it was not written by this one and it reads back as a whole document. Whatever the file's
/// date, those changes are nowhere else.
[[nodiscard]] bool HoldsChangesOfEarlierRun(const TyFile& file);

} // namespace RecoveryCopies
