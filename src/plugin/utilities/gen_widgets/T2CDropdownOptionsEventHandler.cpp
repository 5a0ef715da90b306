/*
 * Handles clicks on a two-part button: the left part starts a default text request at once, the
 * right part opens a popup of three rows. The base class runs the popup and calls back for its
 * position and content. Each row carries its number in its node id, from which both drawing and
 * activation find its option. The host's state is read anew at each click and each draw, and it
 * decides whether the button reacts, what the default does and what the middle row means.
 */
#include "hostlib/generative/IGeneratedAssetUtils.h"
#include "hostlib/generative/ITextFitUtils.h"
#include "hostlib/object_model/Utils.h"
#include "platform/lumo/controls/buttons/CheckBox.h"
#include "platform/lumo/theme/ThemeManager.h"
#include "plugin/generative/api/IZekGenAIUtils.h"
#include "plugin/utilities/gen_widgets/EffectIcons.h"
#include "plugin/utilities/gen_widgets/GenWidgetDrawing.h"
#include "plugin/utilities/gen_widgets/GenWidgetImplementations.h"
#include "plugin/utilities/gen_widgets/IconWithPopupBaseEventHandler.h"
#include "plugin/utilities/gen_widgets/TextToCopy.h"

#include <array>

using namespace lumoui;
using namespace GenWidgetDrawing;
using namespace TextToCopy;

namespace {

constexpr float kPopupWidth = 160;
constexpr float kRowHeight = 34;
constexpr int32_t kRowCount = 3;
constexpr float kPopupHeight = kRowHeight * kRowCount;
/// Where the chevron's part of the button begins, from its left edge.
constexpr float kChevronZone = 124;
constexpr RectF kOptionIcon{8, 8, 18, 18};
constexpr RectF kOptionLabel{32, 9, 120, 13};

/// Row numbers follow this prefix in the rows' node ids.
const std::string kT2COptionNodePrefix = "T2CDropdownOption_";

// A row's translation key, which is also the value reported for analytics, and the resource number
// of its icon.
struct Option {
    const char* key;
    uint32_t icon;
};
using Options = std::array<Option, kRowCount>;

/// In state 2 the second row refines; in every other it lengthens.
constexpr Options kRefineOptions{
    {{kShortenKey, kShortenIcon}, {kRefineKey, kRefineIcon}, {kGenerateTextKey, kGenerateTextIcon}}};
constexpr Options kLengthenOptions{
    {{kShortenKey, kShortenIcon}, {kLengthenKey, kLengthenIcon}, {kGenerateTextKey, kGenerateTextIcon}}};

// Rows 0 and 2 are the same in both tables, so the state matters to row 1 alone.
// OnTextToCopyOptionChanged tests for the same state 2 when it picks the request; change the two
// together.
const Options& OptionsFor(uint32_t state)
{
    return state == 2 ? kRefineOptions : kLengthenOptions;
}

/// The text-to-copy split button's handler: a click left of the chevron runs the default action on the source text,
/// a click from there on opens the options, always left-aligned with the button.
class T2CDropdownOptionsEventHandler final : public IconWithPopupBaseEventHandler {
public:
    explicit T2CDropdownOptionsEventHandler(IZqUnknown* boss)
        : IconWithPopupBaseEventHandler(boss)
    {
        // Must be set before the first click, since the base class sizes the popup and its content
        // from these: 160 by 3 * 34 = 102.
        SetPopupSize(kPopupWidth, kPopupHeight);
    }

