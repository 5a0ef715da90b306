#include "platform/jq/Engine.h"
#include "platform/jq/Array.h"
#include "platform/jq/Error.h"
#include "platform/jq/HashTable.h"
#include "platform/jq/LiveArray.h"
#include "platform/jq/LiveFlags.h"
#include "platform/jq/LiveObject.h"
#include "platform/jq/LivePropertyManager.h"
#include "platform/jq/ScriptObject.h"

#include "Printers.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using JqCore::Array;
using JqCore::Error;
using JqCore::FourCC;
using JqCore::LiveObject;
using JqCore::RefPtr;
using JqCore::String;
using JqCore::Variant;
using JqScript::Engine;
namespace ErrorCode = JqCore::ErrorCode;

constexpr std::uint32_t kText = FourCC("text");
constexpr std::uint32_t kSize = FourCC("size");
constexpr std::uint32_t kAdd = FourCC("add ");
constexpr std::uint32_t kWhere = FourCC("wher");

const JqCore::LivePropertyInfo kLabelTable[] = {
    {"text", kText, 0xFF0042, "string"},
    {"size", kSize, 0xFF0041, "number"},
    {"add", kAdd, 0xFF0045, "number,a:number,b:number"},
    {"where", kWhere, 0xFF0045, "string"},
    {nullptr, 0, 0, nullptr},
};

/// A live object with its own table: a text, its read-only size, a method that adds numbers and one that names the
/// engine that runs it.
class Label : public LiveObject {
public:
    Label()
        : LiveObject(u"Label")
    {
        setPropertyManager(&registry);
    }
    int get(std::uint32_t id, Variant& out, Error* error) override
    {
        ++gets;
        if (id == kText)
            out = Variant(text);
        else if (id == kSize)
            out = Variant(int(text.length()));
        else
            return LiveObject::get(id, out, error);
        return 0;
    }
    int put(std::uint32_t id, const Variant& value, Error* error) override
    {
        if (id != kText)
            return LiveObject::put(id, value, error);
        if (!value.isString())
            return setError(ErrorCode::kBadArgument, id, error);
        text = value.getString();
        return 0;
    }
    int call(std::uint32_t id, const Array& args, Variant& result, Error* error) override
    {
        if (id == kWhere) {
            const Engine* engine = Engine::getCurrent();
            result = Variant(engine ? engine->getName() : String(u"none"));
            return 0;
        }
        if (id != kAdd)
            return LiveObject::call(id, args, result, error);
        if (args.getLength() < 2) {
            if (error)
                error->push(ErrorCode::kMissingArgument, u"b");
            return ErrorCode::kMissingArgument;
        }
        result = Variant(args[0].getNumber() + args[1].getNumber());
        return 0;
    }
    int clone(RefPtr<LiveObject>& out, Error*) const override
    {
        out = RefPtr<LiveObject>::adopt(new Label);
        return 0;
    }
    int initialize(const Array& args, Error*) override
    {
        if (args.getLength() > 0)
            text = args[0].getString();
        return 0;
    }
    using LiveObject::call;
    using LiveObject::get;
    using LiveObject::put;

    static inline JqCore::LivePropertyManager registry{kLabelTable};
    String text;
    int gets = 0;
};

class EngineTest : public ::testing::Test {
protected:
    EngineTest()
        : engine(u"test")
        , label(RefPtr<Label>::make())
    {
        engine.setGlobal(u"label", Variant(label.get()));
    }

    Variant run(const char16_t* script)
    {
        Variant result;
        code = engine.evaluate(String(script), result, nullptr, u"test.js");
        return result;
    }

    Engine engine;
    RefPtr<Label> label;
    int code = 0;
};

TEST_F(EngineTest, ScriptsReachGetPutAndCallOfLiveObjects)
{
    EXPECT_EQ(run(u"label.text = 'Hello'; label.add(label.size, 0.5)"), Variant(5.5));
    EXPECT_EQ(code, 0);
    EXPECT_EQ(label->text, String(u"Hello"));
    EXPECT_EQ(run(u"label.where()"), Variant(u"test"));
    EXPECT_EQ(Engine::getCurrent(), nullptr);
    EXPECT_EQ(run(u"String(label) + ' ' + typeof label.add + ' ' + ('text' in label) + ' ' + ('nope' in label)"),
              Variant(u"[object Label] function true false"));
    EXPECT_EQ(run(u"label.extra = [1, 'two']; label.extra[1]"), Variant(u"two"));
    EXPECT_EQ(run(u"Object.keys(label).join()"), Variant(u"text,size,extra"));
    // The same live object is the same script object.
    engine.setGlobal(u"again", Variant(label.get()));
    EXPECT_EQ(run(u"label === again"), Variant(true));
}

