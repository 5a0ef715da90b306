#include "host/app/driver/HostState.h"

#include "host/app/driver/ScreenTargets.h"
#include "host/app/session/UsageLog.h"
#include "host/app/startup/AppRestart.h"
#include "host/documents/DocumentList.h"
#include "host/documents/DocumentModel.h"
#include "host/layout/LayoutView.h"
#include "host/links/PanelLinkTexts.h"
#include "host/services/LocalCloud.h"
#include "host/services/LocalExtensions.h"
#include "host/services/LocalGenerativeService.h"
#include "host/services/LocalImageEditing.h"
#include "host/services/LocalReview.h"
#include "host/services/LocalSharing.h"
#include "host/services/LocalWorkflowService.h"
#include "hostlib/appearance/IInterfaceAppearancePrefs.h"
#include "hostlib/base/CoreFileUtils.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/cursors/ICursorMgr.h"
#include "hostlib/dialogs/DialogWindow.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IDocumentPresentation.h"
#include "hostlib/document/IFrameContent.h"
#include "hostlib/document/IFrameFitting.h"
#include "hostlib/document/IFrameTextStyle.h"
#include "hostlib/document/IPageItemGeometry.h"
#include "hostlib/document/IPageItemHierarchy.h"
#include "hostlib/document/IPresentationList.h"
#include "hostlib/extensions/IExtensionFeatureBindings.h"
#include "hostlib/generative/SDMUsageLoggingManager.h"
#include "hostlib/links/ILinks.h"
#include "hostlib/menus/ApplicationMenus.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/reference_point/IRefPointUIUtils.h"
#include "hostlib/selection/ITool.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/TessarySessionDataManager.h"
#include "hostlib/session/application/ITouchWSSwitcher.h"
#include "hostlib/session/application/ITouchWSUtils.h"
#include "hostlib/tasks/TaskMonitor.h"
#include "hostlib/widgets/panels/IPanelMgr.h"
#include "platform/display/Display.h"
#include "platform/js/EngineState.h"
#include "platform/lumo/app/TouchTopLevelWindow.h"
#include "platform/lumo/controls/buttons/Button.h"
#include "platform/lumo/controls/buttons/CheckBox.h"
#include "platform/lumo/controls/buttons/Link.h"
#include "platform/lumo/controls/buttons/RadioButton.h"
#include "platform/lumo/controls/lists/ListView.h"
#include "platform/lumo/controls/popups/DropDown.h"
#include "platform/lumo/controls/popups/ToolTip.h"
#include "platform/lumo/controls/text/Label.h"
#include "platform/lumo/controls/text/TextField.h"
#include "platform/lumo/controls/touch/UI_TouchPopup.h"
#include "platform/lumo/controls/values/ProgressBar.h"
#include "platform/lumo/controls/values/Slider.h"
#include "platform/lumo/core/Unicode.h"
#include "platform/lumo/scrivet/Image.h"
#include "platform/lumo/ui/UI_RootNode.h"
#include "platform/lumo/ui/window/UI_WindowHost.h"
#include "platform/tarn/api/DocumentTabTip.h"
#include "platform/tarn/api/TarnDocuments.h"
#include "platform/tarn/api/TarnWidgets.h"
#include "platform/web/WebPage.h"
#include "platform/windows/system/Shell.h"
#include "platform/windows/window/Windows.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace {

using nlohmann::json;

std::string TitleOf(HWND window)
{
    std::u16string title(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, u'\0');
    title.resize(static_cast<std::size_t>(GetWindowTextW(window, title.data(), static_cast<int>(title.size()))));
    return lumocore::ToUTF8(title);
}

/// A window is modal while the window that owns it takes no input.
bool IsModal(HWND window)
{
    const HWND owner = GetWindow(window, GW_OWNER);
    return owner && !IsWindowEnabled(owner);
}

json WindowsOnScreen()
{
    json windows = json::array();
    EnumWindows(
        [](HWND window, LPARAM list) -> BOOL {
            if (!IsWindowVisible(window))
                return TRUE;
            RECT rect{};
            GetWindowRect(window, &rect);
            json shown = {
                {"title", TitleOf(window)},
                {"modal", IsModal(window)},
                {"bounds", {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top}},
            };
            if (IsIconic(window))
                shown["minimized"] = true;
            if (IsZoomed(window))
                shown["maximized"] = true;
            reinterpret_cast<json*>(list)->push_back(std::move(shown));
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&windows));
    return windows;
}

/// A touch drop-down's or menu's chosen index (-1 for none) and its items, with whether each can be chosen.
void AddPopupItems(const lumoui::controls::UI_Popup& popup, json& shown)
{
    shown["value"] = popup.GetValue();
    json items = json::array();
    for (std::int32_t index = 0; index < popup.GetItemCount(); ++index)
        items.push_back(
            {{"text", lumocore::ToUTF8(popup.GetItemString(index))}, {"enabled", popup.IsItemEnabled(index)}});
    shown["items"] = std::move(items);
}

