// Whether the selection in front offers its free-transform handles: the selection's handle suite answers for the front
// view. The suite works in the view's own coordinates, so nothing need be drawn to ask it.
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/FrontDocumentUtils.h"
#include "hostlib/selection/IFreeTransformUtils.h"
#include "hostlib/selection/ISelectionBoxHandleShapeSuite.h"
#include "hostlib/selection/ISelectionManager.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/ISession.h"

namespace {

class FreeTransformUtilsImpl final : public CZqUnknown<IFreeTransformUtils> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] bool IsFreeTransformAvailable() const override
    {
        const auto context = FromSession<IActiveContext>();
        const auto selection = context ? context->GetContextSelection() : nullptr;
        if (!selection || !selection->IsSuiteEnabled(ISelectionBoxHandleShapeSuite::kIID))
            return false;
        const auto suite =
            InterfacePtr<ISelectionBoxHandleShapeSuite>::Adopt(static_cast<ISelectionBoxHandleShapeSuite*>(
                selection->QuerySuite(ISelectionBoxHandleShapeSuite::kIID, false)));
        if (!suite)
            return false;
        const Utils<FrontDocumentUtils> front;
        const IZqUnknown* view = front ? front->GetFrontView() : nullptr;
        return view && suite->HasHandles(view);
    }
};

} // namespace

constexpr ImplementationOf<IFreeTransformUtils> kFreeTransformUtilsImpl{90374};
REGISTER_IMPLEMENTATION(FreeTransformUtilsImpl, kFreeTransformUtilsImpl);
const AddIn kFreeTransformOnUtils{kUtilsBoss, {kFreeTransformUtilsImpl}};
