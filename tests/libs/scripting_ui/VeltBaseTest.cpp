#include "libs/scripting_ui/VeltBase.h"
#include "libs/scripting_ui/CompatibilityDict.h"

#include "platform/jq/Array.h"
#include "platform/jq/Engine.h"
#include "platform/jq/Error.h"
#include "platform/jq/LiveFlags.h"
#include "platform/jq/LivePropertyManager.h"

#include "FactoryFixture.h"
#include "Printers.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <vector>

namespace {

using JqCore::Array;
using JqCore::LiveObject;
using JqCore::RefPtr;
using JqCore::String;
using JqCore::Variant;

/// The application's side: initialized once its initialize succeeded, until terminated.
class TestVelt : public Velt::VeltBase {
public:
    bool isInitialized() const override { return initialized; }
    // Passes this as the callback's data, so modal changes come back to the same object. The flag
    // follows the result, so a failed initialize leaves the object uninitialized and TearDown does
    // not stop it.
    int start(JqCore::Error* error = nullptr)
    {
        const int code = initialize(&TestVelt::onModal, this, error);
        initialized = code == 0;
        return code;
    }
    // The flag is lowered after terminate, so isInitialized still answers true while the object
    // shuts down.
    void stop()
    {
        terminate();
        initialized = false;
    }
    static void onModal(std::int32_t depth, void* data) { static_cast<TestVelt*>(data)->depths.push_back(depth); }

    bool initialized = false;
    std::vector<std::int32_t> depths;
};

class VersionFactory : public fixture::BareFactory {
public:
    // The base is built before the member services, so at this point it can only take the address
    // and must not read through it.
    VersionFactory()
        : BareFactory(nullptr, &services, 0)
    {
    }
    // Kind 1 is the core version and any other kind the library version. Both pack the major
    // number above bit 16, the minor number above bit 8 and the last number below it.
    std::uint32_t getVersion(std::uint16_t kind) const override { return kind == 1 ? core : library; }

    fixture::ScreenServices services;
    std::uint32_t library = (2u << 16) | (1u << 8) | 5u;
    std::uint32_t core = (6u << 16) | 12u;
};

/// newFont for the global object: a font object named after its text, refused for the name "bad".
class FontServices : public JqCore::LiveComponent {
public:
    static constexpr std::uint32_t kNewFont = JqCore::FourCC("nwfn");
    FontServices()
        : LiveComponent(&registry())
    {
    }
    static const JqCore::LivePropertyManager& registry()
    {
        // Table and manager are built once on first use and then shared by the instances, so the
        // manager never outlives the table it was given.
        static const JqCore::LivePropertyInfo table[] = {{"newFont", kNewFont, 0xFF0005, nullptr},
                                                         {nullptr, 0, 0, nullptr}};
        static const JqCore::LivePropertyManager manager(table);
        return manager;
    }
    int call(LiveObject&, std::uint32_t id, const Array& args, Variant& result, JqCore::Error*) override
    {
        if (id != kNewFont)
            return JqCore::ErrorCode::kNoSuchMethod;
        String name = args[0].getString();
        // An object instead of a text is named after its class and its face, so {face: 'Serif'}
        // turned into an ApplicationFont gives "ApplicationFont Serif". That lets a test see which
        // kind of argument arrived.
        if (LiveObject* literal = args[0].getLiveObject()) {
            Variant face;
            literal->get(String(u"face"), face);
            name = literal->getClassName() + String(u" ") + face.getString();
        }
        // Leaves before result is touched, so a refusal hands over a code and no font.
        if (name == String(u"bad"))
            return 510;
        auto font = RefPtr<LiveObject>::make(String(u"VeltFont"));
        font->put(String(u"name"), Variant(name));
        result = Variant(font);
        return 0;
    }
};

class VeltBaseTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // hooks() gives a reference to the shared set, so the copy must be taken before the first
        // hook is replaced.
        saved = Velt::VeltBase::hooks();
        auto& hooks = Velt::VeltBase::hooks();
        hooks.makeFontServices = [] { return RefPtr<JqCore::LiveComponent>(RefPtr<FontServices>::make()); };
        hooks.makeWorkspace = [](const String& name) {
            auto workspace = RefPtr<LiveObject>::make(String(u"Workspace"));
            workspace->put(String(u"name"), Variant(name));
            return workspace;
        };
        hooks.enterModalState = [] { ++entered; };
        hooks.leaveModalState = [] { ++left; };
        entered = left = 0;
    }
    // Stops the object first, so that anything terminate calls still finds the test's hooks, and
    // only then restores the saved set.
    void TearDown() override
    {
        if (velt->initialized)
            velt->stop();
        Velt::VeltBase::hooks() = saved;
    }

    /// The name property of a font or workspace.
    static String nameOf(const Variant& value)
    {
        Variant name;
        if (LiveObject* object = value.getLiveObject())
            object->get(String(u"name"), name);
        return name.getString();
    }
    String logText() { return String(folder.Read("trace.log")); }

    // Declared before velt and so destroyed after it: the global object can still reach its
    // factory while it goes.
    VersionFactory factory;
    RefPtr<TestVelt> velt = RefPtr<TestVelt>::make();
    TempFolder folder;
    Velt::VeltBase::Hooks saved;
    // Static because the hooks that count are lambdas without captures and have no fixture object
    // to reach; SetUp sets them back to 0 for each test.
    static inline int entered = 0;
    static inline int left = 0;
};

