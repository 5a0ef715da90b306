// The tips of the bar's generative widgets, which follow what the bar works on: the prompt box says what a prompt
// does in the bar's kind, the Generate button whether it makes more of what is there, and the generation-options
// drop-down what switching does. Each answers a key of the string tables, translated where it shows.
#include "hostlib/generative/IGeneratedImageData.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/IWidgetUtils.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/control_data/ITextControlData.h"
#include "hostlib/widgets/tips/ITip.h"
#include "hostlib/widgets/tips/IToolTipService.h"
#include "plugin/context_bar/hud/api/ContextBarIds.h"
#include "plugin/context_bar/hud/api/IContextBarActiveContext.h"
#include "plugin/generative/api/IZekGenAIUtils.h"

#include <optional>

namespace {

using namespace ContextKinds;

/// The bar's first prompt box, from which the Generate button reads the prompt.
constexpr WidgetID kPromptBox{148996};

ZqString Key(const char* key)
{
    return ZqString::Key(key);
}

/// The generated flag of the item's generative record; none when the item has no record.
std::optional<bool> GeneratedFlag(const UIDRef& item)
{
    const InterfacePtr<IGeneratedImageData> record(item);
    if (!record)
        return std::nullopt;
    return record->IsGenerated();
}

struct ActiveContext {
    ContextKind kind = kNothing;
    UIDRef first;
};

std::optional<ActiveContext> ReadActiveContext()
{
    const auto context = FromSession<IContextBarActiveContext>();
    if (!context)
        return std::nullopt;
    const UIDList items = context->GetContextItems();
    return ActiveContext{ContextKind(context->GetContextKind()), items.IsEmpty() ? UIDRef{} : items.GetRef(0)};
}

/// On the prompt box: what a prompt does here.
class ContextBarHUDTextBoxTip final : public CZqUnknown<ITip> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] ZqString GetTipText(ZqPoint) const override
    {
        ZqString fallback = Key("kContextBarHUDTextBoxWithPromptTip");
        // The tip sits on the prompt box itself, whichever of the bar's prompt boxes it is.
        const InterfacePtr<ITextControlData> prompt(this);
        const auto context = ReadActiveContext();
        if (!prompt || !context)
            return fallback;
        const bool empty = prompt->GetString().IsEmpty();
        const ContextKind kind = context->kind;

        ZqString answer = fallback;
        if (const auto generated = context->first ? GeneratedFlag(context->first) : std::nullopt) {
            if (empty)
                answer = Key("kContextBarGenExpandEmptyPromptEditBoxTip");
            else if (*generated)
                answer = Key("kContextBarGenExpandPromptEditBoxTip");
        } else if (kind == kGenExpand && empty) {
            return Key("kContextBarGenExpandPromptEditBoxTip");
        } else {
            answer = Key(empty ? "kContextBarHUDTextBoxTip" : "kContextBarHUDFilledTextBoxTip");
        }
        return KindOverride(kind).value_or(answer);
    }

private:
    static std::optional<ZqString> KindOverride(ContextKind kind)
    {
        if (kind == kGraphic || kind == kOtherSelection || kind == kGraphicUnsettled)
            return Key("kContextBarHUDGenerateTip");
        if (kind == kGenFill)
            return Key("kContextBarGenEffectPromptEditBoxTip");
        if (kind == kGeneratedImage) {
            const Utils<IZekGenAIUtils> generative;
            if (generative && generative->IsGenerativeEffectAsset(kInvalidUIDRef))
                return Key("kContextBarGenEffectPromptEditBoxTip");
        }
        if (kind == kGenerateText)
            return Key("kContextBarGenerateTextPromptEditBoxTip");
        return std::nullopt;
    }
};

/// On the Generate button: whether it makes a first image or more of them.
class ContextBarHUDGenerateBtnTip final : public CZqUnknown<ITip> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] ZqString GetTipText(ZqPoint) const override
    {
        ZqString generate = Key("kContextBarHUDGenerateTip");
        const Utils<IWidgetUtils> widgets;
        const auto prompt = widgets ? widgets->QueryRelatedWidget<ITextControlData>(this, kPromptBox)
                                    : InterfacePtr<ITextControlData>{};
        if (!prompt)
            return RegisteredTip();

        const Utils<IZekGenAIUtils> generative;
        const UIDList selected = generative ? generative->GetSelectedPageItems() : UIDList{};
        if (selected.Length() != 1)
            return generate;
        if (GeneratedFlag(selected.GetRef(0)).value_or(false))
            return Key("kContextBarHUDGenerateMoreTip");

        const auto context = ReadActiveContext();
        const ContextKind kind = context ? context->kind : kNothing;
        const bool generated = context && context->first && generative->IsGenAIPageItem(context->first);
        if ((!prompt->GetString().IsEmpty() && kind != kGenExpand) || generated)
            return Key("kContextBarHUDGenerateMoreTip");
        return generate;
    }

private:
    /// What the session holds for this button, as for any widget.
    [[nodiscard]] ZqString RegisteredTip() const
    {
        const InterfacePtr<IControlView> view(this);
        const auto service = FromSession<IToolTipService>();
        return view && service ? service->GetRegisteredTip(view->GetWidgetID()) : ZqString{};
    }
};

/// On the generation-options drop-down: what choosing another generation does.
class ContextBarHUDGenerateOptnDropDownTip final : public CZqUnknown<ITip> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] ZqString GetTipText(ZqPoint) const override
    {
        if (const Utils<IZekGenAIUtils> generative; generative && generative->IsGraphicEffectsAvailable())
            return Key("kContextBarGenAIDropdownTip");
        const auto context = ReadActiveContext();
        return Key(context && context->kind == kGenExpand ? "kContextBarSwitchtoTTITip"
                                                          : "kContextBarSwitchtoGenExpandTip");
    }
};

constexpr ImplementationOf<ITip> kContextBarHUDTextBoxTipImpl{137412};
constexpr ImplementationOf<ITip> kContextBarHUDGenerateBtnTipImpl{137415};
constexpr ImplementationOf<ITip> kContextBarHUDGenerateOptnDropDownTipImpl{137418};

REGISTER_IMPLEMENTATION(ContextBarHUDTextBoxTip, kContextBarHUDTextBoxTipImpl);
REGISTER_IMPLEMENTATION(ContextBarHUDGenerateBtnTip, kContextBarHUDGenerateBtnTipImpl);
REGISTER_IMPLEMENTATION(ContextBarHUDGenerateOptnDropDownTip, kContextBarHUDGenerateOptnDropDownTipImpl);

const AddIn kPromptBoxTip{IdFromName<ClassID>("ContextBarHUDPromptEditBoxBoss"), {kContextBarHUDTextBoxTipImpl}};
/// The bar's Generate buttons and its generation-options drop-down, named by the bar's view resources.
const BossClass kContextBarHUDGenerateBtnBoss{
    IdFromName<ClassID>("ContextBarHUDGenerateBtnBoss"), kButtonWidgetBoss, {kContextBarHUDGenerateBtnTipImpl}};
const BossClass kContextBarHUDGenerateOptnDropDownBoss{IdFromName<ClassID>("ContextBarHUDGenerateOptnDropDownBoss"),
                                                       kDropDownWidgetBoss,
                                                       {kContextBarHUDGenerateOptnDropDownTipImpl}};

} // namespace
