#include "host/app/driver/Driver.h"

#include "host/documents/DocumentList.h"

#include "host/app/MainLoop.h"
#include "host/app/driver/ScreenTargets.h"
#include "host/app/menus/FrameMenuBar.h"
#include "hostlib/commands/ErrorUtils.h"
#include "hostlib/dialogs/DialogWindow.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/menus/MenuBarNode.h"
#include "hostlib/menus/MenuTitle.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/progress/IProgressBarManager.h"
#include "platform/js/ScriptThread.h"
#include "platform/lumo/app/TouchInput.h"
#include "platform/lumo/controls/text/Label.h"
#include "platform/lumo/core/Unicode.h"
#include "platform/web/WebPage.h"
#include "platform/windows/input/Clipboard.h"
#include "platform/windows/messages/Messages.h"
#include "platform/windows/window/Windows.h"

#include <filesystem>
#include <iostream>
#include <sstream>
#include <thread>
#include <utility>

namespace {

using Verb = DriverStep::Verb;

/// A step that cannot be done, with the reason.
struct StepFailure {
    std::string reason;
};

} // namespace

Driver::Driver(DriverScript script, display::Display& display, const HostState& state, HWND mainWindow)
    : script_(std::move(script))
    , display_(display)
    , injector_(display)
    , state_(state)
    , mainWindow_(mainWindow)
    , beeps_(display.BeepCount())
    , hook_([this](auto timeout) { return OnIdle(timeout); })
{
    // A popup that a press opens holds the user as a dialog does, over whichever window it came from.
    outerPopupListener_ = lumoui::controls::UI_PopupModalDialog::SetRunListener([this](auto& popup, bool running) {
        popupDepth_ += running ? 1 : -1;
        if (outerPopupListener_)
            outerPopupListener_(popup, running);
    });
}

Driver::~Driver()
{
    lumoui::controls::UI_PopupModalDialog::SetRunListener(std::move(outerPopupListener_));
    if (random_)
        EndRandom();
    if (answeredAtQuit_ > 0)
        std::cerr << "tessary: " << answeredAtQuit_ << " dialog(s) shown as the program quit, each answered with Escape"
                  << std::endl;
}

int Driver::ModalDepth() const
{
    return DialogWindow::ModalDepth() + popupDepth_;
}

