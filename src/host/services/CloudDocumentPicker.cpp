/*
 * Builds and runs one modal dialog for saving, opening or placing cloud documents; the mode
 * decides its words, its fields and which host callback is made. Show turns a picker name into a
 * mode, fetches the host's callbacks and makes a Picker, whose constructor reads the store's
 * assets once and lays out the controls. Run then shows them until a handler ends the dialog.
 * Choose, TurnToComputer and Dismiss report to the host through Act first and call End afterwards,
 * so the host hears of the choice while the dialog is still up.
 */
#include "host/services/CloudDocumentPicker.h"
#include "host/services/LocalCloud.h"

#include "hostlib/clouddocs/ICloudDocumentPrefs.h"
#include "hostlib/dialogs/DialogWindow.h"
#include "hostlib/session/ISession.h"
#include "platform/lumo/controls/buttons/Button.h"
#include "platform/lumo/controls/buttons/CheckBox.h"
#include "platform/lumo/controls/containers/Box.h"
#include "platform/lumo/controls/lists/ListView.h"
#include "platform/lumo/controls/text/Label.h"
#include "platform/lumo/controls/text/TextField.h"
#include "platform/lumo/ui/UI_Dialog.h"
#include "platform/windows/window/Windows.h"
#include "platform/zek/host/ClientHostAPI.h"

#include <nlohmann/json.hpp>

#include <ctime>

using namespace lumoui;
using namespace lumoui::controls;

namespace {

// The host's callbacks, by the numbers the library and the host agree on.
constexpr std::int32_t kSaveToCloud = 0;
constexpr std::int32_t kUseComputer = 1;
constexpr std::int32_t kSaveOnComputer = 2;
constexpr std::int32_t kOpenCloudDocuments = 4;
constexpr std::int32_t kUseComputerForLink = 5;
constexpr std::int32_t kPickerDismissed = 7;
constexpr std::int32_t kPlaceCloudAssets = 9;
constexpr std::int32_t kPickerClosed = 13;
// These two go to the host's text callback, whose numbers are apart from the actions above: 5 is
// kSuggestedFileName here and kUseComputerForLink there.
constexpr std::int32_t kSuggestedFileName = 5;
constexpr std::int32_t kPlaceButtonLabel = 8;
/// Where a document goes when the user saves it among their own files, outside any project.
constexpr std::string_view kOwnFiles = "projects:0>";

// Shared by the list and the warning above it, so the warning wraps at the list's edge.
constexpr float kListWidth = 360;

/// Save pickers up now; a save dialog over one goes back to it.
int gSavePickersShown = 0;

std::u16string Wide(std::string_view utf8)
{
    return ZqString::Literal(utf8).GetWideString();
}

std::string Narrow(const std::u16string& text)
{
    return ZqString::Literal(text).GetUTF8String();
}

/// "Name — 31 Dec 2026, 14:05", the newest version's time in local time.
std::u16string Describe(const CloudStore::Asset& asset)
{
    // Needs an asset with at least one version, the newest last, since back() on an empty vector
    // is undefined.
    const std::time_t saved = static_cast<std::time_t>(asset.versions.back().savedAt);
    std::tm local{};
    localtime_r(&saved, &local);
    char when[64] = {};
    std::strftime(when, sizeof when, "%d %b %Y, %H:%M", &local);
    std::string text = asset.name + "  \u2014  " + when;
    if (asset.InConflict())
        text += "  \u00b7  in conflict";
    return Wide(text);
}

enum class Mode { kSave, kOpen, kPlace };

struct Words {
    const char* title;
    const char* heading;
    const char* computer;
};

/// Whether the place picker was opened to relink links rather than to place.
bool Relinking()
{
    const auto prefs = FromWorkspace<ICloudDocumentPrefs>();
    return prefs && prefs->Get().relinkMode;
}

// Asked anew for the heading, the computer button and the window title, so the relink preference
// has to stay the same from construction until Run for them to agree.
Words WordsOf(Mode mode)
{
    switch (mode) {
    case Mode::kSave:
        return {"Save to Cloud", "Save to your cloud documents", "Save on Computer"};
    case Mode::kOpen:
        return {"Open from Cloud", "Open a cloud document", "On Your Computer"};
    case Mode::kPlace:
        break;
    }
    if (Relinking())
        return {"Relink to Cloud", "Relink to one of your cloud documents", "On Your Computer"};
    return {"Place from Cloud", "Place from your cloud documents", "On Your Computer"};
}

// The controls' handlers capture `this`, so a Picker must stay at one address for as long as they
// can fire. Show keeps it on its stack until Run has returned.
class Picker {
public:
    Picker(Mode mode, lumozekhost::cdo::ClientHostAPIInfo host)
        : mode_(mode)
        , saving_(mode == Mode::kSave)
        , host_(std::move(host))
    {
        std::string problem;
        if (CloudStore* store = LocalCloud::Instance().Store()) {
            // The picker's own list, read once: rows and assets keep the same order, so a row's
            // index is also its asset's index. Without a store it stays empty, and the dialog
            // still opens with its way to the computer.
            assets_ = store->Assets();
            problem = store->Problem();
        }
        root_->SetNodeId("nbx-document-picker");
        auto content = MakeRef<Column>();
        content->SetPadding(4);
        content->SetSpacing(3);
        content->SetStretch(true, true);
        content->SetCrossAlignment(Box::CrossAlignment::kStretch);
        root_->AddChild(content);

        content->AddChild(MakeRef<Label>(Wide(WordsOf(mode).heading), theme::FontRole::kHeading));
        // What went wrong with the store is said where its documents are listed.
        if (!problem.empty()) {
            auto warning = MakeRef<Label>(Wide(problem));
            warning->SetNodeId("picker-problem");
            warning->SetWrapWidth(kListWidth);
            content->AddChild(warning);
        }
        if (saving_)
            AddNameField(*content);
        content->AddChild(
            MakeRef<Label>(Wide(assets_.empty() ? "Your cloud documents: none yet" : "Your cloud documents")));
        std::vector<std::u16string> rows;
        for (const CloudStore::Asset& asset : assets_)
            rows.push_back(Describe(asset));
        files_->SetItems(std::move(rows));
        files_->SetNodeId("picker-files");
        files_->SetVisibleRowCount(8);
        files_->SetFixedSize(SizeF{kListWidth, files_->GetRowHeight() * 8});
        content->AddChild(files_);
        if (saving_) {
            remember_->SetNodeId("picker-remember");
            content->AddChild(remember_);
        }
        AddButtons(*content);
    }

