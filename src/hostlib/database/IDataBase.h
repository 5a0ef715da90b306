#pragma once

#include "hostlib/base/TyFile.h"
#include "hostlib/database/UIDRef.h"
#include "hostlib/object_model/IControllingUnknown.h"

#include <memory>

class ISecondPhaseUndoRegistry;

/// Bosses that outlast the program, each under a UID that is never used again. The session has one database, and so
/// has each document. A boss is made when it is first asked for and then stays; what is saved of it is each
/// implementation that has ever called `PreDirty`. Main thread only; `DBUtils` makes them.
class IDataBase : public std::enable_shared_from_this<IDataBase> {
public:
    enum UndoSupport { kNoUndoSupport, kFullUndoSupport };
    /// The order of the bytes of a number in the database's file.
    enum ByteOrder : int32_t { kUnknownByteOrder = 0, kLittleEndian = 1, kBigEndian = 2 };

    virtual ~IDataBase() = default;

    virtual UID NewUID(ClassID bossClass) = 0;
    /// Deletes one boss; those that it refers to are its owner's to delete.
    virtual void DeleteUID(UID uid) = 0;
    [[nodiscard]] virtual bool IsValidUID(UID uid) const = 0;
    [[nodiscard]] virtual ClassID GetClass(UID uid) const = 0;
    /// The bosses that it holds, deleted ones not counted.
    [[nodiscard]] virtual int32_t GetObjectCount() const = 0;
    /// Empty when there is no such boss, or nobody has declared its class.
    [[nodiscard]] virtual InterfacePtr<IControllingUnknown> Instantiate(UID uid) = 0;

    /// An interface of a new boss.
    template <class Interface>
    InterfacePtr<Interface> NewObject(ClassID bossClass, ZqIID iid = Interface::kIID)
    {
        return InterfacePtr<Interface>(UIDRef(this, NewUID(bossClass)), iid);
    }

    /// The boss from which all the others are found. It is named once, when the database is new.
    [[nodiscard]] virtual UID GetRootUID() const = 0;
    virtual void SetRootUID(UID root) = 0;

    /// Empty until the database has been opened from a file or saved as one.
    [[nodiscard]] virtual const TyFile& GetSysFile() const = 0;
    /// Names the file that the next save writes, writing nothing now; an empty one leaves the database without a file.
    virtual void SetSysFile(const TyFile& file) = 0;
    [[nodiscard]] virtual ErrorCode Save() = 0;
    [[nodiscard]] virtual ErrorCode SaveAs(const TyFile& file) = 0;
    /// Leaves the database's own file and its modified state as they are.
    [[nodiscard]] virtual ErrorCode SaveACopy(const TyFile& file) = 0;
    /// Undoing back to the saved state makes this false again.
    [[nodiscard]] virtual bool IsModified() const = 0;
    virtual void SetModified(bool modified) = 0;

    [[nodiscard]] virtual ByteOrder GetByteOrder() const = 0;

    [[nodiscard]] virtual UndoSupport GetUndoSupport() const = 0;
    [[nodiscard]] virtual ISecondPhaseUndoRegistry& GetSecondPhaseUndoRegistry() = 0;
};
