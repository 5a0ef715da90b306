/*
 * Builds the extra controls of a file dialog as nodes in one column and maps each caller's id to
 * its control's node and kind. A new control goes through Add, which refuses a taken id and puts
 * the node in the open group or else straight in the column. Later calls look the id up in that
 * map, and those meant for one kind of control use Find, which checks the kind too. Button presses
 * and the typed name pass through callbacks that may be unset.
 */
#include "hostlib/dialogs/FileDialogCustomize.h"

#include "platform/lumo/controls/buttons/Button.h"
#include "platform/lumo/controls/buttons/CheckBox.h"
#include "platform/lumo/controls/buttons/RadioButton.h"
#include "platform/lumo/controls/buttons/RadioGroup.h"
#include "platform/lumo/controls/containers/Box.h"
#include "platform/lumo/controls/text/Label.h"

#include <algorithm>

using namespace lumoui;
using namespace lumoui::controls;

namespace {

/// The label without its access-key marks; "&&" stands for an ampersand.
std::u16string TextOf(LPCWSTR text)
{
    std::u16string shown;
    for (; text && *text; ++text) {
        // A mark is skipped and the character after it kept: "&Open" gives "Open", "A && B" gives
        // "A & B". A lone mark at the end has to leave the loop here, or the loop's own step would
        // move past the terminator.
        if (*text == u'&' && *++text == 0)
            break;
        shown += *text;
    }
    return shown;
}

IntrusivePtr<Column> MakeColumn()
{
    auto column = MakeRef<Column>();
    column->SetSpacing(1);
    column->SetCrossAlignment(Box::CrossAlignment::kStart);
    return column;
}

} // namespace

FileDialogCustomize::FileDialogCustomize()
    : column_(MakeColumn())
{
    column_->SetNodeId("custom-controls");
}

FileDialogCustomize::~FileDialogCustomize() = default;

IntrusivePtr<ui::UI_Node> FileDialogCustomize::GetControls() const
{
    if (controls_.empty())
        return nullptr;
    return column_;
}

HRESULT FileDialogCustomize::Add(DWORD id, Control control)
{
    // Checked before the tree is touched, so a refused id leaves the layout as it was.
    if (controls_.contains(id))
        return E_INVALIDARG;
    control.node->SetNodeId("custom-" + std::to_string(id));
    (group_ ? group_ : column_)->AddChild(control.node);
    controls_.emplace(id, std::move(control));
    return S_OK;
}

// The kind test is what makes the casts to CheckBox in the check button methods valid.
FileDialogCustomize::Control* FileDialogCustomize::Find(DWORD id, Kind kind)
{
    const auto found = controls_.find(id);
    return found != controls_.end() && found->second.kind == kind ? &found->second : nullptr;
}

HRESULT FileDialogCustomize::StartVisualGroup(DWORD id, LPCWSTR label)
{
    if (group_)
        return E_FAIL;
    auto group = MakeColumn();
    group->AddChild(MakeRef<Label>(TextOf(label), theme::FontRole::kHeading));
    auto members = MakeColumn();
    members->SetPadding(1);
    group->AddChild(members);
    // group_ is still null here, so the group itself lands in column_. It is set only once the id
    // is accepted; after a failure, further controls go to column_ as well.
    if (const HRESULT result = Add(id, {.kind = Kind::kGroup, .node = group}); FAILED(result))
        return result;
    group_ = members;
    return S_OK;
}

HRESULT FileDialogCustomize::EndVisualGroup()
{
    if (!group_)
        return E_FAIL;
    // Only the target of later additions changes; the group's nodes stay in the column.
    group_ = nullptr;
    return S_OK;
}

HRESULT FileDialogCustomize::AddRadioButtonList(DWORD id)
{
    return Add(id, {.kind = Kind::kRadioList, .node = MakeColumn(), .radios = RadioGroup::Create()});
}