windows::IdleHook::Answer Driver::OnIdle(std::optional<display::Clock::duration> timeout)
{
    ReportBeeps();
    // What the program asks on its way out (an alert about a field left half typed, as the last document closes) is
    // answered with Escape, so that the end of the script never holds it.
    if (quitting_ && !holding_ && ModalDepth() > 0) {
        if (const int run = DialogWindow::ModalRunCount(); run != answeredRunAtQuit_) {
            answeredRunAtQuit_ = run;
            ++answeredAtQuit_;
        }
        injector_.PressChord({display::Key::Escape});
        return windows::IdleHook::Answer::LookAgain;
    }
    // Held, the program idles as it would for a user who does nothing, until it is closed from outside.
    if (quitting_ || holding_)
        return windows::IdleHook::Answer::Block;
    if (StillWaiting(timeout))
        return windows::IdleHook::Answer::LookAgain;
    // A web page draws itself in a process of its own, on the machine's clock: the next step waits until it has
    // loaded, as a user would see it, or has taken too long.
    if (!inStep_ && web::WebPage::PagesInFlight() > 0) {
        web::WebPage::ExpireInFlight();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        return windows::IdleHook::Answer::LookAgain;
    }
    // A step that waits runs loops of its own; they settle without the next step. Offscreen, the time that they wait
    // for passes at once rather than as long on the machine's clock. A modal dialog that a step opened is another
    // matter: the user answers it with the next steps.
    if (inStep_ && !IsDialogOpenedByStep() && !IsOperationRunning()) {
        if (!timeout || !display::Clock::IsVirtual())
            return windows::IdleHook::Answer::Block;
        display::Clock::Advance(*timeout);
        return windows::IdleHook::Answer::LookAgain;
    }
    if (std::exchange(releasePending_, false)) {
        injector_.ReleaseButton();
        return windows::IdleHook::Answer::LookAgain;
    }
    if (random_ && random_->Done())
        EndRandom();
    if (!random_ && next_ == script_.steps.size()) {
        // The end of the script drops what is unsaved, so that no question about it holds the program.
        if (DocumentList* documents = DocumentList::Get())
            documents->CloseAll();
        Quit();
        return windows::IdleHook::Answer::LookAgain;
    }

    // A modal dialog may have ended by itself within the last step, whose loops took every message meanwhile: its
    // own loop is woken to see that, before the next step takes the user's turn.
    if (DialogWindow::IsModalRunning() && !std::exchange(modalWoken_, true)) {
        PostMessageW(mainWindow_, WM_NULL, 0, 0);
        return windows::IdleHook::Answer::LookAgain;
    }
    modalWoken_ = false;

    if (random_) {
        PlayRandom();
        return windows::IdleHook::Answer::LookAgain;
    }
    const DriverStep& step = script_.steps[next_++];
    ++started_;
    const bool outerStep = std::exchange(inStep_, true);
    const int outerDepth = std::exchange(modalDepthAtStep_, ModalDepth());
    try {
        Perform(step);
    } catch (const StepFailure& failure) {
        std::cerr << script_.Where(step, failure.reason) << std::endl;
        failed_ = true;
        quitting_ = true;
        PostQuitMessage(1);
    }
    modalDepthAtStep_ = outerDepth;
    inStep_ = outerStep;
    return windows::IdleHook::Answer::LookAgain;
}

bool Driver::IsOperationRunning()
{
    const auto progress = FromApplication<IProgressBarManager>();
    return progress && progress->GetTaskSetCount() > 0;
}

bool Driver::StillWaiting(std::optional<display::Clock::duration> timeout)
{
    if (!waitingUntil_)
        return false;
    const auto now = display::Clock::now();
    if (now >= *waitingUntil_) {
        waitingUntil_.reset();
        return false;
    }
    const auto left = std::chrono::ceil<display::Clock::duration>(*waitingUntil_ - now);
    const auto step = timeout ? std::min(*timeout, left) : left;
    if (display::Clock::IsVirtual())
        display::Clock::Advance(step);
    else
        std::this_thread::sleep_for(step);
    return true;
}

bool Driver::IsDialogOpenedByStep() const
{
    // The frame takes no input while a modal dialog is over it. A dialog over another window (a panel that was
    // active, or none while the frame was minimized) leaves the frame as it is, yet waits for an answer all the same.
    return !MainLoop::IsWaitingForTime()
           && ((IsWindow(mainWindow_) && !IsWindowEnabled(mainWindow_)) || ModalDepth() > modalDepthAtStep_);
}

namespace {
void Settle();
} // namespace

void Driver::Quit()
{
    quitting_ = true;
    if (IsWindow(mainWindow_))
        PostMessageW(mainWindow_, WM_CLOSE, 0, 0);
    else
        PostQuitMessage(0);
}

void Driver::QuitAsTheUser()
{
    // Closing the frame may ask about unsaved documents; the next steps answer, and Cancel goes on with the script.
    if (IsWindow(mainWindow_))
        PostMessageW(mainWindow_, WM_CLOSE, 0, 0);
    else
        Quit();
}

void Driver::StartRandom(const DriverStep& step)
{
    if (random_)
        throw StepFailure{"random input is being played already"};
    std::vector<std::filesystem::path> documents;
    std::istringstream files(step.text);
    for (std::string file; files >> file;)
        documents.push_back(std::filesystem::absolute(file));
    random_.emplace(step.number, step.count, std::move(documents));
    // Far longer than any step takes under the sanitizers.
    constexpr auto kHangLimit = std::chrono::seconds(60);
    hangWatch_.emplace(kHangLimit);
    std::cerr << "tessary: random input from seed " << step.number << ", " << step.count << " events" << std::endl;
}

