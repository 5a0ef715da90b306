/*
 * Turns control bar and toolbar elements into live bars in three steps. A start tag only records
 * the placement and the size or shape, and raises a pending flag. The panel inside then asks for
 * its parent, which takes the bar that already holds the panel or creates one. The end tag opens
 * or closes that bar, places and sizes it, and forgets it. The recorded values are members shared
 * by these steps, and whether a dock is active decides between floating a bar and moving it into
 * the dock.
 */
#include "plugin/panels/xml/TablessPaletteSAXHandler.h"

#include "platform/lumo/core/Assertions.h"
#include "platform/tarn/api/Tarn.h"
#include "platform/tarn/app/TarnCheckResult.h"
#include "plugin/panels/api/PaletteWorkspaceDefs.h"
#include "plugin/panels/manager/PanelMgr.h"
#include "plugin/panels/xml/PaletteXMLSupport.h"

#include <algorithm>

using namespace PaletteWorkspaceDefs;
using namespace PaletteXML;

namespace {

/// The largest side a bar takes from a file; anything beyond is no size the user ever gave it.
constexpr float kLargestBarSide = 16384;

// The number becomes a ToolbarSizeVariant by a plain cast in TakeToolbar, so the values returned
// here must agree with that enumeration.
std::int32_t ReadToolbarShape(const SAXAttributes& attributes)
{
    const std::string shape = GetAttributeString(attributes, kToolbarShapeXMLAttributeName);
    if (shape == kToolbarShape_VerticalWide_AttributeValue)
        return 1;
    if (shape == kToolbarShape_VerticalNarrow_AttributeValue)
        return 2;
    if (shape == kToolbarShape_Horizontal_AttributeValue)
        return 3;
    // Text that matches none of the three names goes to the integer reader, with 1 as its
    // fallback.
    return GetAttributeInt(attributes, kToolbarShapeXMLAttributeName, 1);
}

} // namespace

void TablessPaletteSAXHandler::StartElement(std::string_view name, const SAXAttributes& attributes)
{
    if (name == kControlBarXMLTag)
        BeginControlBar(attributes);
    else if (name == kToolbarXMLTag)
        BeginToolbar(attributes);
    else
        BasePaletteSAXHandler::StartElement(name, attributes);
}

void TablessPaletteSAXHandler::EndElement(std::string_view name)
{
    if (name == kControlBarXMLTag)
        EndControlBar();
    else if (name == kToolbarXMLTag)
        EndToolbar();
    else
        BasePaletteSAXHandler::EndElement(name);
}

PaletteRef TablessPaletteSAXHandler::GetActivePanelParent()
{
    // The control bar wins if both are set. An empty result means that no bar has been taken for
    // the current element.
    if (activeControlBar_.control)
        return activeControlBar_;
    if (activeToolbar_.control)
        return activeToolbar_;
    return {};
}

void TablessPaletteSAXHandler::BeginControlBar(const SAXAttributes& attributes)
{
    // The flag stays down until the attributes are read, so a reader that throws leaves no bar
    // pending with half-read values.
    controlBarPending_ = false;
    width_ = height_ = 0;
    placement_ = ReadPalettePlacement(attributes, false);
    // The height counts only beside a width. Without a width both stay 0, and SizeControlBar then
    // leaves the bar's size alone.
    if (HasAttribute(attributes, kWidthXMLAttributeName)) {
        width_ = GetAttributeInt(attributes, kWidthXMLAttributeName, 0);
        height_ = GetAttributeInt(attributes, kHeightXMLAttributeName, 0);
    }
    // No bar is made yet: whether one can be reused depends on the panel, which is known only in
    // GetParentForPanel.
    controlBarPending_ = true;
}

void TablessPaletteSAXHandler::BeginToolbar(const SAXAttributes& attributes)
{
    toolbarPending_ = false;
    placement_ = ReadPalettePlacement(attributes, false);
    creation_ = {PaletteRefType::kToolbar, ReadToolbarShape(attributes)};
    toolbarPending_ = true;
}

// Reuses the panel's palette when that is a toolbar, otherwise creates one. Outside a dock the
// result must float, so a reused toolbar that sits in a dock is pulled out, while one that floats
// already is left alone. A failed creation comes back as an invalid reference.
PaletteRef TablessPaletteSAXHandler::TakeToolbar(const PaletteRef& current)
{
    PaletteRef toolbar = current;
    if (!PaletteRefUtils::IsToolbar(toolbar)) {
        toolbar = CreatePalette(PaletteRefType::kToolbar, {}, &creation_);
        if (!toolbar.IsValid())
            ASSERT_FAIL("TablessPaletteSAXHandler::GetParentForPanel: failed to create a toolbar");
        else if (!activeDock_.IsValid())
            FloatPalette(toolbar);
    } else if (!activeDock_.IsValid() && !PaletteRefUtils::IsPaletteFloating(toolbar)) {
        FloatPalette(toolbar);
    }
    // A new toolbar takes its saved shape as a reused one does.
    if (toolbar.IsValid())
        PaletteRefUtils::SetToolbarSizeVariant(toolbar,
                                               static_cast<PaletteRefUtils::ToolbarSizeVariant>(creation_.value));
    return toolbar;
}

// Works like TakeToolbar, but passes no creation parameters and applies no shape, since a control
// bar's size is set at its end tag.
PaletteRef TablessPaletteSAXHandler::TakeControlBar(const PaletteRef& current)
{
    if (PaletteRefUtils::IsControlBar(current)) {
        if (!activeDock_.IsValid() && !PaletteRefUtils::IsPaletteFloating(current))
            FloatPalette(current);
        return current;
    }
    const PaletteRef bar = CreatePalette(PaletteRefType::kControlBar, {}, nullptr);
    if (!bar.IsValid())
        ASSERT_FAIL("TablessPaletteSAXHandler::GetParentForPanel: failed to create a controlbar");
    else if (!activeDock_.IsValid())
        FloatPalette(bar);
    return bar;
}

