#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "plugin/menus/menu_tree/api/ICachedMenuTreeStructure.h"

#include <map>
#include <vector>

/// Learns the menus from what the menu manager builds, leaving out the test and development menus, the font lists,
/// separators and whatever the deployment suppresses. Child lists are sorted lazily, at the first read after a change.
class CachedMenuTreeStructure final : public CZqUnknown<ICachedMenuTreeStructure> {
public:
    using CZqUnknown::CZqUnknown;

    void AddMenuItem(ActionID action, const ZqString& path, double position) override;
    void AddSubMenu(const ZqString& path, double position) override;

    [[nodiscard]] MenuNodeID GetParentNode(const MenuNodeID& node) const override;
    [[nodiscard]] int32_t GetChildCount(const MenuNodeID& node) const override;
    [[nodiscard]] MenuNodeID GetNthChild(const MenuNodeID& parent, int32_t n) override;
    [[nodiscard]] int32_t GetChildIndex(const MenuNodeID& parent, const MenuNodeID& child) override;

    [[nodiscard]] const Entry* FindChildByName(const ZqString& parentPath, const ZqString& name) override;
    [[nodiscard]] const Entry* FindChildByActionID(const ZqString& parentPath, ActionID action) const override;

    void ReadWrite(IZqStream& stream);

    /// A position the menu manager has not reported yet; it sorts after every real one.
    static constexpr double kUnknownPosition = 333333.0;

private:
    [[nodiscard]] static bool IsLeftOut(ActionID action, const ZqString& path);
    const ZqString& NameOf(Entry& entry);
    [[nodiscard]] ZqString ChildPath(const ZqString& parent, Entry& entry);
    void Sort();

    using Children = std::map<ZqString, std::vector<Entry>>;
    /// The list that holds the items of `path`, created when needed.
    Children::iterator ItemsOf(const ZqString& path);

    Children children_;
    bool sorted_ = false;
    /// The list the last item went into: the menu manager reports a menu's items one after the other, and lists are
    /// never taken out of the map, so that its iterator stays good.
    Children::iterator lastItems_ = children_.end();
    /// The menu of the last item, known in its parent's list since: its items need not make it known again. A read
    /// forgets it, as it may replace that list.
    ZqString knownMenu_;
};