void Driver::PlayRandom()
{
    RandomInput::Situation now{.screen = display_.ScreenBounds(), .dialogUp = ModalDepth() > 0};
    if (auto* application = ApplicationMenus::Current()) {
        for (const ActionID id : application->actions.GetActions()) {
            const auto state = application->actions.GetState(id);
            if (state && state->enabled && state->visible)
                now.enabled.push_back(id);
        }
        const FrameMenuBar* frameBar = FrameMenuBar::Current();
        if (!frameBar || !frameBar->IsBarHidden())
            now.menuItems = [application] { return application->menus.ListMenuBar(); };
    }
    const DriverStep step = random_->Next(now);
    const std::string what = "random input from seed " + std::to_string(random_->Seed()) + ", event "
                             + std::to_string(random_->Played()) + " (" + LineOf(step) + ")";
    hangWatch_->Started(what);
    const bool outerStep = std::exchange(inStep_, true);
    const int outerDepth = std::exchange(modalDepthAtStep_, ModalDepth());
    ++started_;
    try {
        Perform(step);
    } catch (const StepFailure&) {
    }
    modalDepthAtStep_ = outerDepth;
    inStep_ = outerStep;
}

void Driver::EndRandom()
{
    std::cerr << "tessary: random input from seed " << random_->Seed() << ": " << random_->Played() << " of "
              << random_->Count() << " events played" << std::endl;
    hangWatch_.reset();
    random_.reset();
}

void Driver::CheckAtExit()
{
    for (const DriverStep* step : atExit_) {
        if (const auto mismatch = state_.Check(step->text, step->value)) {
            std::cerr << script_.Where(*step, "at exit, " + *mismatch) << std::endl;
            failed_ = true;
        }
    }
    atExit_.clear();
}

void Driver::SetModal(bool up)
{
    if (!up) {
        if (!blockingDialog_)
            throw StepFailure{"no dialog of 'modal on' is open"};
        blockingDialog_->EndModal(0);
        return;
    }
    if (blockingDialog_)
        throw StepFailure{"a dialog of 'modal on' is open already"};
    auto root = lumoui::MakeRef<lumoui::ui::UI_RootNode>();
    root->AddChild(lumoui::MakeRef<lumoui::controls::Label>(u"A dialog that the script holds open"));
    DialogWindow dialog(mainWindow_, u"Tessary", root);
    blockingDialog_ = &dialog;
    (void)dialog.RunModal();
    blockingDialog_ = nullptr;
}

void Driver::LeaveError(ErrorCode code)
{
    // As a command that failed while handling a message leaves it: the loop looks at the error once that message is
    // done, so one is sent to wake it.
    ErrorUtils::ZqSetGlobalErrorCode(code);
    PostMessageW(mainWindow_, WM_NULL, 0, 0);
}

void Driver::ReportBeeps()
{
    for (; beeps_ < display_.BeepCount(); ++beeps_)
        std::cerr << "tessary: beep" << std::endl;
}

