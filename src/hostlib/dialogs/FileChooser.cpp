#include "hostlib/dialogs/FileDialog.h"
#include "hostlib/dialogs/IFileChooser.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/widgets/IHostedWidgetNode.h"

namespace {

/// Keeps a request for the file dialog until it is shown.
template <class Interface, FileDialog::Kind kKind>
class FileChooser : public CZqUnknown<Interface> {
public:
    using CZqUnknown<Interface>::CZqUnknown;

    void SetOwner(HWND owner) override { owner_ = owner; }
    void SetFolder(const std::filesystem::path& folder) override { request_.folder = folder; }
    void SetTitle(const ZqString& title) override { request_.title = title.Translated().GetWideString(); }

    void AddFilter(const ZqString& name, std::vector<std::string> extensions) override
    {
        request_.filters.push_back({name.Translated().GetWideString(), std::move(extensions)});
    }

    void SetCustomControls(const InterfacePtr<IControlView>& panel) override
    {
        custom_ = panel;
        const InterfacePtr<IHostedWidgetNode> hosted(panel.get());
        request_.extra = hosted ? lumoui::IntrusivePtr<lumoui::ui::UI_Node>(hosted->GetNode()) : nullptr;
    }

    bool ShowDialog() override
    {
        request_.kind = kKind;
        request_.firstFilter = std::size_t(chosenFilter_);
        const auto choice = FileDialog::Choose(owner_, request_);
        if (choice) {
            chosen_ = TyFile(choice->file);
            chosenFilter_ = int32_t(choice->filter);
        }
        // The caller's widgets may be shown again, in another dialog.
        if (request_.extra)
            request_.extra->RemoveFromParent();
        return choice.has_value();
    }

    [[nodiscard]] TyFile GetChosenFile() const override { return chosen_; }
    [[nodiscard]] int32_t GetChosenFilter() const override { return chosenFilter_; }

protected:
    FileDialog::Request request_;

private:
    HWND owner_ = nullptr;
    InterfacePtr<IControlView> custom_;
    TyFile chosen_;
    int32_t chosenFilter_ = 0;
};

using OpenFileChooser = FileChooser<IOpenFileChooser, FileDialog::Kind::kOpen>;

class SaveFileChooser final : public FileChooser<ISaveFileChooser, FileDialog::Kind::kSave> {
public:
    using FileChooser::FileChooser;

    void SetFileName(const ZqString& name) override { request_.name = name.GetWideString(); }
};

const BossClass kOpenFileChooser{kOpenFileChooserBoss, {Implementation<OpenFileChooser>()}};
const BossClass kSaveFileChooser{kSaveFileChooserBoss, {Implementation<SaveFileChooser>()}};

} // namespace
