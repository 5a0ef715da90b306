/*
 * Carries `alert`, `confirm` and `prompt` from a script to windows of the host.
 * ScriptDialogFunctions::call() sorts the script's arguments and passes them to JqCore::Dialogs;
 * ScriptDialogHandler implements that library's handler interface and shows the dialogs. The
 * prompt runs with a PromptController, which carries the preset text in and the typed text out.
 */
#include "host/scripting/ScriptDialogs.h"

#include "host/scripting/ScriptMembers.h"
#include "hostlib/dialogs/ControlledDialog.h"
#include "hostlib/dialogs/DialogController.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "platform/jq/Array.h"
#include "platform/jq/LivePropertyManager.h"
#include "platform/jq/Variant.h"
#include "platform/lumo/controls/containers/Box.h"
#include "platform/lumo/controls/text/Label.h"
#include "platform/lumo/controls/text/TextField.h"

namespace {

using JqCore::FourCC;
using JqCore::Variant;
using script_members::FromScript;

constexpr std::uint32_t kAlert = FourCC("alrt");
constexpr std::uint32_t kConfirm = FourCC("cnfm");
constexpr std::uint32_t kPrompt = FourCC("prmt");

const JqCore::LivePropertyInfo kTable[] = {
    {"alert", kAlert, script_members::kMethod, "undefined,message:string,title:string,errorIcon:boolean"},
    {"confirm", kConfirm, script_members::kMethod, "boolean,message:string,noAsDefault:boolean,title:string"},
    {"prompt", kPrompt, script_members::kMethod, "any,message:string,preset:string,title:string"},
    {nullptr, 0, 0, nullptr},
};
const JqCore::LivePropertyManager kMembers{kTable};

// prompt() gives its text field this id and PromptController looks the field up by it. If the two
// differed, the preset would not appear and the answer would stay empty.
constexpr char kAnswerField[] = "ScriptPromptAnswer";

/// Fills the prompt's field with the preset text and reads back what the person typed.
class PromptController final : public DialogController {
public:
    explicit PromptController(std::u16string preset)
        : preset_(std::move(preset))
    {
    }

    void InitializeDialog(lumoui::ui::UI_Node& content) override
    {
        if (auto* field = dynamic_cast<lumoui::controls::TextField*>(content.FindNode(kAnswerField)))
            field->SetText(preset_);
    }
    void ApplyDialog(lumoui::ui::UI_Node& content) override
    {
        // The text is copied out of the field here, so that prompt() can read the answer once the
        // dialog has returned.
        if (auto* field = dynamic_cast<lumoui::controls::TextField*>(content.FindNode(kAnswerField)))
            answer_ = field->GetText();
    }

    [[nodiscard]] const std::u16string& Answer() const { return answer_; }

private:
    std::u16string preset_;
    std::u16string answer_;
};

/// The text of an argument, or empty when the script left it out.
JqCore::String TextArgument(const JqCore::Array& args, std::size_t index)
{
    // Null and undefined count as left out. With `alert("Done", null)` the title is empty, and the
    // application's own is shown.
    return index < args.getLength() && args[index].isDefined() && !args[index].isNull() ? args[index].getString()
                                                                                        : JqCore::String();
}

bool FlagArgument(const JqCore::Array& args, std::size_t index)
{
    // A flag the script leaves out is false: an alert is then no error, and Yes is the default of
    // a question.
    return index < args.getLength() && args[index].getBool();
}

} // namespace

ScriptDialogHandler::ScriptDialogHandler(std::function<HWND()> owner)
    : owner_(std::move(owner))
{
}

// A title the script gives stands over its dialog; without one the application's own does.
void ScriptDialogHandler::alert(const JqCore::String& title, const JqCore::String& message, bool isError)
{
    CAlert::ModalAlert({.kind = isError ? CAlert::Kind::kError : CAlert::Kind::kInformation,
                        .message = FromScript(message),
                        .title = title.isEmpty() ? ZqString() : FromScript(title)});
}

bool ScriptDialogHandler::confirm(const JqCore::String& title, const JqCore::String& message, bool noAsDefault)
{
    // Buttons count from 1, so Yes is 1 and No is 2. Cancelling stands for No, whichever button is
    // the default, and so answers false. A change in the order of the buttons must change these
    // numbers and the test below.
    const auto answer =
        CAlert::ModalAlert({.kind = CAlert::Kind::kQuestion,
                            .message = FromScript(message),
                            .buttons = {ZqString::Key("$$$/Dialog/Yes"), ZqString::Key("$$$/Dialog/No")},
                            .defaultButton = noAsDefault ? 2 : 1,
                            .cancelButton = 2,
                            .title = title.isEmpty() ? ZqString() : FromScript(title)});
    return answer.button == 1;
}

void ScriptDialogHandler::prompt(const JqCore::String& title, const JqCore::String& message, const JqCore::String& text,
                                 Variant& result)
{
    using namespace lumoui;
    auto content = MakeRef<controls::Column>();
    content->SetSpacing(2);
    content->SetStretch(true, false);
    content->AddChild(MakeRef<controls::Label>(std::u16string(message.view())));
    auto field = MakeRef<controls::TextField>();
    field->SetNodeId(kAnswerField);
    content->AddChild(field);
    // The controller lives on this stack frame through the modal run, and its answer is read after
    // Run() returns.
    PromptController controller{std::u16string(text.view())};
    const ZqString shownTitle = title.isEmpty() ? ZqString::Literal("Script Prompt") : FromScript(title);
    // The owner is asked when the dialog opens, not when the handler is made. If Run() answers
    // false the script gets null, which it can tell from the empty string of a field that was left
    // blank and accepted.
    if (!ControlledDialog::Run(owner_ ? owner_() : nullptr, shownTitle, content, controller)) {
        result = Variant::null();
        return;
    }
    result = Variant(JqCore::String(controller.Answer()));
}

ScriptDialogFunctions::ScriptDialogFunctions()
    : LiveObject(u"Dialogs")
{
    setPropertyManager(&kMembers);
}

int ScriptDialogFunctions::call(std::uint32_t id, const JqCore::Array& args, Variant& result, JqCore::Error* error)
{
    switch (id) {
    case kAlert:
        // Scripts give the message first, while the library takes the title first.
        // `alert("Failed", "Export", true)` has its title in argument 1 and its flag in argument
        // 2.
        JqCore::Dialogs::alert(TextArgument(args, 1), TextArgument(args, 0), FlagArgument(args, 2));
        result.erase();
        return 0;
    case kConfirm:
        // Here the flag comes before the title, unlike in `alert`: `confirm("Delete?", true,
        // "Pages")` makes No the default and "Pages" the title.
        result = Variant(JqCore::Dialogs::confirm(TextArgument(args, 2), TextArgument(args, 0), FlagArgument(args, 1)));
        return 0;
    case kPrompt:
        // The preset is argument 1 and the title argument 2; the handler writes the answer, text
        // or null, straight into `result`.
        JqCore::Dialogs::prompt(TextArgument(args, 2), TextArgument(args, 0), TextArgument(args, 1), result);
        return 0;
    default:
        return LiveObject::call(id, args, result, error);
    }
}