TEST_F(VeltBaseTest, VersionsReadFromTheFactory)
{
    ASSERT_EQ(velt->start(), 0);
    struct Row {
        std::uint32_t library;
        const char16_t* text;
    };
    // The top bit is no part of the major number but adds the "d". That leaves 15 bits for the
    // major number, so 0x7FFF, or 32767, is its largest value.
    const Row rows[] = {
        {(2u << 16) | (1u << 8) | 5u, u"2.1.5"},
        {0x80000000u | (2u << 16) | (1u << 8) | 5u, u"2.1.5d"},
        {(0x7FFFu << 16) | (255u << 8) | 255u, u"32767.255.255"},
    };
    // Registered as the class object "Velt", the global object is what scripts see under that name.
    JqScript::Engine engine(String(u"main"));
    for (const auto& row : rows) {
        // Changed after the start and between two reads, so a version remembered from the first
        // read would fail in the second row.
        factory.library = row.library;
        Variant version;
        ASSERT_EQ(engine.evaluate(u"Velt.version", version), 0) << engine.getLastError().getFullText().encode();
        EXPECT_EQ(version.getString(), String(row.text));
    }
    Variant core;
    ASSERT_EQ(engine.evaluate(u"Velt.coreVersion + ' ' + Velt.frameworkName", core), 0);
    EXPECT_EQ(core.getString(), String(u"6.0.12 test"));
    EXPECT_EQ(velt->getVersion(true), factory.core);
    engine.clearLastError();
}

TEST_F(VeltBaseTest, LogLinesHaveCountIndentAndSeconds)
{
    ASSERT_EQ(velt->setLogFilePath(String((folder / "trace.log").string())), 0);
    // The mask is a set of bits: 3 lets levels 1, 2 and 3 through, while 4 has no bit in common
    // with it.
    velt->setLogMask(3);
    EXPECT_EQ(velt->log(1, String(u"first")), 0);
    velt->indentLog(true);
    velt->indentLog(true);
    velt->log(2, String(u"nested"));
    velt->log(4, String(u"not logged")); // counted all the same
    velt->indentLog(false);
    velt->log(3, String(u"last"));

    const std::string text = logText().encode();
    // A line starts with two spaces per indent level, then its count, the level in brackets and
    // the seconds with six decimals. The last line is number 4 because the suppressed one took
    // number 3.
    const std::regex lines(R"(1\[0\]: \d+\.\d{6} first\n    2\[2\]: \d+\.\d{6} nested\n  4\[1\]: \d+\.\d{6} last\n)");
    EXPECT_TRUE(std::regex_match(text, lines)) << text;

    // Closing the log starts the count again.
    EXPECT_EQ(velt->setLogFile(nullptr), 0);
    EXPECT_EQ(velt->getLogLineCount(), 0);
    // The mask is still 3, so it is the closed file that turns logging off.
    EXPECT_FALSE(velt->isLogging(1));
}

