/*
 * Plays the part of a second launch that hands files or a URI to the running application. The
 * launch leaves UTF-16 text in a named mapping and sends a message whose lParam is the number in
 * that name; the handler builds the name again, reads the text and gives it to a callback. The
 * fixture's callbacks collect what arrives in files and uris. Whether a hand-over is delivered,
 * put off or dropped depends on the application's state, on a running dialog and on whether files
 * are being opened.
 */
#include "FrameFixture.h"

#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/dialogs/DialogWindow.h"
#include "hostlib/idle/IIdleTaskManager.h"
#include "platform/lumo/controls/buttons/Button.h"
#include "platform/windows/sharing/SharedMemory.h"
#include "plugin/shell/frame/api/FrameMessageHandler.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>

namespace {

constexpr UINT kOpenFilesMessage = WM_USER + 100;
constexpr UINT kUriMessage = WM_USER + 101;

/// A mapping as a second launch leaves it for this one: the text, then whatever follows.
class PeerMapping {
public:
    PeerMapping(std::u16string_view name, std::u16string_view text, bool terminate = true)
    {
        const std::u16string nameText(name);
        // With its terminator "first" takes (5 + 1) * 2 = 12 bytes; without it, 10. The mapping is
        // asked for at exactly this size.
        const size_t bytes = (text.size() + (terminate ? 1 : 0)) * sizeof(char16_t);
        mapping_ = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, static_cast<DWORD>(bytes),
                                      nameText.c_str());
        void* view = MapViewOfFile(mapping_, FILE_MAP_WRITE, 0, 0, 0);
        // The copy below writes the text without a terminator, so this clearing is what supplies
        // the NUL when there is room for one.
        std::memset(view, 0, bytes);
        std::memcpy(view, text.data(), text.size() * sizeof(char16_t));
        UnmapViewOfFile(view);
    }
    // The mapping is held open by this handle, so a test has to keep the object alive until its
    // hand-over has been handled.
    ~PeerMapping() { windows::CloseFileMapping(mapping_); }

    PeerMapping(const PeerMapping&) = delete;
    PeerMapping& operator=(const PeerMapping&) = delete;

private:
    HANDLE mapping_ = nullptr;
};

class HandOverTest : public FrameFixture {
protected:
    HandOverTest()
    {
        // The product in the locale goes into the name of the files mapping, so it has to match
        // the "Tessary" names used below.
        WLocaleSetting::SetLocale(ZqLocaleId::Of(ProductFeatureSet::kTessary, UILanguage::kEnglishUS));
        frame = CreateFrame({0, 0, 400, 300});
        // URIs are taken only while the application runs, so that is the state the tests start
        // from.
        application->SetState(ApplicationState::kRunning);
    }

    FrameMessageHandler::Settings Settings()
    {
        return {kOpenFilesMessage, kUriMessage, u"21.0", [this](std::u16string_view text) { files.emplace_back(text); },
                [this](std::string_view uri) { uris.emplace_back(uri); }};
    }

    // The number that completes the mapping's name travels in lParam; wParam is not used.
    LRESULT HandOver(UINT message, LPARAM number) { return handler.Handle(frame, message, 0, number); }

    InterfacePtr<IHostApplication> application = Application<IHostApplication>();
    std::vector<std::u16string> files;
    std::vector<std::string> uris;
    FrameMessageHandler handler{Settings()};
    HWND frame = nullptr;
};

TEST_F(HandOverTest, NamesTheMappingsByProductVersionAndNumber)
{
    EXPECT_EQ(FrameMessageHandler::OpenFilesMappingName(u"21.0", 4711), u"Tessary21.0_ZqOPENFILES4711");
    EXPECT_EQ(FrameMessageHandler::UriMappingName(12), u"UriInvocation12");
    // The product is looked up at each call, so a new locale changes the next name. The URI
    // mapping's name holds neither product nor version.
    WLocaleSetting::SetLocale(ZqLocaleId::Of(ProductFeatureSet::kQuirel, UILanguage::kEnglishUS));
    EXPECT_EQ(FrameMessageHandler::OpenFilesMappingName(u"21.0", 1), u"Quirel21.0_ZqOPENFILES1");
}

