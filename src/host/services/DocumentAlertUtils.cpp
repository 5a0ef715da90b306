// The alerts of a document's workflows, shown in the application's alert dialog.
#include "hostlib/document/IDocumentAlertUtils.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/widgets/alerts/CAlert.h"

namespace {

class DocumentAlertUtils final : public CZqUnknown<IDocumentAlertUtils> {
public:
    using CZqUnknown::CZqUnknown;

    std::int32_t ShowAlertWithLink(const ZqString& message, const ZqString& first, const ZqString& second,
                                   const std::string& learnMoreAddress) override
    {
        // Escape and the close box take the second button, as does an alert that nobody sees.
        const CAlert::Answer answer = CAlert::ModalAlert({.message = message,
                                                          .buttons = {first, second},
                                                          .defaultButton = 1,
                                                          .cancelButton = 2,
                                                          .linkAddress = learnMoreAddress});
        return answer.button == 1 ? 0 : 1;
    }
};

const AddIn kOnUtils{kUtilsBoss, {Implementation<DocumentAlertUtils>()}};

} // namespace
