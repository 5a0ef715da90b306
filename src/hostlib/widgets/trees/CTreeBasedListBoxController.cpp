/*
 * Selects and finds rows of a list box through the row data queried from the same object, which
 * holds the texts and the selection; the hosted control is needed only for scrolling. Without row
 * data the list counts as empty.
 */
#include "hostlib/widgets/trees/CTreeBasedListBoxController.h"

#include "hostlib/widgets/WidgetImplementations.h"
#include "platform/lumo/controls/lists/ListView.h"

REGISTER_IMPLEMENTATION(CTreeBasedListBoxController, kListRowSelectorImpl);

void CTreeBasedListBoxController::Select(int32_t row, bool scrollIntoView, bool notify)
{
    const InterfacePtr<IStringRowsData> rows(this);
    if (!rows)
        return;
    rows->Select(row, notify);
    const InterfacePtr<IHostedWidgetNode> hosted(this);
    auto* list = hosted ? hosted->GetControl<lumoui::controls::RowView>() : nullptr;
    // The row is checked before the cast, which would turn -1 into a huge index.
    if (list && scrollIntoView && row >= 0 && row < RowCount())
        list->ScrollRowIntoView(std::size_t(row));
}

int32_t CTreeBasedListBoxController::GetSelected() const
{
    const InterfacePtr<IStringRowsData> rows(this);
    const auto selected = rows ? rows->GetSelected() : std::vector<int32_t>{};
    // With several rows selected, the first one that the data lists is the answer.
    return selected.empty() ? -1 : selected.front();
}

ZqString CTreeBasedListBoxController::GetRowText(int32_t row) const
{
    const InterfacePtr<IStringRowsData> rows(this);
    return rows ? rows->GetString(row) : ZqString{};
}

int32_t CTreeBasedListBoxController::FindRow(const ZqString& text) const
{
    // Compares whole texts from the top, so the lowest of several equal rows is found.
    for (int32_t row = 0; row < RowCount(); ++row) {
        if (GetRowText(row) == text)
            return row;
    }
    return -1;
}

int32_t CTreeBasedListBoxController::RowCount() const
{
    const InterfacePtr<IStringRowsData> rows(this);
    return rows ? rows->Length() : 0;
}
