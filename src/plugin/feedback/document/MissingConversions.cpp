// The missing conversions dialog's controller: it names the plug-ins that cannot convert the document's data.
#include "hostlib/dialogs/CDialogController.h"
#include "hostlib/dialogs/DialogImplementations.h"
#include "hostlib/document/IMissingConversionList.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/plug_ins/IPlugInList.h"
#include "plugin/feedback/document/api/MissingPlugInsIds.h"

#include <algorithm>

namespace {

constexpr auto kMissingConversionsDialogBoss = IdFromName<ClassID>("MissingConversionsDialogBoss");
/// Named where the session lists no conversion at all: the component that converts documents on open.
constexpr char kContentManager[] = "Tessary Content Manager";

class MissingConversionsController final : public CDialogController {
public:
    using CDialogController::CDialogController;

    void InitializeDialogFields() override
    {
        SetTextControlData(MissingConversionsDialog::kList, ZqString::Literal(ListText()), nullptr, true, true);
    }

private:
    static std::string ListText()
    {
        const auto missing = FromSession<IMissingConversionList>();
        if (!missing || missing->GetConversions().empty())
            return kContentManager;
        const auto loaded = FromSession<IPlugInList>();
        std::string text;
        for (const ConversionReference& conversion : missing->GetConversions())
            text += NameOf(loaded.get(), conversion) + "\n";
        return text;
    }

    /// The program's own name for a plug-in it has, else the name that the document gave.
    static std::string NameOf(const IPlugInList* loaded, const ConversionReference& conversion)
    {
        if (loaded) {
            const auto& plugIns = loaded->GetPlugIns();
            const auto found = std::ranges::find(plugIns, conversion.provider, &LoadedPlugIn::id);
            if (found != plugIns.end())
                return found->name;
        }
        return conversion.name;
    }
};

constexpr ImplementationOf<IDialogController> kMissingConversionsControllerImpl{500};
REGISTER_IMPLEMENTATION(MissingConversionsController, kMissingConversionsControllerImpl);
const BossClass kMissingConversionsDialog{
    kMissingConversionsDialogBoss, kDialogBoss, {kMissingConversionsControllerImpl}};

} // namespace