TEST_F(EngineTest, LiveErrorsReachScriptsAndTheLastError)
{
    struct Row {
        const char16_t* script;
        int code;
        const char* text;
    };
    const Row rows[] = {
        {u"label.size = 3", ErrorCode::kReadOnly, "Property is read-only size"},
        {u"label.text = 12", ErrorCode::kBadArgument, "Bad argument"},
        {u"label.add(1)", ErrorCode::kMissingArgument, "Argument required b"},
        {u"label.add = 1", ErrorCode::kReadOnly, "Property is read-only add"},
        {u"label.nothing()", ErrorCode::kGeneral, "TypeError"},
        {u"\n\nthrow new Error('mine')", ErrorCode::kGeneral, "Error: mine"},
        {u"var x = ;", ErrorCode::kSyntax, "SyntaxError"},
        {u"function f() { return f() + 1; } f()", ErrorCode::kGeneral, "RangeError"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(String(row.script).encode());
        run(row.script);
        EXPECT_EQ(code, row.code);
        EXPECT_EQ(engine.getLastError().getCode(), row.code);
        EXPECT_TRUE(engine.getLastError().getFullText().startsWith(String(row.text)))
            << engine.getLastError().getFullText().encode();
    }
    run(u"\n\nthrow new Error('mine')");
    ASSERT_NE(engine.getLastError().getError(), nullptr);
    EXPECT_EQ(engine.getLastError().getError()->getLine(), 3);
    EXPECT_EQ(engine.getLastError().getError()->getSource(), String(u"test.js"));

    EXPECT_EQ(run(u"try { label.size = 1 } catch (e) { e.number }"), Variant(46));
    EXPECT_EQ(code, 0);
    EXPECT_TRUE(engine.getLastError().isEmpty());
}

/// Fails every way a member can: its names throw, as a faulty subclass might.
class Faulty : public LiveObject {
public:
    int getIDForName(const String&, std::uint32_t&, std::uint32_t*, std::uint32_t) override
    {
        throw std::runtime_error("broken member table");
    }
    void enumerate(std::vector<std::uint32_t>&, std::uint32_t) const override
    {
        throw std::runtime_error("broken member table");
    }
};

TEST_F(EngineTest, AFaultyLiveObjectFailsTheScriptNotTheProgram)
{
    engine.setGlobal(u"faulty", Variant(RefPtr<Faulty>::make().get()));
    // Reading finds no member; writing fails with the fault's text.
    EXPECT_EQ(run(u"[typeof faulty.a, 'a' in faulty, Object.keys(faulty).length].join()"),
              Variant(u"undefined,false,0"));
    EXPECT_EQ(run(u"try { faulty.b = 1 } catch (e) { e.message }"), Variant(u"broken member table"));
    run(u"faulty.b = 1");
    EXPECT_EQ(code, ErrorCode::kGeneral);
}

TEST_F(EngineTest, EndsAScriptThatRunsTooLong)
{
    engine.setTimeLimit(std::chrono::milliseconds(200));
    run(u"for (;;) {}");
    EXPECT_EQ(code, ErrorCode::kTimeout);
    EXPECT_EQ(run(u"label.add(2, 3)"), Variant(5));
}

TEST_F(EngineTest, ConstructsFactoriesUntilTheClassIsInvalidated)
{
    auto prototype = RefPtr<Label>::make();
    LiveObject::addFactory(prototype.get(), JqCore::kScopeInterface);
    EXPECT_EQ(run(u"var made = new Label('abc'); made.size + (made === label ? 100 : 0)"), Variant(3));
    Engine later(u"later");
    Variant result;
    EXPECT_EQ(later.evaluate(u"new Label('x').text", result), 0);
    EXPECT_EQ(result, Variant(u"x"));

    // An object that only a script held between two runs is still the same object once the core holds it again.
    EXPECT_EQ(run(u"var kept = new Label('k'); kept.text"), Variant(u"k"));
    EXPECT_EQ(run(u"label.other = kept; label.other === kept"), Variant(true));

    Engine::invalidateClassAll(u"Label");
    EXPECT_EQ(run(u"typeof Label"), Variant(u"undefined"));
    EXPECT_NE(later.evaluate(u"new Label()", result), 0);
    LiveObject::removeFactory(prototype.get());
}

TEST_F(EngineTest, ConstructorsServeTheMembersOfTheirClassObject)
{
    auto prototype = RefPtr<Label>::make();
    prototype->text = String(u"class");
    LiveObject::addFactory(prototype.get(), JqCore::kScopeInterface);
    EXPECT_EQ(run(u"[Label.text, Label.size, Label.add(1, 2), typeof Label, 'size' in Label].join()"),
              Variant(u"class,5,3,function,true"));
    EXPECT_EQ(code, 0);
    EXPECT_EQ(run(u"Label.text = 'changed'; Label.own = 1; [new Label('x').text, Label.own].join()"), Variant(u"x,1"));
    EXPECT_EQ(prototype->text, String(u"changed"));
    Engine::invalidateClassAll(u"Label");
    LiveObject::removeFactory(prototype.get());
}

TEST_F(EngineTest, CallsFunctionsWithALiveThis)
{
    const Variant function = run(u"(function (a, b) { return this.text + ':' + (a + b); })");
    ASSERT_TRUE(function.isFunction());
    EXPECT_EQ(function.getOmbrelEngine(), &engine);
    label->text = u"sum";
    Variant result;
    EXPECT_EQ(engine.callFunction(function, label.get(), Array{Variant(2), Variant(3)}, result), 0);
    EXPECT_EQ(result, Variant(u"sum:5"));

    // A callback stored by a script runs through invoke.
    run(u"label.onClick = function (n) { return n * 2; }");
    EXPECT_EQ(label->invoke(u"onClick", Array{Variant(21)}, result), 0);
    EXPECT_EQ(result, Variant(42));
    EXPECT_EQ(label->invoke(u"onMissing", Array{}, result), ErrorCode::kNoSuchMethod);

    // Text evaluated with a live object as this.
    EXPECT_EQ(engine.evaluate(u"this.text.length", result, label.get()), 0);
    EXPECT_EQ(result, Variant(3));
    EXPECT_NE(engine.callFunction(Variant(1), nullptr, Array{}, result), 0);
}

TEST_F(EngineTest, HandsScriptValuesToTheCore)
{
    const Variant object = run(u"({ name: 'x', list: [1, 2], inner: { deep: true }, fn: function () {} })");
    ASSERT_TRUE(object.isScriptObject());
    EXPECT_EQ(object.getScriptObject()->getClassText(), String(u"Object"));
    JqCore::HashTable<Variant> properties;
    ASSERT_EQ(object.getObjectProperties(properties, 0x64010000), 0);
    EXPECT_EQ(*properties.get(u"name"), Variant(u"x"));
    ASSERT_TRUE(properties.get(u"list")->isArray());
    LiveObject* inner = properties.get(u"inner")->getLiveObject();
    ASSERT_NE(inner, nullptr);
    Variant deep;
    inner->get(String(u"deep"), deep);
    EXPECT_EQ(deep, Variant(true));
    EXPECT_TRUE(properties.get(u"fn")->isFunction());

    Array elements;
    EXPECT_TRUE(run(u"[10, 'b', null]").getElements(elements));
    EXPECT_EQ(elements, (Array{Variant(10), Variant(u"b"), Variant::null()}));
    EXPECT_EQ(run(u"new Date(0)").getScriptObject()->getClassText(), String(u"Date"));

    // Core values reach scripts as their script forms.
    engine.setGlobal(u"box", Variant(JqCore::Rect{1, 2, 3, 4}));
    engine.setGlobal(u"list", Variant(Array{Variant(u"a"), Variant(true)}));
    EXPECT_EQ(run(u"box[2] + ',' + list.length + ',' + list[1]"), Variant(u"3,2,true"));
}

TEST_F(EngineTest, IndexesLiveArrays)
{
    auto array = RefPtr<JqCore::LiveArray>::make(u"Numbers");
    array->elements().add(Variant(4));
    array->elements().add(Variant(5));
    engine.setGlobal(u"numbers", Variant(array.get()));
    EXPECT_EQ(run(u"numbers[0] + numbers[1] + numbers.length + String(numbers[7])"), Variant(u"11undefined"));
    run(u"numbers[2] = 6; numbers.length = 3");
    EXPECT_EQ(code, 0);
    EXPECT_EQ(array->toString(), String(u"4,5,6"));
    EXPECT_EQ(run(u"var names = []; for (var k in numbers) names.push(k); names.join()"), Variant(u"0,1,2"));
}

TEST_F(EngineTest, InvalidObjectsRefuseScriptsAndEnginesSayWhenTheyGo)
{
    label->invalidate();
    run(u"label.text");
    EXPECT_EQ(code, ErrorCode::kInvalidObject);

    struct Shutdown : JqCore::Listener {
        bool notify(const JqCore::DataMessage& message) override
        {
            heard = message.getID() == JqCore::kMessageEngineShutdown;
            return true;
        }
        bool heard = false;
    } listener;
    auto brief = std::make_unique<Engine>(u"brief");
    EXPECT_EQ(Engine::findEngine(u"brief"), brief.get());
    brief->addListener(&listener, JqCore::kMessageEngineShutdown);
    Variant function;
    brief->evaluate(u"(function () { return 1; })", function);
    auto kept = RefPtr<Label>::make();
    brief->setGlobal(u"kept", Variant(kept.get()));
    EXPECT_EQ(kept->getRefCount(), 2);
    brief.reset();
    EXPECT_TRUE(listener.heard);
    EXPECT_EQ(Engine::findEngine(u"brief"), nullptr);
    EXPECT_EQ(kept->getRefCount(), 1);
    EXPECT_EQ(function.getOmbrelEngine(), nullptr);
    Variant result;
    EXPECT_EQ(function.getScriptObject()->call(nullptr, Array{}, result, nullptr), ErrorCode::kInvalidObject);
}

} // namespace
