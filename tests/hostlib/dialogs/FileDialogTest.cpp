/*
 * Runs the file dialog on an offscreen display, presses keys as a user would, and checks the path
 * returned, the rows listed and the callbacks made. Apart from the chooser test, the tests hand a
 * request to the fixture's Run, whose input function works while the dialog is up; what is wanted
 * from the dialog's nodes is copied out there. The keys of the input and of the alert handler
 * together have to close the dialog, or the run does not end. The ready callback stores the dialog
 * in shown_, and the run listener compares with it to tell alerts from the dialog itself.
 */
#include "hostlib/dialogs/FileDialog.h"
#include "hostlib/dialogs/DialogWindow.h"
#include "hostlib/dialogs/IFileChooser.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/ObjectModel.h"
#include "hostlib/widgets/WidgetFactory.h"
#include "platform/display/InputInjector.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/lumo/controls/buttons/CheckBox.h"
#include "platform/lumo/controls/lists/ListView.h"
#include "platform/lumo/controls/text/Label.h"
#include "platform/lumo/core/Unicode.h"
#include "platform/lumo/scrivet/TextLayout.h"
#include "platform/lumo/theme/ThemeManager.h"
#include "platform/windows/window/Windows.h"
#include "tests/support/ScopedEnvironment.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

using display::Key;
using testing::ElementsAre;
using namespace lumoui;
using namespace lumoui::controls;

/// A folder with a document, a text file, a hidden file and a folder with another document in it.
class FileDialogTest : public testing::Test {
protected:
    // Of the four files only cover.tsy is listed at the top for ".tsy": notes.txt has another
    // extension, .hidden.tsy is hidden and spring.tsy lies a level down. The window class has to
    // be registered before the owner window can be made from it.
    FileDialogTest()
    {
        folder_.Write("cover.tsy", "x");
        folder_.Write("notes.txt", "x");
        folder_.Write(".hidden.tsy", "x");
        folder_.Write("issues/spring.tsy", "x");
        WNDCLASSW windowClass{.lpfnWndProc = DefWindowProcW, .lpszClassName = kClass};
        RegisterClassW(&windowClass);
        owner_ = CreateWindowExW(0, kClass, u"Document", WS_OVERLAPPEDWINDOW, 50, 50, 900, 700, nullptr, nullptr,
                                 nullptr, nullptr);
        ShowWindow(owner_, SW_SHOW);
    }
    // The listener is static and captures the fixture, so it is taken away before the members it
    // uses are gone. The window goes before its class, as a class with a window left cannot be
    // unregistered.
    ~FileDialogTest() override
    {
        DialogWindow::SetRunListener(nullptr);
        DestroyWindow(owner_);
        UnregisterClassW(kClass, nullptr);
    }

    // Only the kind, the folder and the extensions are filled in; tests add a name, filters or
    // callbacks to the copy they get.
    FileDialog::Request Request(FileDialog::Kind kind)
    {
        return {.kind = kind, .folder = folder_.Path(), .extensions = {".tsy"}};
    }

    /// Runs the dialog with the keys pressed once it is up; alerts over it are answered by `onAlert`.
    std::optional<std::filesystem::path> Run(const FileDialog::Request& request, const std::function<void()>& input,
                                             std::function<void(bool running)> onAlert = {})
    {
        // The listener is told of the file dialog too, so that one is passed over by its address.
        // Without `onAlert`, an alert is closed with Escape as soon as it runs, so that an
        // unexpected one does not hold up the test.
        DialogWindow::SetRunListener([&](DialogWindow& dialog, bool running) {
            if (&dialog == shown_)
                return;
            // Counts calls, not alerts: one alert adds 2, one as it starts to run and one as it
            // ends.
            ++alertRuns_;
            if (onAlert)
                onAlert(running);
            else if (running)
                hands_.PressChord({Key::Escape});
        });
        // shown_ is set before the input runs, since the input functions look up nodes through it
        // and the keys they press may bring up alerts that the listener compares with it.
        return FileDialog::Run(owner_, request, [&](DialogWindow& dialog) {
            shown_ = &dialog;
            input();
        });
    }

