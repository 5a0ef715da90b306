// Whether the selection in front offers its free-transform handles: the selection's handle suite answers for the
// front view, through a graphics context bound to that view that marks nothing, since the question is asked outside
// any drawing pass.
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "hostlib/selection/IFreeTransformUtils.h"
#include "hostlib/selection/ISelectionBoxHandleShapeSuite.h"
#include "hostlib/selection/ISelectionManager.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/graphics/GraphicsDataPtr.h"
#include "hostlib/widgets/graphics/NonMarkingTQRGraphicsContext.h"

namespace {

InterfacePtr<ISelectionBoxHandleShapeSuite> ActiveHandleSuite()
{
    const auto context = FromSession<IActiveContext>();
    const auto selection = context ? context->GetContextSelection() : nullptr;
    if (!selection || !selection->IsSuiteEnabled(ISelectionBoxHandleShapeSuite::kIID))
        return nullptr;
    return InterfacePtr<ISelectionBoxHandleShapeSuite>::Adopt(
        static_cast<ISelectionBoxHandleShapeSuite*>(selection->QuerySuite(ISelectionBoxHandleShapeSuite::kIID, false)));
}

class FreeTransformUtilsImpl final : public CZqUnknown<IFreeTransformUtils> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] bool IsFreeTransformAvailable() const override
    {
        const auto suite = ActiveHandleSuite();
        if (!suite)
            return false;
        const Utils<FrontDocumentUtils> front;
        const InterfacePtr<IControlView> view(front ? front->GetFrontView() : nullptr);
        if (!view)
            return false;
        NonMarkingTQRGraphicsContext context(view.get());
        const GraphicsDataPtr data(context);
        return suite->HasHandles(*data);
    }
};

} // namespace

constexpr ImplementationOf<IFreeTransformUtils> kFreeTransformUtilsImpl{90374};
REGISTER_IMPLEMENTATION(FreeTransformUtilsImpl, kFreeTransformUtilsImpl);
const AddIn kFreeTransformOnUtils{kUtilsBoss, {kFreeTransformUtilsImpl}};
