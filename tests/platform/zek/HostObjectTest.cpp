#include "platform/zek/host/HostObject.h"

#include "platform/zek/host/ClientHostAPI.h"
#include "platform/zek/seal/Promise.h"
#include "platform/zek/seal/SelkCallbackInfo.h"
#include "tests/platform/zek/ScriptFixture.h"

#include <gmock/gmock.h>

namespace {

namespace tessary = lumozekhost::tessary;

/// The host's side: records what the scripts asked for, and answers from the number asked.
class HostObjectTest : public ScriptFixture {
protected:
    HostObjectTest()
    {
        tessary::ClientHostAPIInfo info;
        info.stringReturn = [this](tessary::StringReturnCallbackType value, const std::string& text) {
            Note("text " + std::to_string(value) + " " + text);
            return "answer " + std::to_string(value);
        };
        info.booleanResult = [this](tessary::BooleanResultCallbackType value,
                                    const boost::optional<std::string>& text) {
            Note("boolean " + std::to_string(value) + " " + (text ? "'" + *text + "'" : "none"));
            return value % 2 == 1;
        };
        info.integerReturn = [](tessary::IntegerReturnCallbackType value) { return value * 10; };
        info.floatReturn = [](tessary::FloatReturnCallbackType value) { return static_cast<float>(value) + 0.5f; };
        info.actionToPerform = [this](tessary::ActionToPerformType value, const std::string& text) {
            Note("action " + std::to_string(value) + " " + text);
            if (value == 99)
                throw std::runtime_error("the host refused");
        };
        info.promiseReturn = [this](tessary::PromiseReturnCallbackType value) -> tessary::PromisePtr {
            if (value == 0)
                return nullptr;
            auto promise = std::make_shared<selk::seal_napi::Promise>("test");
            promises_.push_back(promise);
            return promise;
        };
        info.promiseReturnStrArgs = [this](tessary::PromiseReturnStrArgsCallbackType value, std::string text) {
            Note("promise " + std::to_string(value) + " " + text);
            auto promise = std::make_shared<selk::seal_napi::Promise>();
            Settle(*promise, true, text + "!");
            return promise;
        };
        info.selkCallback = [this](tessary::SelkCallbackType value, const selk::seal_napi::SelkCallbackInfo& call) {
            std::string texts;
            for (std::size_t index = 0; index < std::min<std::size_t>(call.argv.size(), 3); ++index)
                texts += " " + call.context->valueToString(call.argv[index]);
            Note("info " + std::to_string(value) + " " + std::to_string(call.argc) + texts);
        };
        tessary::SetClientHostAPIObject(info);

        lumozekhost::cdo::ClientHostAPIInfo picker;
        picker.text = [](lumozekhost::cdo::StringReturnCallbackType value) {
            return "picker " + std::to_string(value);
        };
        picker.boolean = [](lumozekhost::cdo::BoolReturnCallbackType value) { return value == 1; };
        picker.action = [this](lumozekhost::cdo::ActionToPerformType value, const std::string& text, bool flag) {
            Note("picker action " + std::to_string(value) + " " + text + (flag ? " flagged" : ""));
        };
        picker.promiseText = [this](lumozekhost::cdo::StringReturnCallbackType value) {
            auto text = std::make_shared<std::promise<std::string>>();
            if (value == 0)
                text->set_value("UnSupported Result");
            else
                pendingText_ = text;
            return text;
        };
        lumozekhost::cdo::SetCdoClientHostAPIObject(picker);

        lumozekhost::ClientHostAPIInfo general;
        general.stringReturn = [](lumozekhost::StringReturnCallbackType value) { return std::to_string(value); };
        general.booleanResult = [](lumozekhost::BooleanResultCallbackType, const std::optional<std::string>& text) {
            return text.has_value();
        };
        lumozekhost::SetClientHostAPIObject(general);
        lumozekhost::SetUIThemeInfoAPIObject({{}, [] { return std::string("darkest"); }, {}});
    }

    ~HostObjectTest() override
    {
        tessary::SetClientHostAPIObject({});
        lumozekhost::cdo::SetCdoClientHostAPIObject({});
        lumozekhost::SetClientHostAPIObject({});
        lumozekhost::SetUIThemeInfoAPIObject({});
        OnScript([this] { promises_.clear(); });
    }

    static void Settle(selk::seal_napi::Promise& promise, bool fulfilled, std::string text)
    {
        {
            const std::lock_guard lock(promise.mutex);
            promise.settled = true;
            promise.fulfilled = fulfilled;
            promise.resolver = [text](const std::shared_ptr<selk::seal_napi::Context>& context) {
                return context->makeStringValue(text);
            };
            promise.invokeAllContexts();
        }
        promise.condition.notify_all();
    }

    void Note(std::string line)
    {
        const std::lock_guard lock(mutex_);
        calls_.push_back(std::move(line));
    }

    std::vector<std::string> Calls()
    {
        const std::lock_guard lock(mutex_);
        return calls_;
    }

