// The utility through which the host shows the options on the canvas after a paste or an import.
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/application/ITouchWSUtils.h"
#include "hostlib/widgets/IOnCanvasOptionsWidgetHelper.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/lumo/core/MainThread.h"
#include "plugin/context_bar/on_canvas/OnCanvasOptionsDialog.h"
#include "plugin/context_bar/on_canvas/OnCanvasOptionsHandlerForText.h"

#include <memory>

namespace {

class OnCanvasOptionsWidgetHelper final : public CZqUnknown<IOnCanvasOptionsWidgetHelper> {
public:
    using CZqUnknown::CZqUnknown;

    void ShowOptionsForText(const UIDList& items, uint32_t trigger, const ZqRect& nudgeRect, bool deferred,
                            bool pasteOptions) override
    {
        ShowOptions(std::make_unique<OnCanvasOptionsHandlerForText>(items, trigger, nudgeRect, pasteOptions), deferred);
    }

    void ShowOptions(std::unique_ptr<AbstractOnCanvasOptionsHandler> handler, bool deferred) override
    {
        if (!handler) {
            ASSERT_FAIL("onCanvasOptionsHandler");
            return;
        }
        // The touch workspace offers no options on the canvas. (Extensions that take the canvas over would hold
        // them back too; none of those runs in this host.)
        if (const Utils<ITouchWSUtils> touch; touch && touch->IsAppInTouchWSMode())
            return;
        if (deferred) {
            // Held by the call until it runs; a call that never runs lets it go with itself.
            auto later = std::make_shared<std::unique_ptr<AbstractOnCanvasOptionsHandler>>(std::move(handler));
            lumocore::threads::AsyncCallFromMainThread([later] {
                const Utils<IOnCanvasOptionsWidgetHelper> helper;
                if (helper)
                    helper->ShowOptions(std::move(*later), false);
            });
            return;
        }
        if (!handler->HasValidItemList() || !handler->ShouldShowOptions())
            return;
        handler->PrepareTray();
        const auto context = FromSession<IActiveContext>();
        auto* root = context ? context->GetContextRoot() : nullptr;
        if (root)
            (void)OnCanvasOptionsDialog::Open(std::move(handler), *root);
    }
};

constexpr ImplementationOf<IOnCanvasOptionsWidgetHelper> kOnCanvasOptionsWidgetHelperImpl{137377};
REGISTER_IMPLEMENTATION(OnCanvasOptionsWidgetHelper, kOnCanvasOptionsWidgetHelperImpl);
const AddIn kOnCanvasOptionsOnUtils{kUtilsBoss, {kOnCanvasOptionsWidgetHelperImpl}};

} // namespace