    static constexpr char16_t kClass[] = u"FileDialogOwner";
    TempFolder folder_;
    display::OffscreenDisplay display_;
    // Declared after display_, which it is built on: members are made in the order of their
    // declaration.
    display::InputInjector hands_{display_};
    HWND owner_ = nullptr;
    // Points to the dialog of the latest run and is not cleared afterwards, so follow it only from
    // within an input function.
    DialogWindow* shown_ = nullptr;
    int alertRuns_ = 0;
};

TEST_F(FileDialogTest, TheListHasTheParentTheFoldersAndTheWantedFiles)
{
    std::vector<std::u16string> rows;
    (void)Run(Request(FileDialog::Kind::kOpen), [&] {
        rows = dynamic_cast<ListView*>(shown_->GetRoot().FindNode("files"))->GetItems();
        hands_.PressChord({Key::Escape});
    });
    // Folders stand before files and end in a slash. The text file and the hidden document are
    // left out.
    EXPECT_THAT(rows, ElementsAre(u"Parent folder", u"issues/", u"cover.tsy"));
}

TEST_F(FileDialogTest, WithoutAFolderItStartsWhereAFileWasLastChosenElseInTheDocumentsFolder)
{
    // The documents folder is set to "issues" because its rows differ from those of folder_:
    // spring.tsy in the one, issues/ and cover.tsy in the other. The rows alone then tell where a
    // dialog started.
    const ScopedEnvironment documents("XDG_DOCUMENTS_DIR", (folder_ / "issues").string());
    // Names no folder, so that the dialog has to find its own start, and cancels, so that looking
    // does not move the start for the next call.
    const auto listed = [&] {
        std::vector<std::u16string> rows;
        (void)Run({.kind = FileDialog::Kind::kOpen, .extensions = {".tsy"}}, [&] {
            rows = dynamic_cast<ListView*>(shown_->GetRoot().FindNode("files"))->GetItems();
            hands_.PressChord({Key::Escape});
        });
        return rows;
    };
    EXPECT_THAT(listed(), ElementsAre(u"Parent folder", u"spring.tsy")) << "nothing chosen yet: the documents folder";

    // A dialog cancelled in a folder leaves the start where it was; a file chosen moves it to the file's folder.
    (void)Run(Request(FileDialog::Kind::kOpen), [&] { hands_.PressChord({Key::Escape}); });
    EXPECT_THAT(listed(), ElementsAre(u"Parent folder", u"spring.tsy"));
    // Here the list has the focus first, and Tab goes to the name. The dialog only gives back a
    // path and writes nothing, which is why spread.tsy is missing from the rows expected below.
    const auto chosen = Run(Request(FileDialog::Kind::kSave), [&] {
        hands_.PressChord({Key::Tab});
        hands_.Type(u"spread");
        hands_.PressChord({Key::Enter});
    });
    ASSERT_EQ(chosen, folder_ / "spread.tsy");
    EXPECT_THAT(listed(), ElementsAre(u"Parent folder", u"issues/", u"cover.tsy"));

    // A folder that is gone, or that a file has taken the name of since, is no start: the documents folder is.
    folder_.Write("drafts/late.tsy", "x");
    // Makes "drafts" the folder of the last choice. The file has to exist at that moment, as the
    // dialog opens only what is there.
    const auto chooseInDrafts = [&] {
        return Run({.kind = FileDialog::Kind::kOpen, .folder = folder_ / "drafts", .extensions = {".tsy"}}, [&] {
            hands_.PressChord({Key::Tab});
            hands_.Type(u"late.tsy");
            hands_.PressChord({Key::Enter});
        });
    };
    // The first pass leaves nothing called "drafts", the second a plain file of that name. Testing
    // only that the path exists would pass the first and fail the second.
    for (const bool replacedByAFile : {false, true}) {
        ASSERT_EQ(chooseInDrafts(), folder_ / "drafts" / "late.tsy");
        std::filesystem::remove_all(folder_ / "drafts");
        if (replacedByAFile)
            folder_.Write("drafts", "x");
        EXPECT_THAT(listed(), ElementsAre(u"Parent folder", u"spring.tsy"))
            << "replaced by a file: " << replacedByAFile;
        // Clears the way for the folder to be written again, which could not be done while a file
        // has its name. In the first pass there is nothing to remove, and remove_all takes that as
        // no error.
        std::filesystem::remove_all(folder_ / "drafts");
        folder_.Write("drafts/late.tsy", "x");
    }
}

