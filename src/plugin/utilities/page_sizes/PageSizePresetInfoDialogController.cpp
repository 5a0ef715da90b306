#include "plugin/utilities/page_sizes/PageSizePresetInfoDialogController.h"

#include "hostlib/observers/ISubject.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "hostlib/widgets/control_data/IFieldTextValidator.h"
#include "hostlib/widgets/control_data/IListWidgetData.h"
#include "hostlib/widgets/control_data/IStringRowsData.h"
#include "hostlib/widgets/trees/IListRowSelector.h"
#include "plugin/utilities/page_sizes/PageSizePresetDialogIDs.h"
#include "plugin/utilities/page_sizes/api/PageSizePresets.h"

#include <algorithm>

namespace {

[[nodiscard]] bool IsLandscape(ZqReal width, ZqReal height)
{
    return width > height + kPageSizeTolerance;
}

} // namespace

void PageSizePresetInfoDialogController::InitializeDialogFields()
{
    SetTextControlData(kPresetNameWidget, ZqString::Literal(u""));
    EnableWidget(kAddChangeButtonWidget, false);
    ShowOrientation(GetTextValue(kPresetWidthWidget), GetTextValue(kPresetHeightWidget));
    RefreshPresetList(-1);
    editCount_ = 0;
}

WidgetID PageSizePresetInfoDialogController::ValidateDialogFields()
{
    if (!HasForbiddenNameCharacter(GetTextControlData(kPresetNameWidget)))
        return ValidatePageSize();
    (void)CAlert::WarningAlert(ZqString(kBadNameKey));
    return kPresetNameWidget;
}

WidgetID PageSizePresetInfoDialogController::ValidatePageSize()
{
    // The size in the fields becomes the size of the document being set up.
    for (const WidgetID field : {kPresetWidthWidget, kPresetHeightWidget}) {
        if (GetTextValue(field) > kPageSizeTolerance)
            continue;
        (void)CAlert::WarningAlert(ZqString(kSizeRequiredKey));
        return field;
    }
    return kInvalidWidgetID;
}

bool PageSizePresetInfoDialogController::ApplyDialog(WidgetID widget)
{
    // The name field's check guards what Add/Change would add; with no name, nothing is added, and that is no reason
    // to keep the dialog open.
    if (!GetTextControlData(kPresetNameWidget).IsEmpty())
        return CDialogController::ApplyDialog(widget);
    if (const WidgetID wrong = ValidatePageSize(); wrong != kInvalidWidgetID) {
        FocusField(wrong);
        return false;
    }
    ApplyDialogFields(widget);
    return true;
}

void PageSizePresetInfoDialogController::ApplyDialogFields(WidgetID)
{
    // A preset that was typed in but not yet added is added now.
    (void)ApplyPresetEdit();
    SetData<IBooleanValue>(this, true);
    SetData<IBooleanValue>(this, editCount_ > 0, kPresetEditFlagIID);
}

void PageSizePresetInfoDialogController::UserCancelled()
{
    SetData<IBooleanValue>(this, false);
}

void PageSizePresetInfoDialogController::PresetSelectionChanged()
{
    const int32_t row = SelectedRow();
    const auto names = GetData<IStringVectorData>(this);
    const auto sizes = GetData<IPageSizeVectorData>(this);
    EnableWidget(kOKButtonWidgetID, true);
    if (row < 0 || size_t(row) >= names.size() || size_t(row) >= sizes.size()) {
        EnableWidget(kDeleteButtonWidget, false);
        ShowNameMessage({});
        SetTextControlData(kPresetNameWidget, ZqString::Literal(u""), nullptr, true, false);
        return;
    }
    const ZqPageSize& size = sizes[size_t(row)];
    ShowNameMessage({});
    SetTextControlData(kPresetNameWidget, names[size_t(row)], nullptr, true, false);
    SetTextValue(kPresetWidthWidget, size.width, nullptr, true, false);
    SetTextValue(kPresetHeightWidget, size.height, nullptr, true, false);
    EnableWidget(kDeleteButtonWidget, true);
    EnableWidget(kAddChangeButtonWidget, false);
    SetTextControlData(kAddChangeButtonWidget, ZqString(kChangeButtonKey), nullptr, true, false);
    ShowOrientation(size.width, size.height);
}

