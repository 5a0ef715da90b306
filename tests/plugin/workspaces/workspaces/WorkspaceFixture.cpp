/*
 * Builds a running session around a temporary profile and lets tests act on it as a user would,
 * through menu titles, typed names and clicks. The constructor sets up the profile folder, panels,
 * owner window, menus and workspaces in that order, then routes alerts into `alerts_`; the
 * destructor takes these down again. Menu choices that open a dialog pass through
 * ChooseWithDialog, which publishes the open dialog in `dialog_` for Widget, Click and
 * TypeNameAndConfirm to use while its input callback runs.
 */
#include "tests/plugin/workspaces/workspaces/WorkspaceFixture.h"

#include "hostlib/base/TyFile.h"
#include "hostlib/widgets/WidgetIds.h"
#include "plugin/panels/api/TarnSetup.h"
#include "tests/plugin/workspaces/DockedGroup.h"
#include "tests/support/ClickWidget.h"

#include <fstream>
#include <sstream>

namespace {

constexpr char16_t kOwnerClass[] = u"WorkspaceOwner";

// Makes titles easy to compare: each '&' is dropped and each UTF-16 unit outside ASCII becomes
// '?', so u"&Save…" gives "Save?".
std::string Narrow(const std::u16string& text)
{
    std::string narrow;
    for (const char16_t c : text)
        if (c != u'&')
            narrow.push_back(c < 0x80 ? char(c) : '?');
    return narrow;
}

} // namespace

WorkspaceTest::WorkspaceTest()
{
    FileUtils::SetProfileFolder(TyFile(profile_.Path()));
    // Order matters: panels 101 and 102 at indexes 0 and 1 are the docked pair, and 103 at index 2
    // is the one that floats.
    for (std::uint32_t widget : {101u, 102u, 103u})
        panels_.push_back(Adopt(widget, PaletteRefType::kTabPanelContainer, "Panel"));
    InstallTarnWorkspacePersistence();
    WNDCLASSW windowClass{.lpfnWndProc = DefWindowProcW, .lpszClassName = kOwnerClass};
    RegisterClassW(&windowClass);
    owner_ = CreateWindowExW(0, kOwnerClass, u"Layout", WS_OVERLAPPEDWINDOW, 40, 40, 900, 700, nullptr, nullptr,
                             nullptr, nullptr);
    ShowWindow(owner_, SW_SHOW);
    FromApplication<IDialogManager>()->SetOwnerWindow(owner_);
    // The menus stand before the start-up service runs, and teardown mirrors this by shutting the
    // service down before resetting them.
    menus_.emplace();
    menuStartup_ = CreateObject<IStartupShutdownService>(IdFromName<ClassID>("WorkspaceMenusStartupBoss"));
    menuStartup_->Startup();
    workspaces_ = FromSingleton<IPaletteWorkspace>(kPanelMgrBoss);

    // The presenter that was set before is kept, so the destructor can put it back.
    presenter_ = CAlert::SetPresenter([this](const ZqString& message) {
        alerts_.push_back(message.Translated().GetUTF8String());
        return 1;
    });
    dialogPresenter_ = CAlert::SetDialogPresenter([this](const CAlert::Request& request) {
        alerts_.push_back(request.message.Translated().GetUTF8String());
        CAlert::Answer answer;
        // Answers are used up from the front: with {2, 1} the first dialog alert gets 2, the
        // second 1, and later ones a default Answer.
        if (!answers_.empty()) {
            answer.button = answers_.front();
            answers_.erase(answers_.begin());
        }
        return answer;
    });
}

void WorkspaceTest::Arrange()
{
    // Two panels in a group at the right edge; the third floats.
    DockInOneGroupAtTheRight(Manager(), {panels_[0], panels_[1]});
    // The supplied workspaces know none of these panels and leave them closed.
    for (std::uint32_t widget : {101u, 102u, 103u})
        Manager().ShowPanel(ActionOf(widget), false);
    const PaletteRef floating = Manager().GetPaletteRefContainingPanel(panels_[2]);
    // Floats the palette only if it is docked, since a loaded workspace may have left it either
    // way.
    if (PaletteRefUtils::GetDockLocation(floating) != PaletteRefUtils::DockLocation::kNone)
        PaletteXML::FloatPalette(floating);
    MoveFloating(300, 200);
}

