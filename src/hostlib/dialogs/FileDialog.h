#pragma once

#include "platform/lumo/ui/UI_Node.h"
#include "platform/windows/core/Types.h"

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class DialogWindow;

/// The dialogs that choose a file to open or a name to save under: a list of the folder's folders and of its files of
/// the wanted types, a name field, and any controls of the caller's below them. Up and Down move in the list, Enter on
/// a folder goes into it (the first row is the parent folder), and Enter elsewhere confirms; a folder's name typed in
/// the field goes into it too. Opening a file that is not there says so, and saving over one asks first.
class FileDialog {
public:
    enum class Kind { kOpen, kSave };

    /// A named set of file types, as "Documents (*.tysd)" with ".tysd".
    struct Filter {
        std::u16string name;
        /// With their dots; none stands for every file.
        std::vector<std::string> extensions;
    };

    struct Request {
        Kind kind = Kind::kOpen;
        /// None is where the user last chose a file in this run, else the user's documents folder, else home.
        std::filesystem::path folder;
        /// With their dots (".tysd"), compared without regard to case; none shows every file. Save adds the first to a
        /// name that has none of them.
        std::vector<std::string> extensions;
        /// When there are any, a drop-down of them chooses which extensions are wanted in place of `extensions`.
        std::vector<Filter> filters;
        /// The filter chosen at the start; none starts with the first.
        std::optional<std::size_t> firstFilter;
        /// With its dot: an open dialog tries a typed name that has no extension and is not there with this one.
        std::string defaultExtension;
        /// The name a save dialog proposes.
        std::u16string name;
        /// In place of Open or Save, on the title bar and on the button that confirms.
        std::u16string title;
        /// Shown between the name and the buttons; the caller reads its values after the run.
        lumoui::IntrusivePtr<lumoui::ui::UI_Node> extra;
        /// An open dialog takes a confirmed file only when this answers true; when it answers false it has told the
        /// user why, and the dialog stays open.
        std::function<bool(const std::filesystem::path& file)> accepts;
        /// Told when the user chooses another filter, by its index.
        std::function<void(std::size_t filter)> onFilterChange;
        /// Told when what is selected in the list changes, with the files and folders selected: none when nothing is,
        /// or only the row of the parent folder.
        std::function<void(const std::vector<std::filesystem::path>& selected)> onSelectionChange;
    };

    using ShownListener = std::function<void(DialogWindow& dialog)>;

    struct Choice {
        std::filesystem::path file;
        /// The filter chosen last; 0 when there are none.
        std::size_t filter = 0;
    };

    /// The chosen file, or none when the user cancelled.
    static std::optional<std::filesystem::path> Run(HWND owner, const Request& request,
                                                    const ShownListener& onShown = {});
    /// As Run, with the filter that was chosen.
    static std::optional<Choice> Choose(HWND owner, const Request& request, const ShownListener& onShown = {});
};