TEST_F(FileDialogTest, TheFieldLabelsEndInAColon)
{
    auto request = Request(FileDialog::Kind::kSave);
    request.filters = {{.name = u"Documents (*.tsy)", .extensions = {".tsy"}}};
    std::vector<std::u16string> labels;
    (void)Run(request, [&] {
        for (const char* field : {"name", "filter"}) {
            // The label is the first child of the row that holds the field. If something else
            // stood there, the cast would give null and an empty text, which fails the comparison
            // below rather than crashing.
            const auto& row = shown_->GetRoot().FindNode(field)->GetParent()->GetChildren();
            const auto* label = dynamic_cast<const Label*>(row.front().get());
            labels.push_back(label ? label->GetText() : u"");
        }
        hands_.PressChord({Key::Escape});
    });
    EXPECT_THAT(labels, ElementsAre(u"Name:", u"Type:"));
}

TEST_F(FileDialogTest, TheNameAndTheTypeStandInOneColumnOfLabelsAndOneOfFields)
{
    // A type's name longer than the name field, and one shorter: either way the two fields are as wide.
    for (const bool longType : {false, true}) {
        auto request = Request(FileDialog::Kind::kSave);
        const std::u16string type =
            longType ? u"Documents, templates and their backups made on saving (*.tsy)" : u"Documents";
        request.filters = {{.name = type, .extensions = {".tsy"}}};
        std::vector<RectF> labels;
        std::vector<RectF> fields;
        (void)Run(request, [&] {
            for (const char* id : {"name", "filter"}) {
                const ui::UI_Node* field = shown_->GetRoot().FindNode(id);
                // Each field sits in a row with its label, so bounds within the parent would not
                // show whether the two rows agree; bounds in the root share one origin.
                fields.push_back(field->GetBoundsInRoot());
                labels.push_back(field->GetParent()->GetChildren().front()->GetBoundsInRoot());
            }
            hands_.PressChord({Key::Escape});
        });
        // If the input never ran, the lists would be empty and the indexes below out of range.
        ASSERT_EQ(fields.size(), 2u);
        EXPECT_EQ(labels[0].x, labels[1].x) << "long type: " << longType;
        EXPECT_EQ(fields[0].x, fields[1].x) << "long type: " << longType;
        EXPECT_EQ(fields[0].width, fields[1].width) << "long type: " << longType;
        // A label may be narrower than its column, so only overlap is ruled out, not a gap.
        EXPECT_LE(labels[0].Right(), fields[0].x) << "long type: " << longType;
        EXPECT_LE(labels[1].Right(), fields[1].x) << "long type: " << longType;
    }
}

TEST_F(FileDialogTest, TheKeyboardGoesIntoAFolderAndOpensAFileThere)
{
    // The list has the focus: the second row is the folder, and its one file is the second row inside.
    const auto chosen = Run(Request(FileDialog::Kind::kOpen), [&] {
        // Nothing is selected at first, so the first Down lands on "Parent folder" and the second
        // on "issues/". Going into the folder clears the selection, and the same two presses reach
        // spring.tsy there.
        hands_.PressChord({Key::Down});
        hands_.PressChord({Key::Down});
        hands_.PressChord({Key::Enter});
        hands_.PressChord({Key::Down});
        hands_.PressChord({Key::Down});
        hands_.PressChord({Key::Enter});
    });
    EXPECT_EQ(chosen, folder_ / "issues" / "spring.tsy");
}

