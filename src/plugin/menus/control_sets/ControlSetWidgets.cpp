/*
 * Makes the separators and the customize button of a kit and registers the widget classes behind
 * them. The button's menu path goes two ways: into its kept text and, as a copy, into the
 * activation callback, which passes it to OpenMenuBelow. Changing the text later therefore does
 * not change which menu the button opens.
 */
#include "plugin/menus/control_sets/ControlSetWidgets.h"

#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/menus/PopupMenuNode.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/widgets/WidgetFactory.h"
#include "hostlib/widgets/WidgetImplementations.h"
#include "hostlib/widgets/panels/IControlSet.h"
#include "platform/lumo/controls/buttons/Button.h"
#include "platform/lumo/controls/containers/Separator.h"
#include "platform/lumo/ui/UI_RootNode.h"

namespace {

using namespace lumoui;

class KeptTextControlData final : public CZqUnknown<ITextControlData> {
public:
    using CZqUnknown::CZqUnknown;

    void SetString(const ZqString& text, bool, bool notify, bool) override
    {
        // The text is stored before the broadcast, so an observer that reads it back gets the new
        // value. The other two flags are ignored.
        text_ = text;
        if (notify)
            BroadcastChange(this, kTextChangedMessage, ITextControlData::kIID);
    }
    [[nodiscard]] ZqString GetString() const override { return text_; }

private:
    ZqString text_;
};

constexpr ZqReal kButtonSize = 24;

/// Opens the button's menu below it; one such menu is open at a time.
void OpenMenuBelow(ui::UI_Node& button, const std::string& path)
{
    // Shared by all customize buttons; the exit callback below empties it.
    static IntrusivePtr<PopupMenuNode> open;
    ApplicationMenus* application = ApplicationMenus::Current();
    ui::UI_RootNode* root = button.GetRootNode();
    // These checks come before the close, so a path that names no menu leaves an open one alone.
    if (!application || !root || path.empty() || !application->menus.HasMenu(path))
        return;
    if (open)
        open->Close();
    // The button's lower left corner in root coordinates: for a button 24 high, the local point
    // {0, 24} is converted.
    const PointF at = button.ConvertToRoot({0, button.GetBounds().height});
    open = PopupMenuNode::Open(*root, application->menus, path, at, [](PopupMenuNode::Exit) { open = nullptr; });
}

} // namespace

REGISTER_IMPLEMENTATION(KeptTextControlData, kKeptTextControlDataImpl);
const BossClass kControlSetWidget{kControlSetWidgetBoss, kPanelWidgetBoss, {kKeptTextControlDataImpl}};
const BossClass kControlSetSeparatorWidget{kControlSetSeparatorWidgetBoss, kWidgetBoss, {}};
const BossClass kCustomizeKitButtonWidget{kCustomizeKitButtonWidgetBoss, kButtonWidgetBoss, {kKeptTextControlDataImpl}};

namespace ControlSetWidgets {

InterfacePtr<IControlView> MakeSeparator()
{
    return WidgetFactory::MakeWidget(MakeRef<controls::Separator>(true), kInvalidWidgetID,
                                     kControlSetSeparatorWidgetBoss);
}

InterfacePtr<IControlView> MakeCustomizeButton(const ZqString& menu)
{
    auto node = MakeRef<controls::Button>(u"\u2026");
    node->SetToolTip(ZqString::Key("$$$/ControlSets/CustomizeButtonTip").Translated().GetWideString());
    // The fixed id lets a column layout find the button again with FindWidget; separators get the
    // invalid id instead.
    auto button = WidgetFactory::MakeWidget(node, kKitMenuWidgetID, kCustomizeKitButtonWidgetBoss);
    if (!button)
        return {};
    if (const InterfacePtr<ITextControlData> text{button.get()})
        text->SetString(menu, true, true, false);
    button->SetFrame(ZqRect::FromSize({0, 0}, kButtonSize, kButtonSize), true);
    // The node owns this callback, so it captures a plain pointer: a counted reference to itself
    // would keep the node alive for good.
    node->SetOnActivate([weak = node.get(), path = menu.GetUTF8String()] { OpenMenuBelow(*weak, path); });
    return button;
}

} // namespace ControlSetWidgets
