/*
 * Rebuilds tab groups from palette XML and moves existing panels into them. The start tag of a
 * group creates it and stores its closed and selected attributes, each panel element moves its
 * panel to the parent that GetParentForPanel names, and the group's end tag applies the stored
 * attributes. They wait until then because an index can select a tab only once the panels are in.
 * The members hold a single group and panel at a time, so one group must end before the next
 * begins.
 */
#include "plugin/panels/xml/BasePaletteSAXHandler.h"

#include "platform/lumo/core/Assertions.h"
#include "platform/tarn/api/Tarn.h"
#include "platform/tarn/app/TarnCheckResult.h"
#include "plugin/panels/api/PaletteWorkspaceDefs.h"
#include "plugin/panels/manager/PanelMgr.h"
#include "plugin/panels/xml/PaletteXMLSupport.h"

#include <sstream>

using namespace PaletteWorkspaceDefs;
using namespace PaletteXML;

void BasePaletteSAXHandler::StartElement(std::string_view name, const SAXAttributes& attributes)
{
    if (name == kTabGroupXMLTag)
        BeginTabGroup(attributes);
    else if (name == kPanelXMLTag)
        BeginPanel(attributes);
    else if (name == kControlSetXMLTag)
        BeginControlSet(attributes);
}

void BasePaletteSAXHandler::EndElement(std::string_view name)
{
    if (name == kTabGroupXMLTag)
        EndTabGroup();
    else if (name == kPanelXMLTag)
        EndPanel();
    else if (name == kControlSetXMLTag)
        EndControlSet();
}

PaletteRef BasePaletteSAXHandler::GetParentForPanel(IControlView* panel)
{
    (void)panel;
    return tabGroupInProgress_ ? activeTabGroup_ : PaletteRef{};
}

void BasePaletteSAXHandler::BeginTabGroup(const SAXAttributes& attributes)
{
    const PaletteRef container = GetActiveTabGroupContainer();
    // The old group is cleared and the new one marked as in progress before anything can fail. If
    // the group cannot be made, GetParentForPanel gives an empty reference and BeginPanel leaves
    // the panels where they are, instead of putting them into the previous group.
    activeTabGroup_ = {};
    activeGroupClosed_ = GetAttributeBool(attributes, kIsClosedXMLAttributeName, false);
    activeGroupSelected_ = GetAttributeInt(attributes, kSelectedXMLAttributeName, -1);
    tabGroupInProgress_ = true;
    if (!container.IsValid())
        return ASSERT_FAIL("BasePaletteSAXHandler::BeginTabGroup: no container for the tab group");
    activeTabGroup_ = CreatePalette(PaletteRefType::kTabGroup, container, nullptr);
    if (!activeTabGroup_.IsValid())
        ASSERT_FAIL("BasePaletteSAXHandler::BeginTabGroup: failed to create the tab group");
}

void BasePaletteSAXHandler::EndTabGroup()
{
    // The group is taken into a local first, so that the parse state is reset on every way out of
    // this method.
    const PaletteRef group = LivePalette(activeTabGroup_);
    activeTabGroup_ = {};
    tabGroupInProgress_ = false;
    if (!group.IsValid())
        return;
    std::uint32_t count = 0;
    TARN_CHECKRESULT(::TarnWidgetGetChildCount(group.control, &count));
    // A group whose panels are all unknown would be an empty frame on the screen.
    if (count == 0) {
        TARN_CHECKRESULT(::TarnWidgetDestroy(group.control));
        return;
    }
    // The index is checked against the panels that really arrived: a stored 2 is ignored when only
    // two are there, as is the default of -1.
    if (activeGroupSelected_ >= 0 && static_cast<std::uint32_t>(activeGroupSelected_) < count) {
        TarnControlRef item = nullptr;
        if (TarnWidgetGetChild(group.control, static_cast<std::uint32_t>(activeGroupSelected_), &item) == kTarnNoError)
            TARN_CHECKRESULT(::TarnTabGroupChangeSelectedTabItem(group.control, item));
    }
    if (PaletteRefUtils::GetIsClosed(group) != activeGroupClosed_)
        PaletteRefUtils::ChangeIsClosed(group, activeGroupClosed_);
}

void BasePaletteSAXHandler::BeginPanel(const SAXAttributes& attributes)
{
    activePanel_ = nullptr;
    detailLevel_ = GetAttributeInt(attributes, kDetailLevelXMLAttributeName, -1);
    PanelMgr* manager = ThePanelMgr();
    const std::int32_t widget = GetAttributeInt(attributes, kIDXMLAttributeName, 0);
    if (!manager || widget == 0)
        return;
    // A panel that this installation does not have is passed over; the others are read all the same.
    IControlView* panel = manager->GetPanelFromWidgetID(WidgetID{static_cast<std::uint32_t>(widget)});
    if (!panel)
        return;
    // Set before the parent is looked up, so the panel counts as active until its end tag even
    // when it is not moved.
    activePanel_ = panel;
    const PaletteRef parent = GetParentForPanel(panel);
    if (!parent.IsValid())
        return;
    const PaletteRef current = LivePalette(manager->GetPaletteRefContainingPanel(panel));
    if (PaletteRefUtils::IsTabGroup(parent) && !PaletteRefUtils::IsTabPanelContainer(current)) {
        // A bar's panel goes into a tab group only when it has a layout for one.
        if (current.IsValid() && !manager->CanPanelLiveInContainerType(panel, PaletteRefType::kTabPanelContainer))
            return;
        PaletteRef transformed;
        manager->Internal_TransformPanelIntoNewContainer(transformed, panel, PaletteRefType::kTabPanelContainer);
        if (!transformed.IsValid())
            return;
        // The old container goes only after the new one has proved valid, so a failed
        // transformation does not cost the panel its palette.
        if (current.IsValid())
            TARN_CHECKRESULT(::TarnWidgetDestroy(current.control));
    }
    // After a transformation, current names the container just destroyed; its handle is only
    // compared here, not used. A panel whose container already is the parent needs no move.
    if (current.control != parent.control)
        manager->MovePanel(parent, panel);
}

void BasePaletteSAXHandler::EndPanel()
{
    activePanel_ = nullptr;
}

void BasePaletteSAXHandler::BeginControlSet(const SAXAttributes& attributes)
{
    activeControlSet_ = GetAttributeInt(attributes, kIDXMLAttributeName, -1);
    controlSetStates_.clear();
    std::istringstream states(GetAttributeString(attributes, kControlSetStateXMLAttributeName));
    // Reads whole numbers separated by blanks and stops at the first text that is not one: "1 0 x
    // 3" gives 1 and 0. A missing or empty attribute leaves the list empty.
    for (std::int32_t state = 0; states >> state;)
        controlSetStates_.push_back(state);
}
