// Whether fonts are typed or chosen, on the session workspace.
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/IFontControlPrefs.h"
#include "hostlib/session/IPreferenceWorkspace.h"
#include "hostlib/streams/IZqStream.h"

namespace {

class FontControlPrefs final : public CZqUnknown<IFontControlPrefs> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] bool GetTypesFontNames() const override { return types_; }
    void SetTypesFontNames(bool types) override
    {
        if (types == types_)
            return;
        PreDirty();
        types_ = types;
    }

    void ReadWrite(IZqStream& stream) { stream.Xfer(types_); }

private:
    /// Chosen from menus, unless the user asks otherwise.
    bool types_ = false;
};

const AddIn kOnWorkspace{kSessionWorkspaceBoss, {Implementation<FontControlPrefs>()}};

} // namespace
