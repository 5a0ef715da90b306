/*
 * Checks which request and which usage event a prompt leads to for each kind of context, and which
 * keys the bar's window and its prompt box consume. The first test passes a recording fake to
 * ContextBarPromptLaunch, then compares the fake's list of calls and the event returned. The
 * second sends key events to handlers created by class name. Both need a live ExecutionContext
 * before they create an object.
 */
#include "hostlib/events/IEventHandler.h"
#include "hostlib/events/LmEvent.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/session/ExecutionContext.h"
#include "plugin/context_bar/hud/ContextBarHUDEventHandlers.h"
#include "tests/support/StubZekGenAIUtils.h"

#include <gmock/gmock.h>

namespace {

using testing::ElementsAre;
using testing::Pair;

/// Remembers each request it is given, as "Operation:prompt".
class RecordingGenAI final : public StubZekGenAIUtils {
public:
    using StubZekGenAIUtils::StubZekGenAIUtils;

    GenAIError GenerateImage(const std::string& prompt) override { return Note("GenerateImage", prompt); }
    GenAIError ExpandImage(const std::string& prompt) override { return Note("ExpandImage", prompt); }
    // at() throws if the caller leaves out "prompt", so a missing prompt fails the test instead of
    // being recorded as an empty one.
    GenAIError GenerateEffect(const StringPairs& pairs) override { return Note("GenerateEffect", pairs.at("prompt")); }
    GenAIError GenerateText(const std::string& prompt) override { return Note("GenerateText", prompt); }
    void ShowGenAIPanel() override { requests.push_back("ShowGenAIPanel"); }
    // The category is optional, so a caller may pass null to ask only whether there is a target.
    // "Shape" comes back as content.category in the events of the effect cases.
    bool GetGenerativeEffectTarget(std::string* category) const override
    {
        if (category)
            *category = "Shape";
        return true;
    }
    [[nodiscard]] bool IsGenerativeEffectAsset(const UIDRef&) const override { return effectAsset; }

    std::vector<std::string> requests;
    // Set for each case before the launch. With "fog" on a generated image, false leads to
    // GenerateImage and true to GenerateEffect; the fill sends GenerateEffect even with false.
    bool effectAsset = false;

private:
    // Requests are kept in call order, which the test compares too. Whatever the operation, the
    // answer is a default-made GenAIError.
    GenAIError Note(const char* operation, const std::string& prompt)
    {
        requests.push_back(std::string(operation) + ":" + prompt);
        return {};
    }
};

TEST(ContextBarPromptTest, EnterSendsTheRequestOfTheBarsKindAndTellsWhichFeature)
{
    using Data = std::vector<std::pair<std::string, std::string>>;
    const struct {
        const char* what;
        ContextKind kind;
        std::string prompt;
        bool effectAsset;
        const char* request;
        const char* feature;
        Data data;
    } cases[] = {
        {"an image",
         ContextKinds::kGraphic,
         "a lighthouse",
         false,
         "GenerateImage:a lighthouse",
         "Text To Image",
         {{"ui.view_type", "Context Bar HUD"}}},
        {"expand without a prompt",
         ContextKinds::kGenExpand,
         "",
         false,
         "ExpandImage:",
         "Gen Expand",
         {{"ui.view_type", "Context Bar HUD"}, {"content.name", "without_prompt"}}},
        {"expand with one",
         ContextKinds::kGenExpand,
         "sea",
         false,
         "ExpandImage:sea",
         "Gen Expand",
         {{"ui.view_type", "Context Bar HUD"}, {"content.name", "with_prompt"}}},
        {"a fill",
         ContextKinds::kGenFill,
         "marble",
         false,
         "GenerateEffect:marble",
         "Gen Fill",
         {{"ui.view_type", "Context Bar HUD"}, {"content.category", "Shape"}}},
        {"a generated image that takes no effect",
         ContextKinds::kGeneratedImage,
         "fog",
         false,
         "GenerateImage:fog",
         "Text To Image",
         {{"ui.view_type", "Context Bar HUD"}}},
        {"a generated effect",
         ContextKinds::kGeneratedImageAlternate,
         "fog",
         true,
         "GenerateEffect:fog",
         "Gen Fill",
         {{"ui.view_type", "Context Bar HUD"}, {"content.category", "Shape"}}},
        // Text, as the Generate button sends it, and not an image made of the prompt.
        {"text",
         ContextKinds::kGenerateText,
         "a slogan",
         false,
         "GenerateText:a slogan",
         "Generate Text",
         {{"ui.view_type", "Context Bar HUD"}}},
    };
    const ExecutionContext context;
    for (const auto& [what, kind, prompt, effectAsset, request, feature, data] : cases) {
        SCOPED_TRACE(what);
        // A new object for each case, so its requests start empty. It is held as the concrete type
        // because the test needs effectAsset and requests, which the interface does not have.
        const auto generative =
            CreateObject<RecordingGenAI>(IdFromName<ClassID>("PromptTestGenAIBoss"), IZekGenAIUtils::kIID);
        ASSERT_TRUE(generative);
        generative->effectAsset = effectAsset;
        const TySDMEvent event = ContextBarPromptLaunch(prompt, kind, *generative);
        // ElementsAre fixes both length and order: one request, and the panel shown after it.
        EXPECT_THAT(generative->requests, ElementsAre(request, "ShowGenAIPanel"));
        EXPECT_EQ(event.GetCategory(), "Creation");
        EXPECT_EQ(event.GetSubcategory(), feature);
        EXPECT_EQ(event.GetType(), "enter");
        EXPECT_EQ(event.GetWorkflow(), "generate");
        // The data is a list of pairs, so their order counts: the view type comes before the name
        // or category.
        EXPECT_EQ(event.GetData(), data);
    }
}

// Registered during static initialisation, which is over before a test runs, so it may stand below
// the test that creates the class.
const BossClass kPromptTestGenAI{IdFromName<ClassID>("PromptTestGenAIBoss"), {Implementation<RecordingGenAI>()}};

// True means that the handler consumed the key. A class that cannot be created also gives false,
// so a false alone proves little; both classes have rows that expect true as well.
bool KeyGoesNoFurther(const char* boss, int key)
{
    const auto handler = CreateObject<IEventHandler>(IdFromName<ClassID>(boss));
    if (!handler)
        return false;
    LmEvent event(lumoui::ui::KeyboardEvent{.key = key}, nullptr);
    return handler->HandleEvent(&event);
}

TEST(ContextBarKeysTest, TheBarKeepsEveryKeyButEscapeAndThePromptTakesEnterAndEscape)
{
    const ExecutionContext context;
    // Each row holds the two handlers' answers to one key. For 'A' the prompt's handler declines
    // and the window's consumes it; for Escape it is the other way round.
    const struct {
        int key;
        bool window;
        bool prompt;
    } cases[] = {
        {kVirtualEscapeKey, false, true},
        {kVirtualReturnKey, true, true},
        {0x09, true, false},
        {'A', true, false},
        {0x79, true, false},
    };
    for (const auto& [key, window, prompt] : cases) {
        SCOPED_TRACE(key);
        EXPECT_EQ(KeyGoesNoFurther("ContextBarHUDWindowPanelBoss", key), window);
        EXPECT_EQ(KeyGoesNoFurther("ContextBarHUDPromptEditBoxBoss", key), prompt);
    }
}

} // namespace
