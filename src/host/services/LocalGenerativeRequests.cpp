#include "host/services/LocalGenerativeRequests.h"

#include "host/documents/FrameCommands.h"
#include "host/documents/IGeneratedImageRecord.h"
#include "host/services/GeneratedPictures.h"
#include "host/services/LocalGenerativeService.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/database/DBUtils.h"
#include "hostlib/database/UIDList.h"
#include "hostlib/dialogs/IDialogManager.h"
#include "hostlib/document/IFrameContent.h"
#include "hostlib/document/IPageItemGeometry.h"
#include "hostlib/generative/GenerativeFlags.h"
#include "hostlib/idle/CIdleTask.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/selection/ISelectionDataSuite.h"
#include "hostlib/selection/ISelectionManager.h"
#include "hostlib/selection/SelectionIds.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/plug_ins/IPlugIn.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "hostlib/session/services/IStartupShutdownService.h"
#include "hostlib/tasks/TaskMonitor.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/progress/IProgressBarControlData.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>
#include <memory>
#include <random>
#include <utility>

namespace {

using Picture = IGeneratedImageRecord::Picture;

/// The plug-in's progress dialog of a generative request, and its bar.
constexpr ResourceID kProgressDialogView{2750};
constexpr WidgetID kProgressBarWidget{1555};

constexpr int32_t kVariations = 3;
/// Each picture is drawn after as many steps, each of which reports how far the request has come.
constexpr int32_t kStepsPerPicture = 10;
constexpr uint32_t kPollInterval = 100;
/// Pictures are drawn at twice the frame's size in points, but no larger than this on their longer side.
constexpr double kPixelsPerPoint = 2;
constexpr double kLongestSide = 1024;

/// The request kind that the progress dialog shows its tips for, by the panel's command.
struct RequestCommand {
    std::string_view command;
    const char* kind;
};
constexpr const char* kExpandKind = "generateExpand";
constexpr RequestCommand kRequests[] = {
    {"textToImageGenerate", "generateImage"},
    {"expandImage", kExpandKind},
    {"generateEffect", "generateEffect"},
};

constexpr auto kPollTaskIID = IdFromName<ZqIID>("ILocalGenerativePollTask");

std::string PromptOf(const std::optional<std::string>& payload)
{
    if (!payload)
        return {};
    const auto json = nlohmann::json::parse(*payload, nullptr, false);
    if (!json.is_object() || !json.contains("prompt") || !json["prompt"].is_string())
        return {};
    return json["prompt"].get<std::string>();
}

/// The one graphic frame, empty or showing a picture, that the front view's layout selection holds; none otherwise.
UIDRef SelectedGraphicFrame()
{
    const UIDRef frame = SelectedFrame();
    if (!frame)
        return {};
    const InterfacePtr<IFrameContent> content{frame};
    if (!content || content->GetKind() == IFrameContent::Kind::kText)
        return {};
    return frame;
}

/// The size in pixels of the pictures for a frame of that size in points.
std::pair<int32_t, int32_t> PictureSize(const ZqRect& bounds)
{
    const double width = std::max(bounds.Width(), 1.0) * kPixelsPerPoint;
    const double height = std::max(bounds.Height(), 1.0) * kPixelsPerPoint;
    const double shrink = std::min(1.0, kLongestSide / std::max(width, height));
    return {int32_t(std::lround(width * shrink)), int32_t(std::lround(height * shrink))};
}

/// The URIs of one request's pictures share a name that no other request's have.
std::string NewRequestName()
{
    std::random_device device;
    char name[32];
    std::snprintf(name, sizeof name, "%08x%08x", device(), device());
    return std::string("generated:") + name;
}

class LocalGenerativeRequests final : public CZqUnknown<ILocalGenerativeRequests> {
public:
    using CZqUnknown::CZqUnknown;

    std::vector<std::string> HandleCommand(std::string_view command, const std::optional<std::string>& payload) override
    {
        if (command == "abortOperation") {
            Cancel();
            return {};
        }
        const auto request = std::ranges::find(kRequests, command, &RequestCommand::command);
        if (request == std::end(kRequests))
            return {};
        return Start(request->kind, PromptOf(payload));
    }

    [[nodiscard]] bool IsRunning() const override { return running_ != nullptr; }

