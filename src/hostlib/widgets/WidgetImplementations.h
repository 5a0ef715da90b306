/*
 * Gives each implementation that a widget boss can list a typed constant, so that a table of
 * bosses can name it without seeing its class. The template argument ties the constant to its
 * interface, and the class is bound to it elsewhere, as WidgetParent.cpp does with
 * `REGISTER_IMPLEMENTATION`. The helpers reach one interface from another on the same boss, so
 * what a boss lists decides which of them work on it.
 */
#pragma once

#include "hostlib/events/IEventHandler.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/IWidgetParent.h"
#include "hostlib/widgets/control_data/IBooleanControlData.h"
#include "hostlib/widgets/control_data/IDropDownSelection.h"
#include "hostlib/widgets/control_data/IDropDownStrings.h"
#include "hostlib/widgets/control_data/IListWidgetData.h"
#include "hostlib/widgets/control_data/IMeasureClassControlData.h"
#include "hostlib/widgets/control_data/IPictureControlData.h"
#include "hostlib/widgets/control_data/IRealValueData.h"
#include "hostlib/widgets/control_data/IStringRowsData.h"
#include "hostlib/widgets/control_data/ITextControlData.h"
#include "hostlib/widgets/control_data/ITextRangeSelection.h"
#include "hostlib/widgets/control_data/ITriStateControlData.h"
#include "hostlib/widgets/panels/IControlSet.h"
#include "hostlib/widgets/panels/IPanelMenuData.h"
#include "hostlib/widgets/progress/IProgressBarControlData.h"
#include "hostlib/widgets/tips/ITip.h"
#include "hostlib/widgets/trees/IListRowSelector.h"
#include "hostlib/widgets/trees/ITreeRowNode.h"
#include "hostlib/widgets/trees/ITreeSelectionController.h"
#include "hostlib/widgets/trees/ITreeViewWidgetMgr.h"

// The implementations behind the widget bosses, for the tables of bosses that are widgets too, as dialogs are.
inline constexpr ImplementationOf<IControlView> kControlViewImpl{"ControlView"};
// The way from a widget to its framework node. Themes, background painting and the conversion to
// screen frames all start here, and do nothing or answer failure on a boss without it.
inline constexpr ImplementationOf<IHostedWidgetNode> kHostedWidgetNodeImpl{"HostedWidgetNode"};
// The link upwards that `QueryParentFor` and `FindRelatedWidget` climb by. A boss without it ends
// the climb, and nothing above it is found from below.
inline constexpr ImplementationOf<IWidgetParent> kWidgetParentImpl{"WidgetParent"};
/// Moves the keyboard focus to the widget's control or away from it.
inline constexpr ImplementationOf<IEventHandler> kWidgetEventHandlerImpl{"WidgetEventHandler"};
// `FindRelatedWidget` searches downwards through this at each level it reaches; a level without it
// is passed over, and the climb goes on.
inline constexpr ImplementationOf<IPanelControlData> kPanelControlDataImpl{"PanelControlData"};
inline constexpr ImplementationOf<IPanelMenuData> kPanelMenuDataImpl{"PanelMenuData"};
/// The margin flag of a kit view.
inline constexpr ImplementationOf<IKitMarginFlag> kKitMarginFlagImpl{"KitMarginFlag"};
inline constexpr ImplementationOf<ITextControlData> kTextControlDataImpl{"TextControlData"};
inline constexpr ImplementationOf<ITextRangeSelection> kTextRangeSelectionImpl{"TextRangeSelection"};
inline constexpr ImplementationOf<IBooleanControlData> kBooleanControlDataImpl{"BooleanControlData"};
// Also serves push buttons that report their clicks under the three-state protocol, not only check
// boxes.
inline constexpr ImplementationOf<ITriStateControlData> kTriStateControlDataImpl{"TriStateControlData"};
inline constexpr ImplementationOf<IStringRowsData> kStringRowsDataImpl{"StringRowsData"};
inline constexpr ImplementationOf<IProgressBarControlData> kProgressBarControlDataImpl{"ProgressBarControlData"};
inline constexpr ImplementationOf<IListWidgetData> kListWidgetDataImpl{"ListWidgetData"};
// The registered name differs from the constant's here, so a search for one does not find the
// other; the same holds for `kTipImpl` and `kTreeViewWidgetMgrImpl`.
inline constexpr ImplementationOf<IListRowSelector> kListRowSelectorImpl{"CTreeBasedListBoxController"};
inline constexpr ImplementationOf<IMeasureClassControlData> kMeasureClassControlDataImpl{"MeasureClassControlData"};
inline constexpr ImplementationOf<ITip> kTipImpl{"ControlTip"};
inline constexpr ImplementationOf<IDropDownStrings> kDropDownStringsImpl{"DropDownStrings"};
inline constexpr ImplementationOf<IDropDownSelection> kDropDownSelectionImpl{"DropDownSelection"};
inline constexpr ImplementationOf<IRealValueData> kRealValueDataImpl{"RealValueData"};
inline constexpr ImplementationOf<IPictureControlData> kPictureControlDataImpl{"PictureControlData"};
inline constexpr ImplementationOf<ITreeRowNode> kTreeRowNodeImpl{"TreeRowNode"};
inline constexpr ImplementationOf<ITreeSelectionController> kTreeSelectionControllerImpl{"TreeSelectionController"};
// For a tree's own boss to list: `kTreeWidgetBoss` leaves the widget manager to the bosses that
// descend from it.
inline constexpr ImplementationOf<ITreeViewWidgetMgr> kTreeViewWidgetMgrImpl{"CTreeViewWidgetMgr"};