TEST_F(FileDialogTest, ANameTypedInTheFieldIsOpened)
{
    const auto chosen = Run(Request(FileDialog::Kind::kOpen), [&] {
        hands_.PressChord({Key::Tab});
        hands_.Type(u"issues");
        hands_.PressChord({Key::Enter});
        // No Tab is needed: after Enter has gone into the folder the name field still has the
        // focus, and what is typed now takes the place of "issues" instead of being added to it.
        hands_.Type(u"spring.tsy");
        hands_.PressChord({Key::Enter});
    });
    EXPECT_EQ(chosen, folder_ / "issues" / "spring.tsy");
}

TEST_F(FileDialogTest, AFileThatIsNotThereIsNotOpened)
{
    // The message is dismissed, and the dialog is then cancelled.
    const auto chosen = Run(
        Request(FileDialog::Kind::kOpen),
        [&] {
            hands_.PressChord({Key::Tab});
            hands_.Type(u"missing.tsy");
            hands_.PressChord({Key::Enter});
        },
        [&](bool running) {
            // Called twice for the one message. The first Escape dismisses it; the second comes
            // when the message has ended its run, and so reaches the file dialog and cancels it.
            hands_.PressChord({Key::Escape});
            (void)running;
        });
    EXPECT_EQ(chosen, std::nullopt);
    // One message, counted as it starts and as it ends.
    EXPECT_EQ(alertRuns_, 2);
}

TEST_F(FileDialogTest, AFileTheCallerRefusesLeavesTheDialogOpen)
{
    auto request = Request(FileDialog::Kind::kOpen);
    std::vector<std::filesystem::path> asked;
    // Asked with the full path, not the name typed. Returning false keeps the dialog open, and the
    // one Enter leads to one question.
    request.accepts = [&](const std::filesystem::path& file) {
        asked.push_back(file);
        return false;
    };
    // The dialog is still up after the refused Enter, so Escape cancels it.
    const auto chosen = Run(request, [&] {
        hands_.PressChord({Key::Tab});
        hands_.Type(u"cover.tsy");
        hands_.PressChord({Key::Enter});
        hands_.PressChord({Key::Escape});
    });
    EXPECT_EQ(chosen, std::nullopt);
    EXPECT_THAT(asked, ElementsAre(folder_ / "cover.tsy"));
}

TEST_F(FileDialogTest, SavingAddsTheExtensionAndCarriesTheCallersControls)
{
    auto request = Request(FileDialog::Kind::kSave);
    // Has no extension, so the save adds the request's own: "spread" becomes "spread.tsy".
    request.name = u"spread";
    // The test keeps its own reference, so the box can still be read when the dialog is gone.
    auto embed = MakeRef<CheckBox>(u"Embed fonts");
    request.extra = embed;
    // List, name, then the caller's box; Enter there saves.
    const auto chosen = Run(request, [&] {
        hands_.PressChord({Key::Tab});
        hands_.PressChord({Key::Tab});
        hands_.PressChord({Key::Space});
        hands_.PressChord({Key::Enter});
    });
    EXPECT_EQ(chosen, folder_ / "spread.tsy");
    EXPECT_TRUE(embed->IsChecked());
    // No spread.tsy exists, so nothing is asked about replacing it.
    EXPECT_EQ(alertRuns_, 0);
}

TEST_F(FileDialogTest, TheNameFieldShowsALongProposedNameWholeAndTheListIsAsWide)
{
    auto request = Request(FileDialog::Kind::kSave);
    request.name = u"Ty_Settings_Workspaces_and_Menus_2026_12_29_16_40_12.tsy";
    // Measured with the theme's body font, so that the width expected follows the theme instead of
    // being a fixed number.
    const float text = scrivet::MeasureText(request.name, theme::CurrentTheme().FontFor(theme::FontRole::kBody)).width;
    RectF name;
    RectF list;
    RectF dialog;
    (void)Run(request, [&] {
        name = shown_->GetRoot().FindNode("name")->GetBoundsInRoot();
        list = shown_->GetRoot().FindNode("files")->GetBoundsInRoot();
        dialog = shown_->GetRoot().GetLocalBounds();
        hands_.PressChord({Key::Escape});
    });
    // Room for the text within the field's margins, and the whole field inside the dialog.
    EXPECT_GE(name.width, text + theme::CurrentTheme().GetMetrics().Spacing(4));
    EXPECT_LE(name.Right(), dialog.Right());
    // The list has to cover the field on both sides: it ends no earlier than the field and starts
    // no later.
    EXPECT_GE(list.Right(), name.Right());
    EXPECT_LE(list.x, name.x);
}