TEST_F(VeltBaseTest, LogCallbackAndAppendingToAnExistingLog)
{
    folder.Write("trace.log", "kept\n");
    const auto spec = RefPtr<JqCore::FileSpec>::make(String((folder / "trace.log").string()));
    ASSERT_EQ(velt->setLogFile(spec.get()), 0);
    // Static so that the callback can reach it without a capture, and cleared because it would
    // keep its lines when the test is repeated in one process.
    static std::vector<std::string> lines;
    lines.clear();
    velt->setLogCallback([](const String& line, void*) { lines.push_back(line.encode()); }, nullptr);
    velt->setLogMask(1);
    velt->log(1, String(u"appended"));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(std::regex_match(lines[0], std::regex(R"(1\[0\]: \d+\.\d{6} appended\n)"))) << lines[0];
    // The file gets the same text as the callback, and the old content stays: a log given as a
    // file object is appended to.
    EXPECT_EQ(logText().encode(), "kept\n" + lines[0]);

    // A path replaces an existing file.
    ASSERT_EQ(velt->setLogFilePath(spec->getPath()), 0);
    EXPECT_EQ(logText(), String());
}

TEST_F(VeltBaseTest, LogRefusesFoldersAndProtectedFiles)
{
    EXPECT_EQ(velt->setLogFilePath(String(folder.Path().string())), 48);
    // A path normally replaces what it names, so this makes sure that the refusal comes before
    // anything is removed.
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path()));
    // The script property refuses the same way, and takes nothing but a file or null.
    JqCore::Error error;
    const auto folderSpec = RefPtr<JqCore::FileSpec>::make(String(folder.Path().string()));
    EXPECT_EQ(velt->put(String(u"logFile"), Variant(folderSpec.get()), &error), 48);
    // A text is refused with a code of its own, even when it looks like a path; null is a proper
    // value and closes the log.
    EXPECT_EQ(velt->put(String(u"logFile"), Variant(u"trace.log"), nullptr), 2);
    EXPECT_EQ(velt->put(String(u"logFile"), Variant::null(), nullptr), 0);

    // A protected log is neither removed nor opened.
    const auto locked = folder.Write("locked.log", "keep");
    std::filesystem::permissions(locked, std::filesystem::perms::owner_read);
    EXPECT_EQ(velt->setLogFilePath(String(locked.string())), 53);
    EXPECT_EQ(folder.Read("locked.log"), "keep");
    EXPECT_EQ(velt->getLogFile(), nullptr);
    // Gives the permissions back so that no protected file stays behind in the folder.
    std::filesystem::permissions(locked, std::filesystem::perms::owner_all);

    // A failure keeps the log that was open.
    ASSERT_EQ(velt->setLogFilePath(String((folder / "trace.log").string())), 0);
    EXPECT_EQ(velt->setLogFilePath(String(folder.Path().string())), 48);
    Variant current;
    ASSERT_EQ(velt->get(String(u"logFile"), current), 0);
    ASSERT_NE(current.getFileSpec(), nullptr);
    EXPECT_EQ(current.getFileSpec()->getName(), String(u"trace.log"));
}

