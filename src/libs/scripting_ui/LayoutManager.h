#pragma once

#include "libs/scripting_ui/ClassRegistry.h"

#include "libs/scripting_ui/Alignment.h"
#include "libs/scripting_ui/LayoutGroups.h"

#include "platform/jq/Array.h"
#include "platform/jq/LiveComponent.h"
#include "platform/jq/LiveObject.h"
#include "platform/jq/Refcountable.h"
#include "platform/jq/String.h"
#include "platform/jq/Variant.h"

#include <cstdint>
#include <vector>

namespace Velt {

class ElementBase;

/// Runs the layout of an element: its `layout` property's method "layout" with (mode, strict) for a live object,
/// or the script method "layout" with (mode) for a script object. Null is nothing to lay out; any other value
/// answers 55 with "layout".
int invokeLayout(ElementBase& element, std::int32_t mode, bool strict, JqCore::Error* error);
inline int invokeLayout(ElementBase& element, JqCore::Error* error)
{
    return invokeLayout(element, 0, false, error);
}
/// The same with "resize": (strict) for a live object, no arguments for a script object.
int invokeResize(ElementBase& element, bool strict, JqCore::Error* error);

/// What lays out the children of one container: where each child goes and how large it is, from the container's
/// orientation, alignChildren, spacing, margins and layoutDirection and each child's alignment, indent and sizes.
/// It writes each child's location and size and the container's preferredSize. Child containers lay themselves out
/// first, so sizes grow from the leaves up and positions go from the top down.
///
/// The container owns the manager through its `layout` property; the manager only points at it, and forgets it
/// when the container goes.
class LayoutManagerBase : public JqCore::LiveObject {
public:
    LayoutManagerBase(JqCore::String className, ElementBase* container);
    ~LayoutManagerBase() override;

    [[nodiscard]] virtual ElementBase* getContainer() const { return container_; }
    /// The automatic pass; 0 or the code of what failed, its entries and "CLASS layout failed" in `error`.
    virtual int layout(std::int32_t mode, bool strict, JqCore::Error* error);
    /// Fits the children again into the container's current size.
    virtual int resize(bool strict, JqCore::Error* error);

    // Reads of the container's settings: each throws RuntimeError when the property is undefined.
    [[nodiscard]] virtual std::int32_t readOrientation();
    [[nodiscard]] virtual std::int32_t readLayoutDirection();
    [[nodiscard]] virtual std::int32_t readSpacing();
    [[nodiscard]] virtual EdgeValues readMargins();

    /// One record per child, and the totals of their sizes in `width` and `height`.
    virtual void collectChildren(std::vector<ChildLayoutRecord>& records, const EdgeValues& margins,
                                 std::int32_t spacing, Pixels& width, Pixels& height);
    virtual void computeContentSize(const AlignmentGroups& x, const AlignmentGroups& y, const EdgeValues& margins,
                                    std::int32_t spacing, Pixels& width, Pixels& height);
    /// The content size from the given totals and, by the mode, the container's own size or preferred size.
    virtual void fitContentSize(Pixels width, Pixels height, const EdgeValues& margins, Pixels& outWidth,
                                Pixels& outHeight);
    [[nodiscard]] virtual bool isLeftToRight() const { return layoutDirection_ == 0; }
    [[nodiscard]] virtual AlignmentGroups buildGroups(std::vector<ChildLayoutRecord>& records, bool horizontal,
                                                      const EdgeValues& margins, std::int32_t spacing);
    virtual void layoutGroupsNatural(AlignmentGroups& groups);
    virtual Pixels placeGroups(AlignmentGroups& groups, Pixels leadMargin, Pixels trailMargin, Pixels contentExtent);
    /// Writes the changed locations and sizes to the children; stretched child containers lay out again.
    virtual void applyToChildren(std::vector<ChildLayoutRecord>& records);
    virtual void storePreferredSize(Pixels width, Pixels height, const EdgeValues& margins);
    virtual void storeSize(Pixels width, Pixels height, const EdgeValues& margins);
    /// A group lets its children reach into its parent's margins and spacing: ".marginOverlap".
    virtual void storeMarginOverlap(const AlignmentGroups& x, const AlignmentGroups& y);
    /// An alignment or alignChildren value as a horizontal and a vertical alignment.
    virtual void parseAlignment(const JqCore::Variant& value, std::int32_t& horizontal, std::int32_t& vertical);
    /// A name of the alignment properties; CENTER for any other text, or in strict mode RuntimeError 513.
    [[nodiscard]] virtual std::int32_t alignmentFromName(const JqCore::String& name);
    /// BEFORE and AFTER by the layout direction.
    [[nodiscard]] virtual std::int32_t directionHook(std::int32_t value) const;
    [[nodiscard]] virtual const AlignmentOrder& horizontalOrder() const;
    /// The layout that lines children up one after another, chosen by the "ve2LayoutManager" compatibility.
    virtual int layoutLinear(std::int32_t mode, JqCore::Error* error);
    /// Widens margins and spacing for the children's overhangs and stores what changed.
    virtual void widenForOverhang(EdgeValues& margins, std::int32_t& spacing);
    virtual void collectOverhang(EdgeValues& margins, std::int32_t& spacing);
    virtual void placeLinear(std::vector<ChildLayoutRecord>& records, const EdgeValues& margins, std::int32_t spacing,
                             Pixels width, Pixels height);

    [[nodiscard]] std::int32_t getMode() const { return mode_; }
    [[nodiscard]] bool isStrict() const { return strict_; }
    [[nodiscard]] std::int32_t getOrientation() const { return orientation_; }

    bool notify(const JqCore::DataMessage& message) override;

private:
    /// The container, or RuntimeError -33 when it has gone.
    ElementBase& container() const;
    void refreshChildren();
    /// Reads a setting of the container that must be there.
    JqCore::Variant readSetting(std::uint32_t id);
    /// Runs a pass, turning what it throws into the pass's code and error.
    template <class Pass>
    int guarded(const char* what, JqCore::Error* error, Pass&& pass);
    /// A layout pass of `mode`: a container whose bounds are set keeps them in mode 0; else the children and the
    /// orientation are read and `body` places them. The gathered children are let go after it, and a window that
    /// mode 1 laid out takes its preferred size as its size.
    template <class Body>
    int layoutPass(std::int32_t mode, JqCore::Error* error, Body&& body);

    ElementBase* container_;
    std::vector<JqCore::RefPtr<ElementBase>> children_;
    std::int32_t orientation_ = Orientation::kNone;
    std::int32_t mode_ = 0;
    bool strict_ = false;
    std::int32_t layoutDirection_ = 0;
};

/// The manager that every container gets: "AutoLayoutManager", with the script methods layout and resize.
class AutoLayoutManager : public LayoutManagerBase {
public:
    explicit AutoLayoutManager(ElementBase* container);
    ~AutoLayoutManager() override;
};

/// The script methods of every layout manager: layout(mode, strict) and resize(strict).
class LayoutManagerProperties : public RegistryComponent {
public:
    LayoutManagerProperties();
    ~LayoutManagerProperties() override;
    int call(JqCore::LiveObject& object, std::uint32_t id, const JqCore::Array& args, JqCore::Variant& result,
             JqCore::Error* error) override;
};

} // namespace Velt