void Driver::Perform(const DriverStep& step)
{
    switch (step.verb) {
    case Verb::Menu:
        return ChooseMenuItem(step.text);
    case Verb::Action:
        return PerformAction(ActionID(step.number));
    case Verb::Key: {
        const auto chord = display::ParseKeyChord(step.text);
        if (!chord)
            throw StepFailure{"'" + step.text + "' is not a key"};
        return injector_.PressChord(*chord);
    }
    // A key held over the steps between, as one that is held down for a while.
    case Verb::KeyDown:
    case Verb::KeyUp: {
        const auto chord = display::ParseKeyChord(step.text);
        if (!chord)
            throw StepFailure{"'" + step.text + "' is not a key"};
        if (step.verb == Verb::KeyDown) {
            for (const auto key : *chord)
                injector_.PressKey(key);
        } else {
            for (auto key = chord->rbegin(); key != chord->rend(); ++key)
                injector_.ReleaseKey(*key);
        }
        return;
    }
    case Verb::Type:
        return injector_.Type(lumocore::ToUTF16(step.text));
    case Verb::Click:
        return injector_.Click(Resolve(step.targets[0]));
    case Verb::ShiftClick:
        injector_.PressKey(display::Key::Shift);
        injector_.Click(Resolve(step.targets[0]));
        return injector_.ReleaseKey(display::Key::Shift);
    case Verb::RightClick:
        return injector_.Click(Resolve(step.targets[0]), display::MouseButton::Right);
    case Verb::DoubleClick: {
        // Two clicks with no time between them, as one double click.
        const auto at = Resolve(step.targets[0]);
        injector_.Click(at);
        return injector_.Click(at);
    }
    case Verb::Move:
        return injector_.MoveMouse(Resolve(step.targets[0]));
    case Verb::Drag:
        // The program takes the press before the mouse moves on, as it would from a hand: what it does with the
        // press (taking the mouse) decides where the moves go.
        injector_.MoveMouse(Resolve(step.targets[0]));
        injector_.PressButton();
        Settle();
        // The button goes up once the program has taken the move, by the next step's turn: a move that starts a
        // loop of its own (a frame dragged out of its window, into the desktop's drag and drop) ends on that release.
        injector_.MoveMouse(Resolve(step.targets[1]));
        releasePending_ = true;
        return;
    // A drag in parts, so that other steps (a key, a look) can come between the press and the release.
    case Verb::Press:
        injector_.MoveMouse(Resolve(step.targets[0]));
        injector_.PressButton();
        return Settle();
    case Verb::Release:
        injector_.MoveMouse(Resolve(step.targets[0]));
        return injector_.ReleaseButton();
    case Verb::Drop:
        // As the desktop drops a file from another program: the file is found beside the script.
        return injector_.DropFiles(
            Resolve(step.targets[0]),
            {std::filesystem::absolute(std::filesystem::path(script_.name).parent_path() / step.text)});
    case Verb::Wait:
        if (IsOperationRunning()) {
            waitingUntil_ = display::Clock::now() + std::chrono::milliseconds(step.number);
            return;
        }
        return MainLoop::RunFor(std::chrono::milliseconds(step.number));
    case Verb::Dump:
        lastDump_ = state_.Dump();
        std::cout << lastDump_ << std::endl;
        return;
    case Verb::Expect:
        if (const auto mismatch = state_.Check(step.text, step.value))
            throw StepFailure{*mismatch};
        return;
    case Verb::ExpectAtExit:
        atExit_.push_back(&step);
        return;
    case Verb::Await:
        return AwaitState(step);
    case Verb::AwaitChange:
        return AwaitChange(step);
    case Verb::ClipboardText:
        // As another program copies text: the plain text, with its formatted flavour beside it when it has one.
        windows::SetClipboardText(lumocore::ToUTF16(step.text), step.value);
        return Settle();
    case Verb::Export:
        if (!exporter_)
            throw StepFailure{"nothing can be exported here"};
        return exporter_(step.text);
    case Verb::Shot:
        if (!display_.Screenshot().SavePng(step.text))
            throw StepFailure{"cannot save the screen to " + step.text};
        return;
    case Verb::Quit:
        return QuitAsTheUser();
    case Verb::Hold:
        holding_ = true;
        return;
    case Verb::Modal:
        return SetModal(step.text == "on");
    case Verb::Keyboard:
        return lumoui::touch::OS_TouchKeyboardManager::GetInstance().SetPhysicalKeyboardAttached(step.text == "attach");
    case Verb::Error:
        return LeaveError(ErrorCode(step.number));
    case Verb::Random:
        return StartRandom(step);
    }
}