void PageSizePresetInfoDialogController::PresetButtonClicked(WidgetID widget)
{
    if (widget == kAddChangeButtonWidget) {
        (void)ApplyPresetEdit();
        return;
    }
    if (widget != kDeleteButtonWidget)
        return;
    const int32_t row = SelectedRow();
    auto names = GetData<IStringVectorData>(this);
    auto sizes = GetData<IPageSizeVectorData>(this);
    if (row < 0 || size_t(row) >= names.size())
        return;
    names.erase(names.begin() + row);
    if (size_t(row) < sizes.size())
        sizes.erase(sizes.begin() + row);
    SetData<IStringVectorData>(this, names);
    SetData<IPageSizeVectorData>(this, sizes);
    // The row that took its place, or the new last row, is selected.
    RefreshPresetList(row);
}

void PageSizePresetInfoDialogController::OrientationChanged()
{
    const bool portrait = GetTriStateControlData(kPortraitWidget) == ITriStateControlData::kSelected;
    ZqReal width = GetTextValue(kPresetWidthWidget);
    ZqReal height = GetTextValue(kPresetHeightWidget);
    const bool wide = height < width - kPageSizeTolerance;
    if (portrait == wide)
        std::swap(width, height);
    SetTextValue(kPresetWidthWidget, width, nullptr, true, false);
    SetTextValue(kPresetHeightWidget, height, nullptr, true, false);
}

void PageSizePresetInfoDialogController::UpdatePresetButtons(ISubject* changed)
{
    const ZqString name = GetTextControlData(kPresetNameWidget);
    const InterfacePtr<IControlView> nameField(FindField(kPresetNameWidget, nullptr));
    const InterfacePtr<IFieldTextValidator> validation(nameField.get());
    const bool valid = !validation || validation->Validate();
    const bool usable = !name.IsEmpty() && valid;
    const int32_t row = FindPresetRowByName(name);
    const InterfacePtr<IControlView> changedView(changed);
    const bool nameChanged = changedView && changedView->GetWidgetID() == kPresetNameWidget;

    if (nameChanged) {
        // With OK disabled, the field's check is never told on OK: the dialog says it beneath the field.
        ShowNameMessage(usable || !validation ? ZqString{} : validation->GetErrorText());
        if (!usable) {
            EnableWidget(kAddChangeButtonWidget, false);
            EnableWidget(kDeleteButtonWidget, false);
            EnableWidget(kOKButtonWidgetID, false);
            return;
        }
        EnableWidget(kOKButtonWidgetID, true);
        EnableWidget(kAddChangeButtonWidget, row < 0);
        EnableWidget(kDeleteButtonWidget, row >= 0);
    } else if (!usable) {
        return;
    }

    if (row < 0) {
        SetTextControlData(kAddChangeButtonWidget, ZqString(kAddButtonKey), nullptr, true, false);
        EnableWidget(kAddChangeButtonWidget, true);
        EnableWidget(kDeleteButtonWidget, false);
        return;
    }
    SetTextControlData(kAddChangeButtonWidget, ZqString(kChangeButtonKey), nullptr, true, false);
    EnableWidget(kAddChangeButtonWidget, !nameChanged);
    if (const InterfacePtr<IListRowSelector> selector{FindField(kPresetListWidget, nullptr).get()})
        selector->Select(row, true, false);
    // Selecting the row leaves the name as the user typed it.
    if (GetTextControlData(kPresetNameWidget).GetWideString() != name.GetWideString())
        SetTextControlData(kPresetNameWidget, name, nullptr, true, false);
}

