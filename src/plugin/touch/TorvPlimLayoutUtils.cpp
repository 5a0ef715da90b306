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
    if (fPlimRoot)
        lumotorvplim::UI_Plim::Release(*fPlimRoot);
    fLayoutEngine.reset();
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
    fLayoutEngine = std::make_shared<Ty_Plim>();
    fLayoutEngine->SetResourceProvider([this](const std::string& name) { return ProvideResource(name); });
    fLayoutEngine->SetResourceManager(resources);
    fLayoutEngine->SetActionHandler(
        [this](corvane::name_t action, const corvane::any_regular_t& value) { HandleAction(action, value); });

    if (sheetText) {
        std::istringstream text(sheetText);
        auto sheet = lumotorvplim::ParseTorvSheetScript(text, lumotorvplim::kSheetSourceName);
        lumotorvplim::UpdateSheet(*sheet);
        fSheet = std::move(sheet);
    }

    auto root = fLayoutEngine->ParsePlimScript(layout, fSheet);
    if (fPlimRoot)
        lumotorvplim::UI_Plim::Release(*fPlimRoot);
    fPlimRoot = std::move(root);
    auto& laidOut = lumocore::config::Require(fPlimRoot.get());
    auto& node = lumocore::config::Require(laidOut.GetTopNode().get());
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
    if (fSheet)
        lumotorvplim::UpdateSheet(*fSheet);
    if (fPlimRoot)
        lumotorvplim::UI_Plim::RunRootBehavior(*fPlimRoot);
}

lumocore::IntrusivePtr<lumoui::ui::UI_Node>
UITorvPlimView::FindNodeByID(const lumocore::IntrusivePtr<lumoui::ui::UI_Node>& root, std::string_view id)
{
    return lumotorvplim::FindPlimNodeByID(root, id);
}

std::vector<std::uint8_t> UITorvPlimView::ProvideResource(const std::string& name) const
{
    std::vector<std::uint8_t> bytes;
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
