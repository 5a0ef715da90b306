#pragma once

#include "libs/torv_layout/PlimDeclaration.h"
#include "libs/torv_layout/PlimDispatchers.h"
#include "platform/lumo/ui/UI_Node.h"

#include <cstdint>
#include <functional>
#include <istream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace corvane {
class sheet_t;
class virtual_machine_t;
} // namespace corvane

/// The layout side of the layout library: layouts described in the Plim language become trees of lumo controls bound
/// to a sheet's cells. docs/torv-layout.md describes the language.
namespace lumotorvplim {

using lumocore::IntrusivePtr;
using lumocore::MakeRef;
using lumoui::SizeF;

/// What a layout's description is called in its error messages unless the caller names it.
inline constexpr const char* kLayoutSourceName = "layout description";

/// Gives the bytes of a resource that a layout names, such as an icon; empty when there is none.
using PlimResourceProvider = std::function<std::vector<std::uint8_t>(const std::string& name)>;

/// Gives the bytes of the images that layouts name by file name, by their stem and type ("png" or "svg"). The engine
/// does not own it.
class PlimResourceManager {
public:
    virtual ~PlimResourceManager() = default;

    /// Appends the image's bytes; appends nothing when there is no such image.
    virtual void GetBinary(const std::u16string& name, const std::u16string& type,
                           std::vector<std::uint8_t>& bytes) = 0;
    [[nodiscard]] virtual bool HandlesResourceType(const std::u16string& type) const = 0;
};

struct PlimContext;
struct PlimItem;

/// One laid-out layout: its top node, the controls in it and their bindings to the sheet.
class UI_LUMOPlimRoot : public lumocore::utility::RefCountedObject {
public:
    ~UI_LUMOPlimRoot() override;

    /// The node that holds the whole layout; null once released.
    [[nodiscard]] const IntrusivePtr<lumoui::ui::UI_Node>& GetTopNode() const { return top_; }
    /// The layout's own size, for a window or a bar to take.
    [[nodiscard]] lumoui::SizeF GetPreferredSize() const;
    [[nodiscard]] const std::shared_ptr<corvane::sheet_t>& GetSheet() const;

    /// Lays the layout out again in `width` by `height` (0 keeps the layout's own size). A non-zero evaluate option
    /// first runs the root behaviour, so that what the cells hide takes no room; `redraw` repaints at once.
    void PLIMAdjust(int evaluateOption, int width, int height, bool redraw);

    /// Brings every control in line with the sheet: values, enabled and visible states. Where visibility changed, the
    /// layout is laid out again in its present size.
    void RunRootBehavior();

    /// Takes the layout down: the controls no longer write cells or raise actions, and the top node leaves its parent.
    void Release();

private:
    friend class UI_Plim;
    friend struct PlimBinder;

    UI_LUMOPlimRoot(std::shared_ptr<PlimContext> context, PlimDeclaration declared);

    void Place(const lumoui::RectF& bounds);
    /// The user operated a control, which would make its cell `value`: without an action it writes the cell and
    /// solves the sheet, with one it raises the action with that value; then the layout is brought in line.
    void Operate(const PlimItem& item, std::optional<corvane::any_regular_t> value);

    std::shared_ptr<PlimContext> context_;
    PlimDeclaration declaration_;
    std::unique_ptr<PlimItem> items_;
    IntrusivePtr<lumoui::ui::UI_Node> top_;
    bool running_ = false;
};

/// The engine: reads layout descriptions against a sheet and lays them out with lumo controls. It holds the machine
/// that evaluates the layouts' expressions; a caller that outlives its sheet empties the machine's variable lookup.
class UI_Plim {
public:
    UI_Plim();
    virtual ~UI_Plim();
    UI_Plim(const UI_Plim&) = delete;
    UI_Plim& operator=(const UI_Plim&) = delete;

    /// Icons that are none of the controls' own come from the resource manager when their name ends in ".png" or
    /// ".svg" and it handles that type, and otherwise from the resource provider.
    void SetResourceProvider(PlimResourceProvider provider);
    void SetResourceManager(PlimResourceManager* manager);
    /// Receives the actions of this engine's layouts. Without one they go to the registered action dispatcher.
    void SetActionHandler(PlimActionDispatcher handler);
    [[nodiscard]] corvane::virtual_machine_t& GetLayoutEngineVM();

    /// Reads the description and builds its controls, bound to `sheet` (which may be null for a layout without
    /// bindings) and brought in line with it, laid out at the layout's own size. A faulty description, a binding to a
    /// cell that the sheet lacks or an expression that cannot be evaluated throws a `corvane::stream_error_t` whose
    /// message begins "source:line:column: ".
    [[nodiscard]] IntrusivePtr<UI_LUMOPlimRoot> ParsePlimScript(std::istream& stream,
                                                                std::shared_ptr<corvane::sheet_t> sheet,
                                                                const std::string& sourceName = kLayoutSourceName);

    static void RunRootBehavior(UI_LUMOPlimRoot& root) { root.RunRootBehavior(); }
    static void Release(UI_LUMOPlimRoot& root) { root.Release(); }

private:
    std::shared_ptr<PlimContext> context_;
};

/// The first node at or below `root`, breadth first, whose id is exactly `id`; null when there is none.
[[nodiscard]] IntrusivePtr<lumoui::ui::UI_Node> FindPlimNodeByID(const IntrusivePtr<lumoui::ui::UI_Node>& root,
                                                                 std::string_view id);

} // namespace lumotorvplim
