/*
 * Supplies string constants for the elements, attributes and fixed attribute values of the
 * workspace XML, so that code naming one of them needs no literal of its own. An attribute that
 * takes fixed words is followed by those words. Each constant is an `inline constexpr` view of a
 * literal or of another such view: it needs no start-up code, all translation units share it, and
 * its text lives as long as the program. XML names are case-sensitive, so a changed spelling no
 * longer matches files saved with the former one.
 */
#pragma once

// The names of the palette elements and attributes of workspace files. One spelling each, the same for reading and
// writing.

#include <string_view>

namespace PaletteWorkspaceDefs {

// Elements of the older palette tree.
inline constexpr std::string_view kDockXMLTag = "dock";
inline constexpr std::string_view kDockedControlBarXMLTag = "docked-control-bar";
inline constexpr std::string_view kDockedToolbarXMLTag = "docked-toolbar";
inline constexpr std::string_view kControlBarXMLTag = "control-bar";
inline constexpr std::string_view kToolbarXMLTag = "toolbar";
inline constexpr std::string_view kTabPaneXMLTag = "tab-pane";
inline constexpr std::string_view kControlBarPaneXMLTag = "control-bar-pane";
inline constexpr std::string_view kDrawerXMLTag = "drawer";
// Names have to be compared whole, as some begin with others: a prefix test for `tab-group` would
// also accept `tab-group-cluster`, and one for `control-bar` would accept `control-bar-pane`.
inline constexpr std::string_view kTabGroupClusterXMLTag = "tab-group-cluster";
inline constexpr std::string_view kTabGroupXMLTag = "tab-group";
inline constexpr std::string_view kPanelXMLTag = "panel";
inline constexpr std::string_view kControlSetXMLTag = "control-set";

// The palette library's bookmark and one palette leaf.
inline constexpr std::string_view kTarnWorkspaceBookmarkXMLTag = "tarn-workspace-bookmark";
inline constexpr std::string_view kTarnPaletteLeafXMLTag = "palette-leaf";

// Attributes and their values.
inline constexpr std::string_view kDockLocationXMLAttributeName = "location";
inline constexpr std::string_view kLeftLocationXMLAttributeValue = "left";
inline constexpr std::string_view kTopLocationXMLAttributeValue = "top";
inline constexpr std::string_view kRightLocationXMLAttributeValue = "right";
inline constexpr std::string_view kBottomLocationXMLAttributeValue = "bottom";
// `mode` and `layout-mode` have value sets of their own: the first takes `expanded` or `icon`, the
// second `auto-flow` or `manual`.
inline constexpr std::string_view kTabPaneModeXMLAttributeName = "mode";
inline constexpr std::string_view kTabPaneMode_Expanded_AttributeValue = "expanded";
inline constexpr std::string_view kTabPaneMode_Icon_AttributeValue = "icon";
// Kept apart from the plain `width` below, because an XML element may carry an attribute name only
// once.
inline constexpr std::string_view kTabPaneIconModeWidthXMLAttributeName = "icon-width";
inline constexpr std::string_view kTabPaneLayoutModeXMLAttributeName = "layout-mode";
inline constexpr std::string_view kTabPaneLayoutMode_AutoFlow_AttributeValue = "auto-flow";
inline constexpr std::string_view kTabPaneLayoutMode_Manual_AttributeValue = "manual";
inline constexpr std::string_view kTabPaneIndexXMLAttributeName = "index";
inline constexpr std::string_view kActiveDrawerPanelXMLAttributeName = "active-panel";
inline constexpr std::string_view kIsClosedXMLAttributeName = "closed";
inline constexpr std::string_view kNeverShownXMLAttributeName = "never-shown";
// XML holds attribute values as text, so numbers under these four names are converted on the way
// in and on the way out.
inline constexpr std::string_view kXCoordXMLAttributeName = "x";
inline constexpr std::string_view kYCoordXMLAttributeName = "y";
inline constexpr std::string_view kWidthXMLAttributeName = "width";
inline constexpr std::string_view kHeightXMLAttributeName = "height";
inline constexpr std::string_view kToolbarShapeXMLAttributeName = "shape";
inline constexpr std::string_view kToolbarShape_VerticalWide_AttributeValue = "vertical-wide";
inline constexpr std::string_view kToolbarShape_VerticalNarrow_AttributeValue = "vertical-narrow";
inline constexpr std::string_view kToolbarShape_Horizontal_AttributeValue = "horizontal";
inline constexpr std::string_view kIDXMLAttributeName = "id";
inline constexpr std::string_view kNameXMLAttributeName = "name";
// This name, `extension-id` and `id` all differ, so one element can carry the three together.
inline constexpr std::string_view kKWMTExtensionIDAttributeName = "legacy-extension-id";
inline constexpr std::string_view kZekExtensionIDAttributeName = "extension-id";
inline constexpr std::string_view kDynamicPanelAttributeName = "dynamic";
inline constexpr std::string_view kDetailLevelXMLAttributeName = "detail-level";
inline constexpr std::string_view kListBoxDetailLevelXMLAttributeName = "list-detail-level";
inline constexpr std::string_view kControlSetStateXMLAttributeName = "state";
inline constexpr std::string_view kSelectedXMLAttributeName = "selected";

// The workspace document around them.
inline constexpr std::string_view kUserWorkspaceXMLTag = "user-workspace";
inline constexpr std::string_view kUserWorkspaceAppVersionTag = "application-version";
inline constexpr std::string_view kUserWorkspaceBuildNumberTag = "build-number";
inline constexpr std::string_view kPaletteWorkspaceXMLTag = "palette-workspace";
inline constexpr std::string_view kPaletteWorkspaceFeatureSetTag = "feature-set";
inline constexpr std::string_view kPaletteWorkspaceVersionTag = "version";
inline constexpr std::string_view kCurrentPaletteWorkspaceVersionStr = "1";
// Takes its text from the constant above rather than repeating it, so both names follow one
// change; it has to stay below that declaration.
inline constexpr std::string_view kTARNWorkspaceBookmarkXMLTag = kTarnWorkspaceBookmarkXMLTag;
inline constexpr std::string_view kTARNWorkspaceBookmarkDataXMLName = "data";
inline constexpr std::string_view kTARNWorkspaceBookmarkDataXMLValue = "workspacedata-is-in-CDATA-section";
// The dot is part of the text: `Mine` plus this gives `Mine.xml`, and a caller that adds its own
// dot would get two.
inline constexpr std::string_view kWorkspaceFileFilenameExtension = ".xml";
// Version and build number are text, not numbers. Compared as strings, "21.10" would sort before
// "21.4", so any ordering has to split and convert the parts first.
inline constexpr std::string_view kCurrentApplicationVersion = "21.4";
inline constexpr std::string_view kCurrentBuildNumber = "44";

} // namespace PaletteWorkspaceDefs
