// The session's record of what the context bar works on.
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/ISession.h"
#include "plugin/context_bar/hud/api/IContextBarActiveContext.h"

namespace {

// One record hangs on the session boss: the panel manager reads the kind and items from it, and
// writes a settled kind back.
class ContextBarActiveContext final : public CZqUnknown<IContextBarActiveContext> {
public:
    using CZqUnknown::CZqUnknown;

    // Changes the kind alone, so the items stay when the panel manager turns a generated image
    // into an expansion.
    void SetContextKind(std::int32_t kind) override { kind_ = kind; }

    // Replaces all three values together, so that the kind doesn't stand beside the items of an
    // earlier selection.
    void SetContext(std::int32_t kind, std::uint64_t tag, const UIDList& items) override
    {
        kind_ = kind;
        tag_ = tag;
        items_ = items;
    }

    [[nodiscard]] std::int32_t GetContextKind(bool* valid) const override
    {
        // The kind is valid even before the first write, when it is 0; callers may pass null.
        if (valid)
            *valid = true;
        return kind_;
    }

    [[nodiscard]] UIDList GetContextItems() const override { return items_; }

private:
    std::int32_t kind_ = 0;
    /// Kept for whoever wrote it; nothing here reads it back.
    std::uint64_t tag_ = 0;
    UIDList items_;
};

constexpr ImplementationOf<IContextBarActiveContext> kContextBarActiveContextImpl{137417};

} // namespace

REGISTER_IMPLEMENTATION(ContextBarActiveContext, kContextBarActiveContextImpl);
const AddIn kContextBarActiveContextOnSession{kSessionBoss, {kContextBarActiveContextImpl}};
