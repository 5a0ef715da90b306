/*
 * Checks which string key the bar's widgets answer as their tip. The answer depends on the kind
 * and items in the session's active context, on what the generative utilities report, and on the
 * text in the prompt box. Tests set these through SetKind or SetContext, gAnswers and Bar, and
 * then ask the widget's ITip. The substitutes for the utilities and for a page item are registered
 * as static objects and read gAnswers when they are called, so a table of cases can change the
 * answers from row to row without registering anything again.
 */
#include "hostlib/database/DBUtils.h"
#include "hostlib/generative/IGeneratedImageData.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/IHostedWidgetNode.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/WidgetFactory.h"
#include "hostlib/widgets/control_data/ITextControlData.h"
#include "hostlib/widgets/tips/ITip.h"
#include "hostlib/widgets/tips/IToolTipService.h"
#include "platform/lumo/controls/buttons/Button.h"
#include "platform/lumo/controls/popups/DropDown.h"
#include "platform/lumo/controls/popups/ToolTip.h"
#include "plugin/context_bar/hud/ContextBarHUDViews.h"
#include "plugin/context_bar/hud/api/ContextBarIds.h"
#include "plugin/context_bar/hud/api/IContextBarActiveContext.h"
#include "tests/support/StubZekGenAIUtils.h"

#include <gtest/gtest.h>

namespace {

using namespace ContextKinds;

/// What the tips ask of the generative support, as each test sets it.
struct TipAnswers {
    bool effectAsset = false;
    bool graphicEffects = false;
    int selected = 0;
    bool generated = false;
};
// Global because the object model creates the classes that read it, which leaves a test no
// instance to hand its values to.
TipAnswers gAnswers;

/// A page item with a record of the generative request that made it, or that is to make it.
class TestGeneratedImageData final : public CZqUnknown<IGeneratedImageData> {
public:
    using CZqUnknown::CZqUnknown;
    [[nodiscard]] bool IsGenerated() const override { return gAnswers.generated; }
};

constexpr auto kRecordedItemBoss = IdFromName<ClassID>("ContextBarTipsTestRecordedItem");
// Carries just the generative record, so an item made from this boss differs from a plain one by
// that interface alone.
const BossClass kRecordedItem{kRecordedItemBoss, {Implementation<TestGeneratedImageData>()}};

class TipGenAI final : public StubZekGenAIUtils {
public:
    using StubZekGenAIUtils::StubZekGenAIUtils;

    // The item passed in is ignored; the answer is the same for whichever one the tip asks about.
    [[nodiscard]] bool IsGenerativeEffectAsset(const UIDRef&) const override { return gAnswers.effectAsset; }
    [[nodiscard]] bool IsGraphicEffectsAvailable() const override { return gAnswers.graphicEffects; }
    // Builds invented UIDs counting from 100, so 2 selected gives 100 and 101. The list has no
    // database behind it, so only its length is meaningful.
    [[nodiscard]] UIDList GetSelectedPageItems() const override
    {
        std::vector<UID> uids;
        for (int index = 0; index < gAnswers.selected; ++index)
            uids.push_back(UID(100 + index));
        return UIDList(nullptr, uids);
    }
};

// Extends the existing utilities boss instead of defining a new one, so code that asks that boss
// for the generative support reaches this class.
const AddIn kTipGenAIOnUtils{kUtilsBoss, {Implementation<TipGenAI>()}};

class ContextBarTipsTest : public testing::Test {
protected:
    // The answers outlive a test, so they go back to their defaults before each one.
    ContextBarTipsTest() { gAnswers = {}; }

    // Passes no items, which keeps a generative record from having a say in the tip.
    void SetKind(ContextKind kind) const
    {
        FromSession<IContextBarActiveContext>()->SetContext(std::int32_t(kind), 0, UIDList{});
    }

    /// A view of the bar's, with its prompt holding `prompt`.
    InterfacePtr<IControlView> Bar(ResourceID resource, WidgetID promptBox, const char16_t* prompt) const
    {
        auto bar = ContextBarHUDViews::Load(resource);
        if (const auto text = Widget<ITextControlData>(bar, promptBox))
            text->SetString(ZqString::Literal(prompt), false, false, false);
        return bar;
    }

    // Searches nested panels too. A missing panel or widget, or one without the requested
    // interface, gives an empty pointer instead of stopping the test.
    template <class Interface>
    static InterfacePtr<Interface> Widget(const InterfacePtr<IControlView>& bar, WidgetID widget)
    {
        const InterfacePtr<IPanelControlData> panel(bar.get());
        return InterfacePtr<Interface>(panel ? panel->FindWidget(widget, kSearchAllLevels).get() : nullptr);
    }

