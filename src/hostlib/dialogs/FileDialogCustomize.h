#pragma once

#include "hostlib/dialogs/IFileDialogCustomize.h"
#include "platform/lumo/ui/UI_Node.h"

#include <functional>
#include <map>
#include <memory>

namespace lumoui::controls {
class Column;
class RadioGroup;
} // namespace lumoui::controls

/// Custom controls of a file dialog as controls of the interface framework, laid out in one column that the dialog
/// shows below its name field.
class FileDialogCustomize final : public IFileDialogCustomize {
public:
    /// Told with the id of a push button that the user pressed.
    using ButtonListener = std::function<void(DWORD id)>;

    FileDialogCustomize();
    ~FileDialogCustomize() override;
    FileDialogCustomize(const FileDialogCustomize&) = delete;
    FileDialogCustomize& operator=(const FileDialogCustomize&) = delete;

    /// Null while no control was added.
    [[nodiscard]] lumoui::IntrusivePtr<lumoui::ui::UI_Node> GetControls() const;
    void SetOnButtonClicked(ButtonListener listener) { onButton_ = std::move(listener); }

    HRESULT StartVisualGroup(DWORD id, LPCWSTR label) override;
    HRESULT EndVisualGroup() override;
    HRESULT AddRadioButtonList(DWORD id) override;
    HRESULT AddControlItem(DWORD id, DWORD item, LPCWSTR label) override;
    HRESULT SetSelectedControlItem(DWORD id, DWORD item) override;
    HRESULT GetSelectedControlItem(DWORD id, DWORD* item) override;
    HRESULT AddCheckButton(DWORD id, LPCWSTR label, BOOL checked) override;
    HRESULT GetCheckButtonState(DWORD id, BOOL* checked) override;
    HRESULT SetCheckButtonState(DWORD id, BOOL checked) override;
    HRESULT AddPushButton(DWORD id, LPCWSTR label) override;
    HRESULT AddText(DWORD id, LPCWSTR text) override;
    HRESULT SetControlState(DWORD id, CDCONTROLSTATEF state) override;
    HRESULT GetControlState(DWORD id, CDCONTROLSTATEF* state) override;
    HRESULT GetFileName(std::u16string& name) override;
    /// Where GetFileName reads from while the dialog is shown; none before and after.
    void SetNameReader(std::function<std::u16string()> reader) { nameReader_ = std::move(reader); }

private:
    enum class Kind { kGroup, kRadioList, kCheck, kPushButton, kText };
    struct Control {
        Kind kind;
        lumoui::IntrusivePtr<lumoui::ui::UI_Node> node;
        std::shared_ptr<lumoui::controls::RadioGroup> radios;
        /// A radio list's item ids, in the order of its buttons.
        std::vector<DWORD> items;
    };

    HRESULT Add(DWORD id, Control control);
    Control* Find(DWORD id, Kind kind);

    lumoui::IntrusivePtr<lumoui::controls::Column> column_;
    lumoui::IntrusivePtr<lumoui::controls::Column> group_;
    std::map<DWORD, Control> controls_;
    ButtonListener onButton_;
    std::function<std::u16string()> nameReader_;
};
