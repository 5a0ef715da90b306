/*
 * Checks where the localizer finds the text of a key: in its dictionary, in the host's tables, or
 * in the default after the key's equals sign. The fixture loads a small dictionary from temporary
 * files, and the tests ask through Localize on their own thread, on another one, and after the
 * host's context has ended. A flag in the session data puts the host before the dictionary. That
 * flag and the recorded switch outlive a single test, so they are cleared where they matter.
 */
#include "hostlib/localization/ITranslationSwitch.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/TessarySessionDataManager.h"
#include "plugin/shell/localization/Ty_Lm_Localizer.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

namespace {

// Set to the 16-bit number 1, it puts the host first; while it is absent or holds a text, the
// dictionary comes first.
constexpr TessarySessionDataStoreKeyType kPreferHostKey{55};
/// A key of the host's own string tables.
constexpr std::string_view kHostKey = "Error.1.1.701";
constexpr std::u16string_view kHostText = u"The file could not be found.";

/// Records how the localizer turns the host's translation switch.
class RecordingSwitch final : public CZqUnknown<ITranslationSwitch> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] bool IsOn() const override { return on; }
    void SetOn(bool value) override
    {
        on = value;
        calls.push_back(value);
    }

    // Static because the host makes the instance and the tests hold no pointer to it.
    static inline bool on = true;
    static inline std::vector<bool> calls;
};

const AddIn kSwitchOnUtils{kUtilsBoss, {Implementation<RecordingSwitch>()}};

class LocalizerTest : public testing::Test {
protected:
    LocalizerTest()
    {
        // Title is an ordinary key. Tip is answered from the dictionary even when the host comes
        // first, while Next, although its prefix looks alike, follows the flag.
        LoadText("\"$$$/Dialog/Title=Bonjour\"\n"
                 "\"$$$/lumowhatsnew/Tip=Astuce\"\n"
                 "\"$$$/lumowhatsnewui/WhatsNewButtons/Next=Suivant\"\n");
    }
    // The session data is a singleton, so a flag left here would turn the order round for the next
    // test in the process.
    ~LocalizerTest() override { TessarySessionDataManager::GetInstance().Remove(kPreferHostKey); }

    void LoadText(std::string_view lines)
    {
        // The counter gives each call a file of its own, file0.txt, then file1.txt, so a second
        // load never overwrites the first file.
        const auto file = folder_.Write("file" + std::to_string(files_++) + ".txt", lines);
        localizer_.LoadDictionary(file.u16string());
    }

    std::u16string OnAnotherThread(std::string_view key)
    {
        // Waits for the answer at once, so the captured references stay valid and only the thread
        // differs from a direct call.
        return std::async(std::launch::async, [&] { return localizer_.Localize(key); }).get();
    }

    // Optional so that a test can end the context halfway and ask again without it. Declared
    // first, it otherwise outlives the localizer.
    std::optional<ExecutionContext> context_{std::in_place};
    TempFolder folder_;
    int files_ = 0;
    Ty_Lm_Localizer localizer_;
};

TEST_F(LocalizerTest, AnswersTheDefaultTextOfAnUnknownKeyOnEveryPath)
{
    // Parentheses are dropped around a key only: "($$$/A=Hello)" gives "Hello", but "(Text in
    // parentheses)" stays whole. An empty default is a valid answer and gives an empty text.
    const struct {
        std::string_view key;
        std::u16string_view expected;
    } keys[] = {
        {"$$$/Dialog/Unknown=Hello", u"Hello"},
        {"($$$/Dialog/Unknown=Hello)", u"Hello"},
        {"($$$/A=Hello)", u"Hello"},
        {"($$$/Dialog/Unknown=)", u""},
        {"$$$/Dialog/Unknown=Caf\xC3\xA9", u"Caf\u00E9"},
        {"Text that is no key", u"Text that is no key"},
        {"(Text in parentheses)", u"(Text in parentheses)"},
    };
    const auto expectAll = [&](const char* path, auto localize) {
        for (const auto& [key, expected] : keys)
            EXPECT_EQ(localize(key), expected) << path << ": " << key;
    };
    expectAll("dictionary first", [&](auto key) { return localizer_.Localize(key); });
    expectAll("another thread", [&](auto key) { return OnAnotherThread(key); });
    TessarySessionDataManager::GetInstance().Insert(kPreferHostKey, std::int16_t{1});
    expectAll("host first", [&](auto key) { return localizer_.Localize(key); });
    // Comes last, since the context is not made again and the other paths need it.
    context_.reset();
    expectAll("no host context", [&](auto key) { return localizer_.Localize(key); });
}

TEST_F(LocalizerTest, AnswersFromTheDictionaryUnlessTheHostComesFirst)
{
    EXPECT_EQ(localizer_.Localize("$$$/Dialog/Title=Hello"), u"Bonjour");
    EXPECT_EQ(localizer_.Localize("($$$/Dialog/Title=Hello)"), u"Bonjour") << "without its parentheses";
    EXPECT_EQ(OnAnotherThread("$$$/Dialog/Title=Hello"), u"Bonjour");

    TessarySessionDataManager::GetInstance().Insert(kPreferHostKey, std::int16_t{1});
    // The host is asked first and the dictionary's "Bonjour" is passed over, which leaves the
    // default text.
    EXPECT_EQ(localizer_.Localize("$$$/Dialog/Title=Hello"), u"Hello");
    EXPECT_EQ(localizer_.Localize("$$$/lumowhatsnew/Tip=Tip"), u"Astuce");
    EXPECT_EQ(localizer_.Localize("$$$/lumowhatsnewui/WhatsNewButtons/Next=Next"), u"Next");

    TessarySessionDataManager::GetInstance().Insert(kPreferHostKey, std::string("a text is no flag"));
    EXPECT_EQ(localizer_.Localize("$$$/Dialog/Title=Hello"), u"Bonjour");
}