    std::vector<std::shared_ptr<selk::seal_napi::Promise>> promises_;
    std::shared_ptr<std::promise<std::string>> pendingText_;
    std::vector<std::string> calls_;
};

struct HostCall {
    const char* script;
    const char* answer;
    const char* call; // What the host saw; empty when it records nothing.
};

TEST_F(HostObjectTest, EachResultKindReachesItsCallbackWithTheNumberAndTheText)
{
    const HostCall cases[] = {
        {"host.text(19, 'arg')", "answer 19", "text 19 arg"},
        {"host.text(4)", "answer 4", "text 4 "},
        {"host.boolean(3, 'x')", "true", "boolean 3 'x'"},
        {"host.boolean(4)", "false", "boolean 4 none"},
        {"host.boolean(5, '')", "true", "boolean 5 ''"},
        {"host.integer(7)", "70", ""},
        {"host.real(1)", "1.5", ""},
        {"String(host.action(34, 'a\\nb'))", "undefined", "action 34 a\nb"},
        {"String(host.info(2, 'one', 2, {k: 3}))", "undefined", "info 2 3 one 2 [object Object]"},
        {"host.general.text(2)", "2", ""},
        {"host.general.boolean(1) + ' ' + host.general.boolean(1, 'x')", "false true", ""},
        {"host.theme()", "darkest", ""},
        {"host.cdo.text(3) + ' ' + host.cdo.boolean(1)", "picker 3 true", ""},
        {"String(host.cdo.action(9, 'place', true))", "undefined", "picker action 9 place flagged"},
    };
    for (const HostCall& item : cases) {
        SCOPED_TRACE(item.script);
        calls_.clear();
        EXPECT_EQ(Run(item.script), item.answer);
        if (*item.call)
            EXPECT_THAT(Calls(), testing::ElementsAre(item.call));
        else
            EXPECT_THAT(Calls(), testing::IsEmpty());
    }
}

TEST_F(HostObjectTest, WrongArgumentsAndMissingKindsThrowTypeErrorsAndReachNoHost)
{
    const HostCall cases[] = {
        {"host.text('19')", "TypeError: host.text takes the number of a host function first", ""},
        {"host.text(1.5)", "TypeError: host.text takes the number of a host function first", ""},
        {"host.integer(2 ** 40)", "TypeError: host.integer takes the number of a host function first", ""},
        {"host.action(1, [1, 2, 3])", "TypeError: host.action takes a text as its second argument", ""},
        {"host.text(1, new Array(1e7).fill('x'))", "TypeError: host.text takes a text as its second argument", ""},
        {"host.general.integer(0)", "TypeError: The host offers no host.general.integer", ""},
        {"host.action(99, 'boom')", "Error: the host refused", "action 99 boom"},
        {"host.info(1, ...new Array(5e4).fill(0))", "no error", "info 1 50000 0 0 0"},
        {"host.info(1, ...new Array(1e6).fill(0))", "RangeError: Maximum call stack size exceeded.", ""},
    };
    for (const HostCall& item : cases) {
        SCOPED_TRACE(item.script);
        calls_.clear();
        EXPECT_EQ(Run(std::string("try { ") + item.script + "; 'no error' } catch (e) { String(e) }"), item.answer);
        if (*item.call)
            EXPECT_THAT(Calls(), testing::ElementsAre(item.call));
        else
            EXPECT_THAT(Calls(), testing::IsEmpty());
    }
}

TEST_F(HostObjectTest, PromisesSettleInTheScriptWhenTheHostSettlesThemFromAnyThread)
{
    // Promise 1 is settled from the main thread after the script took it; the text kind's promise was settled
    // before the script received it; kind 0 answers no promise.
    Run(R"(
        globalThis.outcomes = [];
        host.promise(1).then(v => outcomes.push('resolved ' + v), e => outcomes.push('rejected ' + e));
        host.promise(2).then(v => outcomes.push('resolved ' + v), e => outcomes.push('rejected ' + e));
        host.promise(3, 'early').then(v => outcomes.push('early ' + v));
        outcomes.push('none ' + host.promise(0));
    )");
    const auto promises = OnScript([this] { return promises_; });
    ASSERT_EQ(promises.size(), 2u);
    Settle(*promises[0], true, "yes");
    promises[1]->reject();
    const auto ready = [this] { return Run("outcomes.length") == "4"; };
    ASSERT_TRUE(loop_->RunUntil(ready));
    EXPECT_THAT(Run("outcomes.join('|')"),
                testing::AnyOf("none undefined|early early!|resolved yes|rejected undefined",
                               "none undefined|resolved yes|early early!|rejected undefined"));
    // A second outcome replaces the first for whoever takes the promise later; those who have it keep the first.
    Settle(*promises[0], false, "no");
    OnScript([&] {
        napi_value late = promises[0]->Attach(context_);
        napi_value global = nullptr;
        napi_get_global(env_, &global);
        napi_set_named_property(env_, global, "late", late);
    });
    Run("late.catch(e => outcomes.push('late ' + e))");
    ASSERT_TRUE(loop_->RunUntil([this] { return Run("outcomes.length") == "5"; }));
    EXPECT_EQ(Run("outcomes[4]"), "late no");
}

TEST_F(HostObjectTest, TheCloudDocumentFamilysPromisesOfTextReachTheScript)
{
    // One answered at once, one answered later from the main thread, one that the host drops unanswered.
    Run(R"(
        globalThis.texts = [];
        host.cdo.promise(0).then(v => texts.push('now ' + v));
        host.cdo.promise(1).then(v => texts.push('later ' + v));
    )");
    ASSERT_TRUE(pendingText_);
    pendingText_->set_value("chosen.tysd");
    ASSERT_TRUE(loop_->RunUntil([this] { return Run("texts.length") == "2"; }));
    EXPECT_EQ(Run("texts.join('|')"), "now UnSupported Result|later chosen.tysd");
    Run("host.cdo.promise(1).catch(e => texts.push('dropped ' + e.message))");
    pendingText_.reset();
    ASSERT_TRUE(loop_->RunUntil([this] { return Run("texts.length") == "3"; }));
    EXPECT_THAT(Run("texts[2]"), testing::StartsWith("dropped "));
}

TEST_F(HostObjectTest, AResolverThatCannotReachItsContextRejectsWithWhy)
{
    auto promise = std::make_shared<selk::seal_napi::Promise>("broken");
    OnScript([&] {
        napi_value value = promise->Attach(context_);
        napi_value global = nullptr;
        napi_get_global(env_, &global);
        napi_set_named_property(env_, global, "broken", value);
        context_->Script().Evaluate("broken.catch(e => globalThis.why = e.message)");
    });
    {
        const std::lock_guard lock(promise->mutex);
        promise->settled = true;
        promise->fulfilled = true;
        promise->resolver = [](const std::shared_ptr<selk::seal_napi::Context>&) -> napi_value {
            throw std::bad_weak_ptr();
        };
        promise->invokeAllContexts();
    }
    ASSERT_TRUE(loop_->RunUntil([this] { return Run("typeof why") == "string"; }));
    EXPECT_EQ(Run("why"), "bad_weak_ptr");
}

TEST(ClientHostAPI, SettersKeepCopiesAndAnEmptyRecordEmptiesTheirs)
{
    {
        tessary::ClientHostAPIInfo info;
        info.integerReturn = [](tessary::IntegerReturnCallbackType value) { return value + 1; };
        tessary::SetClientHostAPIObject(info);
        lumoclouddoc::CDHostApi::SetClientHostAPIObject(info);
        lumoclouddoc::CDHostApi::SetTyClientHostAPIObject(info);
        lumoclouddoc::CDSharedHostApi::SetUIThemeInfo({[] { return std::string("a"); }, {}, {}});
        lumozekhost::cdo::ClientHostAPIInfo picker;
        picker.boolean = [](lumozekhost::cdo::BoolReturnCallbackType) { return true; };
        lumozekhost::cdo::SetCdoClientHostAPIObject(picker);
        lumoclouddoc::CDHostApi::SetCdoClientHostAPIObject(picker);
    }
    EXPECT_TRUE(
        lumoclouddoc::CDHostApi::GetCdoClientHostAPIObject().boolean(lumozekhost::cdo::BoolReturnCallbackType(0)));
    lumozekhost::cdo::SetCdoClientHostAPIObject({});
    lumoclouddoc::CDHostApi::SetCdoClientHostAPIObject({});
    EXPECT_FALSE(lumozekhost::cdo::GetCdoClientHostAPIObject().boolean);
    EXPECT_FALSE(lumoclouddoc::CDHostApi::GetCdoClientHostAPIObject().boolean);
    ASSERT_TRUE(tessary::GetClientHostAPIObject().integerReturn);
    EXPECT_EQ(tessary::GetClientHostAPIObject().integerReturn(tessary::IntegerReturnCallbackType(4)), 5);
    EXPECT_EQ(lumoclouddoc::CDHostApi::GetTyClientHostAPIObject().integerReturn(tessary::IntegerReturnCallbackType(1)),
              2);
    EXPECT_EQ(lumoclouddoc::CDSharedHostApi::GetUIThemeInfo().first(), "a");

    tessary::SetClientHostAPIObject({});
    lumoclouddoc::CDHostApi::SetClientHostAPIObject({});
    lumoclouddoc::CDHostApi::SetTyClientHostAPIObject({});
    lumoclouddoc::CDSharedHostApi::SetUIThemeInfo({});
    EXPECT_FALSE(tessary::GetClientHostAPIObject().integerReturn);
    EXPECT_FALSE(lumoclouddoc::CDHostApi::GetClientHostAPIObject().integerReturn);
    EXPECT_FALSE(lumoclouddoc::CDHostApi::GetTyClientHostAPIObject().integerReturn);
    EXPECT_FALSE(lumoclouddoc::CDSharedHostApi::GetUIThemeInfo().first);
}

} // namespace
