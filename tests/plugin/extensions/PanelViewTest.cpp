/*
 * Builds panel views from JSON declarations and checks the controls, the events they send back and
 * the reasons given when a declaration is refused. The fixture passes a declaration to
 * PanelView::Build with a temporary folder and a callback that appends to a shared list, and gets
 * back either the top control or a reason as text. Tests then find controls by id, work them and
 * compare the list. The last test builds two views in turn and checks which typed text moves from
 * the old one to the new.
 */
#include "plugin/extensions/PanelView.h"

#include "platform/lumo/controls/buttons/Button.h"
#include "platform/lumo/controls/containers/Box.h"
#include "platform/lumo/controls/lists/ListView.h"
#include "platform/lumo/controls/pictures/ImageView.h"
#include "platform/lumo/controls/text/Label.h"
#include "platform/lumo/controls/text/TextField.h"
#include "tests/support/TempFolder.h"

#include <nlohmann/json.hpp>

#include <gtest/gtest.h>

namespace {

using lumoui::ui::UI_Node;
using nlohmann::json;
namespace controls = lumoui::controls;

// One call of the view's event callback. The defaulted equality lets a test compare the whole list
// at once, so an extra, missing or misplaced event fails it.
struct Heard {
    std::string control;
    std::string event;
    std::string value;
    friend bool operator==(const Heard&, const Heard&) = default;
};

class PanelViewTest : public testing::Test {
protected:
    // The callback holds the fixture's address, so a control built here must not send events once
    // the fixture is gone. Tests keep the view in a local variable, which ends first.
    std::variant<lumoui::IntrusivePtr<UI_Node>, std::string> Build(const json& declaration)
    {
        return PanelView::Build(declaration, folder.Path(),
                                [this](const auto& control, const auto& event, const auto& value) {
                                    heard.push_back({control, event, value});
                                });
    }

    // Searches depth first, a parent before its children, and returns the first match or null. A
    // dynamic_cast of null is null too, so a missing id and a control of the wrong type both show
    // up as a null pointer.
    static UI_Node* Find(UI_Node& node, std::string_view id)
    {
        if (node.GetNodeId() == id)
            return &node;
        for (const auto& child : node.GetChildren())
            if (UI_Node* found = Find(*child, id))
                return found;
        return nullptr;
    }