TEST_F(HandOverTest, OpensTheFilesThatASecondLaunchHandsOver)
{
    const PeerMapping peer(u"Tessary21.0_ZqOPENFILES7", u"\"/tmp/a.tsy\" \"/tmp/b.tsy\"");
    EXPECT_EQ(HandOver(kOpenFilesMessage, 7), 1);
    // The quoted list arrives as one string: the handler does not split it into paths.
    EXPECT_EQ(files, (std::vector<std::u16string>{u"\"/tmp/a.tsy\" \"/tmp/b.tsy\""}));
}

TEST_F(HandOverTest, ReadsNoFurtherThanTheMappingGoes)
{
    // No terminating NUL: the peer filled the mapping to the last byte.
    const std::u16string text(4096, u'x');
    // 4096 characters make 8192 bytes and no NUL follows, so only the mapping's size can tell the
    // reader where to stop.
    const PeerMapping peer(u"Tessary21.0_ZqOPENFILES8", text, false);
    HandOver(kOpenFilesMessage, 8);
    EXPECT_EQ(files, (std::vector<std::u16string>{text}));
}

TEST_F(HandOverTest, RefusesAMappingThatOthersCouldHaveWritten)
{
    // The names are guessable, so another user could have made the mapping, or written into it since.
    const std::filesystem::path shared = "/dev/shm";
    if (!std::filesystem::is_directory(shared))
        GTEST_SKIP() << "needs /dev/shm";
    // Notes what is there before the mapping is made, so that older entries can be left out of the
    // search below.
    std::set<std::filesystem::path> before;
    for (const auto& entry : std::filesystem::directory_iterator(shared))
        before.insert(entry.path());
    const PeerMapping peer(u"Tessary21.0_ZqOPENFILES10", u"planted.tsy");
    int opened = 0;
    for (const auto& entry : std::filesystem::directory_iterator(shared)) {
        // Other tests may make mappings meanwhile: ours is the one that bears its name. Other programs keep folders
        // there too, which are no mapping.
        std::error_code error;
        if (!entry.is_regular_file(error))
            continue;
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // The entry is recognised by its contents, which hold the mapping's name, and not by its
        // file name.
        if (before.contains(entry.path()) || bytes.find("Tessary21.0_ZqOPENFILES10") == std::string::npos)
            continue;
        // Write permission for others is the one thing that sets this mapping apart from those the
        // other tests see accepted.
        std::filesystem::permissions(entry.path(), std::filesystem::perms::others_write,
                                     std::filesystem::perm_options::add);
        ++opened;
    }
    // Exactly one entry has to have been changed; otherwise an empty list of files would prove
    // nothing about the refusal.
    ASSERT_EQ(opened, 1);

    EXPECT_EQ(HandOver(kOpenFilesMessage, 10), 1);
    EXPECT_TRUE(files.empty());
}

TEST_F(HandOverTest, DropsAMappingThatIsNotThere)
{
    // The message is answered with 1 even when no mapping has that name; the answer does not say
    // whether files were opened.
    EXPECT_EQ(HandOver(kOpenFilesMessage, 9), 1);
    EXPECT_TRUE(files.empty());
}

TEST_F(HandOverTest, TakesAHandOverThatArrivesWhileFilesOpenAfterThem)
{
    const PeerMapping first(u"Tessary21.0_ZqOPENFILES1", u"first");
    const PeerMapping second(u"Tessary21.0_ZqOPENFILES2", u"second");
    std::vector<std::u16string> order;
    FrameMessageHandler::Settings settings = Settings();
    // The callback has to exist before the handler that is built from it, so it reaches the
    // handler through a pointer that is set afterwards.
    FrameMessageHandler* nested = nullptr;
    settings.openFiles = [&](std::u16string_view text) {
        order.emplace_back(text);
        // Opening a document runs a loop of its own, in which the next hand-over arrives.
        if (text == u"first")
            nested->Handle(frame, kOpenFilesMessage, 0, 2);
        order.push_back(u"end of " + std::u16string(text));
    };
    FrameMessageHandler outer(settings);
    nested = &outer;
    outer.Handle(frame, kOpenFilesMessage, 0, 1);
    // The nested call for 2 returns without opening anything, and "second" starts only after "end
    // of first". Opening it at once would have put "second" and its end between the two.
    EXPECT_EQ(order, (std::vector<std::u16string>{u"first", u"end of first", u"second", u"end of second"}));
}

