/*
 * Runs short scripts against the Window class object and checks the dialogs, the window search and
 * the properties it offers. The fixture installs a recording handler in place of real dialogs, so
 * a call in a script ends in a log line and gets the answer that the test set beforehand. Because
 * the log keeps the order of the calls, one comparison at the end covers both the arguments and
 * the sequence. Some checks skip the script and call the prototype directly to see the exact error
 * code.
 */
#include "libs/scripting_ui/WindowGlobalProperties.h"

#include "platform/jq/Dialogs.h"

#include "WindowFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using JqCore::String;
using JqCore::Variant;

/// Records each dialog as "kind|title|message|flag-or-text" and answers as the test says.
class RecordingDialogs : public JqCore::Dialogs::Handler {
public:
    void alert(const String& title, const String& message, bool isError) override
    {
        shown.push_back("alert|" + title.encode() + "|" + message.encode() + "|" + (isError ? "error" : "plain"));
    }
    bool confirm(const String& title, const String& message, bool noAsDefault) override
    {
        shown.push_back("confirm|" + title.encode() + "|" + message.encode() + "|" + (noAsDefault ? "no" : "yes"));
        return confirmAnswer;
    }
    void prompt(const String& title, const String& message, const String& text, Variant& result) override
    {
        shown.push_back("prompt|" + title.encode() + "|" + message.encode() + "|" + text.encode());
        // A null pointer plays the cancelled dialog and gives a null value, which a script can
        // tell apart from an empty text.
        result = entered ? Variant(String(entered)) : Variant::null();
    }

    std::vector<std::string> shown;
    bool confirmAnswer = true;
    // Borrowed, not copied, so the text must live until the prompt has run; the tests use
    // literals.
    const char16_t* entered = nullptr;
};

class WindowGlobalPropertiesTest : public fixture::WindowTest {
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        JqCore::Dialogs::setHandler(&dialogs);
    }
    void TearDown() override
    {
        // The handler is a raw pointer to a member of this fixture, so it must be taken out before
        // the fixture is destroyed.
        JqCore::Dialogs::setHandler(nullptr);
        WindowTest::TearDown();
    }
    RecordingDialogs dialogs;
};

// Scripts give alert the message, title and error flag, but confirm the message, flag and title.
// The handler receives the title first in both, and a missing title becomes "Script Alert".
TEST_F(WindowGlobalPropertiesTest, TheDialogsTakeTheirArgumentsInTheirOwnOrder)
{
    EXPECT_TRUE(run(u"Window.alert('Saved')").isUndefined());
    run(u"Window.alert('Broken', 'Export', true)");
    EXPECT_TRUE(run(u"Window.confirm('Replace?')").getBool());
    dialogs.confirmAnswer = false;
    EXPECT_EQ(run(u"Window.confirm('Replace?', true, 'Files')"), Variant(false));
    EXPECT_EQ(dialogs.shown, (std::vector<std::string>{
                                 "alert|Script Alert|Saved|plain",
                                 "alert|Export|Broken|error",
                                 "confirm|Script Alert|Replace?|no",
                                 "confirm|Files|Replace?|yes",
                             }));
}

TEST_F(WindowGlobalPropertiesTest, PromptAnswersTheEnteredTextOrNullOnCancel)
{
    dialogs.entered = u"Chapter 2";
    // The second argument is the preset text and the third the title, so 'Chapter 1' is logged
    // last although the answer is 'Chapter 2'.
    EXPECT_EQ(run(u"Window.prompt('Name:', 'Chapter 1', 'Rename')").getString(), String(u"Chapter 2"));
    dialogs.entered = nullptr;
    EXPECT_TRUE(run(u"Window.prompt('Name:')").isNull());
    EXPECT_EQ(dialogs.shown,
              (std::vector<std::string>{"prompt|Rename|Name:|Chapter 1", "prompt|Script Prompt|Name:|"}));
}

TEST_F(WindowGlobalPropertiesTest, FindComparesNamesOrTextAndTypeWithoutCase)
{
    fixture::BareFactory* bare = &factory;
    Velt::WindowElement* first = make(u"palette{text:'Tools', name:'tools'}");
    Velt::WindowElement* second = make(u"dialog{text:'Tools', name:'second'}");
    ASSERT_TRUE(first && second);
    expose(u"first", *first);
    expose(u"second", *second);

    // Both windows carry the text 'Tools', so the type has to decide here. With 'null' as the type
    // both match and the palette, made first, is the answer.
    EXPECT_TRUE(run(u"Window.find('dialog', 'TOOLS') === second").getBool());
    EXPECT_TRUE(run(u"Window.find('null', 'tools') === first").getBool());
    EXPECT_TRUE(run(u"Window.find('SECOND') === second").getBool());
    // Without a match the application's own search decides.
    EXPECT_TRUE(run(u"Window.find('window', 'Tools')").isNull());
    // The same search now yields a palette although it asked for 'window', so what the application
    // finds is not checked against the type again.
    bare->platformWindow = first;
    EXPECT_TRUE(run(u"Window.find('window', 'Tools') === first").getBool());
    // The script catches the error itself and hands its number back as the value of its last
    // expression.
    EXPECT_TRUE(run(u"var code = 0; try { Window.find(); } catch (e) { code = e.number; } code").getInteger() != 0);

    JqCore::Variant result;
    EXPECT_EQ(prototype->call(Velt::kVeProperty_WinFind, JqCore::Array(), result), JqCore::ErrorCode::kMissingArgument);
}

TEST_F(WindowGlobalPropertiesTest, TheGlobalObjectsMembersReadThroughTheClass)
{
    fixture::TraceVelt global;
    Variant version;
    // The version is read from the global object first, so the test compares two routes to one
    // value and needs no fixed version text.
    ASSERT_EQ(global.get(Velt::kVeProperty_WinVersion, version), 0);
    EXPECT_EQ(run(u"Window.version").getString(), version.getString());
    EXPECT_EQ(run(u"Window.frameworkName").getString(), String(u"test"));
    Variant out;
    JqCore::Error error;
    // An unknown property and an unknown method fail with different codes.
    EXPECT_EQ(prototype->get(JqCore::FourCC("zzzz"), out, &error), JqCore::ErrorCode::kNotHandled);
    EXPECT_EQ(prototype->call(JqCore::FourCC("alrz"), JqCore::Array(), out, &error), JqCore::ErrorCode::kNoSuchMethod);
}

} // namespace
