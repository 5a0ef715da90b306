/*
 * Restores palettes from two kinds of element. A bookmark's text is collected and handed to the
 * library at its closing tag, after which panels left without a place get a closed home. A leaf's
 * opening tag finds the panel, moves it into a container of the type held in paletteRef_ and reads
 * its saved state; the closing tag applies the detail level or control sets. Elements nested in a
 * leaf may go to a reader that the panel supplies itself.
 */
#include "plugin/panels/xml/PaletteLeafSAXHandler.h"

#include "hostlib/extensions/ILegacyExtensionServices.h"
#include "hostlib/extensions/IZekPanelManager.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/panels/IControlSet.h"
#include "hostlib/widgets/panels/IListDetailLevel.h"
#include "hostlib/widgets/panels/IPaletteNeverShownFlag.h"
#include "hostlib/widgets/panels/IPanelDetailLevel.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/tarn/api/Tarn.h"
#include "platform/tarn/app/TarnCheckResult.h"
#include "plugin/panels/api/IKit.h"
#include "plugin/panels/api/PaletteWorkspaceDefs.h"
#include "plugin/panels/api/TarnSetup.h"
#include "plugin/panels/factories/PaletteFactoryIDs.h"
#include "plugin/panels/manager/PanelMgr.h"
#include "plugin/panels/xml/PaletteXMLSupport.h"

using namespace PaletteWorkspaceDefs;
using namespace PaletteXML;

namespace {

// Both interfaces sit on one boss, so the name can be reached from the widget ID's pointer, as the
// constructor does.
const BossClass kPaletteLeaf{kPaletteLeafBoss, {kPaletteLeafWidgetIDImpl, kPaletteLeafNameImpl}};

} // namespace

// The session values are read once, here, so a caller that restores one palette must store them
// before it makes the reader. nameData_ is queried from widgetData_ and relies on that member
// being declared first.
PaletteLeafSAXHandler::PaletteLeafSAXHandler()
    : restoring_(GetSessionShortValue(kPanelRestorationModeKey) != 0)
    , closed_(GetSessionShortValue(kRestoringClosedPaletteKey) != 0)
    , widgetData_(CreateObject<IPaletteLeafWidgetID>(kPaletteLeafBoss))
    , nameData_(widgetData_.get())
{
}

WidgetID PaletteLeafSAXHandler::GetWidgetID() const
{
    return widgetData_ ? widgetData_->Get() : WidgetID{};
}

std::string PaletteLeafSAXHandler::GetName() const
{
    return nameData_ ? nameData_->Get().GetUTF8String() : std::string();
}

// Starts from the ID in the file and lets each extension attribute replace it. A lookup that fails
// at any step keeps the ID found so far, so the result can still be the plain ID from the file.
WidgetID PaletteLeafSAXHandler::ExtensionPanelWidget(const SAXAttributes& attributes, WidgetID widget)
{
    if (const std::string legacy = GetAttributeString(attributes, kKWMTExtensionIDAttributeName); !legacy.empty()) {
        const auto services = FromSession<ILegacyExtensionServices>();
        PanelMgr* manager = ThePanelMgr();
        if (const auto panel =
                services ? services->QueryExtensionPanel(ZqString::Literal(legacy)) : InterfacePtr<IExtensionPanel>{};
            panel && manager) {
            // The legacy platform knows its panels by their actions; the manager knows the widget of each.
            const ActionID action = panel->GetPanelIds().action;
            for (const PanelEntry& entry : manager->GetEntries())
                if (entry.actionID == action)
                    widget = entry.widgetID;
        }
    }
    // Checked second, so when both attributes are present and both lookups succeed, this one
    // decides.
    if (const std::string extension = GetAttributeString(attributes, kZekExtensionIDAttributeName); !extension.empty())
        if (const auto registry = FromSession<IZekPanelManager>())
            if (const auto panel = registry->QueryPanelByExtensionID(extension))
                widget = panel->GetWidgetID();
    return widget;
}

void PaletteLeafSAXHandler::StartElement(std::string_view name, const SAXAttributes& attributes)
{
    BasePaletteSAXHandler::StartElement(name, attributes);
    // While a panel's own reader is set, every nested element goes to it, even one named like a
    // leaf or a bookmark. The base reader has seen the element by then.
    if (panelReader_) {
        ++panelReaderDepth_;
        panelReader_->StartElement(name, attributes);
        return;
    }
    if (name == kTarnWorkspaceBookmarkXMLTag) {
        // A bookmark restores the whole layout, so it does not belong in the data of a single
        // palette.
        if (restoring_)
            ASSERT_FAIL("called in panel restoration mode");
        BeginBookmark();
    } else if (name == kTarnPaletteLeafXMLTag) {
        BeginTarnPaletteLeaf(attributes);
    }
}

