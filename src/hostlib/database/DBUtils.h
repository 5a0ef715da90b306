#pragma once

#include "hostlib/database/IDataBase.h"
#include "hostlib/database/Invalidation.h"

namespace DBUtils {

struct Options {
    /// The characters that begin the file and tell its kind.
    std::string magic;
    IDataBase::UndoSupport undoSupport = IDataBase::kFullUndoSupport;
};

struct OpenResult {
    /// Null on failure.
    std::shared_ptr<IDataBase> dataBase;
    ErrorCode error = kSuccess;
};

/// A database closes when its owner lets go of it, which must be before the object model ends.
[[nodiscard]] std::shared_ptr<IDataBase> CreateDataBase(Options options);
[[nodiscard]] OpenResult OpenDataBase(const TyFile& file, Options options);
/// False for null and for a database that has closed.
[[nodiscard]] bool IsOpen(const IDataBase* dataBase);

void AttachInvalHandler(IDataBase* dataBase, IInvalHandler* handler);
void DetachInvalHandler(IDataBase* dataBase, IInvalHandler* handler);
/// False when no command or sequence is under way, or the handler is not attached.
bool StartCollectingInvals(IDataBase* dataBase, IInvalHandler* handler);

using Announcer = void (*)(const UIDRef& subject, ZqIID protocol);
/// Has `announce` called whenever the changes now being made to the subject's database are undone, redone or aborted.
void AnnounceOnUndoAndRedo(const UIDRef& subject, ZqIID protocol, Announcer announce);

} // namespace DBUtils
