#include "hostlib/generative/IGeneratedAssetUtils.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/widgets/IWidgetUtils.h"
#include "hostlib/widgets/control_data/ITextControlData.h"
#include "platform/lumo/controls/buttons/CheckBox.h"
#include "platform/lumo/controls/containers/ScrollView.h"
#include "platform/lumo/controls/pictures/ImageView.h"
#include "plugin/generative/api/IZekGenAIUtils.h"
#include "plugin/utilities/gen_widgets/EffectIcons.h"
#include "plugin/utilities/gen_widgets/GenWidgetDrawing.h"
#include "plugin/utilities/gen_widgets/GenWidgetImplementations.h"
#include "plugin/utilities/gen_widgets/IconWithPopupBaseEventHandler.h"
#include "plugin/utilities/gen_widgets/StaticText.h"
#include "plugin/utilities/gen_widgets/api/GenWidgetIds.h"

using namespace lumoui;
using namespace GenWidgetDrawing;

namespace {

constexpr float kPopupWidth = 244;
constexpr float kPopupHeight = 255;
constexpr RectF kHeader{0, 0, 205, 38};
constexpr RectF kTitle{36, 11, 97, 13};
constexpr RectF kHeaderIcon{12, 8, 18, 18};
constexpr float kTileSize = 68;
constexpr float kTileLeft = 10;
constexpr float kColumnStep = 77;
constexpr float kRowStep = 91;
constexpr float kLabelOffset = 72;
constexpr float kLabelHeight = 11;
constexpr float kRowGap = 11;
constexpr int32_t kColumns = 3;
/// The width at which a tile's tool tip wraps.
constexpr float kTileToolTipWidth = 400;
constexpr char kTileNodePrefix[] = "SampleEffectCheckbox_";

/// The popup of the context bar's sample effects: a grid of pictures, three to a row, each named beneath. A pick
/// puts the effect's name in the bar's prompt, lets the prompt be sent and closes the popup.
class EffectsWithPopupEventHandler final : public IconWithPopupBaseEventHandler {
public:
    explicit EffectsWithPopupEventHandler(IZqUnknown* boss)
        : IconWithPopupBaseEventHandler(boss)
    {
        SetPopupSize(kPopupWidth, kPopupHeight);
    }

    void BuildPopupContent() override;
    void SupplyHeaderImage(controls::ImageView& view) const;

private:
    bool DrawSampleEffectCheckbox(const ui::UI_Node& node, Scrivet& context) const;
    void OnSampleEffectChosen(const controls::CheckBox& tile);
    [[nodiscard]] InterfacePtr<IGraphicEffectsData> Effects() const { return InterfacePtr<IGraphicEffectsData>(this); }

