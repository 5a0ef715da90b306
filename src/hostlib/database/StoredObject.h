#pragma once

#include "hostlib/object_model/IControllingUnknown.h"
#include "hostlib/object_model/InterfacePtr.h"

#include <map>
#include <string>
#include <vector>

/// What a database knows of one boss.
struct StoredObject {
    ClassID bossClass{};
    /// The streamed state of each implementation. What this program does not know is carried along untouched.
    std::map<ZqIID, std::string> states;
    /// Null until the boss is first asked for.
    InterfacePtr<IControllingUnknown> boss;
    /// The implementations that are ahead of `states`, in order. An object has few, and a large document many objects:
    /// a vector costs one allocation an object where a set would cost one a member.
    std::vector<ZqIID> dirty;

    /// Notes that the implementation is ahead of `states`.
    void MarkDirty(ZqIID iid);
    /// Brings `states` up to date.
    void Flush();
    void ReadWrite(IZqStream& stream);
};

[[nodiscard]] std::string CaptureState(IControllingUnknown& boss, ZqIID iid);
/// False when the bytes are not what the implementation expects.
bool RestoreState(IControllingUnknown& boss, ZqIID iid, std::string state);
