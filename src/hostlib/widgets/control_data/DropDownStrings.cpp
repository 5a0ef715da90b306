/*
 * Changes a drop-down's entries by rewriting the whole list. Adding, removing, replacing and
 * clearing each hand a small function to Edit, which copies the texts, the enabled flags and the
 * chosen index out of the control, lets the function change the copies, puts them back and lays
 * out the surrounding boxes. The queries and the enabling of one entry go to the control directly.
 * Without a control, edits do nothing and queries give an empty answer, 0, false or -1.
 */
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/widgets/WidgetImplementations.h"
#include "platform/lumo/controls/containers/Box.h"
#include "platform/lumo/controls/popups/DropDown.h"

#include <algorithm>

using namespace lumoui::controls;

namespace {

/// The entries of a drop-down, kept in the control itself.
class DropDownStrings final : public CZqUnknown<IDropDownStrings> {
public:
    using CZqUnknown::CZqUnknown;

    void AddString(const ZqString& text, int32_t index, bool translate) override
    {
        Edit([&](std::vector<std::u16string>& entries, std::vector<bool>& enabled, std::optional<std::size_t>& chosen) {
            // Index 0 to size() is a valid place to insert, so size() itself also appends, as does
            // -1.
            const auto at = index < 0 || std::size_t(index) > entries.size() ? entries.size() : std::size_t(index);
            entries.insert(entries.begin() + std::ptrdiff_t(at), Shown(text, translate));
            enabled.insert(enabled.begin() + std::ptrdiff_t(at), true);
            // The choice belongs to a text, not a position. With entry 1 chosen, an insertion at 1
            // moves the choice to 2, while one at 2 leaves it at 1.
            if (chosen && *chosen >= at)
                ++*chosen;
        });
    }

    void RemoveString(int32_t index) override
    {
        Edit([&](std::vector<std::u16string>& entries, std::vector<bool>& enabled, std::optional<std::size_t>& chosen) {
            if (index < 0 || std::size_t(index) >= entries.size())
                return;
            entries.erase(entries.begin() + index);
            enabled.erase(enabled.begin() + index);
            // An empty optional never equals an index, so this holds just when the chosen entry
            // itself goes. With entry 2 chosen, removing 0 moves the choice to 1, and removing 2
            // leaves none chosen.
            if (chosen == std::size_t(index))
                chosen.reset();
            else if (chosen && *chosen > std::size_t(index))
                --*chosen;
        });
    }

    void ReplaceString(int32_t index, const ZqString& text, bool translate) override
    {
        Edit([&](std::vector<std::u16string>& entries, std::vector<bool>&, std::optional<std::size_t>&) {
            if (index >= 0 && std::size_t(index) < entries.size())
                entries[std::size_t(index)] = Shown(text, translate);
        });
    }

    void Clear() override
    {
        Edit([](std::vector<std::u16string>& entries, std::vector<bool>& enabled, std::optional<std::size_t>& chosen) {
            entries.clear();
            enabled.clear();
            chosen.reset();
        });
    }

    [[nodiscard]] int32_t Length() const override
    {
        const auto* dropDown = Control();
        return dropDown ? int32_t(dropDown->GetChoices().size()) : 0;
    }

    [[nodiscard]] ZqString GetString(int32_t index) const override
    {
        const auto* dropDown = Control();
        if (!dropDown || index < 0 || std::size_t(index) >= dropDown->GetChoices().size())
            return {};
        return ZqString::Literal(dropDown->GetChoices()[std::size_t(index)]);
    }

    [[nodiscard]] int32_t FindString(const ZqString& text) const override
    {
        const auto* dropDown = Control();
        if (!dropDown)
            return -1;
        const auto& entries = dropDown->GetChoices();
        // The text is compared as given, without translation, against the entries as they are
        // shown; case and spaces count.
        const auto found = std::find(entries.begin(), entries.end(), text.GetWideString());
        return found == entries.end() ? -1 : int32_t(found - entries.begin());
    }

    void EnableString(int32_t index, bool enabled) override
    {
        // A negative index is stopped before the cast would make it a huge position. This path
        // skips Edit, as the texts and therefore the layout stay the same.
        if (auto* dropDown = Control(); dropDown && index >= 0)
            dropDown->SetChoiceEnabled(std::size_t(index), enabled);
    }

    [[nodiscard]] bool IsStringEnabled(int32_t index) const override
    {
        const auto* dropDown = Control();
        return dropDown && index >= 0 && dropDown->IsChoiceEnabled(std::size_t(index));
    }

private:
    [[nodiscard]] static std::u16string Shown(const ZqString& text, bool translate)
    {
        return translate ? text.Translated().GetWideString() : text.GetWideString();
    }

    [[nodiscard]] DropDown* Control() const
    {
        const InterfacePtr<IHostedWidgetNode> hosted(this);
        return hosted ? hosted->GetControl<DropDown>() : nullptr;
    }

    /// Editing the entries is a program's change: the chosen entry and the disabled ones follow their texts and nobody
    /// is told.
    template <class Change>
    void Edit(Change change)
    {
        // The function passed in must keep the entries and the flags at the same length, because
        // the flags are applied by position afterwards.
        auto* dropDown = Control();
        if (!dropDown)
            return;
        // This is a copy, so the control keeps its old list until SetChoices.
        auto entries = dropDown->GetChoices();
        std::vector<bool> enabled(entries.size());
        for (std::size_t i = 0; i < entries.size(); ++i)
            enabled[i] = dropDown->IsChoiceEnabled(i);
        auto chosen = dropDown->GetChosen();
        change(entries, enabled, chosen);
        dropDown->SetChoices(std::move(entries));
        // The flags go back after the new list is in place, since their positions refer to it;
        // just the disabled entries need a call.
        for (std::size_t i = 0; i < enabled.size(); ++i)
            if (!enabled[i])
                dropDown->SetChoiceEnabled(i, false);
        // The choice also waits for the new list: after an append, its index may not exist in the
        // old one.
        dropDown->Choose(chosen);
        LayOutAgain(*dropDown);
    }

    /// Entries of another width change the drop-down's size: the rows and columns around it lay it out again, from
    /// the outermost.
    static void LayOutAgain(DropDown& dropDown)
    {
        Box* outermost = nullptr;
        // Climbs while the parents are boxes and stops at the first that is not. For a drop-down
        // in a row, in a column, in some other node, the column is laid out; a box beyond that
        // node is not reached.
        for (auto* node = dropDown.GetParent(); node; node = node->GetParent())
            if (auto* box = dynamic_cast<Box*>(node))
                outermost = box;
            else
                break;
        if (outermost)
            outermost->Layout();
    }
};

REGISTER_IMPLEMENTATION(DropDownStrings, kDropDownStringsImpl);

} // namespace