    /// The key that the widget's tip answers.
    static std::string TipOf(const InterfacePtr<IControlView>& bar, WidgetID widget)
    {
        // The placeholder keeps a widget without a tip distinct from one whose tip is empty, and
        // it shows up in the failure message.
        const auto tip = Widget<ITip>(bar, widget);
        return tip ? tip->GetTipText({}).GetUTF8String() : "(no tip)";
    }

    ExecutionContext context;
};

TEST_F(ContextBarTipsTest, ThePromptBoxSaysWhatAPromptDoesInTheBarsKind)
{
    // Prompt and asset matter only for some kinds. With an empty prompt and effectAsset true,
    // kGeneratedImage gets the effect tip while kGeneratedImageAlternate keeps the plain one;
    // kGenExpand changes its key once the prompt holds "sea".
    const struct {
        ContextKind kind;
        const char16_t* prompt;
        bool effectAsset;
        const char* key;
    } cases[] = {
        {kGenerateText, u"", false, "kContextBarGenerateTextPromptEditBoxTip"},
        {kOtherSelection, u"a fox", false, "kContextBarHUDGenerateTip"},
        {kGraphic, u"", false, "kContextBarHUDGenerateTip"},
        {kGenExpand, u"", false, "kContextBarGenExpandPromptEditBoxTip"},
        {kGenExpand, u"sea", false, "kContextBarHUDFilledTextBoxTip"},
        {kGenFill, u"", false, "kContextBarGenEffectPromptEditBoxTip"},
        {kGeneratedImage, u"", true, "kContextBarGenEffectPromptEditBoxTip"},
        {kGeneratedImage, u"", false, "kContextBarHUDTextBoxTip"},
        {kGeneratedImageAlternate, u"", true, "kContextBarHUDTextBoxTip"},
        {kGeneratedImageAlternate, u"moss", false, "kContextBarHUDFilledTextBoxTip"},
    };
    for (const auto& [kind, prompt, effectAsset, key] : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << kind << ", prompt \"" << ZqString::Literal(prompt).GetUTF8String()
                                        << '"');
        gAnswers.effectAsset = effectAsset;
        SetKind(kind);
        // The view is loaded anew for each row, so no prompt text carries over from the row
        // before.
        EXPECT_EQ(TipOf(Bar(ResourceID{7075}, WidgetID{148996}, prompt), WidgetID{148996}), key);
    }
}

TEST_F(ContextBarTipsTest, ThePromptBoxOfAnItemWithAGenerativeRecordSaysWhatAnExpansionTakes)
{
    const auto dataBase = DBUtils::CreateDataBase({"TIPS"});
    // A real item in a real database, because the tip has to find the record on the item itself.
    const UID item = dataBase->NewUID(kRecordedItemBoss);
    // With an empty prompt both values of generated lead to the same key; with "more sky" the flag
    // decides. An item that has a record but was not generated still differs from no item at all,
    // for which the previous test expects kContextBarHUDFilledTextBoxTip.
    const struct {
        bool generated;
        const char16_t* prompt;
        const char* key;
    } cases[] = {
        {true, u"", "kContextBarGenExpandEmptyPromptEditBoxTip"},
        {true, u"more sky", "kContextBarGenExpandPromptEditBoxTip"},
        {false, u"", "kContextBarGenExpandEmptyPromptEditBoxTip"},
        {false, u"more sky", "kContextBarHUDTextBoxWithPromptTip"},
    };
    for (const auto& [generated, prompt, key] : cases) {
        SCOPED_TRACE(testing::Message() << "generated " << generated << ", prompt \""
                                        << ZqString::Literal(prompt).GetUTF8String() << '"');
        gAnswers.generated = generated;
        // A kind that overrides nothing, so that the record alone decides.
        FromSession<IContextBarActiveContext>()->SetContext(std::int32_t(kGeneratedImageAlternate), 0,
                                                            UIDList(dataBase.get(), {item}));
        EXPECT_EQ(TipOf(Bar(ResourceID{7075}, WidgetID{148996}, prompt), WidgetID{148996}), key);
    }
}

TEST_F(ContextBarTipsTest, TheGenerateButtonOffersMoreForOneSelectedItemWithAPromptOutsideAnExpansion)
{
    // Only the fourth row meets every condition. The others each miss one: two items selected,
    // none selected, an expansion kind, or an empty prompt.
    const struct {
        int selected;
        ContextKind kind;
        const char16_t* prompt;
        const char* key;
    } cases[] = {
        {2, kGenFill, u"a fox", "kContextBarHUDGenerateTip"},
        {0, kGraphic, u"a fox", "kContextBarHUDGenerateTip"},
        {1, kGenExpand, u"a fox", "kContextBarHUDGenerateTip"},
        {1, kGenFill, u"a fox", "kContextBarHUDGenerateMoreTip"},
        {1, kGraphic, u"", "kContextBarHUDGenerateTip"},
    };
    for (const auto& [selected, kind, prompt, key] : cases) {
        SCOPED_TRACE(testing::Message() << selected << " selected, kind " << kind);
        gAnswers.selected = selected;
        SetKind(kind);
        // The prompt goes into 148996 but the tip is asked of 148997, so the button has to find
        // the text in the box beside it in the same view.
        EXPECT_EQ(TipOf(Bar(ResourceID{7075}, WidgetID{148996}, prompt), WidgetID{148997}), key);
    }
}

