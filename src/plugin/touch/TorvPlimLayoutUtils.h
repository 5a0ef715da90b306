#pragma once

// A view laid out by the layout engine from a layout and a sheet text, as the touch bars are: it owns the engine, the
// sheet and the laid-out root, finds laid-out controls by their node id, and hands the engine's actions and resource
// requests to the functions it was made with.

#include "libs/property_model/values/AnyRegular.h"
#include "libs/torv_layout/UI_Plim.h"
#include "platform/lumo/ui/UI_SubView.h"

#include <boost/signals2/connection.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace corvane {
class sheet_t;
}

namespace TorvPlimLayoutUtils {

/// The layout engine of a touch view: it leaves the expression machine without a way into the sheet before it goes.
class Ty_Plim final : public lumotorvplim::UI_Plim {
public:
    ~Ty_Plim() override;
};

class UITorvPlimView : public lumoui::ui::UI_SubView {
public:
    using ActionCallback = void (*)(corvane::name_t action, const corvane::any_regular_t& value, void* reserved,
                                    UITorvPlimView& view);
    using SecondCallback = void (*)(UITorvPlimView& view);
    using ResourceReader = void (*)(std::vector<std::uint8_t>& bytes, const std::string& name);

    UITorvPlimView(ActionCallback action, SecondCallback second, ResourceReader reader);
    ~UITorvPlimView() override;

    /// Builds the engine, the sheet (none without a sheet text) and the root, replacing what was there. A layout
    /// that gives no root throws the framework's null-pointer exception.
    void LoadLayout(lumotorvplim::PlimResourceManager* resources, const char* layoutText, const char* sheetText);
    /// Gives the view and its layout the size; nothing when either is 0.
    void ResizeLayout(int evaluateOption, int width, int height);
    /// Lets the sheet recompute and brings the layout in line with it.
    void RefreshSheet();

    /// Breadth first from `root`: the root itself, then its children in order, and so on. Allocates nothing.
    [[nodiscard]] static lumocore::IntrusivePtr<lumoui::ui::UI_Node>
    FindNodeByID(const lumocore::IntrusivePtr<lumoui::ui::UI_Node>& root, std::string_view id);

    [[nodiscard]] std::vector<std::uint8_t> ProvideResource(const std::string& name) const;
    virtual void HandleAction(corvane::name_t action, const corvane::any_regular_t& value);
    virtual void UI_DoTimerNotify(std::int32_t) { }

    /// Kept until the view goes, and disconnected then.
    void AddConnection(std::shared_ptr<boost::signals2::connection> connection);

    [[nodiscard]] const std::shared_ptr<corvane::sheet_t>& GetSheet() const { return fSheet; }
    [[nodiscard]] const lumocore::IntrusivePtr<lumotorvplim::UI_LUMOPlimRoot>& GetRoot() const { return fPlimRoot; }

private:
    /// The first node of that id exactly `depth` levels below `node`; `deeper` is set when a node at that depth has
    /// children.
    static lumoui::ui::UI_Node* FindAtDepth(lumoui::ui::UI_Node& node, std::string_view id, std::size_t depth,
                                            bool& deeper);

    lumocore::IntrusivePtr<lumotorvplim::UI_LUMOPlimRoot> fPlimRoot;
    std::shared_ptr<Ty_Plim> fLayoutEngine;
    std::shared_ptr<corvane::sheet_t> fSheet;
    std::vector<std::shared_ptr<boost::signals2::connection>> fConnections;
    ActionCallback fActionCallback;
    SecondCallback fSecondCallback;
    ResourceReader fResourceReader;
};

} // namespace TorvPlimLayoutUtils
