// The application frame's drop target, and the service that registers the frame's window for drops while the
// interface is up: the application's own drags through the drag-and-drop controller, what other programs drop
// through the palette library's container.
#include "hostlib/dataexchange/IDDTargetRegistrar.h"
#include "hostlib/dataexchange/IDropWidgetHandle.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "hostlib/session/services/IStartupShutdownService.h"
#include "hostlib/widgets/panels/PaletteRefUtils.h"
#include "platform/tarn/api/TarnApplicationContainer.h"
#include "platform/tarn/app/TarnCheckResult.h"
#include "plugin/panels/drop/TarnHostedAppFrameDDTarget.h"

namespace {

/// One of the widgets that a drop on the palette library's windows hands the frame's target.
template <class Interface>
class DropWidgetHandle final : public CZqUnknown<Interface> {
public:
    using CZqUnknown<Interface>::CZqUnknown;

    [[nodiscard]] void* const* Get() const override { return &widget_; }
    void Set(void* widget) override { widget_ = widget; }

private:
    void* widget_ = nullptr;
};

constexpr ImplementationOf<IDragDropTarget> kAppFrameDDTargetImpl{29967};
REGISTER_IMPLEMENTATION(TarnHostedAppFrameDDTarget, kAppFrameDDTargetImpl);
const AddIn kTargetOnApplication{kApplicationBoss,
                                 {kAppFrameDDTargetImpl, Implementation<DropWidgetHandle<IDropPaletteHandle>>(),
                                  Implementation<DropWidgetHandle<IDropDocumentHandle>>()}};

class FrameDropStartupShutdown final : public CZqUnknown<IStartupShutdownService> {
public:
    using CZqUnknown::CZqUnknown;

    void Startup() override
    {
        if (const auto registrar = FromApplication<IDDTargetRegistrar>(); registrar && !registrar->IsRegistered())
            registrar->RegisterAsTarget();
        // What other programs drop on the frame is the palette library's container's to take, and its handler's
        // to hand to this target; the application's own drags go on to the views under the mouse.
        if (const PaletteRef container = PaletteRefUtils::GetApplicationContainer(); container.control)
            TARN_CHECKRESULT(::TarnApplicationContainerTakeDrops(static_cast<HWND>(container.control)));
    }
    void Shutdown() override
    {
        if (const auto registrar = FromApplication<IDDTargetRegistrar>())
            registrar->UnregisterAsTarget();
    }
};

constexpr ImplementationOf<IStartupShutdownService> kFrameDropStartupImpl{"FrameDropStartupShutdown"};
REGISTER_IMPLEMENTATION(FrameDropStartupShutdown, kFrameDropStartupImpl);
const BossClass kFrameDropStartup{IdFromName<ClassID>("FrameDropStartupShutdownBoss"),
                                  {Provides<kLazyStartupShutdownService>(), kFrameDropStartupImpl}};

} // namespace
