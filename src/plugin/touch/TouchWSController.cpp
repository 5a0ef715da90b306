/*
 * Forwards calls on ITouchWSController to the static functions of TyTouchFrontisController, so
 * that a caller depends on the interface alone. The class keeps no state of its own: whatever
 * IsBuilt answers or the setters change lives in that controller. It is added to kUtilsBoss at the
 * end.
 */
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/application/ITouchWSController.h"
#include "plugin/touch/api/TyTouchDocContainerView.h"
#include "plugin/touch/api/TyTouchFrontisController.h"

namespace {

/// The touch controller's entry points, for the folders below the touch workspace that cannot name it.
class TouchWSController final : public CZqUnknown<ITouchWSController> {
public:
    using CZqUnknown::CZqUnknown;

    void CreateTouchHelpWindow() override { TyTouchFrontisController::CreateTouchHelpWindow(); }
    void Terminate() override { TyTouchFrontisController::Terminate(); }
    bool IsBuilt() const override { return TyTouchFrontisController::IsInitialized(); }
    void SetTouchHelpPending(bool pending) override { TyTouchFrontisController::SetTouchHelpPending(pending); }
    void RebuildWorkspaceSwitcher() override { TyTouchFrontisController::RebuildWorkspaceSwitcher(); }
    void SelectActiveWorkspaceInSwitcher() override { TyTouchFrontisController::SelectActiveWorkspaceInSwitcher(); }
    // The document container exists only while the touch workspace is built, so a caller makes
    // sure of IsBuilt first.
    void ShowPresentation(IDocumentPresentation* presentation, std::int32_t mode) override
    {
        TyTouchFrontisController::GetDocContainerView()->SetPresentation(presentation, mode);
    }
};

} // namespace

const AddIn kTouchWSControllerOnUtils{kUtilsBoss, {Implementation<TouchWSController>()}};