void PageSizePresetInfoDialogController::RefreshPresetList(int32_t index)
{
    const auto list = FindField(kPresetListWidget, nullptr);
    const InterfacePtr<IStringRowsData> rows(list.get());
    const InterfacePtr<IListWidgetData> listData(list.get());
    const InterfacePtr<IListRowSelector> selector(list.get());
    if (!rows || !selector)
        return;
    const int32_t remembered = index < 0 ? selector->GetSelected() : -1;

    if (listData)
        listData->SuspendUpdates(true);
    rows->Clear();
    for (ZqString name : GetData<IStringVectorData>(this)) {
        name.SetTranslatable(false);
        rows->AddString(name);
    }
    if (listData)
        listData->SuspendUpdates(false);

    if (index < 0) {
        if (remembered >= 0 && remembered < rows->Length())
            selector->Select(remembered, false, false);
    } else if (rows->Length() > 0) {
        selector->Select(std::min(index, rows->Length() - 1), true, false);
    }
    list->Invalidate(false);
    PresetSelectionChanged();
}

bool PageSizePresetInfoDialogController::ApplyPresetEdit()
{
    const ZqString name = GetTextControlData(kPresetNameWidget);
    if (name.IsEmpty())
        return false;
    const ZqReal width = GetTextValue(kPresetWidthWidget);
    const ZqReal height = GetTextValue(kPresetHeightWidget);
    if (width <= kPageSizeTolerance || height <= kPageSizeTolerance)
        return false;
    const ZqPageSize size{width, height, {72, 72}};

    auto names = GetData<IStringVectorData>(this);
    auto sizes = GetData<IPageSizeVectorData>(this);
    sizes.resize(names.size(), kZqPageSizeEmpty);
    const auto found = std::ranges::find_if(
        names, [&name](const ZqString& preset) { return preset.GetWideString() == name.GetWideString(); });
    int32_t selection = -1;
    if (found != names.end()) {
        const auto at = size_t(found - names.begin());
        // A preset that is merely selected keeps its resolution and is no edit.
        if (IsUnchangedPreset(names[at], sizes[at], name, width, height))
            return false;
        sizes[at] = size;
        selection = int32_t(at);
    } else {
        ZqString added = name;
        added.SetTranslatable(false);
        names.push_back(added);
        sizes.push_back(size);
        SetData<IStringVectorData>(this, names);
    }
    SetData<IPageSizeVectorData>(this, sizes);
    RefreshPresetList(selection);
    EnableWidget(kAddChangeButtonWidget, false);
    ++editCount_;
    return true;
}

void PageSizePresetInfoDialogController::ShowNameMessage(ZqString message)
{
    message.SetTranslatable(false);
    SetTextControlData(kPresetNameMessageWidget, message, nullptr, true, false);
}

void PageSizePresetInfoDialogController::ShowOrientation(ZqReal width, ZqReal height)
{
    const bool landscape = IsLandscape(width, height);
    SetTriStateControlData(kLandscapeWidget, landscape, nullptr, true, false);
    SetTriStateControlData(kPortraitWidget, !landscape, nullptr, true, false);
}

int32_t PageSizePresetInfoDialogController::FindPresetRowByName(const ZqString& name) const
{
    const InterfacePtr<IListRowSelector> selector(FindField(kPresetListWidget, nullptr).get());
    const InterfacePtr<IStringRowsData> rows(selector.get());
    if (!selector || !rows)
        return -1;
    for (int32_t row = 0; row < rows->Length(); ++row) {
        const ZqString text = selector->GetRowText(row);
        if (!text.IsEmpty() && text.IsEqual(name, false))
            return row;
    }
    return -1;
}

int32_t PageSizePresetInfoDialogController::SelectedRow() const
{
    const InterfacePtr<IListRowSelector> selector(FindField(kPresetListWidget, nullptr).get());
    return selector ? selector->GetSelected() : -1;
}

void PageSizePresetInfoDialogController::EnableWidget(WidgetID widget, bool enable) const
{
    if (const auto view = FindField(widget, nullptr))
        view->Enable(enable);
}

REGISTER_IMPLEMENTATION(PageSizePresetInfoDialogController, kPageSizePresetInfoDialogControllerImpl);