HRESULT FileDialogCustomize::AddControlItem(DWORD id, DWORD item, LPCWSTR label)
{
    Control* list = Find(id, Kind::kRadioList);
    if (!list || std::ranges::find(list->items, item) != list->items.end())
        return E_INVALIDARG;
    auto button = MakeRef<RadioButton>(TextOf(label), list->radios);
    button->SetNodeId("custom-" + std::to_string(id) + "-" + std::to_string(item));
    list->node->AddChild(button);
    list->items.push_back(item);
    return S_OK;
}

HRESULT FileDialogCustomize::SetSelectedControlItem(DWORD id, DWORD item)
{
    Control* list = Find(id, Kind::kRadioList);
    const auto found = list ? std::ranges::find(list->items, item) : std::vector<DWORD>::iterator();
    if (!list || found == list->items.end())
        return E_INVALIDARG;
    // The choice is made by position: with items 10, 20, 30, item 30 is index 2. This relies on
    // AddControlItem adding a button and its id together.
    list->radios->Choose(std::size_t(found - list->items.begin()));
    return S_OK;
}

HRESULT FileDialogCustomize::GetSelectedControlItem(DWORD id, DWORD* item)
{
    Control* list = Find(id, Kind::kRadioList);
    if (!list || !item)
        return E_INVALIDARG;
    const auto chosen = list->radios->GetChosen();
    if (!chosen)
        return E_FAIL;
    *item = list->items[*chosen];
    return S_OK;
}

HRESULT FileDialogCustomize::AddCheckButton(DWORD id, LPCWSTR label, BOOL checked)
{
    auto box = MakeRef<CheckBox>(TextOf(label));
    box->SetChecked(checked != FALSE);
    return Add(id, {.kind = Kind::kCheck, .node = box});
}

HRESULT FileDialogCustomize::GetCheckButtonState(DWORD id, BOOL* checked)
{
    Control* box = Find(id, Kind::kCheck);
    if (!box || !checked)
        return E_INVALIDARG;
    *checked = static_cast<CheckBox&>(*box->node).IsChecked() ? TRUE : FALSE;
    return S_OK;
}

HRESULT FileDialogCustomize::SetCheckButtonState(DWORD id, BOOL checked)
{
    Control* box = Find(id, Kind::kCheck);
    if (!box)
        return E_INVALIDARG;
    static_cast<CheckBox&>(*box->node).SetChecked(checked != FALSE);
    return S_OK;
}

HRESULT FileDialogCustomize::AddPushButton(DWORD id, LPCWSTR label)
{
    auto button = MakeRef<Button>(TextOf(label));
    // The listener is read at the press, so it may be set after the button is added. The lambda
    // holds a bare `this`, so this object must outlive any press.
    button->SetOnActivate([this, id] {
        if (onButton_)
            onButton_(id);
    });
    return Add(id, {.kind = Kind::kPushButton, .node = button});
}

HRESULT FileDialogCustomize::AddText(DWORD id, LPCWSTR text)
{
    return Add(id, {.kind = Kind::kText, .node = MakeRef<Label>(TextOf(text))});
}

HRESULT FileDialogCustomize::SetControlState(DWORD id, CDCONTROLSTATEF state)
{
    const auto found = controls_.find(id);
    if (found == controls_.end())
        return E_INVALIDARG;
    ui::UI_Node& node = *found->second.node;
    // The two bits act independently: 2 shows the control disabled, 1 hides it but leaves it
    // enabled. The kind is not checked, so a group's id works too.
    node.SetVisible((state & CDCS_VISIBLE) != 0);
    node.UI_SetDisabled((state & CDCS_ENABLED) == 0);
    return S_OK;
}

HRESULT FileDialogCustomize::GetControlState(DWORD id, CDCONTROLSTATEF* state)
{
    const auto found = controls_.find(id);
    if (found == controls_.end() || !state)
        return E_INVALIDARG;
    const ui::UI_Node& node = *found->second.node;
    *state = (node.IsVisible() ? CDCS_VISIBLE : 0) | (node.IsEnabled() ? CDCS_ENABLED : 0);
    return S_OK;
}

HRESULT FileDialogCustomize::GetFileName(std::u16string& name)
{
    if (!nameReader_)
        return E_FAIL;
    name = nameReader_();
    return S_OK;
}
