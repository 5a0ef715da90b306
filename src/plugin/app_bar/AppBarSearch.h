#pragma once

#include "hostlib/base/ZqString.h"

// The application bar's search box: it searches the image library or the application's help, as its mode says.
// Enter searches for what was typed, trimmed; Escape clears the box and leaves it. Its clear button, shown while the
// box has the keyboard and holds a query, clears it and leaves the keyboard there. The layout of the search area
// holds a placeholder where the box goes when the bar is turned on. The last mode chosen is kept for the session.

#include "platform/lumo/controls/Control.h"

#include <cstddef>
#include <string>
#include <string_view>

namespace lumoui::controls {
class DropDown;
class TextField;
} // namespace lumoui::controls

class AppBarSearchablePopup final : public lumoui::controls::Control {
public:
    static constexpr std::size_t kVaultaPolicy = 0;
    static constexpr std::size_t kHelpPolicy = 1;

    /// `helpOnly` offers the help alone, whatever the product.
    explicit AppBarSearchablePopup(bool helpOnly);
    ~AppBarSearchablePopup() override;

    /// How many modes it offers: 2 in the layout application, 1 (the help) elsewhere or for `helpOnly`.
    [[nodiscard]] std::size_t GetPolicyCount() const { return policyCount_; }
    [[nodiscard]] std::size_t GetSearchPolicy() const { return policy_; }
    void SetSearchPolicy(std::size_t policy);
    [[nodiscard]] lumoui::controls::TextField& GetEdit() const { return *edit_; }

    /// Enter and Escape in the box's field.
    bool HandleSearchBoxKey(const lumoui::ui::KeyboardEvent& event);
    /// The user chose another mode.
    void OnSearchModeChanged(std::size_t policy);
    /// The user emptied the box with its clear button.
    void OnSearchQueryCleared();
    /// The field took the keyboard or let it go: the mode's name is the prompt of an empty field only while the user
    /// is not typing there.
    void OnSearchFocusChanged();

    /// With `lose`, a press anywhere outside the box takes the keyboard from its field, so that the keys go where the
    /// user went on working.
    void SetLoseFocusOnPreMouseForEditControl(bool lose);
    bool UI_DoPreMouseEvent(lumoui::ui::UI_Node& target, const lumoui::ui::MouseEvent& event) override;

    lumoui::SizeF GetPreferredSize() const override;

protected:
    void UI_DoBoundsChanged() override;

private:
    void ShowModeName();

    std::size_t policyCount_ = 0;
    std::size_t policy_ = kHelpPolicy;
    bool loseFocusOnPreMouse_ = false;
    lumocore::IntrusivePtr<lumoui::controls::DropDown> modes_;
    lumocore::IntrusivePtr<lumoui::controls::TextField> edit_;
};

/// Puts the search box in the placeholder's place, once, and restores the last mode chosen.
void InstallAppBarSearchPopup();
[[nodiscard]] AppBarSearchablePopup* GetAppBarSearchPopup();
/// Makes the search box `by` narrower than it was put in, keeping its left edge; what stands right of it in its row
/// keeps its distance.
void NarrowAppBarSearchBox(float by);
void ReleaseAppBarSearchPopup();

/// A search of the image library; nothing for an empty query.
void LaunchAppBarVaultaSearch(std::u16string_view query);
/// A search of the help, even for an empty query; the help's answer comes back on the main thread.
void LaunchAppBarHelpSearch(std::u16string_view query);
/// 0 launched: the box lets go of the keyboard; 1 offline: says so; 2 declined: nothing.
void HandleHelpSearchResult(std::int32_t code);
/// Opens the image library's search page for the keywords, from an entry point of `IVaultaUtils`. Nothing in the
/// region where the library is not offered.
void LaunchVaultaSearch(std::uint32_t entryPoint, const ZqString& keywords);
