#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/dialogs/CDialogController.h"
#include "hostlib/generative/GenerativeFlags.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/control_data/ITextControlData.h"
#include "platform/lumo/controls/buttons/Button.h"
#include "plugin/generative/api/IZekGenAIUtils.h"
#include "plugin/utilities/gen_widgets/GenWidgetImplementations.h"
#include "plugin/utilities/gen_widgets/api/GenWidgetIds.h"

#include <map>
#include <random>
#include <string>
#include <vector>

namespace {

using TipTable = std::map<std::string, std::vector<ZqString>, std::less<>>;

std::vector<ZqString> Tips(const char* prefix, int count)
{
    std::vector<ZqString> tips;
    for (int number = 1; number <= count; ++number)
        tips.push_back(ZqString::Key(std::string(prefix) + std::to_string(number)).Translated());
    return tips;
}

/// The text requests share the tips of generated text.
std::string TipKindOf(std::string kind)
{
    if (kind == "rephraseText" || kind == "shortenText" || kind == "lengthenText" || kind == "changeTone")
        return "generateText";
    return kind;
}

/// The controller of the dialog that a generative request shows while it runs: a tip of the request's kind, picked
/// at random each time the dialog opens, and a Cancel that asks the generative panel to stop.
class GenAIProgressBarDialogController final : public CDialogController {
public:
    using CDialogController::CDialogController;

    void InitializeDialogFields() override
    {
        const auto panel = GetPanel();
        const InterfacePtr<ITextControlData> tipText{panel ? panel->FindWidget(kGenAITipWidget, kSearchAllLevels).get()
                                                           : nullptr};
        std::mt19937 engine{std::random_device{}()};

        const InterfacePtr<IStringValue> kindValue(this);
        std::string kind = kindValue ? kindValue->Get().GetUTF8String() : std::string();
        if (kind == "generateEffect") {
            if (const InterfacePtr<IEffectRequestFlag> requested{GetExecutionContextSession()};
                requested && requested->Get())
                requested->Set(false);
        }
        kind = TipKindOf(std::move(kind));

        if (const auto found = tips_.find(kind); found != tips_.end() && !found->second.empty() && tipText) {
            std::uniform_int_distribution<std::size_t> pick(0, found->second.size() - 1);
            tipText->SetString(found->second[pick(engine)], true, true, true);
        }

        if (const InterfacePtr<IDialogCancelledFlag> cancelled{this})
            cancelled->Set(false);
        UnhiliteCancel();
    }

    void UserCancelled() override
    {
        if (const InterfacePtr<IDialogCancelledFlag> cancelled{this})
            cancelled->Set(true);
        if (const Utils<IZekGenAIUtils> generative; generative)
            generative->AbortGenAIOperation();
    }

private:
    /// Cancel opens as a plain button: the dialog has no answer to give by default.
    void UnhiliteCancel() const
    {
        const auto panel = GetPanel();
        const InterfacePtr<IHostedWidgetNode> cancel{
            panel ? panel->FindWidget(kCancelButtonWidgetID, kSearchAllLevels).get() : nullptr};
        if (auto* button = cancel ? cancel->GetControl<lumoui::controls::Button>() : nullptr)
            button->SetDefault(false);
    }

    TipTable tips_{
        {"generateImage", Tips("kGenAIProgressBarTip", 6)},
        {"generateExpand", Tips("kGenAIExpandProgressBarTip", 5)},
        {"generateEffect", Tips("kGenAIEffectProgressBarTip", 6)},
        {"generateText", Tips("kGenVUZ2CProgressBarTip", 3)},
    };
};

REGISTER_IMPLEMENTATION(GenAIProgressBarDialogController, kGenAIProgressBarDialogControllerImpl);

} // namespace
