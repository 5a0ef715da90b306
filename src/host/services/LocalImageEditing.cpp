// The host's side of online image editing: the network's status, the first-use flag, the feedback prompt's state, the
// feedback service and the task that opens the feedback dialog.
#include "host/services/LocalImageEditing.h"

#include "hostlib/base/FileUtils.h"
#include "hostlib/dialogs/IDialogManager.h"
#include "hostlib/generative/IEditImageFeedback.h"
#include "hostlib/idle/CIdleTask.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/INetworkStatus.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/plug_ins/IPlugIn.h"

#include <fstream>
#include <string>

LocalImageEditing& LocalImageEditing::Instance()
{
    static LocalImageEditing state;
    return state;
}

namespace {

constexpr auto kFeedbackTaskIID = IdFromName<ZqIID>("IEditImageFeedbackTask");

class NetworkStatus final : public CZqUnknown<INetworkStatus> {
public:
    using CZqUnknown::CZqUnknown;

    /// A profile whose "Network.txt" says "offline" starts without a network.
    [[nodiscard]] bool IsNetworkAvailable(int32_t /*service*/) const override
    {
        static const bool readProfile = [] {
            std::ifstream file(FileUtils::GetAppRoamingDataFolder(ZqString::Literal("Network.txt")).GetPath());
            std::string word;
            if (file >> word && word == "offline")
                LocalImageEditing::Instance().online = false;
            return true;
        }();
        (void)readProfile;
        return LocalImageEditing::Instance().online;
    }
};

class EditImageFirstUseFlag final : public CZqUnknown<IEditImageFirstUseFlag> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] bool Get() const override { return used_; }
    void Set(bool used) override { used_ = used; }

private:
    bool used_ = false;
};

class FeedbackPromptState final : public CZqUnknown<IFeedbackPromptState> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] bool GetSubmitted() const override { return submitted_; }
    void SetSubmitted(bool submitted) override { submitted_ = submitted; }
    [[nodiscard]] bool GetPromptDue() const override { return due_; }
    void SetPromptDue(bool due) override { due_ = due; }
    [[nodiscard]] int32_t GetPromptCount() const override { return count_; }
    void SetPromptCount(int32_t count) override { count_ = count; }

private:
    bool submitted_ = false;
    bool due_ = false;
    int32_t count_ = 0;
};

/// Keeps what the user sent in the process: nothing leaves the machine.
class FeedbackService final : public CZqUnknown<IFeedbackService> {
public:
    using CZqUnknown::CZqUnknown;

    void Prepare() override { ++LocalImageEditing::Instance().feedbackPreparations; }
    void Send(const TySDMEvent& event) override { LocalImageEditing::Instance().feedbackEvents.push_back(event); }
};

/// Opens the feedback dialog when a prompt is due, counting the prompts; the dialog's submit marks it answered.
class FeedbackIdleTask final : public CIdleTask {
public:
    using CIdleTask::CIdleTask;

    uint32_t RunTask(uint32_t /*flags*/, const IdleInterruption& /*shouldStop*/) override
    {
        const auto state = FromSession<IFeedbackPromptState>();
        if (!state || !state->GetPromptDue())
            return kEndOfTime;
        state->SetPromptDue(false);
        state->SetPromptCount(state->GetPromptCount() + 1);
        const auto dialogs = FromApplication<IDialogManager>();
        if (const auto dialog =
                dialogs ? dialogs->CreateNewDialog(kFrontisPluginID, kEditImageFeedbackDialogView) : nullptr) {
            ++LocalImageEditing::Instance().feedbackDialogsOpened;
            dialog->Open();
        }
        return kEndOfTime;
    }
    [[nodiscard]] const char* TaskName() const override { return "Image editing feedback"; }
};

/// The session's handle on the task.
class FeedbackIdleTaskHandle final : public CZqUnknown<IFeedbackIdleTask> {
public:
    using CZqUnknown::CZqUnknown;

    void Start(uint32_t delayMilliseconds) override
    {
        if (const InterfacePtr<IIdleTask> task{this, kFeedbackTaskIID})
            task->InstallTask(delayMilliseconds);
    }
    void Stop() override
    {
        if (const InterfacePtr<IIdleTask> task{this, kFeedbackTaskIID})
            task->UninstallTask();
    }
};

const AddIn kOnApplication{kApplicationBoss, {Implementation<NetworkStatus>()}};
const AddIn kOnSession{kSessionBoss,
                       {Implementation<EditImageFirstUseFlag>(), Implementation<FeedbackPromptState>(),
                        Implementation<FeedbackIdleTaskHandle>(), Implementation<FeedbackIdleTask>(kFeedbackTaskIID)}};
const AddIn kOnUtils{kUtilsBoss, {Implementation<FeedbackService>()}};

} // namespace