namespace {

/// The index of the item with that visible title, or -1.
int IndexOfTitle(const std::vector<ShownMenuItem>& items, const std::string& title)
{
    for (std::size_t index = 0; index < items.size(); ++index) {
        if (items[index].kind != ShownMenuItem::Kind::kSeparator
            && menutitle::VisibleTitle(lumocore::ToUTF8(items[index].title)) == title)
            return static_cast<int>(index);
    }
    return -1;
}

/// The menu open at that depth below the frame's menu bar, from 1 for the bar's own; null once it is gone.
PopupMenuNode* OpenMenuAt(std::size_t depth)
{
    const FrameMenuBar* frameBar = FrameMenuBar::Current();
    PopupMenuNode* menu = frameBar ? frameBar->Bar().GetOpenMenu() : nullptr;
    for (; menu && depth > 1; --depth)
        menu = menu->GetSubmenu();
    return menu;
}

/// Lets the program take the input given so far, as it would between two clicks of a user.
void Settle()
{
    MainLoop::RunFor(display::Clock::duration::zero());
}

/// How long a step waits for the state. The scripts of panels run on the machine's clock: offscreen, the program's
/// clock may run far ahead of a script that a loaded machine holds back, so the time that the script is at work
/// does not count. Nor does the wait go on for ever for a script that never ends.
class AwaitLimit {
public:
    [[nodiscard]] bool IsReached() const
    {
        return waited_ >= kLimit || std::chrono::steady_clock::now() - start_ >= kMachineLimit;
    }

    /// Runs the program for one poll.
    void Poll()
    {
        const bool scriptsAtWork = js::ScriptThread::AnyAtWork();
        MainLoop::RunFor(kPoll);
        if (!scriptsAtWork && !js::ScriptThread::AnyAtWork())
            waited_ += kPoll;
    }

private:
    static constexpr auto kLimit = std::chrono::seconds(30);
    static constexpr auto kMachineLimit = std::chrono::seconds(90);
    static constexpr auto kPoll = std::chrono::milliseconds(50);

    display::Clock::duration waited_ = display::Clock::duration::zero();
    const std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
};

} // namespace

// On a desktop, input may come from outside the script, as a test's own tools give it: the program runs on until
// the state holds the value, for at most half a minute of its clock that passes while no script is at work. A modal
// dialog that such input opens is answered by the next steps, which run in the dialog's own loop within this wait: once
// they have run, the wait is over. A wait in that loop which the dialog's end leaves unanswered goes on once the loop
// is over.
void Driver::AwaitState(const DriverStep& step)
{
    AwaitLimit limit;
    const std::size_t started = started_;
    while (const auto mismatch = state_.Check(step.text, step.value)) {
        if (started_ != started || quitting_)
            return;
        // The user answered the dialog whose loop this wait runs in: the wait starts again once that loop is over.
        if (DialogWindow::IsModalEnding()) {
            --next_;
            return;
        }
        if (limit.IsReached())
            throw StepFailure{"still " + *mismatch + " after 30 seconds"};
        limit.Poll();
    }
}

// Within a modal dialog's loop it steps out as AwaitState does; the value it waits to see change is the one that the
// last `dump` printed, which no step has replaced when it starts again after the loop.
void Driver::AwaitChange(const DriverStep& step)
{
    const std::optional<std::string> before = HostState::ValueIn(lastDump_, step.text);
    if (!before)
        throw StepFailure{"the last state dumped has nothing at " + step.text};
    AwaitLimit limit;
    const std::size_t started = started_;
    while (state_.ValueAt(step.text) == before) {
        if (started_ != started || quitting_)
            return;
        if (DialogWindow::IsModalEnding()) {
            --next_;
            return;
        }
        if (limit.IsReached())
            throw StepFailure{"still " + *before + " at " + step.text + " after 30 seconds"};
        limit.Poll();
    }
}