/// `seen` is false for the nodes of a window that takes no room on the screen, as one that is put away does. `origin`
/// is where the window's client area lies on the screen and `scale` its pixels to a layout unit, for the nodes' bounds.
/// `keyboard` is the node that keys typed now go to, which is marked so; null when the window does not have them.
void AddControls(const lumoui::ui::UI_Node& node, json& controls, bool seen, POINT origin, float scale,
                 const lumoui::ui::UI_Node* keyboard)
{
    if (!node.GetNodeId().empty() && !controls.contains(node.GetNodeId())) {
        const auto rect = node.GetBoundsInRoot().Scaled(scale);
        controls[node.GetNodeId()] = {{"enabled", node.IsEnabledInTree()},
                                      {"visible", seen && node.IsVisibleInTree()},
                                      {"bounds",
                                       {origin.x + std::lround(rect.x), origin.y + std::lround(rect.y),
                                        std::lround(rect.width), std::lround(rect.height)}}};
        json& shown = controls[node.GetNodeId()];
        if (&node == keyboard)
            shown["keyboard"] = true;
        // One that takes the pointer and shows it, as a button or a field does.
        if (const auto* control = dynamic_cast<const lumoui::controls::Control*>(&node);
            control && control->ShowsHover())
            shown["clickable"] = true;
        if (const auto* field = dynamic_cast<const lumoui::controls::TextField*>(&node))
            shown["text"] = lumocore::ToUTF8(field->GetText());
        else if (const auto* label = dynamic_cast<const lumoui::controls::Label*>(&node)) {
            shown["text"] = lumocore::ToUTF8(label->GetText());
            // Its text ends in an ellipsis where it shows.
            if (label->IsShortened())
                shown["shortened"] = true;
        } else if (const auto* link = dynamic_cast<const lumoui::controls::Link*>(&node))
            shown["text"] = lumocore::ToUTF8(link->GetText());
        else if (const auto* button = dynamic_cast<const lumoui::controls::Button*>(&node))
            shown["text"] = lumocore::ToUTF8(button->GetTitle());
        // A bar's fraction to three places, as a script can write it.
        if (const auto* bar = dynamic_cast<const lumoui::controls::ProgressBar*>(&node))
            shown["value"] = std::round(double(bar->GetValue()) * 1000) / 1000;
        // What the user has set in each control that holds a setting.
        if (const auto* box = dynamic_cast<const lumoui::controls::CheckBox*>(&node))
            shown["value"] = box->IsChecked();
        else if (const auto* radio = dynamic_cast<const lumoui::controls::RadioButton*>(&node))
            shown["value"] = radio->IsChosen();
        else if (const auto* list = dynamic_cast<const lumoui::controls::DropDown*>(&node)) {
            shown["value"] = list->GetChosen() ? json(*list->GetChosen()) : json(nullptr);
            json items = json::array();
            for (std::size_t index = 0; index < list->GetChoices().size(); ++index)
                items.push_back(
                    {{"text", lumocore::ToUTF8(list->GetChoices()[index])}, {"enabled", list->IsChoiceEnabled(index)}});
            shown["items"] = std::move(items);
        } else if (const auto* rows = dynamic_cast<const lumoui::controls::ListView*>(&node)) {
            json items = json::array();
            for (std::size_t index = 0; index < rows->GetItems().size(); ++index)
                items.push_back(
                    {{"text", lumocore::ToUTF8(rows->GetItems()[index])}, {"enabled", rows->IsRowEnabled(index)}});
            shown["items"] = std::move(items);
        } else if (const auto* slider = dynamic_cast<const lumoui::controls::Slider*>(&node)) {
            shown["value"] = slider->GetValue();
            shown["maximum"] = slider->GetMaximum();
        } else if (const auto* popup = dynamic_cast<const lumoui::controls::UI_Popup*>(&node))
            AddPopupItems(*popup, shown);
    }
    for (const auto& child : node.GetChildren())
        AddControls(*child, controls, seen, origin, scale, keyboard);
}

/// Whether the window and every window around it take room on the screen.
bool TakesRoom(HWND window)
{
    for (HWND at = window; at; at = GetAncestor(at, GA_PARENT)) {
        RECT client{};
        if (!GetClientRect(at, &client) || client.right <= client.left || client.bottom <= client.top)
            return false;
        if (at == GetAncestor(at, GA_ROOT))
            break;
    }
    return true;
}

/// The nodes that have an id in the windows inside the frame and the other windows on the screen, by id: whether each
/// is enabled and visible, its bounds on the screen in pixels (left, top, width, height), and `keyboard` for the one
/// that keys typed now go to. The first window that has an id tells.
json ControlsShown()
{
    json controls = json::object();
    for (const HWND window : ScreenTargets::VisibleWindowsFrontToBack()) {
        for (const HWND shown : ScreenTargets::WindowAndWithin(window))
            if (const auto* host = lumoui::ui::UI_WindowHost::FromWindow(shown); host && IsWindowVisible(shown)) {
                POINT origin{};
                ClientToScreen(shown, &origin);
                const lumoui::ui::UI_Node* keyboard = GetFocus() == shown ? host->GetRoot().GetFocusedNode() : nullptr;
                AddControls(host->GetRoot(), controls, TakesRoom(shown), origin, host->GetRoot().GetScale(), keyboard);
            }
    }
    return controls;
}

