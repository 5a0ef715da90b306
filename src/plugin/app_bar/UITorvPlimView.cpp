#include "plugin/app_bar/UITorvPlimView.h"

#include "hostlib/base/ZqString.h"
#include "hostlib/streams/IZqStream.h"
#include "libs/property_model/machine/VirtualMachine.h"
#include "libs/torv_layout/TorvLib.h"
#include "platform/lumo/core/Assertions.h"
#include "plugin/app_bar/AppBarActions.h"
#include "plugin/app_bar/AppBarIcons.h"

#include <deque>
#include <sstream>
#include <stdexcept>

namespace Layout {

Ty_Plim::~Ty_Plim()
{
    GetLayoutEngineVM().set_variable_lookup({});
}

} // namespace Layout

UITorvPlimView::~UITorvPlimView()
{
    if (root_)
        lumotorvplim::UI_Plim::Release(*root_);
    engine_.reset();
    for (boost::signals2::connection& connection : connections_)
        if (connection.connected())
            connection.disconnect();
    sheet_.reset();
    root_ = nullptr;
}

void UITorvPlimView::LoadPlimView(const char* layoutText, const char* sheetText)
{
    std::istringstream layout(layoutText ? layoutText : "");
    engine_ = std::make_shared<Layout::Ty_Plim>();
    engine_->SetResourceProvider([this](const std::string& name) { return ProvideResource(name); });
    engine_->SetResourceManager(&CAppBarIconsProvider::Get());
    engine_->SetActionHandler(
        [this](corvane::name_t action, const corvane::any_regular_t& value) { HandleAction(action, value); });

    std::shared_ptr<corvane::sheet_t> sheet;
    if (sheetText) {
        std::istringstream text(sheetText);
        sheet = ParseTorvSheetScript(*engine_, text);
        lumotorvplim::UpdateSheet(*sheet);
        sheet_ = sheet;
    }

    if (root_)
        lumotorvplim::UI_Plim::Release(*root_);
    root_ = engine_->ParsePlimScript(layout, sheet);
    if (!root_)
        throw std::logic_error("null lumotorvplim::UI_LUMOPlimRoot");
    const lumocore::IntrusivePtr<lumoui::ui::UI_Node>& top = root_->GetTopNode();
    if (!top)
        throw std::logic_error("null lumoui::ui::UI_Node");
    // The view takes the layout's own size; the window that shows it scales it to the display.
    const lumoui::RectF bounds = top->GetBounds();
    SetBounds({GetBounds().x, GetBounds().y, bounds.width, bounds.height});
    AddChild(top);
    top->SetVisible(true);
}

void UITorvPlimView::HandleAction(corvane::name_t action, const corvane::any_regular_t& value)
{
    HandleAppBarAction(action, value);
}

void UITorvPlimView::HandleCellChange(UITorvPlimView*, corvane::name_t cell, const corvane::any_regular_t& value)
{
    HandleAppBarCellChange(cell, value);
}

lumoui::ui::UI_Node* UITorvPlimView::GetTopNode() const
{
    return root_ ? root_->GetTopNode().get() : nullptr;
}

void UITorvPlimView::AddMonitorConnection(boost::signals2::connection connection)
{
    connections_.push_back(std::move(connection));
}

std::vector<std::uint8_t> UITorvPlimView::ProvideResource(const std::string& name)
{
    return ReadAppBarResource(name);
}

std::shared_ptr<corvane::sheet_t> ParseTorvSheetScript(Layout::Ty_Plim&, std::istream& stream)
{
    return lumotorvplim::ParseTorvSheetScript(stream, lumotorvplim::kSheetSourceName);
}

std::vector<std::uint8_t> ReadAppBarResource(const std::string& name)
{
    std::vector<std::uint8_t> bytes;
    const AppBarResourceSpec spec = MakeAppBarIconResourceSpec(ZqString::Key(std::string_view(name)));
    const auto stream = OpenAppBarResource(spec);
    if (!stream) {
        ASSERT_FAIL("Could not create a stream for a file with name \"" + name + "\"");
        return bytes;
    }
    if (!IsAppBarImageType(spec.type) && spec.type != kLayoutResourceType && spec.type != kSheetResourceType) {
        ASSERT_FAIL("Need to implement read for this new type of resource?");
        return bytes;
    }
    stream->Seek(0);
    const std::string_view read = stream->ReadBytes(stream->GetSize());
    bytes.assign(read.begin(), read.end());
    return bytes;
}

lumocore::IntrusivePtr<lumoui::ui::UI_Node> FindAppBarNodeByID(lumocore::IntrusivePtr<lumoui::ui::UI_Node> root,
                                                               std::string id)
{
    return lumotorvplim::FindPlimNodeByID(std::move(root), id);
}
