#pragma once

#include "hostlib/object_model/IZqUnknown.h"
#include "hostlib/object_model/Ids.h"
#include "hostlib/scripting/ScriptEvent.h"

#include <vector>

/// A utility: records what a person does as script requests, while recording is on. What a script does is never
/// recorded: it is in the script already.
class IScriptRecorder : public IZqUnknown {
public:
    static constexpr auto kIID = IdFromName<ZqIID>("IScriptRecorder");

    virtual void SetRecording(bool recording) = 0;
    [[nodiscard]] virtual bool IsRecording() const = 0;
    /// Whether an action that happens now is to be recorded: recording is on and no script is running.
    [[nodiscard]] virtual bool ShouldRecord() const = 0;

    /// Scripts run between these, nested.
    virtual void BeginScriptRun() = 0;
    virtual void EndScriptRun() = 0;

    /// Keeps the event when it should record, and answers whether it did.
    virtual bool Record(RecordedUserEvent event) = 0;
    /// What was recorded, oldest first.
    [[nodiscard]] virtual const std::vector<RecordedUserEvent>& GetRecordedEvents() const = 0;
    virtual void ClearRecordedEvents() = 0;
};