void PaletteLeafSAXHandler::EndElement(std::string_view name)
{
    BasePaletteSAXHandler::EndElement(name);
    // Depth counts the elements open inside the leaf, not the leaf itself. With one child it goes
    // 0, 1, 0; the leaf's own closing tag then finds 0 and falls through to end the leaf.
    if (panelReader_ && panelReaderDepth_ > 0) {
        --panelReaderDepth_;
        panelReader_->EndElement(name);
        return;
    }
    panelReader_ = nullptr;
    panelReaderOwner_ = nullptr;
    if (name == kTarnWorkspaceBookmarkXMLTag)
        EndBookmark();
    else if (name == kTarnPaletteLeafXMLTag)
        EndTarnPaletteLeaf();
}

void PaletteLeafSAXHandler::Characters(std::string_view text)
{
    // A parser may deliver one text in several pieces, so the bookmark is appended to here and
    // used only at its closing tag.
    if (inBookmark_)
        bookmark_ += text;
    else if (panelReader_)
        panelReader_->Characters(text);
}

void PaletteLeafSAXHandler::BeginBookmark()
{
    inBookmark_ = true;
    bookmark_.clear();
}

void PaletteLeafSAXHandler::EndBookmark()
{
    inBookmark_ = false;
    if (bookmark_.empty())
        return;
    TarnBookmark bookmark = nullptr;
    TARN_CHECKRESULT(::TarnWorkspaceBookmarkCreate(&bookmark));
    TARN_CHECKRESULT(::TarnWorkspaceBookmarkAssignFromBuffer(bookmark, bookmark_.data(),
                                                             static_cast<std::uint32_t>(bookmark_.size())));
    // The result is kept in a variable because it also decides whether the steps after the restore
    // run.
    const TARNResult restored = ::TarnWorkspaceBookmarkRestore(bookmark);
    TarnCheckResult(restored, "TarnWorkspaceBookmarkRestore(bookmark)", __FILE__, __LINE__);
    restoredBookmark_ = restored == kTarnNoError;
    // Destroyed before the early return below, so a bookmark that fails to restore is released
    // too.
    TARN_CHECKRESULT(::TarnWorkspaceBookmarkDestroy(bookmark));
    bookmark_.clear();
    if (!restoredBookmark_)
        return;
    // Rehoming can float more palettes, so it comes before the check that brings floating palettes
    // within reach.
    RehomePanelsLeftOut();
    // A layout saved on another screen may put palettes where no monitor is now.
    KeepFloatingPalettesReachable();
}

// Works in two passes: first it sorts the panels by widget ID, then it moves them, so the
// manager's entries are not walked while containers change. Panels that are not made yet, or have
// no container on record, are skipped.
void PaletteLeafSAXHandler::RehomePanelsLeftOut()
{
    PanelMgr* manager = ThePanelMgr();
    if (!manager)
        return;
    // Restoring let go of every old container; a panel that the layout did not name, or named under a widget ID this
    // installation does not know, would otherwise be in none. It gets a closed one of its own kind, from which the
    // Window menu shows it.
    // A leaf whose text breaks off after its opening tag has already moved its panel into a new container of its
    // own, which the layout then leaves outside every dock: that one floats, closed, as a new home does.
    std::vector<WidgetID> leftOut;
    std::vector<WidgetID> outsideDocks;
    for (const PanelEntry& entry : manager->GetEntries()) {
        if (!entry.instance || !entry.container.IsValid())
            continue;
        // The recorded reference can still look valid after its palette has gone; LivePalette
        // tells the two apart. A dead one means the panel is left out, a live one outside every
        // dock means it must be floated.
        const PaletteRef live = LivePalette(entry.container);
        if (!live.IsValid())
            leftOut.push_back(entry.widgetID);
        else if (PaletteRefUtils::GetDockLocation(live) == PaletteRefUtils::DockLocation::kNone)
            outsideDocks.push_back(entry.widgetID);
    }
    for (const WidgetID widget : outsideDocks) {
        // Looked up again because panels can share a container: if two sit in one group, floating
        // it for the first leaves nothing to do for the second.
        const PaletteRef live =
            LivePalette(manager->GetPaletteRefContainingPanel(manager->GetPanelFromWidgetID(widget)));
        if (!live.IsValid() || PaletteRefUtils::GetDockLocation(live) != PaletteRefUtils::DockLocation::kNone)
            continue;
        FloatPalette(live);
        PaletteRefUtils::ShowHidePalette(live, false);
    }
    for (const WidgetID widget : leftOut) {
        IControlView* panel = manager->GetPanelFromWidgetID(widget);
        const PaletteRef recorded = manager->GetPaletteRefContainingPanel(panel);
        if (!panel || LivePalette(recorded).IsValid())
            continue;
        // ContainerOfExpectedType takes the wanted type from paletteRef_, so the member is
        // borrowed to pass the recorded type and is cleared after the loop. As that type is the
        // panel's own, the compatibility test there is passed over.
        paletteRef_ = {recorded.type, nullptr};
        const PaletteRef home = ContainerOfExpectedType(panel, {});
        if (!home.IsValid())
            continue;
        // A home that already lies in a dock keeps its place and is just closed.
        if (PaletteRefUtils::GetDockLocation(home) == PaletteRefUtils::DockLocation::kNone)
            FloatPalette(home);
        PaletteRefUtils::ShowHidePalette(home, false);
    }
    paletteRef_ = {};
}

