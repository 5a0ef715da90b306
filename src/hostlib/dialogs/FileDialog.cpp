#include "hostlib/dialogs/FileDialog.h"

#include "hostlib/base/FileUtils.h"
#include "hostlib/base/StringUtils.h"
#include "hostlib/base/ZqString.h"
#include "hostlib/dialogs/AlertDialog.h"
#include "hostlib/dialogs/DialogWindow.h"
#include "platform/lumo/controls/buttons/Button.h"
#include "platform/lumo/controls/containers/Box.h"
#include "platform/lumo/controls/lists/ListView.h"
#include "platform/lumo/controls/popups/DropDown.h"
#include "platform/lumo/controls/text/Label.h"
#include "platform/lumo/controls/text/TextField.h"
#include "platform/lumo/scrivet/TextLayout.h"
#include "platform/lumo/theme/ThemeManager.h"

#include <algorithm>
#include <cmath>

namespace fs = std::filesystem;
using namespace lumoui;
using namespace lumoui::controls;

namespace {

constexpr int32_t kChosen = 1;
constexpr int kListRows = 10;
/// The name field is at least this wide, in grid steps, so that the list above it shows long names whole; it grows to
/// show the proposed name whole up to kNameMostSteps, and past that the field scrolls.
constexpr float kNameLeastSteps = 100;
constexpr float kNameMostSteps = 160;

/// Wide enough for the proposed name with the field's margins and caret, within the least and the most.
float NameFieldWidth(std::u16string_view name)
{
    const auto& theme = theme::CurrentTheme();
    const auto& metrics = theme.GetMetrics();
    const float text = std::ceil(scrivet::MeasureText(name, theme.FontFor(theme::FontRole::kBody)).width);
    return std::clamp(text + metrics.Spacing(5), metrics.Spacing(kNameLeastSteps), metrics.Spacing(kNameMostSteps));
}

std::u16string TextOf(const char16_t* key)
{
    return ZqString::Key(key).Translated().GetWideString();
}

std::u16string Wide(const fs::path& path)
{
    ZqString text;
    text.SetUTF8String(path.string());
    return text.GetWideString();
}

fs::path PathOf(const std::u16string& text)
{
    return fs::path(ZqString::Literal(text).GetUTF8String());
}

std::string Lower(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

/// The folder that the last chosen file of this run is in.
fs::path& LastFolder()
{
    static fs::path folder;
    return folder;
}

/// Where a dialog starts that is given no folder: where the user last chose a file in this run, while it is there,
/// else the user's documents folder, else the home folder.
fs::path StartFolder(const fs::path& given)
{
    if (!given.empty())
        return given;
    std::error_code error;
    if (!LastFolder().empty() && fs::is_directory(LastFolder(), error))
        return LastFolder();
    return FileUtils::GetAppDocumentFolder().GetPath();
}

/// The name field, which tells when it takes the keyboard: it has then selected its whole text.
class NameField final : public TextField {
public:
    void SetOnFocus(std::function<void()> onFocus) { onFocus_ = std::move(onFocus); }

    void UI_DoFocusChanged(bool focused) override
    {
        TextField::UI_DoFocusChanged(focused);
        if (focused && onFocus_)
            onFocus_();
    }

private:
    std::function<void()> onFocus_;
};

struct Entry {
    std::string name;
    bool folder = false;
};

/// The state of one run: the folder shown, its entries and the controls that show them.
class FileBrowser {
public:
    explicit FileBrowser(const FileDialog::Request& request)
        : request_(request)
    {
        content_->SetPadding(4);
        content_->SetSpacing(2);
        content_->SetStretch(true, true);
        content_->SetCrossAlignment(Box::CrossAlignment::kStretch);
        place_->SetNodeId("folder");
        content_->AddChild(place_);
        list_->SetNodeId("files");
        list_->SetVisibleRowCount(kListRows);
        list_->SetOnSelect([this] { OnSelect(); });
        list_->SetOnChoose([this](std::size_t row) { OnChoose(row); });
        content_->AddChild(list_);
        name_->SetNodeId("name");
        name_->SetFixedSize(SizeF{NameFieldWidth(request.name), name_->GetPreferredSize().height});
        name_->SetText(request.name);
        name_->SetOnFocus([this] { SelectName(); });
        AddField(u"$$$/Dialog/FileName", name_);
        AddFilters();
        AlignFields();
        if (request.extra)
            content_->AddChild(request.extra);
        AddButtons();
        root_->AddChild(content_);
        Show(StartFolder(request.folder));
    }

    std::optional<FileDialog::Choice> Run(HWND owner, const FileDialog::ShownListener& onShown)
    {
        DialogWindow dialog(owner, Title(), root_);
        if (!dialog.GetWindow())
            return std::nullopt;
        dialog_ = &dialog;
        dialog.SetDefaultButton(confirm_.get());
        dialog.SetCancelButton(cancel_.get());
        if (onShown)
            onShown(dialog);
        const bool chosen = dialog.RunModal() == kChosen;
        dialog_ = nullptr;
        if (!chosen || !chosen_)
            return std::nullopt;
        return FileDialog::Choice{*chosen_, filter_};
    }

private:
    [[nodiscard]] bool Saving() const { return request_.kind == FileDialog::Kind::kSave; }
    [[nodiscard]] std::u16string Title() const
    {
        if (!request_.title.empty())
            return request_.title;
        return TextOf(Saving() ? u"$$$/Dialog/Save" : u"$$$/Dialog/Open");
    }

    void AddButtons()
    {
        auto buttons = MakeRef<Row>();
        buttons->SetSpacing(2);
        cancel_ = MakeRef<Button>(TextOf(u"$$$/Dialog/Cancel"));
        cancel_->SetNodeId("cancel");
        cancel_->SetOnActivate([this] { dialog_->EndModal(0); });
        confirm_ = MakeRef<Button>(Title());
        confirm_->SetNodeId("confirm");
        confirm_->SetDefault(true);
        confirm_->SetOnActivate([this] { Confirm(); });
        buttons->AddChild(cancel_);
        buttons->AddChild(confirm_);
        auto end = MakeRef<Column>();
        end->SetCrossAlignment(Box::CrossAlignment::kEnd);
        end->AddChild(buttons);
        content_->AddChild(end);
    }

    void AddFilters()
    {
        if (request_.filters.empty())
            return;
        filter_ = std::min(request_.firstFilter.value_or(0), request_.filters.size() - 1);
        std::vector<std::u16string> names;
        for (const auto& filter : request_.filters)
            names.push_back(filter.name);
        filters_->SetNodeId("filter");
        filters_->SetChoices(std::move(names));
        filters_->Choose(filter_);
        filters_->SetOnChange([this] {
            filter_ = filters_->GetChosen().value_or(0);
            Show(folder_);
            if (request_.onFilterChange)
                request_.onFilterChange(filter_);
        });
        AddField(u"$$$/Dialog/FileType", filters_);
    }

    /// A row of a label and the field it names.
    void AddField(const char16_t* label, const IntrusivePtr<Control>& field)
    {
        auto row = MakeRef<Row>();
        row->AddChild(MakeRef<Label>(TextOf(label)));
        row->AddChild(field);
        content_->AddChild(row);
        fieldRows_.push_back(row.get());
        fields_.push_back(field);
    }

    /// One column of labels and one of fields, each field as wide as the widest.
    void AlignFields()
    {
        LineUpLeadingControls(fieldRows_);
        float widest = 0;
        for (const auto& field : fields_)
            widest = std::max(widest, PreferredSizeOf(*field).width);
        for (const auto& field : fields_)
            field->SetFixedSize(SizeF{widest, PreferredSizeOf(*field).height});
    }

    /// Those of the chosen filter, when there are filters.
    [[nodiscard]] const std::vector<std::string>& Extensions() const
    {
        return request_.filters.empty() ? request_.extensions : request_.filters[filter_].extensions;
    }

    [[nodiscard]] bool Wanted(const fs::path& file) const
    {
        const auto& wanted = Extensions();
        if (wanted.empty())
            return true;
        const auto extension = Lower(file.extension().string());
        return std::any_of(wanted.begin(), wanted.end(),
                           [&](const std::string& one) { return Lower(one) == extension; });
    }

    /// The folder's folders and wanted files, each group by name; hidden ones stay hidden. A folder that cannot be
    /// read shows empty, and the user can still go up from it.
    void Show(const fs::path& folder)
    {
        std::error_code error;
        folder_ = fs::absolute(folder, error).lexically_normal();
        std::vector<Entry> folders;
        std::vector<Entry> files;
        for (fs::directory_iterator it(folder_, error), end; !error && it != end; it.increment(error)) {
            const auto name = it->path().filename().string();
            if (name.starts_with('.'))
                continue;
            std::error_code typeError;
            if (it->is_directory(typeError))
                folders.push_back({name, true});
            else if (Wanted(it->path()))
                files.push_back({name, false});
        }
        const auto byName = [](const Entry& a, const Entry& b) { return a.name < b.name; };
        std::sort(folders.begin(), folders.end(), byName);
        std::sort(files.begin(), files.end(), byName);
        entries_.clear();
        if (folder_.has_relative_path())
            entries_.push_back({"..", true});
        entries_.insert(entries_.end(), folders.begin(), folders.end());
        entries_.insert(entries_.end(), files.begin(), files.end());

        std::vector<std::u16string> rows;
        for (const auto& entry : entries_) {
            if (entry.name == "..")
                rows.push_back(TextOf(u"$$$/Dialog/ParentFolder"));
            else
                rows.push_back(Wide(entry.name) + (entry.folder ? u"/" : u""));
        }
        list_->SetItems(std::move(rows));
        list_->SelectRow(std::nullopt);
        place_->SetText(Wide(folder_));
        TellSelection();
    }

    void OnSelect()
    {
        const auto row = list_->GetSelectedRow();
        if (row && !entries_[*row].folder)
            name_->SetText(Wide(entries_[*row].name));
        TellSelection();
    }

    void TellSelection()
    {
        if (!request_.onSelectionChange)
            return;
        std::vector<fs::path> selected;
        if (const auto row = list_->GetSelectedRow(); row && *row < entries_.size() && entries_[*row].name != "..")
            selected.push_back(folder_ / entries_[*row].name);
        request_.onSelectionChange(selected);
    }

    void OnChoose(std::size_t row)
    {
        if (!entries_[row].folder) {
            Confirm();
            return;
        }
        Show(entries_[row].name == ".." ? folder_.parent_path() : folder_ / entries_[row].name);
    }

    /// Saving, the name with the first wanted extension, unless it has one of them already; opening, a name without
    /// an extension that is not there with the default extension.
    [[nodiscard]] fs::path WithExtension(fs::path file) const
    {
        if (Saving()) {
            if (!Extensions().empty() && !Wanted(file))
                file += Extensions().front();
            return file;
        }
        std::error_code error;
        if (!request_.defaultExtension.empty() && !file.has_extension() && !fs::exists(file, error))
            file += request_.defaultExtension;
        return file;
    }

    void Confirm()
    {
        if (name_->GetText().empty())
            return;
        const fs::path typed = folder_ / PathOf(name_->GetText());
        std::error_code error;
        if (fs::is_directory(typed, error)) {
            Show(typed);
            name_->SetText({});
            return;
        }
        const fs::path file = WithExtension(typed);
        const bool exists = fs::exists(file, error);
        if (!Saving() && !exists) {
            Tell(u"$$$/Dialog/NoSuchFile", file);
            return;
        }
        if (Saving() && exists && !ReplaceAgreed(file))
            return;
        if (!Saving() && request_.accepts && !request_.accepts(file)) {
            KeepNameFocused();
            return;
        }
        chosen_ = file.lexically_normal();
        LastFolder() = chosen_->parent_path();
        dialog_->EndModal(kChosen);
    }

    void Tell(const char16_t* key, const fs::path& file)
    {
        (void)AlertDialog::Run(dialog_->GetWindow(), {.message = Message(key, file)});
        KeepNameFocused();
    }

    bool ReplaceAgreed(const fs::path& file)
    {
        // Cancel is the default: Enter alone never overwrites a file.
        const auto answer =
            AlertDialog::Run(dialog_->GetWindow(),
                             {.message = Message(u"$$$/Dialog/ReplaceFile", file),
                              .buttons = {ZqString::Key(u"$$$/Dialog/Replace"), ZqString::Key(u"$$$/Dialog/Cancel")},
                              .defaultButton = 2,
                              .cancelButton = 2});
        if (answer.button == 1)
            return true;
        KeepNameFocused();
        return false;
    }

    static ZqString Message(const char16_t* key, const fs::path& file)
    {
        return StringUtils::WithParameters(ZqString::Key(key), {ZqString::Literal(Wide(file.filename()))});
    }

    void KeepNameFocused()
    {
        root_->SetFocusedNode(name_.get(), ui::FocusReason::kProgram);
        SelectName();
    }

    /// Selects the name for typing over: when saving, without its extension, so that typing keeps the file's type.
    void SelectName()
    {
        auto& model = name_->GetModel();
        const std::u16string& text = model.GetText();
        const std::size_t dot = text.rfind(u'.');
        const std::size_t slash = text.rfind(u'/');
        if (Saving() && dot != std::u16string::npos && dot > 0 && (slash == std::u16string::npos || dot > slash + 1))
            model.Select(0, dot);
        else
            model.SelectAll();
        name_->Invalidate();
    }

    const FileDialog::Request& request_;
    IntrusivePtr<ui::UI_RootNode> root_ = MakeRef<ui::UI_RootNode>();
    IntrusivePtr<Column> content_ = MakeRef<Column>();
    IntrusivePtr<Label> place_ = MakeRef<Label>();
    IntrusivePtr<ListView> list_ = MakeRef<ListView>();
    IntrusivePtr<NameField> name_ = MakeRef<NameField>();
    IntrusivePtr<DropDown> filters_ = MakeRef<DropDown>();
    std::size_t filter_ = 0;
    std::vector<Box*> fieldRows_;
    std::vector<IntrusivePtr<Control>> fields_;
    IntrusivePtr<Button> cancel_;
    IntrusivePtr<Button> confirm_;
    DialogWindow* dialog_ = nullptr;
    fs::path folder_;
    std::vector<Entry> entries_;
    std::optional<fs::path> chosen_;
};

} // namespace

std::optional<fs::path> FileDialog::Run(HWND owner, const Request& request, const ShownListener& onShown)
{
    const auto choice = Choose(owner, request, onShown);
    return choice ? std::optional(choice->file) : std::nullopt;
}

std::optional<FileDialog::Choice> FileDialog::Choose(HWND owner, const Request& request, const ShownListener& onShown)
{
    FileBrowser browser(request);
    return browser.Run(owner, onShown);
}
