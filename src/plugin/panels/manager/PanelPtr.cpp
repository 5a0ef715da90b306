// A persistent reference to a panel, by its UID in the database of the boss that keeps it.

#include "hostlib/database/IDataBase.h"
#include "hostlib/database/UIDRef.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/streams/IZqStream.h"
#include "hostlib/widgets/panels/IPanelPtr.h"
#include "platform/lumo/core/Assertions.h"

namespace {

class PanelPtr final : public CZqUnknown<IPanelPtr> {
public:
    using CZqUnknown::CZqUnknown;

    // Null clears the reference; that is a change too, so PreDirty comes before the branch.
    void SetPanel(IControlView* panel) override
    {
        PreDirty();
        if (!panel) {
            panel_ = {};
            return;
        }
        const UIDRef ref = GetUIDRef(panel);
        if (ref.GetUID() == kInvalidUID)
            ASSERT_FAIL("PanelPtr::SetPanel - invalid UID, must be persistent");
        panel_ = ref;
    }

    [[nodiscard]] InterfacePtr<IControlView> QueryPanel() const override
    {
        if (!IsValid() || !panel_.GetDataBase() || panel_.GetUID() == kInvalidUID)
            return {};
        return InterfacePtr<IControlView>(panel_.GetDataBase()->Instantiate(panel_.GetUID()).get());
    }

    // Tells whether a reference is set, not whether the panel can still be instantiated;
    // QueryPanel needs both the database and the UID.
    [[nodiscard]] bool IsValid() const override { return panel_.GetDataBase() || panel_.GetUID() != kInvalidUID; }

    // Only the UID goes through the stream. On reading, the database is taken from this object
    // itself, so a reference survives saving and loading only for a panel kept in the same
    // database.
    void ReadWrite(IZqStream& stream)
    {
        UID uid = panel_.GetUID();
        stream.Xfer(uid);
        if (stream.IsReading())
            panel_ = uid == kInvalidUID ? UIDRef{} : UIDRef(GetDataBase(this), uid);
    }

private:
    UIDRef panel_;
};

REGISTER_IMPLEMENTATION(PanelPtr, kPanelPtrImpl);

} // namespace
