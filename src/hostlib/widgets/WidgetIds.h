#pragma once

#include "hostlib/object_model/Ids.h"

// The numbers that widgets and their observers share.

/// A button was clicked, or a two- or three-state control became selected.
inline constexpr ClassID kTrueStateMessage{1896};
/// A two- or three-state control became unselected.
inline constexpr ClassID kFalseStateMessage{1895};
/// The rows selected in a list or a tree changed.
inline constexpr ClassID kListSelectionChangedMessage{1899};
/// The chosen entry of a drop-down list changed.
inline constexpr ClassID kDropDownSelectionChangedMessage{1909};
/// The value of a slider changed.
inline constexpr ClassID kRealValueChangedMessage{1907};
/// The user took hold of a slider's thumb, and let it go: the value changes in between are one drag.
inline constexpr ClassID kBeginTrackingMessage{1960};
inline constexpr ClassID kEndTrackingMessage{1961};
/// The text of a widget changed, typed by the user or set by a program that asked to notify. This is the one text
/// change: the per-keystroke change (1931) that some callers watch for is this same notification here, sent at each
/// edit of the user's.
inline constexpr ClassID kTextChangedMessage{1908};

/// The buttons that every dialog's observer answers.
inline constexpr WidgetID kOKButtonWidgetID{1538};
inline constexpr WidgetID kCancelButtonWidgetID{1539};
inline constexpr auto kResetButtonWidgetID = IdFromName<WidgetID>("reset");

/// How far a search among a panel's children goes: one level, or every level.
inline constexpr int kSearchChildrenOnly = 1;
inline constexpr int kSearchAllLevels = 9999;

// The widget bosses. Each has a control view, the node behind it, a parent and a subject; the others add the data
// of their kind of control.
inline constexpr auto kWidgetBoss = IdFromName<ClassID>("WidgetBoss");
inline constexpr auto kPanelWidgetBoss = IdFromName<ClassID>("PanelWidgetBoss");
inline constexpr auto kTextWidgetBoss = IdFromName<ClassID>("TextWidgetBoss");
inline constexpr auto kButtonWidgetBoss = IdFromName<ClassID>("ButtonWidgetBoss");
inline constexpr auto kCheckBoxWidgetBoss = IdFromName<ClassID>("CheckBoxWidgetBoss");
inline constexpr auto kListWidgetBoss = IdFromName<ClassID>("ListWidgetBoss");
inline constexpr auto kProgressWidgetBoss = IdFromName<ClassID>("ProgressWidgetBoss");
inline constexpr auto kDropDownWidgetBoss = IdFromName<ClassID>("DropDownWidgetBoss");
/// A drop-down of a document's pages: its `IObjectListValue` holds the object of each entry, and the host's
/// `IPageListFiller` fills both.
inline constexpr auto kPageListDropDownWidgetBoss = IdFromName<ClassID>("PageListDropDownWidgetBoss");
inline constexpr auto kSliderWidgetBoss = IdFromName<ClassID>("SliderWidgetBoss");
inline constexpr auto kIconButtonWidgetBoss = IdFromName<ClassID>("IconButtonWidgetBoss");
/// A push button that tells of its clicks under the three-state value's protocol, as the buttons of a menu that also
/// holds check boxes do.
inline constexpr auto kTriStateButtonWidgetBoss = IdFromName<ClassID>("TriStateButtonWidgetBoss");
inline constexpr auto kLinkWidgetBoss = IdFromName<ClassID>("LinkWidgetBoss");
/// A picture, which its `IPictureControlData` can change to an icon resource by its number.
inline constexpr auto kPictureWidgetBoss = IdFromName<ClassID>("PictureWidgetBoss");
/// A tree's own boss descends from this one, adding its hierarchy adapter and its widget manager.
inline constexpr auto kTreeWidgetBoss = IdFromName<ClassID>("TreeWidgetBoss");
/// What holds the widgets of a tree's row, with the row's node.
inline constexpr auto kTreeRowWidgetBoss = IdFromName<ClassID>("TreeRowWidgetBoss");

/// The widget id that a view resource's symbolic id stands for: a number stands for itself, "ok", "cancel" and "reset"
/// for the dialog buttons, and any other name for a stable id of its own.
[[nodiscard]] WidgetID WidgetIdFromName(std::string_view name);