TEST_F(VeltBaseTest, CompatibilityFlagsAreSetOnce)
{
    ASSERT_EQ(velt->start(), 0);
    Velt::CompatibilityDict& flags = *velt->getCompatibility();
    EXPECT_FALSE(flags.isEnabled(String(u"ve2LayoutManager")));
    // Setting a flag to false uses up its one chance just as true does, so the later true is
    // refused and the flag stays off.
    ASSERT_EQ(flags.put(String(u"ve2LayoutManager"), Variant(false)), 0);
    JqCore::Error error;
    EXPECT_EQ(flags.put(String(u"ve2LayoutManager"), Variant(true), &error), 1);
    EXPECT_EQ(error.getFullText(), String(u"Cannot redefine ve2LayoutManager"));
    EXPECT_FALSE(flags.isEnabled(String(u"ve2LayoutManager")));

    // Without the Window class the flags cannot be enabled from the application.
    JqCore::Error refused;
    EXPECT_EQ(velt->enableCompatibility(String(u"ve1PanelCoordinates"), &refused), 501);
    EXPECT_EQ(refused.getCode(), 501);
    auto window = RefPtr<LiveObject>::make(String(u"Window"));
    // The refusal above did not use up the flag: once a Window class is registered, the same call
    // succeeds. The registry is shared, so the class is removed again at the end, while window
    // still holds the object.
    LiveObject::addFactory(window.get(), JqCore::kScopeInterface);
    EXPECT_EQ(velt->enableCompatibility(String(u"ve1PanelCoordinates"), nullptr), 0);
    EXPECT_TRUE(flags.isEnabled(String(u"ve1PanelCoordinates")));
    // The flag is set by now, and the second attempt gets the same 501 as the call without a
    // Window class; the code alone does not tell the two apart.
    EXPECT_EQ(velt->enableCompatibility(String(u"ve1PanelCoordinates"), nullptr), 501);
    LiveObject::removeFactory(window.get());
}

TEST_F(VeltBaseTest, ApplicationFontsFallBackAndStandInForPalettesAndWindows)
{
    ASSERT_EQ(velt->start(), 0);
    ASSERT_EQ(velt->addApplicationFont(String(u"Dialog"), String(u"Arial:12"), nullptr), 0);
    Variant fonts;
    ASSERT_EQ(velt->get(String(u"applicationFonts"), fonts), 0);
    LiveObject& all = *fonts.getLiveObject();
    // Only "Dialog" was added. The lower-case name finds it too, and palette and window have no
    // font of their own yet, so they answer with the dialog font.
    for (const char16_t* name : {u"dialog", u"palette", u"window"}) {
        Variant font;
        EXPECT_EQ(all.get(String(name), font), 0) << String(name).encode();
        EXPECT_EQ(nameOf(font), String(u"Arial:12"));
    }

    // A font that cannot be made falls back, and the failure is still answered.
    JqCore::Error error;
    EXPECT_EQ(velt->addApplicationFont(String(u"palette"), String(u"bad"), &error), 510);
    EXPECT_EQ(error.getCode(), 510);
    // The failed palette font is replaced by a fixed fallback that is stored under its name, so
    // the lookup no longer reaches the dialog font. The unknown name on the next line still does.
    EXPECT_EQ(nameOf(Variant(velt->findApplicationFont(String(u"Palette")))), String(u"Courier New:14"));
    EXPECT_EQ(nameOf(Variant(velt->findApplicationFont(String(u"nothing")))), String(u"Arial:12"));

    // An object literal becomes an ApplicationFont object.
    ASSERT_EQ(velt->addApplicationFont(String(u"title"), String(u"{face: 'Serif'}"), nullptr), 0);
    EXPECT_EQ(nameOf(Variant(velt->findApplicationFont(String(u"title")))), String(u"ApplicationFont Serif"));
    // The text opens like an object literal but never closes, so it fails with 8 while being read,
    // not with the 510 of the font service.
    EXPECT_EQ(velt->addApplicationFont(String(u"broken"), String(u"{face: "), nullptr), 8);
}

