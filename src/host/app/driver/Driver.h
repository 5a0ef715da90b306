#pragma once

#include "host/app/driver/DriverScript.h"
#include "host/app/driver/HangWatch.h"
#include "host/app/driver/HostState.h"
#include "host/app/driver/RandomInput.h"
#include "hostlib/object_model/ErrorCode.h"
#include "hostlib/object_model/Ids.h"
#include "platform/display/InputInjector.h"
#include "platform/lumo/controls/popups/PopupModalDialog.h"
#include "platform/windows/core/Types.h"
#include "platform/windows/messages/IdleHook.h"

#include <filesystem>
#include <functional>

class DialogWindow;
class FrameMenuBar;

/// Plays a script as a user would: each step is real input, given once the program has settled from the step before,
/// whichever message loop it is in. The end of the script quits, as its `quit` step does.
class Driver {
public:
    /// `mainWindow` is what `quit` closes.
    Driver(DriverScript script, display::Display& display, const HostState& state, HWND mainWindow);
    /// Says how much of a `random` step was played, when the program ended within it.
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    /// What `export FILE` does: File > Export > PDF of the front document, to that file in place of beside it.
    void SetExporter(std::function<void(const std::filesystem::path&)> exporter) { exporter_ = std::move(exporter); }

    /// Once the program has left its loop, with what it does on the way out done: checks the `expect-at-exit` steps
    /// that the script met. A mismatch is said, and fails the script.
    void CheckAtExit();

    /// The program has left its loop: from now on the driver only answers what it asks on its way out, with Escape.
    void LoopEnded() { quitting_ = true; }

    /// Whether a step could not be done, which ended the program.
    [[nodiscard]] bool Failed() const { return failed_; }

private:
    windows::IdleHook::Answer OnIdle(std::optional<display::Clock::duration> timeout);
    /// Throws a StepFailure.
    void Perform(const DriverStep& step);
    void Quit();
    /// `random SEED COUNT [FILE ...]`: the next steps are random input drawn from the seed, each watched for a hang.
    void StartRandom(const DriverStep& step);
    /// Plays the next random event. One that cannot be done (a menu item gone meanwhile) is no fault of the program.
    void PlayRandom();
    void EndRandom();
    void QuitAsTheUser();
    /// `modal on` runs a modal dialog over the frame, during which the next steps run; `modal off` ends it.
    void SetModal(bool up);
    [[nodiscard]] bool IsDialogOpenedByStep() const;
    /// Modal dialogs and popups, each a loop that waits for the user.
    [[nodiscard]] int ModalDepth() const;
    /// A long operation that reports its progress runs, busy: the user may act meanwhile, as with a dialog, and a
    /// wait lets the operation go on rather than running a loop of its own under it.
    [[nodiscard]] static bool IsOperationRunning();
    /// Under a `wait` step that an operation took: whether the time is still to pass, letting some of it pass.
    [[nodiscard]] bool StillWaiting(std::optional<display::Clock::duration> timeout);
    void LeaveError(ErrorCode code);
    /// Offscreen nobody hears a beep: it is said on standard error.
    void ReportBeeps();
    void ChooseMenuItem(const std::string& titles);
    void AwaitState(const DriverStep& step);
    void AwaitChange(const DriverStep& step);
    /// Clicks the bar's title and each item down the path, as the user would.
    void ClickMenuItem(FrameMenuBar& frameBar, const std::string& titles);
    void PerformAction(ActionID id);

    [[nodiscard]] display::Point Resolve(const DriverTarget& target) const;

    DriverScript script_;
    display::Display& display_;
    display::InputInjector injector_;
    const HostState& state_;
    HWND mainWindow_;
    std::size_t next_ = 0;
    std::size_t started_ = 0; ///< How many steps have started, again or not.
    /// What the last `dump` printed, for `await-change`.
    std::string lastDump_;
    bool inStep_ = false;
    /// How many modal dialogs and popups ran when the step under way started.
    int modalDepthAtStep_ = 0;
    /// How many popups (a palette of choices that a press opens) run now, one inside another.
    int popupDepth_ = 0;
    lumoui::controls::UI_PopupModalDialog::RunListener outerPopupListener_;
    bool quitting_ = false;
    /// The dialogs that were answered with Escape as the program quit, and the last of them, by its run count.
    int answeredAtQuit_ = 0;
    int answeredRunAtQuit_ = 0;
    bool failed_ = false;
    bool holding_ = false;
    /// A `drag` has moved, and lets go at the next turn.
    bool releasePending_ = false;
    /// A modal dialog's loop has been woken since the last step.
    bool modalWoken_ = false;
    int beeps_ = 0;
    DialogWindow* blockingDialog_ = nullptr;
    std::optional<display::Clock::time_point> waitingUntil_;
    windows::IdleHook hook_;
    std::function<void(const std::filesystem::path&)> exporter_;
    std::vector<const DriverStep*> atExit_;
    std::optional<RandomInput> random_;
    std::optional<HangWatch> hangWatch_;
};
