#pragma once

#include "hostlib/base/TyFile.h"
#include "hostlib/commands/IData.h"
#include "hostlib/database/UIDRef.h"
#include "hostlib/object_model/Ids.h"

class IMergeRecordData;

// The commands of the data merge. Each takes the document as its item list.

/// Loads a data source file into the document, in place of the one that it has: `ISysFileData` names the file, and
/// its `ICommandFlagData` and `IBooleanValue` are 0 for a load that the user asked for. A file that cannot be read
/// fails the command with `kDataSourceReadError` and the reason.
inline constexpr ClassID kSelectDataSourceCmdBoss{107044};
/// Switches the records preview: `IBooleanValue` on or off, `IIntegerValue` the record (from 1).
inline constexpr ClassID kSetDataMergePreviewCmdBoss{107050};
/// Shows a record of the data source in the frames of the item list, or the placeholders again for record -1.
inline constexpr ClassID kMergeRecordCmdBoss{107008};

inline constexpr ErrorCode kDataSourceReadError{107044};

/// A file that a command or a dialog works on.
class ISysFileData : public IData<TyFile> {
public:
    static constexpr ZqIID kIID{3587};
};

/// A flag of a command that the command's caller sets.
class ICommandFlagData : public IData<int32_t> {
public:
    static constexpr ZqIID kIID{3616};
};

/// The merge-record command's document, merge data and zero-based record index (-1 for the placeholders).
class IMergeRecordCmdData : public IZqUnknown {
public:
    static constexpr ZqIID kIID{107015};

    virtual void Set(const UIDRef& document, IMergeRecordData* data, int32_t recordIndex) = 0;
    [[nodiscard]] virtual UIDRef GetDocument() const = 0;
    [[nodiscard]] virtual int32_t GetRecordIndex() const = 0;
};