TEST_F(FileDialogTest, TypingOverTheProposedNameKeepsItsExtension)
{
    // Tab from the list to the name, whose name without its extension is selected to be typed over.
    const std::pair<std::u16string, std::string> cases[] = {
        {u"cover.idml", "back.idml"}, {u"spring.issue.idml", "back.idml"}, {u"spread", "back.tsy"},
        {u".hidden", "back.tsy"},     {u"issues.old/spring", "back.tsy"},
    };
    // In "spring.issue.idml" only the last part is the extension, so "spring.issue" is typed over
    // and ".idml" stays. A leading dot, as in ".hidden", starts no extension, and neither does the
    // dot of the folder in "issues.old/spring"; there the whole text is replaced, folder included,
    // and the save adds ".tsy".
    for (const auto& [name, saved] : cases) {
        auto request = Request(FileDialog::Kind::kSave);
        // The order counts: a name left without an extension gets the first one, ".tsy".
        request.extensions = {".tsy", ".idml"};
        request.name = name;
        const auto chosen = Run(request, [&] {
            hands_.PressChord({Key::Tab});
            hands_.Type(u"back");
            hands_.PressChord({Key::Enter});
        });
        EXPECT_EQ(chosen, folder_ / saved) << lumocore::ToUTF8(name);
    }
}

TEST_F(FileDialogTest, SavingOverAFileAsksAndEnterAloneDoesNotReplaceIt)
{
    auto request = Request(FileDialog::Kind::kSave);
    // With the extension added this is cover.tsy, which exists, so saving has to ask.
    request.name = u"cover";
    int asked = 0;
    const auto chosen = Run(
        request, [&] { hands_.PressChord({Key::Enter}); },
        [&](bool running) {
            // In order: the input's Enter brings the first question, and Enter alone there keeps
            // the file. As that question ends, a further Enter saves again and brings the second,
            // where Shift+Tab moves to Replace and Enter agrees.
            if (running) {
                // First Enter, which keeps the file; then Shift+Tab to Replace and Enter.
                if (++asked == 2)
                    hands_.PressChord({Key::Shift, Key::Tab});
                hands_.PressChord({Key::Enter});
                return;
            }
            // Only after the first question is the dialog still waiting for a name. After the
            // second the file is chosen, and no further key is wanted.
            if (asked == 1)
                hands_.PressChord({Key::Enter});
        });
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(chosen, folder_ / "cover.tsy");
}