TEST_F(ContextBarTipsTest, WithoutAPromptBoxTheGenerateButtonSaysWhatTheSessionHoldsForIt)
{
    gAnswers.selected = 1;
    SetKind(kGenFill);
    // Made on its own, outside any panel, so there is no prompt box to consult and the tip falls
    // back to what is registered for the widget's ID.
    const auto button =
        WidgetFactory::MakeWidget(lumoui::MakeRef<lumoui::controls::Button>(u"Generate"), WidgetID{148997},
                                  IdFromName<ClassID>("ContextBarHUDGenerateBtnBoss"));
    const InterfacePtr<ITip> tip(button.get());
    ASSERT_TRUE(tip);
    // One selected item and kGenFill would suit the "more" tip, yet without a prompt box or a
    // registered tip the answer is empty.
    EXPECT_EQ(tip->GetTipText({}).GetUTF8String(), "");
    FromSession<IToolTipService>()->RegisterTip(WidgetID{148997}, ZqString::Key("kContextBarHUDGenerateTip"));
    // The same tip object now answers differently, so it looks the registration up at each call.
    EXPECT_EQ(tip->GetTipText({}).GetUTF8String(), "kContextBarHUDGenerateTip");
}

TEST_F(ContextBarTipsTest, TheOptionsDropDownSaysWhatSwitchingDoes)
{
    const auto dropDown = WidgetFactory::MakeWidget(lumoui::MakeRef<lumoui::controls::DropDown>(), WidgetID{149019},
                                                    IdFromName<ClassID>("ContextBarHUDGenerateOptnDropDownBoss"));
    const InterfacePtr<ITip> tip(dropDown.get());
    ASSERT_TRUE(tip);
    // Without graphic effects the tip names the mode a switch would lead to, so kGenExpand and
    // kGraphic point at each other. With them, kGenExpand gets the general tip instead.
    const struct {
        ContextKind kind;
        bool graphicEffects;
        const char* key;
    } cases[] = {
        {kGenExpand, false, "kContextBarSwitchtoTTITip"},
        {kGraphic, false, "kContextBarSwitchtoGenExpandTip"},
        {kGenExpand, true, "kContextBarGenAIDropdownTip"},
    };
    // One drop-down serves all the rows, so its tip must follow the current answers and kind.
    for (const auto& [kind, graphicEffects, key] : cases) {
        gAnswers.graphicEffects = graphicEffects;
        SetKind(kind);
        EXPECT_EQ(tip->GetTipText({}).GetUTF8String(), key) << "kind " << kind;
    }
}

TEST_F(ContextBarTipsTest, TheTipThatShowsUnderTheMouseIsTheWidgetsOwnAtThatMoment)
{
    // Kept in a local because the control referred to below belongs to this view and is used until
    // the end of the test.
    const auto bar = Bar(ResourceID{7075}, WidgetID{148996}, u"");
    const InterfacePtr<IHostedWidgetNode> hosted(Widget<IControlView>(bar, WidgetID{148996}).get());
    ASSERT_TRUE(hosted && hosted->GetNode());
    // A cast to a reference throws if the node is not a control, which fails the test at this
    // point.
    const auto& control = dynamic_cast<const lumoui::controls::Control&>(*hosted->GetNode());
    // The view is not reloaded between the two readings; only the kind changes, so a text fixed
    // when the widget was made would be caught.
    SetKind(kGenerateText);
    const auto textTip = lumoui::controls::ToolTip::TextFor(control);
    SetKind(kGenFill);
    const auto fillTip = lumoui::controls::ToolTip::TextFor(control);
    // The control holds display text, not a key, so the expected key is translated before
    // comparing.
    EXPECT_EQ(textTip, ZqString::Key("kContextBarGenerateTextPromptEditBoxTip").Translated().GetWideString());
    EXPECT_EQ(fillTip, ZqString::Key("kContextBarGenEffectPromptEditBoxTip").Translated().GetWideString());
    // If both keys had the same translation, the two checks above could not reveal a tip that
    // never changes.
    EXPECT_NE(textTip, fillTip);
}

} // namespace
