#pragma once

#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/InterfacePtr.h"
#include "plugin/touch/api/ITouchControlMgr.h"

#include <vector>

class IZqStream;

/// The list of touch controls on the panel manager's boss: each control's UID and order, ascending, kept with the
/// application's database; the controls themselves are instantiated only while the touch workspace is up.
class TouchControlMgr final : public CZqUnknown<ITouchControlMgr> {
public:
    struct Entry {
        InterfacePtr<ITouchControl> instance;
        UID uid{};
        ZqReal order = 0;
    };

    using CZqUnknown::CZqUnknown;
    ~TouchControlMgr() override;

    void AddControl(ITouchControl* control) override;
    lumoui::controls::UI_PictureButton* GetControlView(std::int32_t index) override;
    std::int32_t GetControlCount() const override { return static_cast<std::int32_t>(entries_.size()); }
    ITouchControl* GetControl(std::int32_t index) const override;
    ITouchControl* FindControl(const ITouchControl::ViewResource& view) const override;
    void InstantiateControls() override;
    void ReleaseControls() override;
    ITouchControl* GetContextMenuControl() override;

    /// Sorted, the count, then each entry's UID and order. A stored count that is negative or larger than the stream
    /// can hold, or a stream that runs out, fails the read and leaves an empty, sorted list.
    void ReadWrite(IZqStream& stream, ImplementationID id);

    [[nodiscard]] bool IsSorted() const { return sorted_; }
    [[nodiscard]] const std::vector<Entry>& GetEntries() const { return entries_; }

private:
    void BringIntoOrder();

    std::vector<Entry> entries_;
    bool sorted_ = true;
    std::int32_t contextMenuIndex_ = -1;
    bool contextMenuRegistered_ = false;
};