    TempFolder folder;
    std::vector<Heard> heard;
};

TEST_F(PanelViewTest, ADeclarationBecomesControlsWhoseEventsGoBackToTheScript)
{
    folder.Write("pic.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="16" height="16"/>)");
    auto built = Build({{"type", "column"},
                        {"children",
                         {{{"type", "label"}, {"id", "title"}, {"text", "Héllo"}},
                          {{"type", "row"},
                           {"children",
                            {{{"type", "textfield"}, {"id", "prompt"}, {"value", "sky"}},
                             {{"type", "button"}, {"id", "go"}, {"text", "Go"}}}}},
                          {{"type", "list"}, {"id", "answers"}, {"items", {"one", "two"}}},
                          {{"type", "image"}, {"id", "pic"}, {"src", "pic.svg"}},
                          {{"type", "separator"}}}}});
    // The streamed std::get runs only when the assertion fails, which is when the variant does
    // hold the reason.
    ASSERT_TRUE(std::holds_alternative<lumoui::IntrusivePtr<UI_Node>>(built)) << std::get<std::string>(built);
    UI_Node& top = *std::get<lumoui::IntrusivePtr<UI_Node>>(built);
    ASSERT_TRUE(dynamic_cast<controls::Column*>(&top));

    auto* title = dynamic_cast<controls::Label*>(Find(top, "title"));
    auto* prompt = dynamic_cast<controls::TextField*>(Find(top, "prompt"));
    auto* go = dynamic_cast<controls::Button*>(Find(top, "go"));
    auto* answers = dynamic_cast<controls::ListView*>(Find(top, "answers"));
    auto* picture = dynamic_cast<controls::ImageView*>(Find(top, "pic"));
    ASSERT_TRUE(title && prompt && go && answers && picture);
    EXPECT_EQ(title->GetText(), u"Héllo");
    EXPECT_EQ(prompt->GetText(), u"sky");
    EXPECT_EQ(answers->GetItems().size(), 2u);
    EXPECT_TRUE(picture->GetImage());

    go->Activate();
    answers->SelectRow(1);
    EXPECT_EQ(heard, (std::vector<Heard>{{"go", "click", "null"}, {"answers", "select", "1"}}));
}

TEST_F(PanelViewTest, ADeclarationThatIsNotUnderstoodOrTooLargeGivesItsReason)
{
    // The file exists, so the refusal of "pic.png" below cannot come from a missing file.
    folder.Write("pic.png", "");
    json deep = {{"type", "label"}};
    // Twenty columns around one label make 21 levels, well past the 12 that the last case names.
    for (int i = 0; i < 20; ++i)
        deep = {{"type", "column"}, {"children", {deep}}};
    // Each reason is matched as a part of the text returned. The sizes lie clearly beyond the
    // limits: 100000 items against 500, 5000 bytes against 4000, and 500 separators, plus their
    // column, against 400 controls.
    const struct {
        json declaration;
        const char* reason;
    } cases[] = {
        {json::array(), "a control is not an object"},
        {{{"type", "marquee"}}, "no control is called \"marquee\""},
        {{{"type", "label"}, {"text", 7}}, "\"text\" is not text"},
        {{{"type", "row"}, {"children", "x"}}, "\"children\" is not a list"},
        {{{"type", "list"}, {"items", json::array({1})}}, "an item of a list is not a short text"},
        {{{"type", "list"}, {"items", json(std::vector<std::string>(100000, "x"))}}, "more than 500 items"},
        {{{"type", "label"}, {"text", std::string(5000, 'x')}}, "longer than 4000 bytes"},
        {{{"type", "image"}, {"src", "../outside.svg"}}, "no SVG file inside the extension's folder"},
        {{{"type", "image"}, {"src", "pic.png"}}, "no SVG file inside the extension's folder"},
        {{{"type", "column"}, {"children", json(std::vector<json>(500, {{"type", "separator"}}))}},
         "more than 400 controls"},
        {deep, "nest deeper than 12"},
    };
    for (const auto& c : cases) {
        const auto built = Build(c.declaration);
        ASSERT_TRUE(std::holds_alternative<std::string>(built)) << c.declaration.dump().substr(0, 80);
        EXPECT_NE(std::get<std::string>(built).find(c.reason), std::string::npos) << std::get<std::string>(built);
    }
}

} // namespace

TEST_F(PanelViewTest, AViewDeclaredAnewKeepsWhatWasTypedSinceTheScriptDeclaredIt)
{
    const auto declare = [](const std::string& value) {
        return json{{"type", "column"},
                    {"children",
                     {{{"type", "textfield"}, {"id", "prompt"}, {"value", value}, {"focus", true}},
                      {{"type", "textfield"}, {"id", "other"}, {"value", value}}}}};
    };
    auto before = std::get<lumoui::IntrusivePtr<UI_Node>>(Build(declare("")));
    dynamic_cast<controls::TextField*>(Find(*before, "prompt"))->SetText(u"typed");
    dynamic_cast<controls::TextField*>(Find(*before, "other"))->SetText(u"heard");

    // Only the field with keys the script had not taken in keeps them; the other takes what the script declares.
    auto after = std::get<lumoui::IntrusivePtr<UI_Node>>(Build(declare("new")));
    // Text goes from the first view to the second for the listed ids only. "gone" is in neither
    // view and has to be passed over without harm.
    PanelView::KeepTypedText(*before, *after, {"prompt", "gone"});
    EXPECT_EQ(dynamic_cast<controls::TextField*>(Find(*after, "prompt"))->GetText(), u"typed");
    EXPECT_EQ(dynamic_cast<controls::TextField*>(Find(*after, "other"))->GetText(), u"new");

    // The focus is read from the declaration, not from built controls. Without an id to name, or
    // with no object at all, the answer is an empty string.
    EXPECT_EQ(PanelView::FocusedId(declare("")), "prompt");
    EXPECT_EQ(PanelView::FocusedId({{"type", "textfield"}, {"focus", true}}), "") << "a control without an id";
    EXPECT_EQ(PanelView::FocusedId(json::array()), "");
}