    bool Run()
    {
        DialogWindow dialog(GetActiveWindow(), Wide(WordsOf(mode_).title), root_);
        // Without a window nothing has been reported to the host, and the false result travels out
        // through Show.
        if (!dialog.GetWindow())
            return false;
        // Set only while the modal loop runs, so that the handlers can end it through End, and
        // cleared before the local dialog is destroyed.
        dialog_ = &dialog;
        dialog.SetDefaultButton(primary_.get());
        dialog.SetCancelButton(cancel_.get());
        // Saving starts in the name field; the other modes start with the first document chosen,
        // so the default button works at once, or with no row when the list is empty.
        if (saving_)
            root_->SetFocusedNode(name_.get(), ui::FocusReason::kProgram);
        else
            files_->SelectRow(assets_.empty() ? std::nullopt : std::optional<std::size_t>(0));
        dialog.RunModal();
        dialog_ = nullptr;
        // The dialog's window goes here, and what the host's flows left to run when it closed runs now.
        return true;
    }

private:
    void AddNameField(Column& content)
    {
        auto row = MakeRef<Row>();
        row->SetSpacing(2);
        row->SetStretch(false, true);
        row->AddChild(MakeRef<Label>(Wide("Name")));
        name_->SetNodeId("picker-name");
        // The text callback is optional. Without it the field starts empty.
        if (host_.text)
            name_->SetText(Wide(host_.text(lumozekhost::cdo::StringReturnCallbackType{kSuggestedFileName})));
        name_->SetOnCommit([this] { Choose(); });
        row->AddChild(name_);
        content.AddChild(row);
        // Selecting a row while saving only copies that document's name into the field, where it
        // can still be edited; nothing is saved until Choose runs.
        files_->SetOnSelect([this] {
            if (const auto row = files_->GetSelectedRow(); row && *row < assets_.size())
                name_->SetText(Wide(assets_[*row].name));
        });
    }

    void AddButtons(Column& content)
    {
        auto buttons = MakeRef<Row>();
        buttons->SetSpacing(2);
        content.AddChild(buttons);
        // The way to the computer stands apart, at the left; the dialog's own buttons at the right, as in others.
        computer_ = MakeRef<Button>(Wide(WordsOf(mode_).computer));
        computer_->SetNodeId("picker-computer");
        computer_->SetOnActivate([this] { TurnToComputer(); });
        buttons->AddChild(computer_);
        // An empty row that takes the spare width and so pushes the buttons after it to the right.
        auto gap = MakeRef<Row>();
        gap->SetStretch(true, false);
        buttons->AddChild(gap);
        cancel_ = MakeRef<Button>(Wide("Cancel"));
        cancel_->SetNodeId("picker-cancel");
        cancel_->SetOnActivate([this] { Dismiss(); });
        buttons->AddChild(cancel_);
        primary_ = MakeRef<Button>(Wide(PrimaryLabel()));
        primary_->SetNodeId(mode_ == Mode::kSave   ? "picker-save"
                            : mode_ == Mode::kOpen ? "picker-open"
                                                   : "picker-place");
        primary_->SetDefault(true);
        primary_->SetOnActivate([this] { Choose(); });
        buttons->AddChild(primary_);
        // Choosing a row in the list acts like the primary button, except when saving, where a row
        // merely supplies a name.
        if (!saving_)
            files_->SetOnChoose([this](std::size_t) { Choose(); });
    }

