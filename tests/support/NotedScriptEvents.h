#pragma once
// A script recorder that keeps what it is handed while a test has it record, for programs that do not link the
// host's own. Inline, so that each test program that includes it registers it once.

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/scripting/IScriptRecorder.h"

class NotedScriptEvents final : public CZqUnknown<IScriptRecorder> {
public:
    using CZqUnknown::CZqUnknown;

    void SetRecording(bool recording) override { recording_ = recording; }
    [[nodiscard]] bool IsRecording() const override { return recording_; }
    [[nodiscard]] bool ShouldRecord() const override { return recording_ && scripts_ == 0; }
    void BeginScriptRun() override { ++scripts_; }
    void EndScriptRun() override { --scripts_; }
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
    int scripts_ = 0;
    std::vector<RecordedUserEvent> events_;
};

inline const AddIn kNotedScriptEventsOnUtils{kUtilsBoss, {Implementation<NotedScriptEvents>()}};

/// Has the recorder record while it lives, and forget what it kept at the end.
class RecordingScriptEvents {
public:
    RecordingScriptEvents() { recorder_->SetRecording(true); }
    ~RecordingScriptEvents()
    {
        recorder_->SetRecording(false);
        recorder_->ClearRecordedEvents();
    }
    RecordingScriptEvents(const RecordingScriptEvents&) = delete;
    RecordingScriptEvents& operator=(const RecordingScriptEvents&) = delete;

    [[nodiscard]] const std::vector<RecordedUserEvent>& Events() const { return recorder_->GetRecordedEvents(); }
    IScriptRecorder& Recorder() { return *recorder_; }

private:
    Utils<IScriptRecorder> recorder_;
};

/// The event that a selection action records: one request to the selection's element, bound to the selection,
/// whose direct parameter is the enumerator.
inline RecordedUserEvent SelectionScriptEvent(const char* name, ScriptID enumerator)
{
    ScriptRequestData request;
    request.SetElement(ScriptID{91227});
    ScriptData value;
    value.SetEnumeration(enumerator);
    request.AppendRequestData(ScriptID{0x2D2D2D2D}, value);
    return {.category = 257,
            .name = ZqString::Literal(name),
            .atoms = {{.targeting = {.bindPolicy = 5}, .request = request}}};
}