TEST_F(LocalizerTest, AnswersADictionaryOnlyKeyWithTheDictionarysFallback)
{
    // Unescaped as a dictionary value, which the default text is not.
    EXPECT_EQ(localizer_.Localize("$$$/lumowhatsnew/Missing=Line^nTwo"), u"Line\nTwo");
    EXPECT_EQ(localizer_.Localize("$$$/Other/Missing=Line^nTwo"), u"Line^nTwo");
}

TEST_F(LocalizerTest, TellsDictionaryOnlyKeysByTheFirstPrefixThatMatches)
{
    // Close and Title both begin with "$$$/lumowhatsnewui/", yet only Title is dictionary-only, so
    // the narrower exceptions have to be tried before the wider prefix. The last row is false
    // because the parentheses are not taken off here.
    const struct {
        std::string_view key;
        bool dictionaryOnly;
    } keys[] = {
        {"$$$/lumowhatsnewui/WhatsNewButtons/Close=Close", false},
        {"$$$/lumowhatsnewui/WhatsNewView/WhatsNewInBeta=What^}s new", false},
        {"$$$/lumowhatsnewui/WhatsNewView/Title=New", true},
        {"$$$/lumowhatsnew/Any", true},
        {"$$$/private/lumowhatsnew/Any", true},
        {"This enables the tallyr-sdk for sending analytics events", true},
        {"$$$/Dialog/Title=Hello", false},
        {"($$$/lumowhatsnew/Any)", false},
    };
    for (const auto& [key, dictionaryOnly] : keys)
        EXPECT_EQ(Ty_Lm_Localizer::IsDictionaryOnlyKey(key), dictionaryOnly) << key;
}

TEST_F(LocalizerTest, AsksTheHostForWhatTheDictionaryLacks)
{
    EXPECT_EQ(localizer_.Localize(kHostKey), kHostText);
    EXPECT_EQ(OnAnotherThread(kHostKey), kHostText);
    context_.reset();
    EXPECT_EQ(localizer_.Localize(kHostKey), kHostText) << "without a context, through the thread-safe lookup";
}

TEST_F(LocalizerTest, TurnsTheTranslationSwitchOffAroundTheHostsTranslation)
{
    RecordingSwitch::calls.clear();
    RecordingSwitch::on = true;
    EXPECT_EQ(localizer_.Localize(kHostKey), kHostText);
    // Off before the host translates and on again after it; a switch left off would show as a
    // single false.
    EXPECT_EQ(RecordingSwitch::calls, (std::vector<bool>{false, true}));

    RecordingSwitch::calls.clear();
    EXPECT_EQ(localizer_.Localize("$$$/Dialog/Title=Hello"), u"Bonjour");
    EXPECT_TRUE(RecordingSwitch::calls.empty()) << "the dictionary needs no switch";
}

TEST_F(LocalizerTest, ServesManyThreadsAtOnce)
{
    std::vector<std::future<int>> answers;
    for (int thread = 0; thread < 4; ++thread)
        answers.push_back(std::async(std::launch::async, [&] {
            // A round counts only when the dictionary, the host and the default text all answer
            // right, so a thread without a mistake returns 500.
            int right = 0;
            for (int i = 0; i < 500; ++i)
                right += localizer_.Localize("$$$/Dialog/Title=Hello") == u"Bonjour"
                         && localizer_.Localize(kHostKey) == kHostText
                         && localizer_.Localize("($$$/Dialog/Unknown=Hi)") == u"Hi";
            return right;
        }));
    for (auto& answer : answers)
        EXPECT_EQ(answer.get(), 500);
}

TEST_F(LocalizerTest, LaterFilesOverrideAndADamagedOneSendsEveryKeyToTheHost)
{
    LoadText("\"$$$/Dialog/Title=Salut\"");
    EXPECT_EQ(localizer_.Localize("$$$/Dialog/Title=Hello"), u"Salut");

    localizer_.LoadDictionary((folder_ / "missing.txt").u16string());
    EXPECT_EQ(localizer_.Localize("$$$/Dialog/Title=Hello"), u"Salut") << "a missing file is skipped";

    // The length is given because the data ends in zero bytes, where a plain C string would stop:
    // 19 characters and 4 bytes make 23.
    const auto damaged = folder_.Write("damaged.bin", std::string("Yastr Binary Format\x02\x01\x00\x00", 23));
    localizer_.LoadDictionary(damaged.u16string());
    EXPECT_EQ(localizer_.Localize("$$$/Dialog/Title=Hello"), u"Hello");
    // Even a dictionary-only key falls back to its default once the damaged file has been loaded.
    EXPECT_EQ(localizer_.Localize("$$$/lumowhatsnew/Tip=Tip"), u"Tip");
}

} // namespace
