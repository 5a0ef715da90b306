// The script recorder of the host: it keeps, while recording is on, what a person does, and never what a script does.
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/scripting/IScriptRecorder.h"

namespace {

// Keeps the events in the order in which they were recorded. Turning recording off does not
// discard them; only `ClearRecordedEvents` does.
class ScriptRecorder final : public CZqUnknown<IScriptRecorder> {
public:
    using CZqUnknown::CZqUnknown;

    void SetRecording(bool recording) override { recording_ = recording; }
    [[nodiscard]] bool IsRecording() const override { return recording_; }
    [[nodiscard]] bool ShouldRecord() const override { return recording_ && runningScripts_ == 0; }

    // A count and not a flag, because a run may begin inside another: after two begins and one end
    // it is 1, and events are still refused.
    void BeginScriptRun() override { ++runningScripts_; }
    void EndScriptRun() override
    {
        // An end without a begin leaves the count at 0; at -1, `ShouldRecord` would answer false.
        if (runningScripts_ > 0)
            --runningScripts_;
    }

    // Answers whether the event was kept; a refused one is dropped.
    bool Record(RecordedUserEvent event) override
    {
        if (!ShouldRecord())
            return false;
        events_.push_back(std::move(event));
        return true;
    }
    [[nodiscard]] const std::vector<RecordedUserEvent>& GetRecordedEvents() const override { return events_; }
    void ClearRecordedEvents() override { events_.clear(); }

private:
    bool recording_ = false;
    int32_t runningScripts_ = 0;
    std::vector<RecordedUserEvent> events_;
};

const AddIn kOnUtils{kUtilsBoss, {Implementation<ScriptRecorder>()}};

} // namespace