TEST_F(HandOverTest, DropsHandOversWithABeepWhileADialogBlocks)
{
    const PeerMapping peer(u"Tessary21.0_ZqOPENFILES3", u"blocked.tsy");
    // A modal dialog over the frame, during which the hand-over arrives.
    auto root = lumoui::MakeRef<lumoui::ui::UI_RootNode>();
    root->AddChild(lumoui::MakeRef<lumoui::controls::Button>(u"OK"));
    DialogWindow dialog(frame, u"Busy", root);
    // The listener is called with up set once the dialog is running. It hands over the files and
    // then ends the dialog, without which RunModal would not return.
    DialogWindow::SetRunListener([&](DialogWindow& running, bool up) {
        if (!up)
            return;
        EXPECT_EQ(HandOver(kOpenFilesMessage, 3), 1);
        running.EndModal(0);
    });
    (void)dialog.RunModal();
    // The listener is static and refers to this test's locals, so it has to be cleared before they
    // go.
    DialogWindow::SetRunListener({});
    EXPECT_EQ(display.BeepCount(), 1);
    EXPECT_TRUE(files.empty());

    // The idle tasks' modal flag is theirs: it does not block.
    const auto idle = FromSession<IIdleTaskManager>();
    idle->SetFlag(IIdleTaskManager::kModalDialogUp, true);
    // The mapping is the one that was dropped above, so its arrival now shows that the dialog
    // alone had stood in the way.
    HandOver(kOpenFilesMessage, 3);
    idle->SetFlag(IIdleTaskManager::kModalDialogUp, false);
    EXPECT_EQ(files, (std::vector<std::u16string>{u"blocked.tsy"}));
    EXPECT_EQ(display.BeepCount(), 1);
}

TEST_F(HandOverTest, TakesNoHandOverWhileQuitting)
{
    const PeerMapping peer(u"Tessary21.0_ZqOPENFILES4", u"late.tsy");
    const PeerMapping uri(u"UriInvocation4", u"vlmid://late");
    for (const auto state : {ApplicationState::kQuitting, ApplicationState::kShuttingDown}) {
        application->SetState(state);
        HandOver(kOpenFilesMessage, 4);
        HandOver(kUriMessage, 4);
    }
    EXPECT_TRUE(files.empty());
    EXPECT_TRUE(uris.empty());
    // Unlike a hand-over that a dialog blocks, one that comes during quitting is dropped without a
    // beep.
    EXPECT_EQ(display.BeepCount(), 0);
}

TEST_F(HandOverTest, PassesOnTheUriFromItsScheme)
{
    const PeerMapping peer(u"UriInvocation5", u"tessary.exe vlmid://open?doc=caf\u00e9");
    const PeerMapping bare(u"UriInvocation6", u"no scheme here");
    EXPECT_EQ(HandOver(kUriMessage, 5), 1);
    HandOver(kUriMessage, 6);
    // What stands before the scheme is cut off, and the text becomes UTF-8: U+00E9 turns into the
    // bytes C3 A9. The mapping without a scheme adds no entry.
    EXPECT_EQ(uris, (std::vector<std::string>{"vlmid://open?doc=caf\xc3\xa9"}));
}

TEST_F(HandOverTest, TakesAUriOnlyOnceTheApplicationRuns)
{
    const PeerMapping peer(u"UriInvocation7", u"vlmid://early");
    application->SetState(ApplicationState::kStarting);
    HandOver(kUriMessage, 7);
    EXPECT_TRUE(uris.empty());
    // The files of a launch may come while the application starts.
    const PeerMapping files(u"Tessary21.0_ZqOPENFILES7", u"early.tsy");
    HandOver(kOpenFilesMessage, 7);
    // The local mapping named files hides the fixture's list, hence this->.
    EXPECT_EQ(this->files.size(), 1u);
}

} // namespace
