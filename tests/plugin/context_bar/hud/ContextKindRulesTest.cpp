/*
 * Checks the rules that turn a written context kind and a set of facts about the selection into a
 * settled kind, a write flag, a widget state and an effect offer. The cases start from one of two
 * baseline fact sets and flip one or two facts, so a failing row points at the rule those facts
 * drive. The rules are called as plain functions on values, without a session, a document or
 * registered classes.
 */
#include "plugin/context_bar/hud/ContextKindRules.h"

#include <gtest/gtest.h>

namespace {

/// A selection that the generative features can work on, in a document in front with the default tool.
ContextKindFacts Generative()
{
    ContextKindFacts facts;
    facts.hasFrontDocument = true;
    facts.activeTool = ClassID{118800};
    facts.genAIUnavailable = false;
    return facts;
}

// Differs from Generative() in one flag, so a result that differs between the two comes from that
// flag.
ContextKindFacts Unavailable()
{
    ContextKindFacts facts = Generative();
    facts.genAIUnavailable = true;
    return facts;
}

TEST(ContextKindRulesTest, SettlesEachWrittenKind)
{
    struct Case {
        const char* what;
        ContextKind written;
        ContextKindFacts facts;
        ContextKind kind;
        // Not the same as "the kind changed": 4 without generative features settles as 4 and is
        // still to be written, while 2 under the default tool settles as 2 and is not.
        bool write;
    };
    ContextKindFacts otherTool = Generative();
    otherTool.activeTool = ClassID{30302};
    ContextKindFacts noDocument = Generative();
    noDocument.hasFrontDocument = false;
    // Built on Unavailable(), where a written 8 settles as 4, so the 0 expected here can come from
    // the refusal alone.
    ContextKindFacts itemTest4 = Unavailable();
    itemTest4.itemTest4 = true;
    ContextKindFacts expandable = Generative();
    // The two facts are set together. Written as 4 they give 42, written as 8 only 4, so the kind
    // written before counts as well as the facts.
    expandable.hasExpandArea = expandable.expandableImage = true;
    ContextKindFacts generated = Generative();
    generated.generatedAsset = true;
    ContextKindFacts category = Generative();
    category.selectionCategory = true;
    ContextKindFacts text = Generative();
    text.generativeTextAvailable = true;
    ContextKindFacts presentation = Generative();
    presentation.presentationMode = true;
    ContextKindFacts itemTest3 = Unavailable();
    itemTest3.itemTest3 = true;

    const Case cases[] = {
        {"nothing stays nothing", 0, Generative(), 0, false},
        {"no view", 1, Generative(), 0, true},
        {"empty selection under the default tool", 2, Generative(), 2, false},
        {"empty selection under another tool", 2, otherTool, 0, true},
        {"empty selection without a document", 2, noDocument, 0, true},
        {"graphic without generative features", 4, Unavailable(), 4, true},
        {"unsettled graphic without generative features", 8, Unavailable(), 4, true},
        {"graphic the fourth test refuses", 8, itemTest4, 0, true},
        {"expandable graphic", 4, expandable, 42, true},
        {"an unsettled graphic is never expanded", 8, expandable, 4, true},
        {"generated image", 8, generated, 7, true},
        {"graphic that takes a fill", 4, category, 43, true},
        {"text frame without generative features", 24, Unavailable(), 24, true},
        {"text frame the third test refuses", 24, itemTest3, 0, true},
        {"text frame with generative text", 24, text, 45, true},
        {"text without generative features", 26, Unavailable(), 26, true},
        {"generate text without generative features", 45, Unavailable(), 26, true},
        {"text effect without generative features", 36, Unavailable(), 26, true},
        {"unsettled text", 27, text, 45, true},
        {"effect kinds without a category", 13, Generative(), 0, true},
        {"effect kinds with a category", 17, category, 43, true},
        {"a kind of no meaning", 44, Generative(), 0, true},
        {"a kind above all", 99, Generative(), 0, true},
        {"presentation mode hides all", 2, presentation, 0, true},
    };
    // The bindings follow the order of the fields in Case, so a field added there has to be added
    // here in the same place.
    for (const auto& [what, written, facts, kind, write] : cases) {
        const SettledContextKind settled = SettleContextKind(written, facts);
        EXPECT_EQ(settled.kind, kind) << what;
        EXPECT_EQ(settled.write, write) << what;
    }
}

TEST(ContextKindRulesTest, GeneratedImagesMoveToTheirThirdWidgetState)
{
    // No room to expand is set, so the move from 7 to 42 rests on the stored prompt.
    ContextKindFacts stored = Generative();
    stored.storedGenerationPrompt = true;
    const auto withPrompt = SettleContextKind(7, stored);
    EXPECT_EQ(withPrompt.kind, 42u);
    EXPECT_EQ(withPrompt.widgetState, 3u);

    // The widget state is 3 even though the kind stays 7 and nothing is to be written: the state
    // does not hang on the write flag.
    const auto plain = SettleContextKind(7, Generative());
    EXPECT_EQ(plain.kind, 7u);
    EXPECT_FALSE(plain.write);
    EXPECT_EQ(plain.widgetState, 3u);

    ContextKindFacts effect = Generative();
    effect.effectApplicable = true;
    const auto filled = SettleContextKind(10, effect);
    EXPECT_EQ(filled.kind, 43u);
    EXPECT_EQ(filled.widgetState, 3u);
}

TEST(ContextKindRulesTest, OffersAnEffectOnlyWhereTheSelectionTakesOne)
{
    // The two checks of kind 4 differ in this one fact, which therefore decides the offer.
    ContextKindFacts category = Generative();
    category.selectionCategory = true;
    EXPECT_TRUE(SettleContextKind(4, category).effectOffered);
    EXPECT_TRUE(SettleContextKind(26, category).effectOffered);
    EXPECT_FALSE(SettleContextKind(4, Generative()).effectOffered);
}

TEST(ContextKindRulesTest, ExpandsOnlyAnImageWithRoomThatTakesNoEffect)
{
    ContextKindFacts facts = Generative();
    facts.hasExpandArea = facts.expandableImage = true;
    EXPECT_TRUE(CanExpandSelection(facts));
    facts.effectApplicable = true;
    EXPECT_FALSE(CanExpandSelection(facts));
    // Taken back first, so that the next refusal can come from itemTest2 alone.
    facts.effectApplicable = false;
    facts.itemTest2 = true;
    EXPECT_FALSE(CanExpandSelection(facts));
}

} // namespace