TEST_F(VeltBaseTest, WorkspacesAndModalDepth)
{
    ASSERT_EQ(velt->start(), 0);
    Variant current;
    ASSERT_EQ(velt->get(String(u"workspace"), current), 0);
    // The name comes from the makeWorkspace hook, which stores what it was asked for, so this
    // shows that the library asked for "default".
    EXPECT_EQ(nameOf(current), String(u"default"));
    // Replacing the current workspace's entry clears the current one.
    auto other = RefPtr<LiveObject>::make(String(u"Workspace"));
    velt->setWorkspace(other.get(), String(u"default"));
    EXPECT_EQ(velt->getCurrentWorkspace(), nullptr);
    Variant all;
    ASSERT_EQ(velt->get(String(u"workspaces"), all), 0);
    Variant entry;
    EXPECT_EQ(all.getLiveObject()->get(String(u"default"), entry), 0);
    EXPECT_EQ(entry.getLiveObject(), other.get());

    velt->adjustModalDepth(2);
    velt->adjustModalDepth(0);
    velt->adjustModalDepth(-1);
    EXPECT_EQ(entered, 1); // one state per call, whatever the size of the change
    EXPECT_EQ(left, 1);
    // The callback gets the new depth, not the change: 0 + 2 = 2, then 2 - 1 = 1. The call with 0
    // is not reported at all.
    EXPECT_EQ(velt->depths, (std::vector<std::int32_t>{2, 1}));
}

// A global object made while another still lives: the first answers as the instance while it lives, then the other.
TEST_F(VeltBaseTest, TheInstanceIsTheFirstOfTheGlobalObjectsAlive)
{
    // The second reference keeps the first object alive when velt is pointed at a new one; setting
    // it to null below then ends that object.
    RefPtr<TestVelt> first = velt;
    velt = RefPtr<TestVelt>::make();
    EXPECT_EQ(Velt::VeltBase::getInstance(), first.get());
    first = nullptr;
    EXPECT_EQ(Velt::VeltBase::getInstance(), velt.get());
}

TEST_F(VeltBaseTest, RefusalsAndLifecycle)
{
    JqCore::Error error;
    EXPECT_EQ(velt->enableMenus(String(), String(), String(), &error), 501);
    EXPECT_EQ(velt->addResourceNames(nullptr, nullptr), 501);
    // The factory already has a version, but before the start the object answers 0.
    EXPECT_EQ(velt->getVersion(false), 0u);
    RefPtr<LiveObject> copy;
    EXPECT_EQ(velt->clone(copy, nullptr), 22);

    ASSERT_EQ(velt->start(), 0);
    EXPECT_EQ(velt->start(), 0); // already initialized: nothing happens twice
    EXPECT_EQ(LiveObject::getFactory(String(u"Velt"), JqCore::kScopeInterface), velt.get());
    Variant result;
    EXPECT_EQ(velt->call(String(u"getResourceText"), Array{}, result, nullptr), 20);
    EXPECT_EQ(velt->call(String(u"getResourceText"), Array{Variant(u"$$$/x")}, result, nullptr), 0);
    EXPECT_EQ(result.getString(), String());
    Variant events;
    EXPECT_EQ(velt->get(String(u"events"), events), 0);
    EXPECT_NE(events.getLiveObject(), nullptr);

    struct Heard : JqCore::Listener {
        int terminated = 0;
        bool notify(const JqCore::DataMessage& message) override
        {
            // The comparison adds 1 or 0, so a second message would show as 2 and another message
            // leaves the count alone.
            terminated += message.getID() == Velt::kMessageTerminated;
            return true;
        }
    } heard;
    velt->addListener(&heard, Velt::kMessageTerminated);
    velt->stop();
    EXPECT_EQ(heard.terminated, 1);
    EXPECT_EQ(LiveObject::getFactory(String(u"Velt"), JqCore::kScopeInterface), nullptr);
    EXPECT_FALSE(velt->isValid());
    EXPECT_EQ(velt->getCurrentWorkspace(), nullptr);
    // Terminating withdraws the class object but not the instance, which follows the object's
    // lifetime and not its state.
    EXPECT_EQ(Velt::VeltBase::getInstance(), velt.get());
}

} // namespace