    bool LButtonDn(IEvent* event) override;
    PointF ComputePopupPosition(IEvent* event, float popupHeight) override;
    void BuildPopupContent() override;

private:
    void RunTextToCopyAction();
    bool DrawTextToCopyOption(const ui::UI_Node& node, Scrivet& context) const;
    void OnTextToCopyOptionChanged(const ui::UI_Node& row);
    static void Report(const char* key);
};

bool T2CDropdownOptionsEventHandler::LButtonDn(IEvent* event)
{
    // A click on the inert button is still taken, but starts nothing.
    if (!IsActive(ReadState()))
        return true;
    const auto* node = GetIconNode();
    if (!node || !event)
        return true;
    // In the button's own units, where the chevron's zone is drawn, whatever the scale.
    const ZqPoint where = event->GlobalWhere();
    const float fromLeft = node->ConvertFromRoot({float(where.x), float(where.y)}).x;
    // With the zone starting at 124, a click at 123.9 runs the default action and one at 124 opens
    // the popup. The base call returns only when the popup has closed.
    if (fromLeft >= kChevronZone)
        return IconWithPopupBaseEventHandler::LButtonDn(event);
    RunTextToCopyAction();
    return true;
}

void T2CDropdownOptionsEventHandler::RunTextToCopyAction()
{
    const uint32_t state = ReadState();
    const Utils<IZekGenAIUtils> generative;
    if (!generative)
        return;
    const std::string text = ReadSourceText();
    // Checked before either action, so a text over the limit also keeps FitCopy from running.
    if (ExceedsWordLimit(text)) {
        generative->ShowWordLimitAlert();
        return;
    }
    // State 4 rephrases; the other active states, 2 included, go on to fitting, even though state
    // 2 offers refining in the popup.
    if (RefinesByDefault(state)) {
        (void)generative->RephraseText(text, {});
        return;
    }
    if (const Utils<ITextFitUtils> fit; fit)
        (void)fit->FitCopy();
}

// Differs from the base in x, which is the button's left edge whatever room there is beside it. At
// scale 1.5, the popup needs 1.5 * (102 + 24) = 189 pixels below the click; if these run past the
// work area, it opens above the button.
PointF T2CDropdownOptionsEventHandler::ComputePopupPosition(IEvent* event, float popupHeight)
{
    const float s = GetViewScale();
    const PointF click = event ? GetEventPointOnScreen(*event) : PointF{};
    const RECT room = GetWorkAreaAt(click);
    const float below = click.y + s * (popupHeight + kMargin);
    const bool roomBelow = click.x >= float(room.left) && click.x < float(room.right) && below >= float(room.top)
                           && below < float(room.bottom);
    const RectF button = GetIconFrameOnScreen();
    return {button.x, roomBelow ? button.y + button.height : button.y - s * popupHeight};
}

void T2CDropdownOptionsEventHandler::BuildPopupContent()
{
    auto rows = MakeRef<ui::UI_SubView>();
    rows->SetBounds({0, 0, kPopupWidth, kPopupHeight});
    for (int32_t row = 0; row < kRowCount; ++row) {
        auto box = MakeRef<controls::CheckBox>();
        box->SetChecked(false);
        // The ids end in 0 to 2. They serve as unchecked indexes into the option tables, so the
        // row count and the tables' length must stay equal.
        box->SetNodeId(kT2COptionNodePrefix + std::to_string(row));
        box->SetBounds({0, kRowHeight * float(row), kPopupWidth, kRowHeight});
        box->UI_SetCustomDrawFunction(std::make_shared<ui::UI_Node::CustomDrawFunction>(
            [this](const ui::UI_Node& node, Scrivet& context) { return DrawTextToCopyOption(node, context); }));
        // The box owns this callback, so it captures a plain pointer to itself; a counted one
        // would keep the box alive for ever. The captured handler must outlive any use of the row.
        box->SetOnActivate([this, node = box.get()] { OnTextToCopyOptionChanged(*node); });
        rows->AddChild(box);
    }
    GetContent().AddChild(rows);
}

void T2CDropdownOptionsEventHandler::Report(const char* key)
{
    TySDMEvent event("Creation", "Generate Text", "render", "text-to-copy");
    event.AddSDMData("event.value", key);
    if (const Utils<IGeneratedAssetUtils> service; service)
        service->LogAnalyticsEvent(event);
}

void T2CDropdownOptionsEventHandler::OnTextToCopyOptionChanged(const ui::UI_Node& row)
{
    const int32_t index = IndexFromNodeId(row.GetNodeId());
    // Read once, so that the reported key and the request below agree even if the host's state
    // changes meanwhile.
    const uint32_t state = ReadState();
    Report(OptionsFor(state)[std::size_t(index)].key);

    const Utils<IZekGenAIUtils> generative;
    // The last row only shows a panel and sends no text, so it skips the word limit.
    if (index == 2) {
        if (generative)
            generative->ShowGenAIPanel();
        ClosePopup();
        return;
    }
    const std::string text = ReadSourceText();
    if (ExceedsWordLimit(text)) {
        // The popup is closed before the alert comes up; in the other branches it closes last.
        ClosePopup();
        if (generative)
            generative->ShowWordLimitAlert();
        return;
    }
    if (generative) {
        if (index == 0)
            (void)generative->ShortenText(text);
        else if (state == 2)
            (void)generative->RephraseText(text, {});
        else
            (void)generative->LengthenText(text);
    }
    ClosePopup();
}

bool T2CDropdownOptionsEventHandler::DrawTextToCopyOption(const ui::UI_Node& node, Scrivet& context) const
{
    const SmoothDrawing smooth(context);
    const int32_t index = IndexFromNodeId(node.GetNodeId());
    // Looked up at each draw, so an open popup shows a changed state when it is next painted.
    const Option& option = OptionsFor(ReadState())[std::size_t(index)];
    DrawRoundedFill(context, node.GetLocalBounds(), InterfaceColor(node.IsHovered() ? 77 : 3), 0.01f);

    IntrusivePtr<scrivet::ImageInterface> icon;
    LoadEffectIconImage(icon, option.icon);
    // Without an image the row still shows its text, at the same place.
    if (icon)
        context.DrawImage(*icon, kOptionIcon, 1);
    const auto& font = theme::CurrentTheme().FontFor(theme::FontRole::kBody);
    context.DrawText(ZqString::Key(option.key).Translated().GetWideString(), kOptionLabel, font, InterfaceColor16(55),
                     {.alignment = scrivet::TextAlignment::kLeft, .overflow = scrivet::TextOverflow::kEllipsisEnd});
    return true;
}

REGISTER_IMPLEMENTATION(T2CDropdownOptionsEventHandler, kT2CDropdownOptionsEventHandlerImpl);

} // namespace