// Returns a container of the type in paletteRef_, which must be set beforehand; the panel manager
// must exist. A current container of that type is returned as it is. On failure the result is
// `current`, which is invalid if the panel had no live container.
PaletteRef PaletteLeafSAXHandler::ContainerOfExpectedType(IControlView* panel, PaletteRef current)
{
    PanelMgr* manager = ThePanelMgr();
    const PaletteRefType expected = paletteRef_.type;
    if (current.IsValid() && current.type == expected)
        return current;
    // Restoring a layout lets go of every old container; a panel then takes a new one of its own kind.
    const bool sameKind = !current.IsValid() && manager->GetPaletteRefContainingPanel(panel).type == expected;
    if (!sameKind && !manager->CanPanelLiveInContainerType(panel, expected)) {
        ASSERT_FAIL("PaletteLeafSAXHandler::BeginTarnPaletteLeaf: Panel is not compatible with palette type found in "
                    "workspace bookmark.");
        return current;
    }
    // Bars that lost their container get an empty one made here, and the panel is moved into it.
    // The container is then read back from the manager, which knows where the panel ended up. If
    // no bar can be made, the general conversion below is tried.
    if (!current.IsValid() && (expected == PaletteRefType::kToolbar || expected == PaletteRefType::kControlBar)) {
        const CreationParameters parameters{expected, 1};
        const bool toolbar = expected == PaletteRefType::kToolbar;
        if (const PaletteRef bar = CreatePalette(expected, {}, toolbar ? &parameters : nullptr); bar.IsValid()) {
            manager->MovePanel(bar, panel);
            return LivePalette(manager->GetPaletteRefContainingPanel(panel));
        }
    }
    // The manager's home for new tab panels may have gone with the old layout too.
    if (!LivePalette(DefaultTabGroup()).IsValid())
        DefaultTabGroup() = {};
    PaletteRef made;
    manager->Internal_TransformPanelIntoNewContainer(made, panel, expected);
    // The old container goes only once the panel has its new one; otherwise the panel stays where it is.
    if (!made.IsValid()) {
        ASSERT_FAIL("PaletteLeafSAXHandler::BeginTarnPaletteLeaf: PanelMgr::Private_TransformPanelIntoNewContainer "
                    "failed.");
        return current;
    }
    if (current.IsValid()) {
        // Handlers come off before the widget is destroyed, so its destruction does not call them.
        RemoveTarnEventHandlers(current.control);
        TARN_CHECKRESULT(::TarnWidgetDestroy(current.control));
    }
    return made;
}