    bool Poll() override
    {
        if (!running_)
            return false;
        const TaskState state = running_->task.GetCurrentState();
        if (!std::exchange(running_->dialogAsked, true) && !IsFinishedState(state))
            OpenDialog(running_->kind);
        if (!IsFinishedState(state)) {
            // A frame of a document that has closed takes no pictures: its request ends as a cancel would end it.
            if (!DBUtils::IsOpen(running_->frame.GetDataBase()))
                Cancel();
            ShowProgress(running_->task.GetTaskCompletionPercentage());
            return true;
        }
        const std::unique_ptr<Running> ended = std::move(running_);
        bool cancelled = state != TaskState::kCompleted;
        if (const InterfacePtr<IDialogCancelledFlag> flag{ended->dialog.get()}; flag && flag->Get())
            cancelled = true;
        if (ended->dialog && ended->dialog->IsOpen())
            ended->dialog->CloseDialog(cancelled);
        LocalGenerativeService& service = LocalGenerativeService::Instance();
        // An expansion's variations are offered again with the prompt they grew from.
        const bool storesPrompt = std::string_view(ended->kind) == kExpandKind;
        if (cancelled
            || FrameCommands::ShowGeneratedPictures(ended->frame, ended->prompt, *ended->pictures, storesPrompt)
                   != kSuccess)
            ++service.cancelled;
        else
            ++service.generated;
        return LaunchNext();
    }

    void Abandon() override
    {
        waiting_.clear();
        if (!running_)
            return;
        Cancel();
        if (running_->dialog && running_->dialog->IsOpen())
            running_->dialog->CloseDialog(true);
        running_.reset();
    }

private:
    /// A request as it came: its kind, by which the dialog picks its tip, its prompt and its frame.
    struct Request {
        const char* kind = "";
        std::string prompt;
        UIDRef frame;
        /// Named when the request comes; drawn when it runs.
        std::shared_ptr<std::vector<Picture>> pictures;
    };

    struct Running {
        /// The request's kind, by which the dialog picks its tip.
        const char* kind = "";
        bool dialogAsked = false;
        std::string prompt;
        UIDRef frame;
        TaskInfo task;
        /// Filled by the task's work; read only once the task has ended.
        std::shared_ptr<std::vector<Picture>> pictures;
        InterfacePtr<IDialog> dialog;
    };

    /// The URIs of the pictures that the request is to make; none when it is dropped.
    std::vector<std::string> Start(const char* kind, std::string prompt)
    {
        const UIDRef frame = SelectedGraphicFrame();
        if (!frame)
            return {};
        Request request{kind, std::move(prompt), frame, MakePictures()};
        std::vector<std::string> uris;
        for (const Picture& picture : *request.pictures)
            uris.push_back(picture.uri);
        // The user asked for it: it runs once the one before it has ended, for the frame selected now.
        if (running_) {
            waiting_.push_back(std::move(request));
            return uris;
        }
        if (!Launch(std::move(request)))
            return {};
        // The dialog opens once the request's sender is done: the bar hands the keyboard back as it sends.
        if (const InterfacePtr<IIdleTask> poll{this, kPollTaskIID})
            poll->InstallTask(0);
        return uris;
    }

    /// Runs the request as a task; false when its frame has gone meanwhile.
    bool Launch(Request request)
    {
        if (!DBUtils::IsOpen(request.frame.GetDataBase()))
            return false;
        const InterfacePtr<IPageItemGeometry> geometry{request.frame};
        if (!geometry)
            return false;
        auto running = std::make_unique<Running>();
        running->kind = request.kind;
        running->prompt = request.prompt;
        running->frame = request.frame;
        running->pictures = std::move(request.pictures);
        running->task = TaskMonitor::Instance().StartTask(
            Work(std::move(request.prompt), running->pictures, PictureSize(geometry->GetBoundingBox())));
        running_ = std::move(running);
        return true;
    }

    /// The oldest waiting request whose frame is still there; answers whether one runs.
    bool LaunchNext()
    {
        while (!running_ && !waiting_.empty()) {
            Request next = std::move(waiting_.front());
            waiting_.pop_front();
            (void)Launch(std::move(next));
        }
        return running_ != nullptr;
    }

    void Cancel()
    {
        if (running_)
            (void)TaskMonitor::Instance().CancelTask(running_->task);
    }