    /// The place button says what the host asked it to, as "Relink" when the picker relinks.
    std::string PrimaryLabel() const
    {
        if (mode_ == Mode::kSave)
            return "Save";
        if (mode_ == Mode::kOpen)
            return "Open";
        // A host without a text callback and one that answers with an empty string both end up
        // with "Place".
        std::string label = host_.text ? host_.text(lumozekhost::cdo::StringReturnCallbackType{kPlaceButtonLabel}) : "";
        return label.empty() ? "Place" : label;
    }

    void Act(std::int32_t kind, const std::string& argument, bool flag = false)
    {
        if (host_.action)
            host_.action(lumozekhost::cdo::ActionToPerformType{kind}, argument, flag);
    }

    void Choose()
    {
        if (saving_) {
            const std::string name = Narrow(name_->GetText());
            // A name that the store would refuse keeps the picker up; the field says what it takes.
            if (!CloudStore::IsValidName(name)) {
                name_->SetPlaceholder(Wide("A name without / or \\"));
                return;
            }
            // The name is appended to the destination, so "Report" is sent as "projects:0>Report",
            // with the checkbox as the flag.
            Act(kSaveToCloud, std::string(kOwnFiles) + name, remember_->IsChecked());
        } else {
            // With no row chosen, as in an empty list, nothing is sent and the dialog stays up.
            const auto row = files_->GetSelectedRow();
            if (!row || *row >= assets_.size())
                return;
            // The host gets a JSON array even for one document: a single object with the asset's
            // reference under "uri".
            const nlohmann::json selection = nlohmann::json::array({{{"uri", assets_[*row].Reference()}}});
            Act(mode_ == Mode::kOpen ? kOpenCloudDocuments : kPlaceCloudAssets, selection.dump());
        }
        // Reached only after the host has been told; the early returns above leave the dialog open
        // for another try.
        End(1);
    }

    // Hands the choice over to the host's own dialogs. When saving, the typed name goes along as
    // it stands, without the store's name check that Choose makes.
    void TurnToComputer()
    {
        if (saving_)
            Act(kSaveOnComputer, Narrow(name_->GetText()), remember_->IsChecked());
        else if (mode_ == Mode::kOpen)
            Act(kUseComputer, {});
        else
            Act(kUseComputerForLink, {});
        End(2);
    }

    // Placing has its own closing number and argument; saving and opening share a number and
    // differ in the argument.
    void Dismiss()
    {
        if (mode_ == Mode::kPlace)
            Act(kPickerClosed, "place");
        else
            Act(kPickerDismissed, saving_ ? "saveAs" : "open");
        End(0);
    }

    // Does nothing outside the modal loop. Run ignores the result, since the outcome has already
    // reached the host through Act.
    void End(std::int32_t result)
    {
        if (dialog_)
            dialog_->EndModal(result);
    }

    Mode mode_;
    bool saving_;
    lumozekhost::cdo::ClientHostAPIInfo host_;
    std::vector<CloudStore::Asset> assets_;
    // These controls exist before the constructor's body adds them to the dialog. The name field
    // and the checkbox are made in each mode but join the dialog only when saving.
    IntrusivePtr<ui::UI_Dialog> root_ = MakeRef<ui::UI_Dialog>();
    IntrusivePtr<TextField> name_ = MakeRef<TextField>();
    IntrusivePtr<ListView> files_ = MakeRef<ListView>();
    IntrusivePtr<CheckBox> remember_ = MakeRef<CheckBox>(Wide("Remember where I save"));
    // The buttons are made in AddButtons instead, because their labels depend on the mode and the
    // host.
    IntrusivePtr<Button> computer_;
    IntrusivePtr<Button> cancel_;
    IntrusivePtr<Button> primary_;
    // Not owned: it points to the local dialog in Run and is null otherwise.
    DialogWindow* dialog_ = nullptr;
};

} // namespace

namespace CloudDocumentPicker {

bool IsSavePickerShown()
{
    return gSavePickersShown > 0;
}

bool IsPickerName(const std::string& name)
{
    return name == kSaveAs || name == kOpen || name == kPlace;
}

bool Show(const std::string& name)
{
    if (!IsPickerName(name))
        return false;
    auto host = lumoclouddoc::CDHostApi::GetCdoClientHostAPIObject();
    // The action callback is required, as without it no choice could be delivered; the text
    // callback may be absent.
    if (!host.action)
        return false;
    Picker picker(name == kSaveAs ? Mode::kSave : name == kOpen ? Mode::kOpen : Mode::kPlace, std::move(host));
    const bool saving = name == kSaveAs;
    // A count rather than a flag, so that when one save picker runs inside another, the inner
    // one's return leaves 1 and IsSavePickerShown stays true. Run blocks until the dialog closes,
    // so the count covers the time it is up.
    gSavePickersShown += saving ? 1 : 0;
    const bool shown = picker.Run();
    gSavePickersShown -= saving ? 1 : 0;
    return shown;
}

} // namespace CloudDocumentPicker