    /// Whether the last popup built shows the text effects: its tiles read the list that it was built from.
    static inline bool sText = false;
};

void EffectsWithPopupEventHandler::BuildPopupContent()
{
    {
        const Utils<IZekGenAIUtils> generative;
        sText = generative && generative->GetTextEffectTarget(nullptr);
    }

    auto grid = MakeRef<ui::UI_SubView>();
    auto scroll = MakeRef<controls::ScrollView>();

    auto header = MakeRef<ui::UI_SubView>();
    header->SetBounds(kHeader);
    auto title = MakeStaticText(u"Sample Effects", 11);
    title->SetBounds(kTitle);
    header->AddChild(title);
    auto icon = MakeRef<controls::ImageView>();
    SupplyHeaderImage(*icon);
    icon->SetBounds(kHeaderIcon);
    header->AddChild(icon);

    const auto effects = Effects();
    const int32_t count = effects ? effects->GetSampleCount(sText) : 0;
    const int32_t rows = (count + kColumns - 1) / kColumns;
    float height = kHeader.height + kTitle.height;
    for (int32_t row = 0; row < rows; ++row) {
        for (int32_t column = 0; column < kColumns; ++column) {
            const int32_t index = kColumns * row + column;
            if (index > count - 1)
                break;
            const ZqString& name = effects->GetSamplePrompt(index, sText);
            const float x = kTileLeft + kColumnStep * float(column);
            const float y = kRowStep * float(row);

            auto tile = MakeRef<controls::CheckBox>();
            tile->SetChecked(false);
            tile->SetToolTip(name.GetWideString());
            tile->SetToolTipWidth(kTileToolTipWidth);
            tile->SetNodeId(kTileNodePrefix + std::to_string(index));
            tile->SetBounds({x, y, kTileSize, kTileSize});
            tile->UI_SetCustomDrawFunction(std::make_shared<ui::UI_Node::CustomDrawFunction>(
                [this](const ui::UI_Node& node, Scrivet& context) { return DrawSampleEffectCheckbox(node, context); }));
            tile->SetOnActivate([this, box = tile.get()] { OnSampleEffectChosen(*box); });
            grid->AddChild(tile);

            auto label = MakeStaticText(name.GetWideString(), 9, scrivet::TextAlignment::kCenter);
            label->SetBounds({x, y + kLabelOffset, kTileSize, kLabelHeight});
            grid->AddChild(label);
        }
        height += kTileSize + kLabelHeight + kRowGap;
    }
    grid->SetBounds({0, 0, kPopupWidth, height - kRowGap});
    scroll->SetContent(grid);
    scroll->SetBounds({0, kHeader.height, kPopupWidth, kPopupHeight});

    GetContent().AddChild(header);
    GetContent().AddChild(scroll);
}

void EffectsWithPopupEventHandler::SupplyHeaderImage(controls::ImageView& view) const
{
    IntrusivePtr<scrivet::ImageInterface> image;
    LoadEffectIconImage(image, kSampleEffectsIcon);
    if (image)
        view.SetImage(image);
}

bool EffectsWithPopupEventHandler::DrawSampleEffectCheckbox(const ui::UI_Node& node, Scrivet& context) const
{
    const SmoothDrawing smooth(context);
    const auto& tile = static_cast<const controls::CheckBox&>(node);
    const int32_t index = IndexFromNodeId(node.GetNodeId());
    const int32_t colorNumber = tile.IsChecked() ? 78 : tile.IsHovered() ? 77 : 3;
    DrawRoundedFill(context, node.GetLocalBounds(), InterfaceColor(colorNumber), 3);

    const auto effects = Effects();
    IntrusivePtr<scrivet::ImageInterface> image;
    if (effects)
        LoadEffectIconImage(image, uint32_t(effects->GetSampleIdentifier(index, sText)), true);
    if (image)
        context.DrawImage(*image, {0, 0, kTileSize, kTileSize}, 1);
    return true;
}

void EffectsWithPopupEventHandler::OnSampleEffectChosen(const controls::CheckBox& tile)
{
    const auto effects = Effects();
    if (!effects)
        return;
    const int32_t index = IndexFromNodeId(tile.GetNodeId());
    const ZqString name = effects->GetSamplePrompt(index, sText);

    const Utils<IWidgetUtils> widgets;
    if (widgets) {
        if (const auto prompt = widgets->QueryRelatedWidget<ITextControlData>(this, kPromptTextWidget))
            prompt->SetString(name, true, true, true);
        if (const auto submit = widgets->FindRelatedWidget(this, kPromptSubmitWidget))
            submit->Enable(true, true);
    }

    std::string category;
    if (const Utils<IZekGenAIUtils> generative; generative)
        (void)generative->GetGenerativeEffectTarget(&category);
    TySDMEvent event("Creation", "Gen Fill", "click", "sample-effect");
    event.AddSDMData("content.category", category);
    event.AddSDMData("event.value", name.GetUTF8String());
    if (const Utils<IGeneratedAssetUtils> service; service)
        service->LogAnalyticsEvent(event);

    ClosePopup();
}

REGISTER_IMPLEMENTATION(EffectsWithPopupEventHandler, kEffectsWithPopupEventHandlerImpl);

} // namespace