/// The menu bar's items, as the driver's `menu` step names them.
json MenusShown()
{
    json menus = json::array();
    auto* application = ApplicationMenus::Current();
    if (!application)
        return menus;
    for (const auto& item : application->menus.ListMenuBar())
        menus.push_back({{"path", item.path},
                         {"action", std::uint32_t(item.action)},
                         {"enabled", item.enabled},
                         {"checked", item.checked}});
    return menus;
}

} // namespace

HostState::HostState()
    : listener_([this](const lumocore::debug::Assertion& assertion) {
        // They stay where the user sees them, too.
        std::cerr << assertion.file << ':' << assertion.line << ": assertion: " << assertion.text << std::endl;
        const std::lock_guard lock(mutex_);
        assertions_.push_back(assertion.text);
    })
{
}

std::vector<std::string> HostState::Assertions() const
{
    const std::lock_guard lock(mutex_);
    return assertions_;
}

namespace {

json UsageEvents()
{
    json events = json::array();
    for (const auto& event : UsageLog::Events()) {
        json entry{{"category", event.category}, {"name", event.name}, {"value", event.value}};
        if (!event.workflow.empty())
            entry["workflow"] = event.workflow;
        events.push_back(std::move(entry));
    }
    return events;
}

/// The groups of keyed texts that were logged, oldest first; a group's data is shown by key.
json UsageGroups()
{
    json groups = json::array();
    for (const auto& group : UsageLog::Groups()) {
        json data = json::object();
        for (const auto& [key, value] : group.data)
            data[key] = value;
        groups.push_back({{"category", group.category},
                          {"subcategory", group.subcategory},
                          {"subtype", group.subtype},
                          {"data", data}});
    }
    return groups;
}

/// The registered panels in the order of the registry. Asking makes no panel, and a hidden one has no bounds. Bounds
/// are those of the palette container that holds the panel, on the screen.
json PanelsRegistered()
{
    json panels = json::array();
    const auto manager = FromSingleton<IPanelMgr>(kPanelMgrBoss);
    for (int32_t i = 0; manager && i < manager->GetPanelCount(); ++i) {
        UID uid{};
        ActionID action{};
        ZqString name;
        if (!manager->GetNthPanelInfo(i, uid, {.action = &action, .name = &name}))
            continue;
        const bool visible = manager->IsPanelShown(action);
        json bounds = nullptr;
        const IControlView* view = visible ? manager->GetVisiblePanelFromActionID(action) : nullptr;
        TarnIntRect rect{};
        if (view
            && TarnWidgetGetGlobalBounds(manager->GetPaletteRefContainingPanel(view).control, &rect) == kTarnNoError)
            bounds = {rect.x, rect.y, rect.width, rect.height};
        panels.push_back({{"name", name.Translated().GetUTF8String()}, {"visible", visible}, {"bounds", bounds}});
    }
    return panels;
}

/// The pixel size of the icon that each shown panel's palette shows, in the order of `panels`; null for a panel that
/// is hidden or whose palette shows none.
json PanelIcons()
{
    json icons = json::array();
    const auto manager = FromSingleton<IPanelMgr>(kPanelMgrBoss);
    for (int32_t i = 0; manager && i < manager->GetPanelCount(); ++i) {
        UID uid{};
        ActionID action{};
        if (!manager->GetNthPanelInfo(i, uid, {.action = &action}))
            continue;
        const IControlView* view =
            manager->IsPanelShown(action) ? manager->GetVisiblePanelFromActionID(action) : nullptr;
        void* icon = nullptr;
        if (!view
            || TarnPaletteGetIcon(manager->GetPaletteRefContainingPanel(view).control, TarnPaletteIconType_Normal,
                                  &icon)
                   != kTarnNoError
            || !icon) {
            icons.push_back(nullptr);
            continue;
        }
        const auto* image = static_cast<const lumoui::scrivet::RasterImage*>(icon);
        const auto size = image->GetSize();
        icons.push_back({std::lround(size.width * image->GetScale()), std::lround(size.height * image->GetScale())});
    }
    return icons;
}

/// The open documents, oldest first; the last is the one in front.
json DocumentsOpen()
{
    json documents = json::array();
    const DocumentList* list = DocumentList::Get();
    for (int32_t i = 0; list && i < list->GetDocCount(); ++i) {
        IDocument* document = list->GetNthDoc(i);
        documents.push_back({{"title", document->GetName().GetUTF8String()},
                             {"modified", document->IsModified()},
                             {"items", DocumentModel::CountPageItems(*DocumentList::DataBaseOf(*document))}});
    }
    return documents;
}

/// The zoom of the front layout view, 1 for 100 %; null while no document is in front.
json FrontZoom()
{
    const LayoutView* view = LayoutView::Front();
    return view && view->GetDocument() ? json(view->Viewport().GetZoom()) : json(nullptr);
}

/// The front layout view: where it shows the pasteboard (`scroll`, the pasteboard point at its top left corner) and
/// where it lies on the screen, the thumbs of its scroll bars there (null for a bar that does not show), and its
/// spread's items back to front, a group as one, each with its bounds in
/// pasteboard points and on the screen
/// (`[x, y, width, height]`), and a text frame with its text and the family and size it shows; null without a
/// document.
json FrontView()
{
    const LayoutView* view = LayoutView::Front();
    if (!view || !view->GetDocument())
        return nullptr;
    const lumoui::ui::UI_RootNode* root = view->GetRootNode();
    const auto* host = root ? lumoui::ui::UI_WindowHost::FromRoot(*root) : nullptr;
    POINT origin{};
    if (host)
        ClientToScreen(host->GetWindow(), &origin);
    const float scale = root && root->GetScale() > 0 ? root->GetScale() : 1.f;
    const auto viewToScreen = [&](const ZqRect& local) {
        const lumoui::PointF from =
            view->ConvertToRoot({static_cast<float>(local.left), static_cast<float>(local.top)});
        const lumoui::PointF to =
            view->ConvertToRoot({static_cast<float>(local.right), static_cast<float>(local.bottom)});
        return json{origin.x + std::lround(from.x * scale), origin.y + std::lround(from.y * scale),
                    std::lround((to.x - from.x) * scale), std::lround((to.y - from.y) * scale)};
    };
    const auto onScreen = [&](const ZqRect& box) {
        return viewToScreen(view->Viewport().PasteboardToView().Transform(box));
    };
    json items = json::array();
    const UIDRef spread = view->GetSpread();
    const InterfacePtr<IPageItemHierarchy> layers(spread);
    for (int32_t l = 0; layers && l < layers->GetChildCount(); ++l) {
        const InterfacePtr<IPageItemHierarchy> layer(UIDRef(spread.GetDataBase(), layers->GetChildUID(l)));
        for (int32_t i = 0; layer && i < layer->GetChildCount(); ++i) {
            const UIDRef item(spread.GetDataBase(), layer->GetChildUID(i));
            const InterfacePtr<IPageItemGeometry> geometry(item);
            if (!geometry)
                continue;
            const ZqRect box = geometry->GetBoundingBox();
            json shown = {{"bounds", {box.left, box.top, box.Width(), box.Height()}}, {"screen", onScreen(box)}};
            if (const InterfacePtr<IFrameContent> content(item); content) {
                shown["kind"] = static_cast<int32_t>(content->GetKind());
                shown["content"] = content->GetContent().GetUTF8String();
                if (const InterfacePtr<IFrameFitting> fitting(item);
                    fitting && content->GetKind() == IFrameContent::Kind::kPicture)
                    shown["fitting"] = static_cast<int32_t>(fitting->GetFitting());
            }
            if (const InterfacePtr<IItemLink> link(item); link && link->GetResourceUID() != kInvalidUID) {
                const InterfacePtr<ILinkedResource> resource(UIDRef(item.GetDataBase(), link->GetResourceUID()));
                if (resource)
                    shown["link"] = {{"uri", resource->GetURI().GetURI()}, {"embedded", resource->IsEmbedded()}};
            }
            if (const InterfacePtr<IFrameTextStyle> style(item); style) {
                shown["family"] = style->GetStyle().family;
                shown["size"] = style->GetStyle().ShownSize();
            }
            items.push_back(shown);
        }
    }
    const ZqPoint scroll = view->Viewport().GetScroll();
    const auto& bounds = view->GetBounds();
    json thumbs = json::object();
    for (const bool vertical : {true, false}) {
        const auto thumb = view->ScrollThumb(vertical);
        thumbs[vertical ? "vertical" : "horizontal"] =
            thumb ? viewToScreen(ZqRect{thumb->x, thumb->y, thumb->Right(), thumb->Bottom()}) : json(nullptr);
    }
    return {{"screen", viewToScreen(ZqRect{0, 0, bounds.width, bounds.height})},
            {"thumbs", thumbs},
            {"scroll", {scroll.x, scroll.y}},
            {"items", items}};
}

/// The front view's reference point: whether its marker shows, its position (0 to 8 the nine points of the
/// selection's frame, 9 a freely placed point, 10 none) and the point, in pasteboard units; null without a document.
json FrontReferencePoint()
{
    const LayoutView* view = LayoutView::Front();
    const Utils<IRefPointUIUtils> utils;
    if (!view || !view->GetDocument() || !utils)
        return nullptr;
    IZqUnknown* boss = view->GetBoss();
    const ZqPoint point = utils->GetReferencePoint(boss);
    return {{"visible", utils->IsReferencePointVisible(boss)},
            {"position", utils->GetReferencePosition(boss)},
            {"point", {point.x, point.y}}};
}

/// Each open document's windows as its presentation list names them, with what their modified markers say.
json PresentationsOpen()
{
    json presentations = json::array();
    const DocumentList* list = DocumentList::Get();
    for (int32_t i = 0; list && i < list->GetDocCount(); ++i) {
        IDocument* document = list->GetNthDoc(i);
        const InterfacePtr<IPresentationList> windows{document};
        for (int32_t at = 0; windows && at < windows->Length(); ++at)
            if (const IDocumentPresentation* presentation = windows->At(at))
                presentations.push_back({{"title", presentation->GetTitle().GetUTF8String()},
                                         {"document", document->GetName().GetUTF8String()},
                                         {"modified", presentation->IsMarkedModified()}});
    }
    return presentations;
}

/// How the document windows share the screen: the library's document layout and each tab group that holds them, in
/// the order of the windows they hold first, with its bounds, its windows in tab order and the one it shows.
json DocumentArea()
{
    std::vector<std::pair<TarnControlRef, std::string>> titles;
    const DocumentList* list = DocumentList::Get();
    for (int32_t i = 0; list && i < list->GetDocCount(); ++i) {
        const InterfacePtr<IPresentationList> windows{list->GetNthDoc(i)};
        for (int32_t at = 0; windows && at < windows->Length(); ++at)
            if (const IDocumentPresentation* presentation = windows->At(at))
                titles.emplace_back(presentation->GetPaletteDocument(), presentation->GetTitle().GetUTF8String());
    }
    const auto titleOf = [&titles](TarnControlRef document) -> json {
        for (const auto& [known, title] : titles)
            if (known == document)
                return title;
        return nullptr;
    };
    std::vector<TarnControlRef> seen;
    json groups = json::array();
    for (const auto& shownWindow : titles) {
        TarnControlRef group = nullptr;
        if (TarnWidgetGetParent(shownWindow.first, &group) != kTarnNoError || !group
            || std::find(seen.begin(), seen.end(), group) != seen.end())
            continue;
        seen.push_back(group);
        json tabs = json::array();
        std::uint32_t count = 0;
        TarnWidgetGetChildCount(group, &count);
        for (std::uint32_t index = 0; index < count; ++index) {
            TarnControlRef child = nullptr;
            if (TarnWidgetGetChild(group, index, &child) == kTarnNoError)
                tabs.push_back(titleOf(child));
        }
        TarnControlRef selected = nullptr;
        TarnTabGroupGetSelectedTabItem(group, &selected);
        TarnIntRect rect{};
        TarnWidgetGetGlobalBounds(group, &rect);
        groups.push_back(
            {{"bounds", {rect.x, rect.y, rect.width, rect.height}}, {"documents", tabs}, {"shown", titleOf(selected)}});
    }
    std::int32_t layout = 0;
    TarnWorkspaceGetDocumentLayout(&layout);
    return {{"layout", layout}, {"groups", groups}};
}

/// How many page items the front layout view has selected.
int32_t SelectionCount()
{
    const LayoutView* view = LayoutView::Front();
    return view ? view->GetSelectedItems().Length() : 0;
}

/// The name of the active workspace, which the plug-in keeps on the session workspace; null while it has none.
json ActiveWorkspace()
{
    constexpr ZqIID kActiveWorkspaceNameIID{91159};
    const auto name = FromWorkspace<IStringValue>(kActiveWorkspaceNameIID);
    if (!name || name->Get().IsEmpty())
        return nullptr;
    return name->Get().GetUTF8String();
}

/// Where the touch window's keys go: the name of the focused node, or of the nearest named node that holds it;
/// null when nothing there has the focus.
json TouchFocus(const lumoui::ui::UI_Node* window)
{
    const auto* root = window ? window->GetRootNode() : nullptr;
    for (const auto* node = root ? root->GetFocusedNode() : nullptr; node; node = node->GetParent())
        if (!node->GetNodeId().empty())
            return node->GetNodeId();
    return nullptr;
}

/// The workspace mode (1 classic, 2 touch) and the touch window's containers in their order, with whether each
/// shows; null where there is no touch workspace.
json TouchWorkspace()
{
    const auto switcher = FromSession<ITouchWSSwitcher>();
    if (!switcher)
        return nullptr;
    json containers = json::array();
    bool help = false;
    const Utils<ITouchWSUtils> touch;
    if (auto* window = touch ? touch->GetTouchTopLevelWindow() : nullptr) {
        for (const auto& container : window->GetTouchContainers())
            containers.push_back(
                {{"name", lumocore::ToUTF8(container->GetContainerName())}, {"visible", container->IsVisible()}});
        const auto* helpContainer = window->FindNode("Touch Help Container");
        help = helpContainer && helpContainer->IsVisible();
    }
    const auto* window = touch ? touch->GetTouchTopLevelWindow() : nullptr;
    return {{"mode", switcher->GetWorkspaceMode()},
            {"containers", containers},
            {"help", help},
            {"focus", TouchFocus(window)},
            {"title", window && window->GetNativeWindow() ? json(TitleOf(window->GetNativeWindow())) : json(nullptr)}};
}

/// The interface's brightness, 0 (dark) to 1 (light), as the session's preferences have it; null without them.
json InterfaceBrightness()
{
    const auto prefs = FromSession<IInterfaceAppearancePrefs>();
    ZqReal level = 0;
    if (!prefs || !prefs->GetUIBrightness(level))
        return nullptr;
    return level;
}

/// The id of the cursor that the cursor manager puts up, or null while there is no manager.
json CursorShown()
{
    const auto cursors = FromApplication<ICursorMgr>();
    return cursors ? json(cursors->GetCurrentCursorId()) : json(nullptr);
}

/// What the tip under a document's or a palette's tab says, while one shows; empty for none.
std::string TabTipShown()
{
    return lumocore::ToUTF8(tarn::DocumentTabTip::Shown());
}

/// What the tool tip of the control that the mouse rests on says, while one shows; empty for none.
std::string ToolTipShown()
{
    return lumocore::ToUTF8(lumoui::controls::ToolTip::ShownText());
}

/// The class number of the active layout tool, or null while there is none.
json ActiveTool()
{
    const Utils<IToolBoxUtils> toolBox;
    const auto tool = toolBox ? toolBox->QueryCurrentTool(IToolBoxUtils::kLayoutToolType) : nullptr;
    return tool ? json(ToNumber(GetClass(tool))) : json(nullptr);
}

/// Device pixels to one unit of layout, as the display was opened.
json DisplayScale()
{
    const display::Display* display = display::Display::Current();
    return display ? json(display->Scale()) : json(nullptr);
}

/// What the extension library was asked: whether it runs, how often it started and reported the plug-ins and the
/// extensions, the usage events it logged, and whether its token checks were stopped.
json ExtensionLibraryState()
{
    const LocalExtensions& library = LocalExtensions::Instance();
    json events = json::array();
    for (const auto& [name, value] : library.libraryEvents)
        events.push_back({{"name", name}, {"value", value}});
    return {{"initialized", library.libraryInitialized},
            {"starts", library.libraryStarts},
            {"pluginListReports", library.pluginListReports},
            {"extensionReports", library.extensionReports},
            {"events", events},
            {"tokenChecksStopped", library.tokenChecksStopped}};
}

/// Whether the features that extensions carry out are switched on, as their bindings answer.
json FeatureGates()
{
    const auto styles = CreateObject<IStyleTranslatePluginBindings>(kStyleTranslatePluginBindingsBoss);
    const auto layout = CreateObject<IImageToLayoutPluginBindings>(kImageToLayoutPluginBindingsBoss);
    return {{"styleTranslate", styles ? json(styles->IsStyleTranslateEnabled() != 0) : json(nullptr)},
            {"imageToLayout", layout ? json(layout->IsImageToLayoutEnabled() != 0) : json(nullptr)}};
}

/// What the AI workflow service was asked, the usage events of the features that use the maker's services (each with
/// how it was logged), and how each workflow dialog ended.
json WorkflowsState()
{
    const LocalWorkflowService& service = LocalWorkflowService::Instance();
    json events = json::array();
    for (const auto& [channel, event] : SDMUsageLoggingManager::GetInstance().Entries()) {
        if (channel != SDMUsageLoggingManager::Channel::kUtilityEvent
            && channel != SDMUsageLoggingManager::Channel::kUtilityLaunch)
            continue;
        const char* via = channel == SDMUsageLoggingManager::Channel::kUtilityLaunch ? "launch" : "event";
        json data = json::object();
        for (const auto& [key, value] : event.GetData())
            data[key] = value;
        events.push_back({{"via", via},
                          {"category", event.GetCategory()},
                          {"subcategory", event.GetSubcategory()},
                          {"type", event.GetType()},
                          {"workflow", event.GetWorkflow()},
                          {"data", data}});
    }
    json outcomes = json::array();
    for (const LocalWorkflowService::Outcome& outcome : service.outcomes)
        outcomes.push_back({{"cancelled", outcome.cancelled},
                            {"completed", outcome.completed},
                            {"error", outcome.error},
                            {"output", outcome.output}});
    return {{"requests", service.requests}, {"events", events}, {"outcomes", outcomes}};
}

/// What the cloud handed to the host's utilities: each one, the path and the mode.
json HandedState(const LocalCloud& cloud)
{
    json handed = json::array();
    for (const LocalCloud::Handed& item : cloud.handed)
        handed.push_back({{"utility", item.utility}, {"path", item.path}, {"mode", item.mode}});
    return handed;
}

/// What the cloud's store holds: each asset's name, folder, versions and whether it is in conflict, by name.
json CloudStoreState()
{
    json assets = json::array();
    CloudStore* store = LocalCloud::Instance().Store();
    if (!store)
        return assets;
    for (const CloudStore::Asset& asset : store->Assets())
        assets.push_back({{"name", asset.name},
                          {"folder", asset.folder},
                          {"versions", asset.versions.size()},
                          {"inConflict", asset.InConflict()}});
    return assets;
}

/// What the local services were told: the cloud documents that the application was asked to open, the documents whose
/// share sheet was asked for, those on this machine that the user asked to share, the messages to the desktop
/// application, what collaborators were told of the selection, what the cloud's store holds and was handed, the copies
/// saves made there, the share sheet's mode, the steps that the sharing utilities were told of, and why the save that
/// it asked for is under way (0 when none is), whether the review panel last said it shows, the web addresses handed to
/// the system's opener and the link texts that panels handed to the link utility.
json ServicesState()
{
    constexpr TessarySessionDataStoreKeyType kShareSaveReasonKey{71};
    const LocalSharing& sharing = LocalSharing::Instance();
    LocalCloud& cloud = LocalCloud::Instance();
    json opened = json::array();
    for (const CloudDocumentOpenRequest& request : cloud.opened)
        opened.push_back({{"assetId", request.assetId},
                          {"localId", request.localId},
                          {"path", request.path},
                          {"displayName", request.displayName}});
    json messages = json::array();
    for (const LocalCloud::Message& message : cloud.messages)
        messages.push_back({{"type", message.type}, {"payload", message.payload}, {"target", message.target}});
    return {{"cloud",
             {{"available", cloud.available},
              {"connected", cloud.connected},
              {"opened", opened},
              {"shared", cloud.shared},
              {"savedToShare", cloud.savedToShare},
              {"messages", messages},
              {"selection",
               {{"deltas", cloud.selectionDeltas}, {"empty", cloud.emptySelections}, {"published", cloud.published}}},
              {"store", CloudStoreState()},
              {"handed", HandedState(cloud)},
              {"copies", cloud.copies},
              {"autoSave", cloud.autoSaveEnabled},
              {"pickerState", GetSessionIntValue(TessarySessionDataStoreKeyType{96})},
              {"savesAbandoned", cloud.savesAbandoned},
              {"actionsPerformed", cloud.actionsPerformed}}},
            {"review", {{"panelVisible", LocalReview::Instance().panelVisible}}},
            {"sharing",
             {{"mode", sharing.mode},
              {"sheetShown", sharing.sheetShown},
              {"steps", sharing.steps},
              {"saveReason", GetSessionIntValue(kShareSaveReasonKey)}}},
            {"addresses", windows::ShellOpenedAddresses()},
            {"linkTexts", PanelLinkTexts()},
            {"restarts", app_restart::NotedRestarts()},
            {"extensionLibrary", ExtensionLibraryState()},
            {"scripts", LocalExtensions::Instance().scripts},
            {"features", FeatureGates()},
            {"workflows", WorkflowsState()}};
}

/// What the extensions were told and did: the `commands` that native code handed them, oldest first, a payload shown
/// as the JSON text it is and a credential only as withheld, with its length; for each extension whose script ran,
/// what it `received` and what it `did`, each as its JSON; the extension host's `log`; and whether the script engine
/// has been loaded, which only a script that runs does.
json ExtensionsState()
{
    const LocalExtensions& extensions = LocalExtensions::Instance();
    json commands = json::array();
    for (const ExtensionCommand& sent : extensions.commands) {
        json payload = sent.payload ? json(*sent.payload) : json(nullptr);
        if (sent.withheldLength)
            payload = {{"withheld", true}, {"length", *sent.withheldLength}};
        commands.push_back({{"extension", sent.extension}, {"command", sent.command}, {"payload", payload}});
    }
    json scripts = json::object();
    for (const ExtensionScriptNote& note : extensions.scriptNotes) {
        json& script = scripts[note.extension];
        if (script.is_null())
            script = {{"received", json::array()}, {"did", json::array()}};
        const json what = json::parse(note.what, nullptr, false);
        script[note.kind == "received" ? "received" : "did"].push_back(what.is_discarded() ? json(note.what) : what);
    }
    return {{"commands", commands},
            {"scripts", scripts},
            {"log", extensions.problems},
            {"engineLoaded", js::EngineIsLoaded()}};
}

/// Usage events with their data by key.
json EventsShown(const std::vector<TySDMEvent>& list)
{
    json events = json::array();
    for (const TySDMEvent& event : list) {
        json data = json::object();
        for (const auto& [key, value] : event.GetData())
            data[key] = value;
        events.push_back({{"category", event.GetCategory()},
                          {"subcategory", event.GetSubcategory()},
                          {"type", event.GetType()},
                          {"workflow", event.GetWorkflow()},
                          {"data", data}});
    }
    return events;
}

/// Online image editing: whether the network counts as reachable, the feedback sent, how often the feedback dialog
/// opened, and the files left in the host's temporary folder, by their paths below it.
json ImageEditingState()
{
    const LocalImageEditing& editing = LocalImageEditing::Instance();
    json files = json::array();
    const std::filesystem::path temp = CoreFileUtils::GetTempDir().GetPath();
    std::error_code error;
    for (std::filesystem::recursive_directory_iterator entry(temp, error), end; !temp.empty() && !error && entry != end;
         entry.increment(error))
        files.push_back(std::filesystem::relative(entry->path(), temp, error).generic_string());
    return {{"online", editing.online},
            {"feedback", EventsShown(editing.feedbackEvents)},
            {"feedbackDialogs", editing.feedbackDialogsOpened},
            {"temporaryFiles", files}};
}

/// What the generative service was told: where the text-to-copy control stands, the usage events reported to it and
/// to the assistant, how often the context bar was hidden and offered an effect, how often the selection changed, how
/// often a copy was to be fitted, how many image requests filled their frame and how many were cancelled, and the
/// texts that panels handed on before their text requests.
json GenerativeState()
{
    const LocalGenerativeService& service = LocalGenerativeService::Instance();
    const json events =
        EventsShown(SDMUsageLoggingManager::GetInstance().Events(SDMUsageLoggingManager::Channel::kGeneratedAssets));
    return {{"textToCopyState", service.textToCopyState},
            {"events", events},
            {"assistantEvents", EventsShown(service.assistantEvents)},
            {"contextBarHides", service.contextBarHides},
            {"effectsOffered", service.effectsOffered},
            {"selectionsTakingGeneration", service.selectionsTakingGeneration},
            {"selectionChanges", service.selectionChanges},
            {"selectionAttributeChanges", service.selectionAttributeChanges},
            {"copyFits", service.copyFits},
            {"generated", service.generated},
            {"cancelled", service.cancelled},
            {"textRequests", service.textRequests},
            {"requestTexts", service.requestTexts},
            {"panelActionSwitch", service.panelActionSwitch},
            {"deletedVariations", service.deletedVariations}};
}

/// The background tasks of the session: their names, states (as `TaskState` numbers) and how far each has come.
json BackgroundTasks()
{
    json tasks = json::array();
    for (const TaskInfo& task : TaskMonitor::Instance().GetTasks()) {
        tasks.push_back({{"name", task.GetJobSpec().name.Translated().GetUTF8String()},
                         {"state", static_cast<int32_t>(task.GetCurrentState())},
                         {"progress", task.GetTaskCompletionPercentage()}});
    }
    return tasks;
}

/// The program's web pages: what each shows, whether it waits for the program to answer its call, at what zoom and
/// size, with its host style sheet and what it refused.
json WebPages()
{
    json pages = json::array();
    for (const web::WebPage* page : web::WebPage::All()) {
        const auto zoom = page->GetOpticalZoom();
        const std::string& url = page->CurrentURL();
        pages.push_back({{"started", page->IsStarted()},
                         {"url", url},
                         {"page", url.substr(url.find_last_of('/', url.find_first_of("?#")) + 1)},
                         {"loaded", page->IsLoaded()},
                         {"answering", page->IsAnswering()},
                         {"zoom", zoom ? json(*zoom) : json(nullptr)},
                         {"size", {page->Width(), page->Height()}},
                         {"styleSheet", page->GetStyleSheet()},
                         {"refused", page->Refusals()}});
    }
    return pages;
}

json Snapshot(const std::vector<std::string>& assertions)
{
    return {
        {"windows", WindowsOnScreen()},
        {"modalRuns", DialogWindow::ModalRunCount()},
        {"menus", MenusShown()},
        {"panels", PanelsRegistered()},
        {"panelIcons", PanelIcons()},
        {"documents", DocumentsOpen()},
        {"presentations", PresentationsOpen()},
        {"documentArea", DocumentArea()},
        {"selection", SelectionCount()},
        {"tool", ActiveTool()},
        {"workspace", ActiveWorkspace()},
        {"touch", TouchWorkspace()},
        {"web", WebPages()},
        {"brightness", InterfaceBrightness()},
        {"usage", UsageEvents()},
        {"featureUsage", EventsShown(SDMUsageLoggingManager::GetInstance().Events())},
        {"usageGroups", UsageGroups()},
        {"assertions", assertions},
        {"cursor", CursorShown()},
        {"tabTip", TabTipShown()},
        {"toolTip", ToolTipShown()},
        {"scale", DisplayScale()},
        {"zoom", FrontZoom()},
        {"view", FrontView()},
        {"referencePoint", FrontReferencePoint()},
        {"services", ServicesState()},
        {"extensions", ExtensionsState()},
        {"generative", GenerativeState()},
        {"imageEditing", ImageEditingState()},
        {"tasks", BackgroundTasks()},
        {"controls", ControlsShown()},
    };
}

/// `/menus/@ACTION...` names the menu item of that action, wherever it stands in the list; answers the pointer with
/// its index, or nothing when no item has that action.
std::optional<std::string> ByAction(const json& state, const std::string& pointer)
{
    static constexpr std::string_view kPrefix = "/menus/@";
    if (!pointer.starts_with(kPrefix))
        return pointer;
    const std::size_t end = std::min(pointer.find('/', kPrefix.size()), pointer.size());
    const std::string action = pointer.substr(kPrefix.size(), end - kPrefix.size());
    const json& menus = state["menus"];
    for (std::size_t index = 0; index < menus.size(); ++index)
        if (std::to_string(menus[index]["action"].get<std::uint32_t>()) == action)
            return "/menus/" + std::to_string(index) + pointer.substr(end);
    return std::nullopt;
}

} // namespace

