// The new-document dialog: a document of as many pages as the person asks for, made on OK and shown in front.

#include "host/app/menus/DocumentMenus.h"
#include "hostlib/dialogs/CDialogController.h"
#include "hostlib/dialogs/DialogImplementations.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/widgets/WidgetIds.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr auto kNewDocumentDialogBoss = IdFromName<ClassID>("NewDocumentDialogBoss");
constexpr std::int32_t kMostPages = 100;

class NewDocumentDialogController final : public CDialogController {
public:
    using CDialogController::CDialogController;

    void InitializeDialogFields() override { SetTextValue(Pages(), 1); }

    void ApplyDialogFields(WidgetID) override
    {
        const auto pages = static_cast<std::int32_t>(std::lround(GetTextValue(Pages())));
        if (DocumentMenus* menus = DocumentMenus::Current())
            (void)menus->NewDocument(std::clamp(pages, 1, kMostPages));
    }

private:
    [[nodiscard]] static WidgetID Pages() { return WidgetIdFromName("NewDocumentPages"); }
};

const auto kNewDocumentDialogControllerImpl = Implementation<NewDocumentDialogController>(IDialogController::kIID);
const BossClass kNewDocumentDialog{kNewDocumentDialogBoss, kDialogBoss, {kNewDocumentDialogControllerImpl}};

} // namespace
