/*
 * Edits and reads a list's rows in one of two places: the list view itself, or the pending rows
 * that IListWidgetData on the same boss holds while updates are suspended. Rows and Edit make that
 * choice, so the text methods need not know which is in use. Selection bypasses it and works on
 * the view directly. Edits of the view run muted, and Select sends its own message when asked to.
 */
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/WidgetImplementations.h"
#include "platform/lumo/controls/lists/ListView.h"

using namespace lumoui::controls;

namespace {

/// The rows of a list view, kept in the view itself.
class StringRowsData final : public CZqUnknown<IStringRowsData> {
public:
    using CZqUnknown::CZqUnknown;

    void AddString(const ZqString& text, int32_t index) override
    {
        Edit([&](std::vector<std::u16string>& rows) {
            // An index past the end appends too: with 3 rows, 3, 7 and -1 all put the new row
            // last.
            const auto at = index < 0 || std::size_t(index) > rows.size() ? rows.size() : std::size_t(index);
            rows.insert(rows.begin() + std::ptrdiff_t(at), text.Translated().GetWideString());
        });
    }

    void RemoveString(int32_t index) override
    {
        Edit([&](std::vector<std::u16string>& rows) {
            if (index >= 0 && std::size_t(index) < rows.size())
                rows.erase(rows.begin() + index);
        });
    }

    void ReplaceString(int32_t index, const ZqString& text) override
    {
        Edit([&](std::vector<std::u16string>& rows) {
            if (index >= 0 && std::size_t(index) < rows.size())
                rows[std::size_t(index)] = text.Translated().GetWideString();
        });
    }

    void Clear() override
    {
        Edit([](std::vector<std::u16string>& rows) { rows.clear(); });
    }

    [[nodiscard]] int32_t Length() const override
    {
        const auto* rows = Rows();
        return rows ? int32_t(rows->size()) : 0;
    }

    [[nodiscard]] ZqString GetString(int32_t index) const override
    {
        const auto* rows = Rows();
        if (!rows || index < 0 || std::size_t(index) >= rows->size())
            return {};
        // Wrapped as a literal because the row already holds its shown, translated text.
        return ZqString::Literal((*rows)[std::size_t(index)]);
    }

    void Select(int32_t index, bool notify) override
    {
        auto* list = List();
        if (!list)
            return;
        const std::optional<std::size_t> row =
            index < 0 || std::size_t(index) >= list->GetRowCount() ? std::nullopt : std::optional(std::size_t(index));
        // Selecting the selected row again, or none when none is selected, ends here without a
        // message.
        if (row == list->GetSelectedRow())
            return;
        {
            // The view is muted just while the row is set. The scope ends that before the
            // broadcast, so notify decides whether this method tells of the change.
            const InterfacePtr<IHostedWidgetNode> hosted(this);
            const MutedWidget quiet(*hosted);
            list->SelectRow(row);
        }
        if (notify)
            BroadcastChange(this, kListSelectionChangedMessage, IStringRowsData::kIID);
    }

    [[nodiscard]] std::vector<int32_t> GetSelected() const override
    {
        const auto* list = List();
        if (!list || !list->GetSelectedRow())
            return {};
        return {int32_t(*list->GetSelectedRow())};
    }

private:
    [[nodiscard]] ListView* List() const
    {
        const InterfacePtr<IHostedWidgetNode> hosted(this);
        return hosted ? hosted->GetControl<ListView>() : nullptr;
    }

    /// The rows gathered while the list's updates are suspended; null when they are not.
    [[nodiscard]] std::vector<std::u16string>* PendingRows() const
    {
        // A boss without IListWidgetData counts as not suspended, and its edits go straight to the
        // view.
        const InterfacePtr<IListWidgetData> data(this);
        return data ? data->GetPendingRows() : nullptr;
    }

    /// The rows as they are, or will be once the list's updates resume.
    [[nodiscard]] const std::vector<std::u16string>* Rows() const
    {
        // The pointer leads into storage owned by the pending rows or the view, so use it at once
        // and do not keep it across an edit.
        if (const auto* pending = PendingRows())
            return pending;
        const auto* list = List();
        return list ? &list->GetItems() : nullptr;
    }

    /// Changing the rows may drop the selected row, which is a program's change and is not announced.
    template <class Change>
    void Edit(Change change)
    {
        auto* list = List();
        if (!list)
            return;
        // Pending rows are changed in place, with no redraw or layout; they reach the view when
        // the last suspension ends. Editing the view here instead would be lost, as the pending
        // rows replace its items then.
        if (auto* pending = PendingRows()) {
            change(*pending);
            return;
        }
        // A copy, changed first and then set in one call, so the view goes from the old rows to
        // the new in one step.
        auto rows = list->GetItems();
        change(rows);
        const InterfacePtr<IHostedWidgetNode> hosted(this);
        // Dereferencing is sound because List found its control through this same interface. The
        // mute must be in place before SetItems, which may drop the selection.
        const MutedWidget quiet(*hosted);
        list->SetItems(std::move(rows));
    }
};

REGISTER_IMPLEMENTATION(StringRowsData, kStringRowsDataImpl);

} // namespace
