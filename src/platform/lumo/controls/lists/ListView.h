#pragma once

#include "platform/lumo/controls/lists/RowView.h"

#include <vector>

namespace lumoui::controls {

/// A scrolling list of text rows, of which one is selected. A row may show a picture before its text.
class ListView : public RowView {
public:
    explicit ListView(std::vector<std::u16string> items = {});

    void SetItems(std::vector<std::u16string> items);
    [[nodiscard]] const std::vector<std::u16string>& GetItems() const { return items_; }
    /// Rows beyond `enabled` are enabled; a disabled row is drawn dimmed and is not chosen, nor selected by a click.
    void SetRowsEnabled(std::vector<bool> enabled);
    [[nodiscard]] bool IsRowEnabled(std::size_t row) const
    {
        return !IsRowSeparator(row) && (row >= enabled_.size() || enabled_[row]);
    }
    /// Rows that divide the others: a rule in place of a text and a picture, never chosen.
    void SetRowSeparators(std::vector<bool> separators);
    [[nodiscard]] bool IsRowSeparator(std::size_t row) const { return row < separators_.size() && separators_[row]; }
    /// The pictures before the rows' texts, by row; rows beyond them, and null ones, show none.
    void SetRowPictures(std::vector<IntrusivePtr<scrivet::ImageInterface>> pictures);
    [[nodiscard]] scrivet::ImageInterface* GetRowPicture(std::size_t row) const
    {
        return row < pictures_.size() ? pictures_[row].get() : nullptr;
    }
    std::size_t GetRowCount() const override { return items_.size(); }

protected:
    void UI_DrawRow(Scrivet& context, std::size_t row, const RectF& rect) override;
    bool UI_DoRowPress(std::size_t row, PointF) override { return !IsRowEnabled(row); }

private:
    std::vector<std::u16string> items_;
    std::vector<bool> enabled_;
    std::vector<bool> separators_;
    std::vector<IntrusivePtr<scrivet::ImageInterface>> pictures_;
};

} // namespace lumoui::controls