    static std::shared_ptr<std::vector<Picture>> MakePictures()
    {
        const std::string name = NewRequestName();
        auto pictures = std::make_shared<std::vector<Picture>>();
        for (int32_t id = 1; id <= kVariations; ++id)
            pictures->push_back({.id = id, .uri = name + "/" + std::to_string(id), .png = {}});
        return pictures;
    }

    /// Draws the pictures, each after its share of the request's time, in steps that a cancel ends at once.
    static AsyncWorkPacketJobSpec Work(std::string prompt, std::shared_ptr<std::vector<Picture>> pictures,
                                       std::pair<int32_t, int32_t> size)
    {
        // The progress dialog is what the user sees of the request; the tasks panel need not list it too.
        AsyncWorkPacketJobSpec spec{.name = ZqString::Literal("Generate: " + prompt), .userInitiated = false};
        const auto step = LocalGenerativeService::Instance().requestTime / (kVariations * kStepsPerPicture);
        spec.work = [prompt = std::move(prompt), pictures = std::move(pictures), size, step](TaskProgress& progress) {
            const double steps = kVariations * kStepsPerPicture;
            for (std::size_t picture = 0; picture < pictures->size(); ++picture) {
                for (int32_t at = 1; at <= kStepsPerPicture; ++at) {
                    if (progress.WaitForCancel(step))
                        return kSuccess;
                    progress.SetCompletion((double(picture) * kStepsPerPicture + at) / steps);
                }
                Picture& made = (*pictures)[picture];
                made.png = GeneratedPictures::Draw(prompt, made.id, size.first, size.second);
                if (made.png.empty())
                    return kFailure;
            }
            return kSuccess;
        };
        return spec;
    }

    void OpenDialog(const char* kind)
    {
        const auto dialogs = FromApplication<IDialogManager>();
        auto dialog = dialogs
                          ? dialogs->CreateNewDialog(kFrontisPluginID, kProgressDialogView, IDialog::Kind::kModeless)
                          : InterfacePtr<IDialog>{};
        if (!dialog)
            return;
        // Its controller picks its tip by the kind when it opens.
        if (const InterfacePtr<IStringValue> value{dialog.get()})
            value->Set(ZqString::Literal(kind));
        running_->dialog = std::move(dialog);
        if (const auto bar = ProgressBar())
            bar->SetRange(0, 100);
        running_->dialog->Open();
    }

    [[nodiscard]] InterfacePtr<IProgressBarControlData> ProgressBar() const
    {
        const auto panel =
            running_ && running_->dialog ? running_->dialog->GetDialogPanel() : InterfacePtr<IPanelControlData>{};
        return InterfacePtr<IProgressBarControlData>(
            panel ? panel->FindWidget(kProgressBarWidget, kSearchAllLevels).get() : nullptr);
    }

    void ShowProgress(double fraction) const
    {
        if (const auto bar = ProgressBar())
            bar->SetValue(int32_t(std::lround(fraction * 100)));
    }

    std::unique_ptr<Running> running_;
    std::deque<Request> waiting_;
};

/// Has the requests followed every so often while one runs.
class LocalGenerativePollTask final : public CIdleTask {
public:
    using CIdleTask::CIdleTask;

    uint32_t RunTask(uint32_t, const IdleInterruption&) override
    {
        const InterfacePtr<ILocalGenerativeRequests> requests{this};
        return requests && requests->Poll() ? kPollInterval : kEndOfTime;
    }
    [[nodiscard]] const char* TaskName() const override { return "LocalGenerativePollTask"; }
};

/// No request outlives the session, nor its dialog the interface.
class LocalGenerativeShutdown final : public CZqUnknown<IStartupShutdownService> {
public:
    using CZqUnknown::CZqUnknown;

    void Startup() override { }
    void Shutdown() override
    {
        if (const auto requests = FromApplication<ILocalGenerativeRequests>())
            requests->Abandon();
    }
};

const BossClass kLocalGenerativeShutdownBoss{
    IdFromName<ClassID>("LocalGenerativeShutdownBoss"),
    {Implementation<LocalGenerativeShutdown>(), Provides<kLazyStartupShutdownService>()}};

const AddIn kOnApplication{
    kApplicationBoss,
    {Implementation<LocalGenerativeRequests>(), Implementation<LocalGenerativePollTask>(kPollTaskIID)}};

} // namespace