std::string HostState::Dump() const
{
    return Snapshot(Assertions()).dump(-1, ' ', false, json::error_handler_t::replace);
}

std::optional<std::string> HostState::ValueAt(const std::string& pointer) const
{
    return ValueIn(Dump(), pointer);
}

std::optional<std::string> HostState::ValueIn(const std::string& dumped, const std::string& pointer)
{
    const json state = json::parse(dumped, nullptr, false);
    const std::optional<std::string> resolved = state.is_discarded() ? std::nullopt : ByAction(state, pointer);
    if (!resolved)
        return std::nullopt;
    const json::json_pointer at(*resolved);
    if (!state.contains(at))
        return std::nullopt;
    return state[at].dump();
}

std::optional<std::string> HostState::Check(const std::string& pointer, const std::string& value) const
{
    const json state = Snapshot(Assertions());
    const std::optional<std::string> resolved = ByAction(state, pointer);
    if (!resolved)
        return "no menu item has the action that " + pointer + " names";
    const json::json_pointer at(*resolved);
    if (!state.contains(at))
        return "the state has nothing at " + pointer;
    const json expected = json::parse(value);
    if (state[at] != expected)
        return "the state has " + state[at].dump() + " at " + pointer + ", not " + expected.dump();
    return std::nullopt;
}
