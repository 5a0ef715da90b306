#pragma once

#include "hostlib/base/ZqRect.h"
#include "hostlib/object_model/IZqUnknown.h"

#include <cstdint>
#include <vector>

class IControlView;
class IZqStream;

/// On a kit view, a panel whose children include control sets: groups of controls that the user shows or hides as
/// units, laid out one after the other in a row or a column. Control sets are numbered from 0 in child order,
/// counting control sets only; the visible list holds those numbers in display order.
class IControlSet : public IZqUnknown {
public:
    static constexpr ZqIID kIID{392};

    [[nodiscard]] virtual std::int32_t GetNumVisibleControlSets() const = 0;
    [[nodiscard]] virtual std::int32_t GetNumControlSets() const = 0;
    /// Lays the kit out from the visible list and refreshes its panel menu's customize item.
    virtual void UpdateControlSets() = 0;
    /// Shows the listed control sets in the list's order, hides the others and sizes the kit view to them.
    virtual void LayoutControlSets(std::vector<std::int32_t> controlSets) = 0;
    /// Finds the kit's panel menu and, when asked, makes its customize button.
    virtual void InitControlSet(bool addMenuWidget) = 0;
    [[nodiscard]] virtual bool IsCustomizable() const = 0;
    virtual void GetVisibleControlSets(std::vector<std::int32_t>& controlSets) const = 0;
    virtual void SetVisibleControlSets(std::vector<std::int32_t> controlSets) = 0;
    /// The visible list becomes the control sets that show now, in child order.
    virtual void RecordVisibleControlSets() = 0;
    /// Borrowed; null when there is no control set with that number.
    [[nodiscard]] virtual IControlView* GetNthControlSet(std::int32_t index) const = 0;
    /// The kit's customize button, borrowed; null when it has none.
    [[nodiscard]] virtual IControlView* GetMenuWidget() const = 0;
    virtual void AddSeparatorWidget(const ZqRect& frame) = 0;
    /// Puts a separator between each two visible children, reusing those there are and hiding the rest.
    virtual void UpdateSeparators() = 0;
    [[nodiscard]] virtual bool GetIsHorizontal() const = 0;
    virtual void ReadWrite(IZqStream& stream) = 0;
};

/// On a kit view: whether the first and last control set keep a 5-unit margin from the kit's ends. A kit has none
/// until whoever makes it asks for them.
class IKitMarginFlag : public IZqUnknown {
public:
    static constexpr ZqIID kIID{1767};

    virtual void SetHasMargins(bool margins) = 0;
    [[nodiscard]] virtual bool HasMargins() const = 0;
};

// The widget classes of kits.
/// A control set: a panel of controls whose text, when not empty, names it for the customize dialog.
inline constexpr ClassID kControlSetWidgetBoss{1690};
/// The line between two visible children of a kit.
inline constexpr ClassID kControlSetSeparatorWidgetBoss{1540};
/// The button at a kit's end that opens the menu its text names.
inline constexpr ClassID kCustomizeKitButtonWidgetBoss{91160};

/// The customize button's widget ids; a kit has one of them.
inline constexpr WidgetID kKitMenuWidgetID{91143};
inline constexpr WidgetID kKitMenuWidgetAltID{70923};

/// Opens the customize dialog of a kit, and the separator in front of it in the kit's panel menu.
inline constexpr ActionID kCustomizeKitAction{470};
inline constexpr ActionID kCustomizeKitSeparatorAction{471};

/// The kit views of the three forms: a panel whose control sets lie in one row, in a centred column or in the
/// flush-left column of a tab panel. A kit view's text, when it has one, is the kit's name.
inline constexpr auto kControlSetRowKitBoss = IdFromName<ClassID>("ControlSetRowKitBoss");
inline constexpr auto kControlSetColumnKitBoss = IdFromName<ClassID>("ControlSetColumnKitBoss");
inline constexpr auto kControlSetTabPanelKitBoss = IdFromName<ClassID>("ControlSetTabPanelKitBoss");
