/*
 * Drives the Save As dialog for menu sets with injected key presses and checks the returned name,
 * the written file and the alerts. The fixture hides one item in the workspace's set and installs
 * an alert presenter that records each alert and answers it from a queue. SaveAs first installs a
 * run listener and then calls the save function, which blocks until the dialog closes. A refused
 * name leaves the dialog open, so the listener types its names one after another within a single
 * run.
 */
#include "hostlib/base/FileUtils.h"
#include "hostlib/dialogs/DialogImplementations.h"
#include "hostlib/dialogs/DialogWindow.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/IPreferenceWorkspace.h"
#include "hostlib/session/application/IHostApplication.h"
#include "hostlib/session/plug_ins/IPlugIn.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "platform/display/InputInjector.h"
#include "platform/display/Keys.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/windows/window/Windows.h"
#include "plugin/menus/menu_sets/api/IMenuCustomizationData.h"
#include "plugin/menus/menu_sets/api/UICustomizationUtils.h"
#include "tests/support/ExpectedAssertions.h"
#include "tests/support/OwnerWindow.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <deque>
#include <filesystem>

namespace {

using display::Key;
using testing::ElementsAre;
using testing::HasSubstr;

// The application's dialogs, as the host gives them.
const AddIn kDialogsOnApplication{kApplicationBoss, {kDialogManagerImpl}};

const display::KeyChord kEnter{Key::Enter};

/// Save As of the workspace's set, answered from the keyboard over a document window.
class MenuSetSaveAsTest : public testing::Test {
protected:
    MenuSetSaveAsTest()
    {
        // Sends the Menu Sets folder into the temporary folder, where the tests look for the
        // files.
        FileUtils::SetProfileFolder(TyFile(folder_.Path()));
        owner_ = OpenOwnerWindow(kClass, u"Document");
        const auto dialogs = FromApplication<IDialogManager>();
        dialogs->SetOwnerWindow(owner_);
        dialogs->AddResourceFolder(kFrontisPluginID, "menus");
        // The lambda holds this, so the destructor must take it out again before the members go.
        previous_ = CAlert::SetDialogPresenter([this](const CAlert::Request& request) {
            alerts_.push_back(request.message.Translated().GetWideString());
            buttons_.push_back(request.buttons.size());
            // Queued answers are used in order; once they run out, the default button is taken, so
            // an alert that a test did not plan for cannot stall it.
            const int32_t button = answers_.empty() ? request.defaultButton : answers_.front();
            if (!answers_.empty())
                answers_.pop_front();
            return CAlert::Answer{.button = button};
        });
        // Action 257 is the mark by which the tests recognise the saved set: it is written to the
        // file as 0x101.
        workspace_->HideMenuItem(ActionID{257});
    }
    // The body runs before the members are destroyed, so the session and the display still exist
    // while the window is closed.
    ~MenuSetSaveAsTest() override
    {
        CAlert::SetDialogPresenter(previous_);
        DialogWindow::SetRunListener({});
        CloseOwnerWindow(owner_, kClass);
    }

    /// Saves the workspace's set as `proposed`; each string is typed over the name, which it replaces, then Enter.
    bool SaveAs(ZqString& proposed, const std::vector<std::u16string>& typed, bool escape = false)
    {
        // The listener refers to the arguments and locals of this call, and is therefore removed
        // as soon as the save returns.
        DialogWindow::SetRunListener([&](DialogWindow& dialog, bool running) {
            if (!running)
                return;
            // GetWindowTextW returns the length without the terminating null, to which the buffer
            // is cut. A title of more than 63 characters would arrive shortened.
            std::vector<char16_t> title(64);
            title.resize(std::size_t(GetWindowTextW(dialog.GetWindow(), title.data(), int(title.size()))));
            title_.assign(title.begin(), title.end());
            for (const auto& text : typed) {
                // After a refusal the old text is still in the field, so each round selects it
                // first.
                hands_.PressChord(*display::ParseKeyChord("Ctrl+A"));
                hands_.Type(text);
                hands_.PressChord(kEnter);
            }
            // Ends a dialog that no typed name has closed.
            if (escape)
                hands_.PressChord({Key::Escape});
        });
        const bool saved = UICustomizationUtils::SaveWorkspaceMenuSetAs(proposed);
        DialogWindow::SetRunListener({});
        return saved;
    }

    [[nodiscard]] bool Exists(const char* name) const { return std::filesystem::exists(folder_ / "Menu Sets" / name); }