WorkspaceTest::~WorkspaceTest()
{
    // Both presenters capture `this`, so they are replaced before any member goes.
    CAlert::SetDialogPresenter(dialogPresenter_);
    CAlert::SetPresenter(presenter_);
    DialogWindow::SetRunListener({});
    dialog_.reset();
    workspaces_.reset();
    menuStartup_->Shutdown();
    menuStartup_.reset();
    menus_.reset();
    // Windows refuses to unregister a class while a window of it exists, so the window goes first.
    DestroyWindow(owner_);
    UnregisterClassW(kOwnerClass, nullptr);
}

std::string WorkspaceTest::ReadFile(const std::string& name) const
{
    // A file that is missing reads as an empty string, so use HasFile to tell it from an empty
    // one.
    std::ifstream file(UserFolder() / name);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

void WorkspaceTest::WriteFile(const std::string& name, const std::string& text) const
{
    std::filesystem::create_directories(UserFolder());
    // Replaces earlier content; the temporary stream closes at the end of the statement, so the
    // text can be read back at once.
    std::ofstream(UserFolder() / name) << text;
}

std::pair<std::int32_t, std::int32_t> WorkspaceTest::FloatingPosition()
{
    const PaletteRef container = Manager().GetPaletteRefContainingPanel(panels_[2]);
    // A palette with no position gives -1, -1 instead of failing here.
    return PaletteXML::GetPalettePosition(container).value_or(std::pair{-1, -1});
}

void WorkspaceTest::MoveFloating(std::int32_t x, std::int32_t y)
{
    PaletteXML::SetPalettePosition(Manager().GetPaletteRefContainingPanel(panels_[2]), x, y);
}

std::vector<std::string> WorkspaceTest::MenuTitles()
{
    std::vector<std::string> titles;
    // A checked item reads "* [Essentials]", and a disabled one ends in " (disabled)".
    for (const ShownMenuItem& item : menus_->menus.ShowMenu("Main:&Window:&Workspace")) {
        if (item.kind == ShownMenuItem::Kind::kSeparator)
            titles.emplace_back("-");
        else
            titles.push_back((item.checked ? "* " : "") + Narrow(item.title) + (item.enabled ? "" : " (disabled)"));
    }
    return titles;
}

ErrorCode WorkspaceTest::Choose(const std::string& titles)
{
    return menus_->menus.ChooseByTitles("Window > Workspace > " + titles);
}

void WorkspaceTest::ChooseWithDialog(const std::string& titles, const std::function<void()>& input)
{
    bool opened = false;
    // The input has to run from this listener, while Choose is still under way. `opened` is set
    // before the input runs, so a further dialog that the input brings up does not start it again.
    DialogWindow::SetRunListener([&](DialogWindow&, bool running) {
        if (!running || opened)
            return;
        opened = true;
        dialog_ = FromApplication<IDialogManager>()->GetFrontDialog();
        Settle();
        input();
        // Widget and Click dereference `dialog_`, so they work only inside the input callback.
        dialog_.reset();
    });
    EXPECT_EQ(Choose(titles), kSuccess) << titles;
    DialogWindow::SetRunListener({});
    // Fails the test if the item opened no dialog and the input therefore never ran.
    EXPECT_TRUE(opened) << titles;
}

InterfacePtr<IControlView> WorkspaceTest::Widget(WidgetID widget) const
{
    return dialog_->GetDialogPanel()->FindWidget(widget, kSearchAllLevels);
}

void WorkspaceTest::Click(WidgetID widget)
{
    ClickWidget(hands_, *dialog_, widget);
    Settle();
}

void WorkspaceTest::TypeNameAndConfirm(const std::u16string& name)
{
    hands_.Type(name);
    // Lets the typed keys reach the field before OK is clicked.
    Settle();
    Click(kOKButtonWidgetID);
}