// Turns a pending element into an active bar. The first panel uses up the flag; a second panel in
// the same element finds no flag and gets the same bar from GetActivePanelParent.
PaletteRef TablessPaletteSAXHandler::GetParentForPanel(IControlView* panel)
{
    PanelMgr* manager = ThePanelMgr();
    const PaletteRef current = manager ? LivePalette(manager->GetPaletteRefContainingPanel(panel)) : PaletteRef{};
    // A tab panel goes into a bar only when it has a layout for one; otherwise it stays where it is.
    const PaletteRefType wanted = toolbarPending_      ? PaletteRefType::kToolbar
                                  : controlBarPending_ ? PaletteRefType::kControlBar
                                                       : PaletteRefType::kNone;
    if (manager && wanted != PaletteRefType::kNone
        && manager->GetPaletteRefContainingPanel(panel).type == PaletteRefType::kTabPanelContainer
        && !manager->CanPanelLiveInContainerType(panel, wanted)) {
        // Both flags drop, so that a later panel in this element does not create the refused bar
        // either.
        toolbarPending_ = controlBarPending_ = false;
        return {};
    }
    if (toolbarPending_) {
        activeToolbar_ = TakeToolbar(current);
        toolbarPending_ = false;
    } else if (controlBarPending_) {
        activeControlBar_ = TakeControlBar(current);
        controlBarPending_ = false;
    }
    const PaletteRef parent = GetActivePanelParent();
    // A floating bar is its own top-level palette. Inside a dock the bar is moved there instead,
    // and the dock stays the top-level one.
    if (!activeDock_.IsValid()) {
        SetActiveTopLevelPalette(parent);
    } else if (parent.IsValid()) {
        // The control bar pane is meant for control bars alone; a toolbar goes straight into the
        // dock.
        const PaletteRef destination =
            activeControlBar_.IsValid() && activeControlBarPane_.IsValid() ? activeControlBarPane_ : activeDock_;
        PaletteRefUtils::ReparentPalette(parent, destination);
        PaletteRefUtils::ShowHidePalette(parent, true);
    }
    if (!parent.IsValid())
        ASSERT_FAIL("TablessPaletteSAXHandler::GetParentForPanel returning an invalid paletteRef");
    return parent;
}

// The closed state is changed only where it differs from the file. A docked bar stops before
// PlacePalette, because the saved placement applies to floating bars.
void TablessPaletteSAXHandler::FinishBar(const PaletteRef& bar)
{
    if (PaletteRefUtils::GetIsClosed(bar) != placement_.closed)
        PaletteRefUtils::ChangeIsClosed(bar, placement_.closed);
    if (!placement_.closed)
        TARN_CHECKRESULT(::TarnWidgetShow(bar.control));
    if (activeDock_.IsValid())
        return;
    PlacePalette(bar, placement_);
}

void TablessPaletteSAXHandler::SizeControlBar(const PaletteRef& bar)
{
    // A side below 1 means that the file gave no usable size, so the bar keeps the one it has.
    if (width_ < 1 || height_ < 1)
        return;
    // Each side is capped by itself: 20000 by 400 becomes 16384 by 400.
    TarnSize size{std::min(static_cast<float>(width_), kLargestBarSide),
                  std::min(static_cast<float>(height_), kLargestBarSide)};
    // With all three sizes equal the bar is fixed: 300 by 200 is then minimum, current and maximum
    // at once. For a resizable panel the bar's own limits replace the outer two.
    TarnSize minimum = size;
    TarnSize maximum = size;
    PanelMgr* manager = ThePanelMgr();
    IControlView* panel = manager ? manager->GetPanelFromPaletteContainer(bar) : nullptr;
    if (panel && manager->IsPanelResizable(panel->GetWidgetID())) {
        TARN_CHECKRESULT(::TarnControlBarGetMinimumSize(bar.control, &minimum));
        TARN_CHECKRESULT(::TarnControlBarGetMaximumSize(bar.control, &maximum));
        if (size.width < minimum.width || size.height < minimum.height)
            ASSERT_FAIL("TablessPaletteSAXHandler::EndControlBar: Workspace size is too small");
        if (size.width > maximum.width || size.height > maximum.height)
            ASSERT_FAIL("TablessPaletteSAXHandler::EndControlBar: Workspace size is too big");
    }
    TARN_CHECKRESULT(::TarnControlBarChangeSizes(bar.control, &minimum, &size, &maximum));
}

void TablessPaletteSAXHandler::EndControlBar()
{
    const PaletteRef bar = LivePalette(activeControlBar_);
    // Cleared even when no bar was taken, so that an element without a panel does not hand its
    // flag to the next one.
    controlBarPending_ = false;
    if (!bar.IsValid())
        return;
    FinishBar(bar);
    if (!activeDock_.IsValid())
        SizeControlBar(bar);
    // Gives the top level back to the dock, or empties it when the bar floated.
    SetActiveTopLevelPalette(activeDock_);
    activeControlBar_ = {};
}

// Needs no sizing step, unlike EndControlBar, because TakeToolbar has already applied the shape.
void TablessPaletteSAXHandler::EndToolbar()
{
    const PaletteRef toolbar = LivePalette(activeToolbar_);
    toolbarPending_ = false;
    if (!toolbar.IsValid())
        return;
    FinishBar(toolbar);
    SetActiveTopLevelPalette(activeDock_);
    activeToolbar_ = {};
}