void Driver::ChooseMenuItem(const std::string& titles)
{
    if (auto* frameBar = FrameMenuBar::Current())
        return ClickMenuItem(*frameBar, titles);
    // Without a frame there is no bar to click: the item is chosen as the bar would choose it.
    auto* application = ApplicationMenus::Current();
    const auto item = application ? application->menus.FindByTitles(titles) : std::nullopt;
    if (!item)
        throw StepFailure{"there is no menu item " + titles};
    if (!item->enabled)
        throw StepFailure{"the menu item " + titles + " is disabled"};
    if (application->menus.Choose(*item) != kSuccess)
        throw StepFailure{"the menu item " + titles + " cannot be chosen"};
}

void Driver::ClickMenuItem(FrameMenuBar& frameBar, const std::string& titles)
{
    auto* application = ApplicationMenus::Current();
    const auto item = application ? application->menus.FindByTitles(titles) : std::nullopt;
    if (!item)
        throw StepFailure{"there is no menu item " + titles};
    if (!item->enabled)
        throw StepFailure{"the menu item " + titles + " is disabled"};

    if (frameBar.IsBarHidden())
        throw StepFailure{"the menu bar is put away"};
    const auto path = menutitle::SplitTitles(titles);
    MenuBarNode& bar = frameBar.Bar();
    bar.Refresh();
    const int title = IndexOfTitle(application->menus.ShowMenu(std::string(MenuManager::kMenuBar)), path.front());
    if (title < 0)
        throw StepFailure{"the menu bar shows no " + path.front()};
    // A press outside an open menu, as a context menu, only closes that menu: a hand then clicks the title again.
    constexpr int kPresses = 2;
    for (int press = 0; press < kPresses && (!bar.GetOpenMenu() || bar.GetHighlighted() != title); ++press) {
        injector_.Click(frameBar.OnScreen(bar, bar.GetTitleBounds(title)));
        Settle();
    }
    PopupMenuNode* menu = bar.GetOpenMenu();
    if (!menu || bar.GetHighlighted() != title)
        throw StepFailure{"the menu bar's " + path.front() + " did not open"};
    for (std::size_t level = 1; level < path.size(); ++level) {
        const int index = menu ? IndexOfTitle(menu->GetItems(), path[level]) : -1;
        if (index < 0)
            throw StepFailure{"the open menu shows no " + path[level]};
        injector_.Click(frameBar.OnScreen(*menu, menu->RowBounds(index)));
        Settle();
        // Choosing the last item closes the menus, and they may be gone. Input taken while settling may have closed
        // any of them, so the submenu is found from the bar again.
        if (level + 1 < path.size())
            menu = OpenMenuAt(level + 1);
    }
}

void Driver::PerformAction(ActionID id)
{
    const std::string name = "action " + std::to_string(std::uint32_t(id));
    auto* application = ApplicationMenus::Current();
    const auto state = application ? application->actions.GetState(id) : std::nullopt;
    if (!state)
        throw StepFailure{"there is no " + name};
    if (application->actions.PerformAction(id) != kSuccess)
        throw StepFailure{name + " is disabled"};
}

display::Point Driver::Resolve(const DriverTarget& target) const
{
    if (const auto* point = std::get_if<display::Point>(&target.where))
        return *point;
    if (const auto* widget = std::get_if<DriverTarget::WidgetName>(&target.where)) {
        if (const auto found = ScreenTargets::FindNode(widget->id))
            return *found;
        throw StepFailure{"there is no widget #" + widget->id + " on the screen"};
    }
    const std::string& text = std::get<DriverTarget::VisibleText>(target.where).text;
    if (const auto found = ScreenTargets::FindText(text))
        return *found;
    throw StepFailure{"there is no \"" + text + "\" on the screen"};
}
