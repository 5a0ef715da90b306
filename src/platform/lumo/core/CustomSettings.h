#pragma once

#include "platform/lumo/core/ImmutableString.h"

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace lumocore::config {

/// Asks the views that load images to take the double-size ones where there are any (a boolean).
inline constexpr std::string_view kLoad2xImagesSetting = "LOAD_2X_IMAGES";
/// Whether a modal dialog's title bar offers a close box (a boolean, true when unset). Without one the dialog is
/// answered by its buttons or by Escape.
inline constexpr std::string_view kShowCloseBoxOnModalDialogsSetting = "SHOW_CLOSEBOX_ON_MODAL_DIALOGS";
// Settings that an application may give for views that type ahead in a list they pop up without a text field, lay
// text out on a baseline taken from the font, give up the keyboard from an extension's text field before a press
// elsewhere, and start a pop-up's closing again when its parent changes (booleans). No view of this framework does
// any of these, so none reads them.
inline constexpr std::string_view kAllowKeyboardTypeaheadForNoneditablePopupsSetting =
    "ALLOW_KEYBOARD_TYPEAHEAD_FOR_NONEDITABLE_POPUPS";
inline constexpr std::string_view kLegacyFontDependentBaselineCalculationSetting =
    "LEGACY_FONT_DEPENDENT_BASELINE_CALCULATION";
inline constexpr std::string_view kLoseFocusFromZekTextEditOnPremouse = "LOSE_FOCUS_FROM_ZEK_TEXTEDIT_ON_PREMOUSE";
inline constexpr std::string_view kResetPopupCloseTimerAndPopupWindowOnParentChangeSetting =
    "RESET_POPUP_CLOSE_TIMER_AND_POPUPWINDOW_ON_PARENT_CHANGE";

/// Settings by name that an application gives the framework's views, beyond what it tells about itself: each view
/// reads the ones it knows as it works. Main thread only.
class CustomSettings {
public:
    /// An entry that was found or added but never set holds nothing.
    using Value = std::variant<std::monostate, bool, std::int32_t, std::u16string>;

    /// The manager of the running framework.
    [[nodiscard]] static CustomSettings* Get();

    /// The value of the entry of that name, added empty when there is none.
    [[nodiscard]] Value& FindOrAddCustomSetting(const utility::ImmutableString& key);
    /// The fallback stands in for a missing entry and for one of another type.
    [[nodiscard]] bool GetBool(std::string_view key, bool fallback = false) const;
    void Clear() { settings_.clear(); }

private:
    struct KeyOrder {
        using is_transparent = void;
        bool operator()(const utility::ImmutableString& left, const utility::ImmutableString& right) const
        {
            return left.view() < right.view();
        }
        bool operator()(const utility::ImmutableString& left, std::string_view right) const
        {
            return left.view() < right;
        }
        bool operator()(std::string_view left, const utility::ImmutableString& right) const
        {
            return left < right.view();
        }
    };

    std::map<utility::ImmutableString, Value, KeyOrder> settings_;
};

} // namespace lumocore::config
