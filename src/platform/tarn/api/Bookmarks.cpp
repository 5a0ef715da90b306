#include "platform/tarn/api/Library.h"
#include "platform/tarn/api/TarnEvents.h"
#include "platform/tarn/api/TarnWorkspace.h"
#include "platform/tarn/bookmarks/BookmarkText.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <set>
#include <string>

using tarn::BookmarkNode;
using tarn::Library;
using tarn::Widget;
using tarn::WidgetKind;

namespace {

struct Bookmark {
    std::string text;
};

std::set<const Bookmark*>& LiveBookmarks()
{
    static std::set<const Bookmark*> live;
    return live;
}

Bookmark* BookmarkOf(TarnBookmark handle)
{
    const auto* bookmark = reinterpret_cast<const Bookmark*>(handle);
    return LiveBookmarks().contains(bookmark) ? const_cast<Bookmark*>(bookmark) : nullptr;
}

Library& L()
{
    return Library::Get();
}

/// Document windows floating in docks of their own are the documents' and not the workspace's: a bookmark neither
/// keeps them nor takes them away, and the documents stay open where they are.
bool IsDocumentWindow(const Widget& dock)
{
    return dock.content == tarn::kDocumentDockContent;
}

/// A bookmark keeps sizes and places in units of the theme, which the scale turns into the screen's pixels, so that
/// a layout kept at one scale comes back the same at another. At scale 1 a unit is a pixel.
float Scale()
{
    return L().tree().Scale();
}

void AppendLimits(std::vector<double>& numbers, const tarn::SizeLimits& limits)
{
    for (const tarn::Size& size : {limits.minimum, limits.preferred, limits.maximum}) {
        numbers.push_back(size.width / Scale());
        numbers.push_back(size.height / Scale());
    }
}

/// The largest side a bookmark may give a widget; a text may hold any number, and a larger one is no size at all.
constexpr double kLargestSide = 16384;

float SideFrom(double number)
{
    return static_cast<float>(std::clamp(number, 0.0, kLargestSide));
}

tarn::SizeLimits LimitsFrom(const std::vector<double>& numbers, std::size_t at)
{
    auto number = [&](std::size_t i) { return i < numbers.size() ? SideFrom(numbers[i]) * Scale() : 0.0f; };
    return {{number(at), number(at + 1)}, {number(at + 2), number(at + 3)}, {number(at + 4), number(at + 5)}};
}

double NumberAt(const BookmarkNode& node, std::size_t index, double fallback = 0)
{
    return index < node.numbers.size() ? node.numbers[index] : fallback;
}

/// A whole number of the node within [lowest, highest]; the text may hold any number, which no cast may overflow.
int IntAt(const BookmarkNode& node, std::size_t index, int fallback, int lowest, int highest)
{
    return static_cast<int>(std::clamp(NumberAt(node, index, fallback), double(lowest), double(highest)));
}

/// Asks the host for what it keeps of a palette, bar or toolbar; nothing when it declines to be kept.
std::optional<std::u16string> PersistDataOf(Widget& leaf)
{
    const TarnHostEventType kind = leaf.Is(WidgetKind::kPalette)      ? TarnHostEvent_PaletteGetPersistData
                                   : leaf.Is(WidgetKind::kControlBar) ? TarnHostEvent_ControlBarGetPersistData
                                                                      : TarnHostEvent_ToolbarGetPersistData;
    tarn::ScopedDictionary arguments;
    void* handle = &leaf;
    arguments.Values().PutValue(TarnEventParam_DirectObject, TarnDataTypeID_TarnLeafControlRef, handle);
    std::int32_t status = L().Send(leaf, kind, arguments.Handle());
    if (status == kTarnEventNotHandled)
        status = L().Send(L().tree().Root(), kind, arguments.Handle());
    if (status == kTarnEventNotHandled)
        return std::u16string();
    bool keep = true;
    TarnDictionaryGetValue(arguments.Handle(), TarnEventParam_PersistFlag, TarnDataTypeID_Boolean, sizeof keep, nullptr,
                           &keep);
    if (!keep)
        return std::nullopt;
    const char16_t* text = nullptr;
    TarnDictionaryGetValue(arguments.Handle(), TarnEventParam_Result, TarnDataTypeID_String, sizeof text, nullptr,
                           &text);
    return text ? std::u16string(text) : std::u16string();
}

std::optional<BookmarkNode> Capture(Widget& widget)
{
    BookmarkNode node;
    node.numbers.push_back(widget.closed ? 1 : 0);
    switch (widget.kind) {
    case WidgetKind::kDock:
        node.kind = "dock";
        node.numbers.insert(node.numbers.begin(),
                            {static_cast<double>(widget.location), static_cast<double>(widget.content)});
        for (float value : {widget.bounds.left, widget.bounds.top, widget.bounds.width, widget.bounds.height})
            node.numbers.push_back(widget.location == tarn::DockLocation::kFloating ? value / Scale() : 0);
        break;
    case WidgetKind::kTabPane:
        node.kind = "tabpane";
        node.numbers.push_back(static_cast<double>(widget.mode));
        node.numbers.push_back(widget.iconicLength);
        break;
    case WidgetKind::kControlBarPane:
        node.kind = "barpane";
        break;
    case WidgetKind::kTabGroup: {
        node.kind = "group";
        const auto selected = std::find(widget.children.begin(), widget.children.end(), widget.selected);
        node.numbers.push_back(static_cast<double>(selected - widget.children.begin()));
        break;
    }
    case WidgetKind::kPalette:
    case WidgetKind::kControlBar:
    case WidgetKind::kToolbar: {
        node.kind = widget.Is(WidgetKind::kPalette)      ? "palette"
                    : widget.Is(WidgetKind::kControlBar) ? "controlbar"
                                                         : "toolbar";
        AppendLimits(node.numbers, widget.limits);
        node.numbers.push_back(static_cast<double>(widget.variant));
        auto data = PersistDataOf(widget);
        if (!data)
            return std::nullopt;
        node.data = std::move(*data);
        return node;
    }
    default:
        return std::nullopt;
    }
    for (Widget* child : widget.children)
        if (auto captured = Capture(*child))
            node.children.push_back(std::move(*captured));
    return node;
}

/// Asks the host to make a palette, bar or toolbar again from its data in `parent`.
void RestoreLeaf(const BookmarkNode& node, Widget& parent)
{
    const TarnHostEventType kind = node.kind == "palette"      ? TarnHostEvent_PaletteRestore
                                   : node.kind == "controlbar" ? TarnHostEvent_ControlBarRestore
                                                               : TarnHostEvent_ToolbarRestore;
    const tarn::SizeLimits limits = LimitsFrom(node.numbers, 1);
    const bool closed = NumberAt(node, 0) != 0;
    tarn::ScopedDictionary arguments;
    const char16_t* text = node.data.c_str();
    void* parentHandle = &parent;
    const TarnSize size{limits.preferred.width, limits.preferred.height};
    arguments.Values().PutValue(TarnEventParam_DirectObject, TarnDataTypeID_String, text);
    arguments.Values().PutValue(TarnEventParam_ParentView, TarnDataTypeID_TarnControlRef, parentHandle);
    arguments.Values().PutValue(TarnEventParam_UnconstrainedSize, TarnDataTypeID_Size, size);
    arguments.Values().PutValue(TarnEventParam_Closed, TarnDataTypeID_Boolean, closed);
    if (L().Send(L().tree().Root(), kind, arguments.Handle()) == kTarnEventNotHandled)
        return;
    void* made = nullptr;
    TarnDictionaryGetValue(arguments.Handle(), TarnEventParam_Result, TarnDataTypeID_TarnLeafControlRef, sizeof made,
                           nullptr, &made);
    Widget* leaf = L().WidgetOf(made);
    if (!leaf || !L().tree().Contains(&parent))
        return;
    if (leaf->parent != &parent)
        L().tree().Move(*leaf, parent);
    bool sized = false;
    TarnDictionaryGetValue(arguments.Handle(), TarnEventParam_RestoredSize, TarnDataTypeID_Boolean, sizeof sized,
                           nullptr, &sized);
    // The host may have sized it itself; otherwise it gets back the limits it had.
    if (!sized)
        leaf->limits = limits;
    if (leaf->Is(WidgetKind::kToolbar))
        leaf->variant = static_cast<tarn::ToolbarVariant>(IntAt(node, 7, 1, 1, 3));
    L().tree().ChangeIsClosed(*leaf, closed);
}

void Restore(const BookmarkNode& node, Widget& parent);

void RestoreChildren(const BookmarkNode& node, Widget& widget)
{
    // The host's handlers run for each palette and may take the widget away; what is left of it is then not made.
    for (const BookmarkNode& child : node.children) {
        if (!L().tree().Contains(&widget))
            return;
        Restore(child, widget);
    }
}

void Restore(const BookmarkNode& node, Widget& parent)
{
    tarn::Tree& tree = L().tree();
    const bool closed = NumberAt(node, node.kind == "dock" ? 2 : 0) != 0;
    Widget* made = nullptr;
    if (node.kind == "dock" && parent.Is(WidgetKind::kWorkspace)) {
        const int location = IntAt(node, 0, 4, 0, 4);
        made = tree.CreateDock(static_cast<tarn::DockLocation>(location),
                               IntAt(node, 1, 0, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
        if (made->location == tarn::DockLocation::kFloating)
            made->bounds = {static_cast<float>(std::clamp(NumberAt(node, 3), -kLargestSide, kLargestSide)) * Scale(),
                            static_cast<float>(std::clamp(NumberAt(node, 4), -kLargestSide, kLargestSide)) * Scale(),
                            SideFrom(NumberAt(node, 5)) * Scale(), SideFrom(NumberAt(node, 6)) * Scale()};
    } else if (node.kind == "tabpane") {
        made = tree.Create(WidgetKind::kTabPane, parent);
        if (made) {
            made->mode = NumberAt(node, 1, 1) == 2 ? tarn::TabPaneMode::kIconic : tarn::TabPaneMode::kExpanded;
            made->iconicLength = static_cast<float>(std::clamp(NumberAt(node, 2, 36), 8.0, kLargestSide));
        }
    } else if (node.kind == "barpane") {
        made = tree.Create(WidgetKind::kControlBarPane, parent);
    } else if (node.kind == "group") {
        made = tree.Create(WidgetKind::kTabGroup, parent);
    } else if (node.kind == "palette" || node.kind == "controlbar" || node.kind == "toolbar") {
        RestoreLeaf(node, parent);
        return;
    }
    if (!made)
        return;
    RestoreChildren(node, *made);
    if (!tree.Contains(made))
        return;
    if (made->Is(WidgetKind::kTabGroup)) {
        const auto index = static_cast<std::size_t>(IntAt(node, 1, 0, 0, std::numeric_limits<int>::max()));
        if (index < made->children.size())
            made->selected = made->children[index];
        if (made->children.empty()) {
            tree.Destroy(*made);
            return;
        }
    }
    tree.ChangeIsClosed(*made, closed);
}

} // namespace

TARNResult TarnWorkspaceBookmarkCreate(TarnBookmark* bookmark)
{
    if (!bookmark)
        return kTarnBadParameter;
    auto* made = new Bookmark;
    LiveBookmarks().insert(made);
    *bookmark = reinterpret_cast<TarnBookmark>(made);
    return kTarnNoError;
}

TARNResult TarnWorkspaceBookmarkDestroy(TarnBookmark bookmark)
{
    Bookmark* found = BookmarkOf(bookmark);
    if (!found)
        return kTarnBadParameter;
    LiveBookmarks().erase(found);
    delete found;
    return kTarnNoError;
}

TARNResult TarnWorkspaceBookmarkCapture(TarnBookmark bookmark)
{
    Bookmark* found = BookmarkOf(bookmark);
    if (!found)
        return kTarnBadParameter;
    std::vector<BookmarkNode> docks;
    for (Widget* child : L().tree().Root().children)
        if (child->Is(WidgetKind::kDock) && !IsDocumentWindow(*child))
            if (auto captured = Capture(*child))
                docks.push_back(std::move(*captured));
    found->text = tarn::BookmarkText::Write(docks);
    return kTarnNoError;
}

TARNResult TarnWorkspaceBookmarkAssignFromBuffer(TarnBookmark bookmark, const char* text, std::uint32_t length)
{
    Bookmark* found = BookmarkOf(bookmark);
    if (!found || (!text && length > 0))
        return kTarnBadParameter;
    found->text.assign(text ? text : "", length);
    return kTarnNoError;
}

TARNResult TarnWorkspaceBookmarkCopyText(TarnBookmark bookmark, char* buffer, std::uint32_t size, std::uint32_t* length)
{
    Bookmark* found = BookmarkOf(bookmark);
    if (!found || (!buffer && size > 0))
        return kTarnBadParameter;
    if (length)
        *length = static_cast<std::uint32_t>(found->text.size());
    if (buffer)
        std::memcpy(buffer, found->text.data(), std::min<std::size_t>(size, found->text.size()));
    return size >= found->text.size() || !buffer ? kTarnNoError : kTarnBufferTooSmall;
}

TARNResult TarnWorkspaceBookmarkRestore(TarnBookmark bookmark)
{
    Bookmark* found = BookmarkOf(bookmark);
    if (!found)
        return kTarnBadParameter;
    const auto docks = tarn::BookmarkText::Read(found->text);
    if (!docks)
        return kTarnDamagedBookmark;
    tarn::Tree& tree = L().tree();
    tree.SuspendLayout();
    for (Widget* child : std::vector<Widget*>(tree.Root().children))
        if (child->Is(WidgetKind::kDock) && !IsDocumentWindow(*child))
            tree.Destroy(*child);
    for (const BookmarkNode& dock : *docks)
        Restore(dock, tree.Root());
    tree.ResumeLayout();
    L().Layout();
    return kTarnNoError;
}