    static constexpr char16_t kClass[] = u"MenuSetSaveAsOwner";
    // The order of these members counts: the session must exist before workspace_ is fetched from
    // it, and the folder, made first, is destroyed last.
    TempFolder folder_;
    ExecutionContext context_;
    display::OffscreenDisplay display_;
    display::InputInjector hands_{display_};
    HWND owner_ = nullptr;
    InterfacePtr<IMenuCustomizationData> workspace_ = FromWorkspace<IMenuCustomizationData>();
    CAlert::DialogPresenter previous_;
    std::vector<std::u16string> alerts_;
    std::vector<std::size_t> buttons_;
    std::deque<int32_t> answers_;
    std::u16string title_;
};

TEST_F(MenuSetSaveAsTest, TheTypedNameIsSavedWithoutItsBlanks)
{
    ZqString name = ZqString::Literal("Proposed");
    // The string passed in is both the proposal and the result, so the stripped name comes back in
    // it.
    ASSERT_TRUE(SaveAs(name, {u"  Mine  "}));
    EXPECT_EQ(title_, u"Save Menu Set");
    EXPECT_EQ(name, ZqString::Literal("Mine"));
    EXPECT_TRUE(Exists("Mine.tyms"));
    EXPECT_THAT(folder_.Read("Menu Sets/Mine.tyms"), HasSubstr(R"(<action-id value="0x101")"));
    EXPECT_TRUE(alerts_.empty());
}

TEST_F(MenuSetSaveAsTest, EnterAloneSavesUnderTheProposedName)
{
    ZqString name = ZqString::Literal("Proposed");
    // SaveAs presses Enter only after typing something, so this test installs a listener of its
    // own, which the fixture's destructor removes.
    DialogWindow::SetRunListener([&](DialogWindow&, bool running) {
        if (running)
            hands_.PressChord(kEnter);
    });
    EXPECT_TRUE(UICustomizationUtils::SaveWorkspaceMenuSetAs(name));
    EXPECT_EQ(name, ZqString::Literal("Proposed"));
    EXPECT_TRUE(Exists("Proposed.tyms"));
}

TEST_F(MenuSetSaveAsTest, ANameThatLeavesTheFolderOrIsTheDefaultsKeepsTheDialogOpen)
{
    ZqString name = ZqString::Literal("Proposed");
    // Three refusals with one alert each, then a name that is accepted. The third is stripped
    // before it is compared with the default name without regard to case, which is why the alert
    // quotes it without its blanks.
    ASSERT_TRUE(SaveAs(name, {u"../up", u"a\\b", u" tessary DEFAULT ", u"Mine"}));
    EXPECT_THAT(alerts_, ElementsAre(u"This name cannot be a file name: leave out any slash or backslash.",
                                     u"This name cannot be a file name: leave out any slash or backslash.",
                                     u"\"tessary DEFAULT\" is the name of the default menu set. Choose another name."));
    EXPECT_EQ(name, ZqString::Literal("Mine"));
    EXPECT_TRUE(Exists("Mine.tyms"));
    EXPECT_FALSE(Exists("tessary DEFAULT.tyms"));
    // From the folder of the sets, "../up" would land in the profile folder itself, so that is
    // where to look.
    EXPECT_FALSE(std::filesystem::exists(folder_ / "up.tyms"));
}

TEST_F(MenuSetSaveAsTest, AnExistingSetIsReplacedOnlyWhenTheUserAgrees)
{
    folder_.Write("Menu Sets/Taken.tyms", "<menu-set/>");
    // Button 2 declines and leaves the dialog open for the second try; button 1 agrees to replace
    // the file.
    answers_ = {2, 1};
    ZqString name = ZqString::Literal("Proposed");
    ASSERT_TRUE(SaveAs(name, {u"Taken", u"Taken"}));
    ASSERT_EQ(alerts_.size(), 2u);
    EXPECT_EQ(alerts_[0], u"\"Taken.tyms\" already exists. Do you want to replace it?");
    EXPECT_THAT(buttons_, ElementsAre(2u, 2u));
    // The action id shows that the placeholder written above has really been replaced.
    EXPECT_THAT(folder_.Read("Menu Sets/Taken.tyms"), HasSubstr(R"(<action-id value="0x101")"));
}

TEST_F(MenuSetSaveAsTest, CancellingWritesNothingAndKeepsTheProposedName)
{
    ZqString name = ZqString::Literal("Proposed");
    EXPECT_FALSE(SaveAs(name, {}, true));
    EXPECT_EQ(name, ZqString::Literal("Proposed"));
    // Not even the folder of the sets is made before there is something to save.
    EXPECT_FALSE(std::filesystem::exists(folder_ / "Menu Sets"));
}

TEST_F(MenuSetSaveAsTest, ASetThatCannotBeWrittenIsNotSavedAndTheUserIsTold)
{
    // The folder of the sets cannot be made where a file stands.
    folder_.Write("Menu Sets", "not a folder");
    const ExpectedAssertions expected{"failed to create write stream for file"};
    ZqString name = ZqString::Literal("Mine");
    // The name itself is accepted, so the one alert comes from the failed write.
    EXPECT_FALSE(SaveAs(name, {u"Mine"}));
    EXPECT_THAT(alerts_, ElementsAre(u"The menu set could not be saved."));
}

} // namespace