TEST_F(FileDialogTest, AChoosersFilterChangesWhatIsListedAndTheExtensionASaveGets)
{
    // The object model has to be there before CreateObject can make a chooser from its boss.
    ObjectModel model;
    const auto chooser = CreateObject<ISaveFileChooser>(kSaveFileChooserBoss);
    ASSERT_TRUE(chooser);
    chooser->SetOwner(owner_);
    chooser->SetFolder(folder_.Path());
    chooser->AddFilter(ZqString::Literal(u"Documents"), {".tsy"});
    chooser->AddFilter(ZqString::Literal(u"Text"), {".txt"});
    auto box = MakeRef<CheckBox>(u"Compress");
    box->SetNodeId("custom");
    chooser->SetCustomControls(WidgetFactory::MakeWidget(box, WidgetID{1}));

    std::vector<std::u16string> before;
    std::vector<std::u16string> after;
    // The chooser runs the dialog itself, so the fixture's Run is not used and shown_ stays null.
    // This listener takes whatever runs for the file dialog, which holds because minutes.txt does
    // not exist and no question comes up.
    DialogWindow::SetRunListener([&](DialogWindow& dialog, bool running) {
        const auto& files = *dynamic_cast<ListView*>(dialog.GetRoot().FindNode("files"));
        if (!running) {
            // Read as the run ends, when the second filter has been chosen and the list filled
            // anew.
            after = files.GetItems();
            return;
        }
        before = files.GetItems();
        // From the list to the name, the filter and the caller's box.
        hands_.PressChord({Key::Tab});
        hands_.Type(u"minutes");
        hands_.PressChord({Key::Tab});
        // Moves from "Documents" to "Text". That changes the rows and also the extension, so
        // "minutes" is saved as minutes.txt.
        hands_.PressChord({Key::Down});
        hands_.PressChord({Key::Tab});
        hands_.PressChord({Key::Space});
        hands_.PressChord({Key::Enter});
    });
    ASSERT_TRUE(chooser->ShowDialog());
    EXPECT_EQ(chooser->GetChosenFile().GetPath(), folder_.Path() / "minutes.txt");
    // Filters are counted from 0 in the order they were added.
    EXPECT_EQ(chooser->GetChosenFilter(), 1);
    EXPECT_TRUE(box->IsChecked()) << "the caller reads its controls after the dialog";
    // The dialog has let go of the box, which is in no tree now and lives on through the test's
    // reference.
    EXPECT_EQ(box->GetParent(), nullptr);
    EXPECT_NE(std::find(before.begin(), before.end(), u"cover.tsy"), before.end());
    EXPECT_EQ(std::find(before.begin(), before.end(), u"notes.txt"), before.end());
    EXPECT_NE(std::find(after.begin(), after.end(), u"notes.txt"), after.end());
    EXPECT_EQ(std::find(after.begin(), after.end(), u"cover.tsy"), after.end());
}

TEST_F(FileDialogTest, ChoosingAnotherFilterIsToldWithItsIndex)
{
    auto request = Request(FileDialog::Kind::kOpen);
    request.filters = {{u"Documents", {".tsy"}}, {u"Text", {".txt"}}};
    std::vector<std::size_t> told;
    request.onFilterChange = [&](std::size_t filter) { told.push_back(filter); };
    (void)Run(request, [&] {
        // From the list past the name to the filter.
        hands_.PressChord({Key::Tab});
        hands_.PressChord({Key::Tab});
        hands_.PressChord({Key::Down});
        hands_.PressChord({Key::Escape});
    });
    // Filter 0, with which the dialog starts, is not told; only the move to 1 is, and cancelling
    // afterwards tells nothing more.
    EXPECT_THAT(told, ElementsAre(1u));
}

TEST_F(FileDialogTest, WhatIsSelectedInTheListIsToldAsItChanges)
{
    auto request = Request(FileDialog::Kind::kOpen);
    std::vector<std::vector<std::filesystem::path>> told;
    // Keeps a selection only if it differs from the last one kept, so the test fixes the order of
    // the changes and not how often the same selection is told.
    request.onSelectionChange = [&](const std::vector<std::filesystem::path>& selected) {
        if (told.empty() || told.back() != selected)
            told.push_back(selected);
    };
    (void)Run(request, [&] {
        // The parent folder's row, the folder, the document; then into the folder, where nothing is selected.
        hands_.PressChord({Key::Down});
        hands_.PressChord({Key::Down});
        hands_.PressChord({Key::Down});
        hands_.PressChord({Key::Up});
        hands_.PressChord({Key::Enter});
        hands_.PressChord({Key::Escape});
    });
    using Paths = std::vector<std::filesystem::path>;
    // Down to "Parent folder" counts as nothing selected, then come "issues", cover.tsy and, with
    // Up, "issues" again. Enter goes into the folder and empties the selection; the Escape after
    // it adds nothing.
    EXPECT_THAT(told, ElementsAre(Paths{}, Paths{folder_ / "issues"}, Paths{folder_ / "cover.tsy"},
                                  Paths{folder_ / "issues"}, Paths{}));
}

} // namespace