// Each early return leaves paletteRef_ as the caller set it. With a type and a null control, as
// HandlePaletteRestore passes it, an unchanged reference then means that no container was found.
void PaletteLeafSAXHandler::BeginTarnPaletteLeaf(const SAXAttributes& attributes)
{
    // Closed is kept once set: after the session or one leaf says closed, later leaves are not
    // asked. The value goes back to the session under the same key.
    if (restoring_ && !closed_) {
        closed_ = GetAttributeBool(attributes, kIsClosedXMLAttributeName, false);
        TessarySessionDataManager::GetInstance().Insert(kRestoringClosedPaletteKey, std::int16_t{closed_});
    }
    // The previous leaf's data is cleared first, since the same reader can read several leaves and
    // the returns below would otherwise leave an old panel active.
    if (widgetData_)
        widgetData_->Set(WidgetID{});
    SetActivePanel(nullptr);
    SetActiveControlSet(-1);
    const std::int32_t read = GetAttributeInt(attributes, kIDXMLAttributeName, 0);
    const ZqString name = ZqString::Literal(GetAttributeString(attributes, kNameXMLAttributeName));
    const WidgetID widget = ExtensionPanelWidget(attributes, WidgetID{static_cast<std::uint32_t>(read)});
    if (widgetData_)
        widgetData_->Set(widget);
    if (nameData_)
        nameData_->Set(name);
    PanelMgr* manager = ThePanelMgr();
    if (!manager)
        return;
    panelInstantiated_ = manager->IsPanelInstantiated(widget);
    // A closed palette does not create its panel while it is restored.
    if (!panelInstantiated_ && restoring_ && closed_)
        return;
    // A dynamic panel is made on request; it must exist before it is looked up.
    if (HasAttribute(attributes, kDynamicPanelAttributeName)) {
        if (const auto application = FromApplication<ISubject>()) {
            DynamicPanelRequest request{&attributes, widget, WidgetID{}};
            application->Change(IPrivatePanelMgr::kDynamicPanelRequest, IPrivatePanelMgr::kIID, &request);
            if (request.result != WidgetID{} && request.result != widget && widgetData_)
                widgetData_->Set(request.result);
        }
    }
    // Rejects zero, which a missing ID attribute gives, and IDs that are negative as signed
    // numbers: -5 in the file becomes a large unsigned value and turns back into -5 here.
    if (static_cast<std::int32_t>(widget) <= 0)
        return;
    IControlView* panel = manager->GetPanelFromWidgetID(widget);
    SetActivePanel(panel);
    if (!panel)
        return;
    const PaletteRef current = LivePalette(manager->GetPaletteRefContainingPanel(panel));
    paletteRef_ = ContainerOfExpectedType(panel, current);
    // A state that the panel does not have is not restored.
    detailLevel_ = GetAttributeInt(attributes, kDetailLevelXMLAttributeName, -1);
    // Levels run from 0 to the count minus one. With three levels, a saved 2 is kept and a saved 3
    // becomes -1, which the closing tag takes as nothing to apply.
    if (const InterfacePtr<IPanelDetailLevel> levels{panel};
        detailLevel_ >= 0 && (!levels || levels->GetDetailLevelCount() <= detailLevel_))
        detailLevel_ = -1;
    const std::int32_t listLevel = GetAttributeInt(attributes, kListBoxDetailLevelXMLAttributeName, -1);
    // Unlike the detail level, this is applied at once, and only when the panel's container is a
    // palette in the library's sense.
    if (const InterfacePtr<IListDetailLevel> lists{panel}; listLevel >= 0 && lists && paletteRef_.IsValid()
                                                           && ::TarnIsPalette(paletteRef_.control)
                                                           && listLevel < lists->GetListDetailLevelCount())
        lists->SetListDetailLevel(listLevel);
    if (HasControlBarPaneFeatureSet()) {
        // A missing attribute reads as false and is still written, so a flag set earlier is
        // cleared.
        const bool neverShown = GetAttributeBool(attributes, kNeverShownXMLAttributeName, false);
        if (const Utils<FrontDocumentUtils> utils; utils) {
            if (const InterfacePtr<IPaletteNeverShownFlag> flag{
                    utils->QueryWidgetInterface(GetActivePanel(), IPaletteNeverShownFlag::kIID).get(),
                    IPaletteNeverShownFlag::kIID})
                flag->SetNeverShown(neverShown);
        }
    }
    // A panel that keeps settings of its own inside its leaf reads them there.
    if (const InterfacePtr<ISAXContentHandler> own{panel}; own) {
        panelReader_ = own->Register();
        panelReaderOwner_ = own;
        panelReaderDepth_ = 0;
    }
}

void PaletteLeafSAXHandler::EndTarnPaletteLeaf()
{
    IControlView* panel = GetActivePanel();
    // False only for a panel that was not made and whose closed palette is being restored, the
    // case in which the opening tag returned early.
    if (panelInstantiated_ || !restoring_ || !closed_) {
        const InterfacePtr<IKit> kits(panel);
        const InterfacePtr<IControlSet> controlSets(panel);
        // Control sets and detail level exclude each other: a kit with an active control set gets
        // its saved sets, while the detail level is applied only when no control set is active.
        if (kits && controlSets && GetActiveControlSet() >= 0) {
            controlSets->SetVisibleControlSets(controlSetStates_);
            controlSets->UpdateControlSets();
        } else if (const InterfacePtr<IPanelDetailLevel> levels{panel};
                   levels && GetActiveControlSet() < 0 && detailLevel_ >= 0) {
            levels->SetDetailLevel(detailLevel_);
        }
    }
    // Reset so that the next leaf does not inherit this one's control sets or panel.
    SetActiveControlSet(-1);
    controlSetStates_.clear();
    SetActivePanel(nullptr);
}
