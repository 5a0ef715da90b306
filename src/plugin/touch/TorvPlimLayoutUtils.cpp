/*
 * Turns a layout text and an optional sheet text into live controls inside a view. Loading wires
 * the engine's callbacks to the view, computes the sheet, parses the layout against it and takes
 * the size of the result. After that, sizes flow from the view down to the layout, and sheet
 * changes flow to it through RefreshSheet. The engine's callbacks capture the view's address, so
 * the view must outlive their use.
 */
#include "plugin/touch/TorvPlimLayoutUtils.h"

#include "libs/property_model/machine/VirtualMachine.h"
#include "libs/torv_layout/TorvLib.h"
#include "platform/lumo/core/Errors.h"

#include <sstream>

namespace TorvPlimLayoutUtils {

Ty_Plim::~Ty_Plim()
{
    GetLayoutEngineVM().set_variable_lookup({});
}

UITorvPlimView::UITorvPlimView(ActionCallback action, SecondCallback second, ResourceReader reader)
    : fActionCallback(action)
    , fSecondCallback(second)
    , fResourceReader(reader)
{
}

UITorvPlimView::~UITorvPlimView()
{
    // The root is released while the engine and the sheet still exist, and the connections are cut
    // before the view lets go of its sheet.
    if (fPlimRoot)
        lumotorvplim::UI_Plim::Release(*fPlimRoot);
    fLayoutEngine.reset();
    // An entry may be null or already disconnected by someone else, so both are checked.
    for (const auto& connection : fConnections)
        if (connection && connection->connected())
            connection->disconnect();
    fConnections.clear();
    fSheet.reset();
    fPlimRoot = nullptr;
}

void UITorvPlimView::LoadLayout(lumotorvplim::PlimResourceManager* resources, const char* layoutText,
                                const char* sheetText)
{
    std::istringstream layout(layoutText ? layoutText : "");
    // If the view was the old engine's last owner, that engine's destructor clears the variable
    // lookup here, before the new layout is parsed and not after it.
    fLayoutEngine = std::make_shared<Ty_Plim>();
    fLayoutEngine->SetResourceProvider([this](const std::string& name) { return ProvideResource(name); });
    fLayoutEngine->SetResourceManager(resources);
    fLayoutEngine->SetActionHandler(
        [this](corvane::name_t action, const corvane::any_regular_t& value) { HandleAction(action, value); });

    if (sheetText) {
        std::istringstream text(sheetText);
        // The sheet is computed before it is stored, so a throw while parsing or updating leaves
        // the former fSheet in place, and the layout is parsed against up-to-date values.
        auto sheet = lumotorvplim::ParseTorvSheetScript(text, lumotorvplim::kSheetSourceName);
        lumotorvplim::UpdateSheet(*sheet);
        fSheet = std::move(sheet);
    }

    // The new root is parsed before the old one is released, so a throw from the parser leaves the
    // old root held.
    auto root = fLayoutEngine->ParsePlimScript(layout, fSheet);
    if (fPlimRoot)
        lumotorvplim::UI_Plim::Release(*fPlimRoot);
    fPlimRoot = std::move(root);
    auto& laidOut = lumocore::config::Require(fPlimRoot.get());
    auto& node = lumocore::config::Require(laidOut.GetTopNode().get());
    // The view keeps its own position and takes only the width and height that the layout gave its
    // top node.
    const lumoui::RectF bounds = node.GetBounds();
    SetBounds({GetBounds().x, GetBounds().y, bounds.width, bounds.height});
    AddChild(laidOut.GetTopNode());
    node.SetVisible(true);
}

void UITorvPlimView::ResizeLayout(int evaluateOption, int width, int height)
{
    if (width == 0 || height == 0)
        return;
    lumoui::RectF bounds = GetBounds();
    bounds.width = static_cast<float>(width);
    bounds.height = static_cast<float>(height);
    SetBounds(bounds);
    if (!fPlimRoot)
        return;
    // The top node gets the new size but keeps its position; the layout is adjusted afterwards, so
    // it works within bounds already set.
    if (const auto& node = fPlimRoot->GetTopNode()) {
        lumoui::RectF own = node->GetBounds();
        own.width = bounds.width;
        own.height = bounds.height;
        node->SetBounds(own);
    }
    fPlimRoot->PLIMAdjust(evaluateOption, width, height, true);
}

void UITorvPlimView::RefreshSheet()
{
    // The sheet goes first, so that the root's behavior runs on recomputed values.
    if (fSheet)
        lumotorvplim::UpdateSheet(*fSheet);
    if (fPlimRoot)
        lumotorvplim::UI_Plim::RunRootBehavior(*fPlimRoot);
}

lumocore::IntrusivePtr<lumoui::ui::UI_Node>
UITorvPlimView::FindNodeByID(const lumocore::IntrusivePtr<lumoui::ui::UI_Node>& root, std::string_view id)
{
    // Level by level, as the layout's own search goes, so that the shallowest node of that id is found; one level
    // at a time by a bounded walk needs no queue, and the bars look their controls up on every idle run.
    if (!root)
        return nullptr;
    // Each pass starts again from the root and tests one level only. For a root with children A
    // and B, where only A has a child, pass 0 tests the root, pass 1 tests A and B and sets
    // deeper, and pass 2 tests A's child and ends the search if that has none.
    for (std::size_t depth = 0;; ++depth) {
        bool deeper = false;
        if (lumoui::ui::UI_Node* found = FindAtDepth(*root, id, depth, deeper))
            return lumocore::IntrusivePtr<lumoui::ui::UI_Node>(found);
        if (!deeper)
            return nullptr;
    }
}

lumoui::ui::UI_Node* UITorvPlimView::FindAtDepth(lumoui::ui::UI_Node& node, std::string_view id, std::size_t depth,
                                                 bool& deeper)
{
    if (depth == 0) {
        // Kept true once set, so a single node with children is enough for another pass, whatever
        // its later siblings hold.
        deeper = deeper || !node.GetChildren().empty();
        return node.GetNodeId() == id ? &node : nullptr;
    }
    // A null child is a broken tree and throws; the node framework refuses to hold one, so none is met in practice.
    for (const lumocore::IntrusivePtr<lumoui::ui::UI_Node>& child : node.GetChildren())
        if (lumoui::ui::UI_Node* found = FindAtDepth(lumocore::config::Require(child.get()), id, depth - 1, deeper))
            return found;
    return nullptr;
}

std::vector<std::uint8_t> UITorvPlimView::ProvideResource(const std::string& name) const
{
    std::vector<std::uint8_t> bytes;
    // Without a reader, the engine gets an empty buffer.
    if (fResourceReader)
        fResourceReader(bytes, name);
    return bytes;
}

void UITorvPlimView::HandleAction(corvane::name_t action, const corvane::any_regular_t& value)
{
    if (fActionCallback)
        fActionCallback(action, value, nullptr, *this);
}

void UITorvPlimView::AddConnection(std::shared_ptr<boost::signals2::connection> connection)
{
    fConnections.push_back(std::move(connection));
}

} // namespace TorvPlimLayoutUtils
