/*
 * Drives the generative service through IZekGenAIUtils against fakes of the host: a controller, a
 * variations service, page-item and link tests, a selection and an account. The fakes are
 * registered by namespace-scope objects, and tests talk to them through statics rather than
 * through instances. A test builds frames in the document behind gSelected, sets a country or
 * feature flags, calls the service, and compares what the controller and the variations service
 * recorded. The fixture empties those records before each test and afterwards resets country,
 * flags, session data and refresh suppression, which outlive a single test.
 */
#include "plugin/generative/genai_utils/ZekGenAIUtils.h"
#include "hostlib/base/TyFeatureManager.h"
#include "hostlib/database/DBUtils.h"
#include "hostlib/document/IFrameContent.h"
#include "hostlib/document/IFrameTextStyle.h"
#include "hostlib/document/IPageItemGeometry.h"
#include "hostlib/document/IPageItemHierarchy.h"
#include "hostlib/document/IPageItemKindTests.h"
#include "hostlib/extensions/IZekController.h"
#include "hostlib/generative/IGeneratedAssetUtils.h"
#include "hostlib/identity/IAccountManager.h"
#include "hostlib/links/ILinkUtils.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/CreateObject.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/selection/ICSBSelection.h"
#include "hostlib/selection/ISelectionDataSuite.h"
#include "hostlib/selection/ITextSelectionSuite.h"
#include "hostlib/selection/SelectionIds.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/TessarySessionDataManager.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "platform/lumo/core/Assertions.h"
#include "plugin/generative/api/IZekGenAIUtils.h"
#include "tests/support/InMemoryFrameParts.h"
#include "tests/support/StubCSBSelection.h"
#include "tests/support/StubSelectionManager.h"

#include <gmock/gmock.h>

#include <functional>
#include <limits>
#include <vector>

namespace {

using testing::ElementsAre;

// One command as the controller received it. Equality covers the three members, so an expected
// value must match the payload text exactly, including JSON key order and spacing.
struct Sent {
    std::string extension;
    std::string command;
    // No payload and an empty payload are different values here: ToPanelBare expects the first,
    // ToPanel with "" the second.
    std::optional<std::string> payload;

    friend bool operator==(const Sent&, const Sent&) = default;
    // Found by GoogleTest through argument-dependent lookup, so a failed match prints readable
    // text instead of raw bytes. An absent payload prints as "(none)", while an empty one prints
    // as nothing.
    friend void PrintTo(const Sent& sent, std::ostream* out)
    {
        *out << sent.extension << " " << sent.command << " " << sent.payload.value_or("(none)");
    }
};

// The record lives outside the controller because a test never holds the controller object itself.
// It is shared by the whole test program, so the fixture's constructor clears it; otherwise
// commands from an earlier test would fail an ElementsAre check.
std::vector<Sent>& SentCommands()
{
    static std::vector<Sent> sent;
    return sent;
}

class RecordingController final : public CZqUnknown<IZekController> {
public:
    using CZqUnknown::CZqUnknown;

    // Answers yes for any extension, so a request is not held back for want of a loaded panel.
    bool IsExtensionLoaded(std::string_view, bool) const override { return true; }
    std::string& GetExtensionVersion(std::string& version, std::string_view) const override { return version; }
    void DispatchExtensionEvent(std::string_view, std::string_view, const std::string&) override { }
    void HideHomeScreen() override { }

    void ExecuteCommand(std::string_view extension, std::string_view command,
                        const std::optional<std::string>& payload) override
    {
        // The views are copied into strings because the record is read after the call, when the
        // text they point to may be gone.
        SentCommands().push_back({std::string(extension), std::string(command), payload});
    }
};

// Adds the recorder to the application boss, where it answers for IZekController. The fakes
// further down join the utils and session bosses in the same way.
const AddIn kController{kApplicationBoss, {Implementation<RecordingController>()}};

/// A generated-variations service that made the pictures whose names begin with "generated:".
class MadeHereVariations final : public CZqUnknown<IGeneratedAssetUtils> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] uint32_t GetTextToCopyState() const override { return 0; }
    void LogAnalyticsEvent(TySDMEvent event) override { Logged().push_back(std::move(event)); }
    [[nodiscard]] std::optional<uint8_t> GetAssetKind(const std::string& uri) const override
    {
        // GetVariations decides first whether the picture was made here, so "photo.png" has no
        // kind at all. Only then does the longer prefix tell an effect from an image:
        // "generated:effect-marble/1" is an effect, "generated:dunes/1" an image.
        if (!GetVariations(uri))
            return std::nullopt;
        return uri.starts_with("generated:effect") ? kGeneratedEffectKind : kGeneratedImageKind;
    }
    /// "generated:placed/..." is shown by one page item, the first selected; any other by none.
    int32_t CountPlacements(const std::string& uri, UIDList& items) const override
    {
        // The caller's list is replaced before the test of the prefix, so entries it held earlier
        // cannot be counted for a picture that is not placed.
        items = UIDList();
        if (uri.starts_with("generated:placed"))
            items = UIDList(gPlacedBy);
        return items.Length();
    }
    void DeleteVariation(const std::string& uri, const UIDList& items, bool placed) override
    {
        // Notes the request and removes nothing. Only the number of items is kept, which is enough
        // to tell a placed variation from an unplaced one.
        Deleted().push_back({uri, items.Length(), placed});
    }

    // The item that "generated:placed" pictures are reported to be on. The fixture does not reset
    // it, so a test that sets it must put an empty reference back before its document goes away.
    static inline UIDRef gPlacedBy;
    struct Deletion {
        std::string uri;
        int32_t items = 0;
        bool placed = false;
        friend bool operator==(const Deletion&, const Deletion&) = default;
    };
    static std::vector<Deletion>& Deleted()
    {
        static std::vector<Deletion> deleted;
        return deleted;
    }
    static std::vector<TySDMEvent>& Logged()
    {
        static std::vector<TySDMEvent> logged;
        return logged;
    }
    [[nodiscard]] std::string GetLinkURI(const UIDRef& item) const override
    {
        const InterfacePtr<IFrameContent> content{item};
        // The frame's content string serves as the link URI, whatever the frame's kind. An item
        // without IFrameContent, such as a group, gives an empty string.
        return content ? content->GetContent().GetUTF8String() : std::string();
    }
    [[nodiscard]] std::optional<GeneratedVariations> GetVariations(const std::string& uri) const override
    {
        // The prefix is the sole mark of a picture made here. No value means the service does not
        // know the URI, which differs from knowing it with an empty list.
        if (!uri.starts_with("generated:"))
            return std::nullopt;
        // There is one variation, whose id 1 is also the current id, so looking up the current
        // variation leads back to the URI that was asked about.
        return GeneratedVariations{.prompt = "dunes", .variations = {{1, uri}}, .currentId = 1};
    }
};

const AddIn kVariations{kUtilsBoss, {Implementation<MadeHereVariations>()}};

/// The page-item tests of a document whose frames hold nothing but text and pictures: an empty frame is an empty
/// graphic frame. The host's own, with its films and sounds, is tried on real documents.
class ContentKinds final : public CZqUnknown<IPageItemKindTests> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] bool IsExcluded(const UIDRef&) const override { return false; }
    [[nodiscard]] bool IsPictureFrame(const UIDRef& item) const override
    {
        return Holds(item, IFrameContent::Kind::kPicture);
    }
    [[nodiscard]] bool IsEmptyGraphicFrame(const UIDRef& item) const override
    {
        return Holds(item, IFrameContent::Kind::kEmpty);
    }
    [[nodiscard]] bool IsTextFrame(const UIDRef& item) const override
    {
        return Holds(item, IFrameContent::Kind::kText);
    }

private:
    // The three kind tests come down to this comparison, so at most one of them is true for an
    // item. A group has no IFrameContent and therefore fails them all.
    static bool Holds(const UIDRef& item, IFrameContent::Kind kind)
    {
        const InterfacePtr<IFrameContent> content{item};
        return content && content->GetKind() == kind;
    }
};

const AddIn kKinds{kUtilsBoss, {Implementation<ContentKinds>()}};

/// A document whose pictures are all kept in it: no item has a link. Linked pictures are tried on real documents.
class NoLinks final : public CZqUnknown<IItemLinkUtils> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] UIDRef GetLink(const UIDRef&) const override { return {}; }
    [[nodiscard]] UIDRef GetLinkResource(const UIDRef&) const override { return {}; }
    [[nodiscard]] bool GetLinkedFile(const UIDRef&, TyFile&) const override { return false; }
    [[nodiscard]] bool IsLinkSourceMissing(const UIDRef&) const override { return false; }
    [[nodiscard]] std::unique_ptr<IZqStream> QueryStoredDataStream(const UIDRef&) const override { return nullptr; }
    ErrorCode WriteEmbeddedData(const UIDRef&, const TyFile&) const override { return kFailure; }
};

const AddIn kLinks{kUtilsBoss, {Implementation<NoLinks>()}};

// A small document of frames, and a front view whose selection holds some of them or a run of one frame's text.

struct Selected {
    // The document must stay declared above the item list: members are initialised in declaration
    // order, and the list's initialiser takes the document's pointer.
    std::shared_ptr<IDataBase> document = DBUtils::CreateDataBase({"TEST"});
    UIDList items{document.get()};
    // An empty reference means that no text is selected; range counts only while a story is set.
    UIDRef story;
    TextRange range;
};

/// The test's own, made after its object model and gone before it.
Selected* gSelected = nullptr;

// Valid only between the fixture's constructor and destructor, because the pointer is null outside
// that span and is not checked here.
Selected& TheSelection()
{
    return *gSelected;
}

constexpr auto kTestFrameBoss = IdFromName<ClassID>("GenAITestFrameBoss");
constexpr auto kTestGroupBoss = IdFromName<ClassID>("GenAITestGroupBoss");
// A frame carries content, text style, geometry and hierarchy, so the same boss can play a shape,
// a picture, a text frame or a child inside a group.
const BossClass kTestFrame{kTestFrameBoss,
                           {Implementation<InMemoryFrameContent>(), Implementation<InMemoryFrameTextStyle>(),
                            Implementation<InMemoryPageItemGeometry>(), Implementation<InMemoryPageItemHierarchy>()}};
// A group has geometry and hierarchy but neither content nor text style, so queries for those two
// interfaces find nothing on it.
const BossClass kTestGroup{kTestGroupBoss,
                           {Implementation<InMemoryPageItemGeometry>(), Implementation<InMemoryPageItemHierarchy>()}};

class TestLayoutItems final : public CZqUnknown<ISelectionDataSuitePrivate> {
public:
    using CZqUnknown::CZqUnknown;

    ZqRect GetBounds(ZqRect& bounds, const IZqUnknown*) const override { return bounds = kEmptyRect; }
    // Reads the selection at the moment of the call, so a later Select shows up even through an
    // object made earlier.
    void GetItems(UIDList& items) const override { items = TheSelection().items; }
};

class TestTextSelection final : public CZqUnknown<ITextSelectionSuite> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] ClassID GetCSBClass() const override { return kTextCSBBoss; }
    ErrorCode SelectTextRange(const UIDRef&, const TextRange&, int32_t, const TextRange&) override { return kFailure; }
    bool GetTextTarget(UIDRef& story, TextRange& range) const override
    {
        // Without a story the outputs are left as they were and the answer is false, so a caller
        // must not read them in that case.
        if (!TheSelection().story)
            return false;
        story = TheSelection().story;
        range = TheSelection().range;
        return true;
    }
};

constexpr auto kTestLayoutCSB = IdFromName<ClassID>("GenAITestLayoutCSB");
constexpr auto kTestTextCSB = IdFromName<ClassID>("GenAITestTextCSB");
const BossClass kLayoutCSB{kTestLayoutCSB, {Implementation<StubCSBSelection>(), Implementation<TestLayoutItems>()}};
// The text suite is registered under ITextSelectionSuite's alternate interface ID, so a query has
// to use that ID to find it on this boss.
const BossClass kTextCSB{
    kTestTextCSB,
    {Implementation<StubCSBSelection>(), Implementation<TestTextSelection>(ITextSelectionSuite::kAlternateIID)}};

class TestSelectionManager final : public StubSelectionManager {
public:
    using StubSelectionManager::StubSelectionManager;

    // Makes a new object for each query. That is harmless because the selection's state is kept in
    // TheSelection and not in these objects. The host's class IDs are mapped to the test's own
    // bosses, and any other class gets a null pointer.
    InterfacePtr<ICSBSelection> QueryCSB(ClassID csb) const override
    {
        if (csb == kLayoutCSBBoss)
            return CreateObject<ICSBSelection>(kTestLayoutCSB);
        if (csb == kTextCSBBoss)
            return CreateObject<ICSBSelection>(kTestTextCSB);
        return {};
    }
};

constexpr auto kTestSelectionBoss = IdFromName<ClassID>("GenAITestSelection");
const BossClass kSelection{kTestSelectionBoss, {Implementation<TestSelectionManager>()}};

class TestContext final : public CZqUnknown<IActiveContext> {
public:
    using CZqUnknown::CZqUnknown;

    IZqUnknown* GetContextView() const override { return nullptr; }
    InterfacePtr<ISelectionManager> GetContextSelection() const override
    {
        // Each call creates another manager, and they agree with one another because none of them
        // stores the selection.
        return CreateObject<ISelectionManager>(kTestSelectionBoss);
    }
    ZqRect GetContextViewBounds() const override { return {}; }
    ZqRect PasteboardToWindow(const ZqRect& rect) const override { return rect; }
    void PopUpContextMenu(const ZqString&, ZqPoint) override { }
};

const AddIn kContext{kSessionBoss, {Implementation<TestContext>()}};

/// The signed-in user's account: only its country is asked.
std::string gCountry;

class TestAccount final : public CZqUnknown<IAccountManager> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] std::shared_ptr<const AccountItemList> GetAccountItems() const override { return {}; }
    [[nodiscard]] std::string GetUserEmail() const override { return {}; }
    [[nodiscard]] std::string GetAppLocale() const override { return "en_US"; }
    // The argument is ignored, and an unset country comes back as an empty string, which the
    // service treats as unrestricted.
    [[nodiscard]] std::string GetUserCountry(bool) const override { return gCountry; }
    [[nodiscard]] int32_t GetVersionRetentionLimit() const override { return 0; }
};

const AddIn kAccount{kUtilsBoss, {Implementation<TestAccount>()}};

// Storing true under this key in the session data blocks the features whatever the country is.
constexpr TessarySessionDataStoreKeyType kGenAIBlockedKey{56};

// Gives each test an empty document, an empty selection and the service itself. Member order
// matters: context is built first and destroyed last, so the document and the service pointer live
// entirely within it.
class ZekGenAIUtilsTest : public testing::Test {
protected:
    ZekGenAIUtilsTest()
    {
        SentCommands().clear();
        MadeHereVariations::Deleted().clear();
        MadeHereVariations::Logged().clear();
        // Set in the constructor's body, when the selected member is already built. From here on
        // Frame, Group, Select and the selection fakes work on this test's document.
        gSelected = &selected;
    }
    ~ZekGenAIUtilsTest() override
    {
        TessarySessionDataManager::GetInstance().Clear();
        TyFeatureManager::ClearFeatures();
        gCountry.clear();
        // The service keeps its suppression count between calls, so what one test leaves unused
        // would let a notification of a later test pass. The member is still alive here, since
        // members are destroyed only after this body has run.
        generative->SetRefreshSuppression(false);
        gSelected = nullptr;
    }

    // Adds a frame to the current document without selecting it. The content string is the text of
    // a text frame and the URI of a picture. A size of 0 leaves the text without a size of its
    // own, which the effect rules do not accept as large.
    static UIDRef Frame(IFrameContent::Kind kind, const std::string& content = {}, ZqReal size = 0,
                        ZqRect bounds = {0, 0, 100, 100})
    {
        IDataBase* document = TheSelection().document.get();
        const UIDRef frame(document, document->NewUID(kTestFrameBoss));
        InterfacePtr<IFrameContent>(frame)->SetContent(kind, ZqString::Literal(content));
        InterfacePtr<IFrameTextStyle>(frame)->SetStyle({.size = size});
        InterfacePtr<IPageItemGeometry>(frame)->SetBoundingBox(bounds);
        return frame;
    }

    // The group's bounds are taken as given and not worked out from the child, which lets a test
    // leave part of the group uncovered or have the child stick out of it.
    static UIDRef Group(ZqRect bounds, const UIDRef& child)
    {
        IDataBase* document = TheSelection().document.get();
        const UIDRef group(document, document->NewUID(kTestGroupBoss));
        InterfacePtr<IPageItemGeometry>(group)->SetBoundingBox(bounds);
        InterfacePtr<IPageItemHierarchy>(group)->AddChild(child.GetUID(), IPageItemHierarchy::kAtEnd);
        return group;
    }

    // Replaces the selected items instead of adding to them, and leaves any text selection alone.
    // Only UIDs are appended, so the items must come from the current document.
    static void Select(std::initializer_list<UIDRef> items)
    {
        TheSelection().items = UIDList(TheSelection().document.get());
        for (const UIDRef& item : items)
            TheSelection().items.Append(item.GetUID());
    }

    ExecutionContext context;
    Selected selected;
    Utils<IZekGenAIUtils> generative;
};

// The payload is always present, even when it is an empty string. For a command that must carry no
// payload at all, use ToPanelBare.
Sent ToPanel(std::string command, std::string payload)
{
    return {kGenAIPanelExtension, std::move(command), std::move(payload)};
}

TEST_F(ZekGenAIUtilsTest, EachRequestBecomesOneCommandToThePanel)
{
    ASSERT_TRUE(generative);
    // Each row pairs a request with the exact command it must produce. In the raw strings a
    // backslash is literal, so the last row expects the JSON escapes \" and \n themselves and not
    // a quote and a line break.
    const struct {
        const char* what;
        std::function<GenAIError(IZekGenAIUtils&)> request;
        Sent sent;
    } cases[] = {
        {"shorten", [](IZekGenAIUtils& g) { return g.ShortenText("Long copy"); },
         ToPanel("shortenText", R"({"prompt":"Long copy"})")},
        {"lengthen", [](IZekGenAIUtils& g) { return g.LengthenText("Short"); },
         ToPanel("lengthenText", R"({"prompt":"Short"})")},
        {"rephrase without a tone sends no tone", [](IZekGenAIUtils& g) { return g.RephraseText("Hello", ""); },
         ToPanel("rephraseText", R"({"prompt":"Hello"})")},
        {"an empty prompt is sent all the same", [](IZekGenAIUtils& g) { return g.RephraseText("", "casual"); },
         ToPanel("rephraseText", R"({"prompt":"","tone":"casual"})")},
        {"quotes are escaped", [](IZekGenAIUtils& g) { return g.ShortenText("say \"hi\"\n"); },
         ToPanel("shortenText", R"({"prompt":"say \"hi\"\n"})")},
    };
    for (const auto& [what, request, sent] : cases) {
        SCOPED_TRACE(what);
        // Cleared in each round so that ElementsAre with one element proves that this request
        // alone sent exactly one command.
        SentCommands().clear();
        EXPECT_EQ(request(*generative), GenAIError{});
        EXPECT_THAT(SentCommands(), ElementsAre(sent));
    }
}

TEST_F(ZekGenAIUtilsTest, AbortingAsksThePanelToStopItsRequest)
{
    ASSERT_TRUE(generative);
    // Two calls send two identical commands: an abort is not dropped because one was sent before,
    // nor because no request is running.
    generative->AbortGenAIOperation();
    generative->AbortGenAIOperation();
    EXPECT_THAT(SentCommands(), ElementsAre(ToPanel("abortOperation", R"({"imageIdentifier":1})"),
                                            ToPanel("abortOperation", R"({"imageIdentifier":1})")));
}

TEST_F(ZekGenAIUtilsTest, TheFeaturesAreWithheldForABlockedSessionOrARestrictedCountry)
{
    ASSERT_TRUE(generative);
    auto& session = TessarySessionDataManager::GetInstance();
    // The country must match a listed code exactly. Lower-case "cn" and the longer "CNA" pass as
    // unrestricted, which rules out folding case or comparing prefixes.
    const struct {
        const char* country;
        bool restricted;
    } countries[] = {{"CN", true},   {"BY", true}, {"RU", true}, {"cn", false},
                     {"CNA", false}, {"", false},  {"DE", false}};
    // An empty frame is selected, which takes an effect wherever effects are offered: a restricted country offers no
    // effect target and leaves the caller's category alone.
    Select({Frame(IFrameContent::Kind::kEmpty)});
    for (const auto& [country, restricted] : countries) {
        SCOPED_TRACE(country);
        gCountry = country;
        EXPECT_EQ(generative->IsGenAIRegionRestricted(), restricted);
        EXPECT_EQ(generative->IsGenerativeTextAvailable(), !restricted);
        // A marker that the service would not write itself. Finding it unchanged shows that the
        // restricted path returns before touching the output, where an empty start value could not
        // tell the difference.
        std::string category = "untouched";
        EXPECT_EQ(generative->GetGenerativeEffectTarget(&category), !restricted);
        EXPECT_EQ(category, restricted ? "untouched" : "Shape");
    }

    // DE is unrestricted in the loop above, so the refusals that follow can come only from the
    // session key.
    gCountry = "DE";
    session.Insert(kGenAIBlockedKey, true);
    EXPECT_TRUE(generative->IsGenAIRegionRestricted());
    std::string category = "untouched";
    EXPECT_FALSE(generative->GetGenerativeEffectTarget(&category));
    EXPECT_EQ(category, "untouched");
}

TEST_F(ZekGenAIUtilsTest, GenerativeTextCanBeSwitchedOffByItsFlag)
{
    ASSERT_TRUE(generative);
    EXPECT_TRUE(generative->IsGenerativeTextAvailable());
    // A default-made record is enough to put the flag in force. Setting it again with mode 0
    // replaces that record, and the text features come back.
    TyFeatureManager::SetFeature("DISABLE_GENERATIVE_TEXT", {});
    EXPECT_FALSE(generative->IsGenerativeTextAvailable());
    // A flag in mode 0 is not in force, whatever it says.
    TyFeatureManager::SetFeature("DISABLE_GENERATIVE_TEXT", {.mode = 0});
    EXPECT_TRUE(generative->IsGenerativeTextAvailable());
}

TEST_F(ZekGenAIUtilsTest, ImageAndEffectRequestsGoToThePanelAsTheyArrive)
{
    ASSERT_TRUE(generative);
    // Image generation is the one request here that refuses an empty prompt: it returns an error
    // with a code and a message and sends nothing. Expanding an image and generating text pass an
    // empty prompt on.
    EXPECT_EQ(generative->GenerateImage(""), (GenAIError{1, "Prompt cannot be empty"}));
    EXPECT_THAT(SentCommands(), testing::IsEmpty()) << "an empty prompt makes no image";
    EXPECT_EQ(generative->GenerateImage("a lighthouse"), GenAIError{});
    EXPECT_EQ(generative->ExpandImage(""), GenAIError{});
    EXPECT_EQ(generative->GenerateEffect({{"prompt", "marble"}}), GenAIError{});
    EXPECT_EQ(generative->GenerateText(""), GenAIError{});
    // The three feedback calls send the URI as it is. These URIs do not begin with "generated:",
    // so the service need not know a picture for feedback on it to be sent.
    generative->LikeVariation("file:///a.png");
    generative->DislikeVariation("file:///b.png");
    generative->ReportVariation("file:///c.png");
    EXPECT_EQ(generative->InvokeTextToImageModal(), GenAIError{});
    // The commands are compared in the order of the calls above. The refused empty prompt leaves
    // no entry, and the modal command carries an empty payload, not a missing one.
    EXPECT_THAT(
        SentCommands(),
        ElementsAre(ToPanel("textToImageGenerate", R"({"prompt":"a lighthouse","workflowType":"generateImage"})"),
                    ToPanel("expandImage", R"({"prompt":""})"), ToPanel("generateEffect", R"({"prompt":"marble"})"),
                    ToPanel("generateText", R"({"prompt":""})"),
                    ToPanel("likeVariation", R"({"imageUri":"file:///a.png"})"),
                    ToPanel("dislikeVariation", R"({"imageUri":"file:///b.png"})"),
                    ToPanel("reportVariation", R"({"imageUri":"file:///c.png"})"), ToPanel("invokeT2IModal", "")));
}

TEST_F(ZekGenAIUtilsTest, TheEffectTargetIsAnEmptyFrameOrLargeShortText)
{
    ASSERT_TRUE(generative);
    const std::string letters25(25, 'A');
    // The rows probe both sides of each limit. 25 letters pass and 26 fail; 47.9 points fail,
    // while 47.999999995, short of 48 by 5e-9, passes. White space alone is no text, but a single
    // letter among spaces is enough. The frames are created together in one document, and only the
    // selected one counts.
    const struct {
        const char* what;
        UIDRef frame;
        bool target;
        const char* category;
    } cases[] = {
        {"an empty frame is a shape", Frame(IFrameContent::Kind::kEmpty), true, "Shape"},
        {"a picture is no generated effect", Frame(IFrameContent::Kind::kPicture, "photo.png"), false, ""},
        {"25 letters of 48 points", Frame(IFrameContent::Kind::kText, letters25, 48), true, "TextFrame"},
        {"26 letters", Frame(IFrameContent::Kind::kText, letters25 + "A", 48), false, ""},
        {"no letters", Frame(IFrameContent::Kind::kText, "", 48), false, ""},
        {"just below 48 points", Frame(IFrameContent::Kind::kText, "Sale", 47.9), false, ""},
        {"48 points within the tolerance", Frame(IFrameContent::Kind::kText, "Sale", 47.999999995), true, "TextFrame"},
        {"text of the default size", Frame(IFrameContent::Kind::kText, "Sale"), false, ""},
        {"only spaces", Frame(IFrameContent::Kind::kText, "   \t", 72), false, ""},
        {"one letter among spaces", Frame(IFrameContent::Kind::kText, "  x ", 72), true, "TextFrame"},
    };
    for (const auto& [what, frame, target, category] : cases) {
        SCOPED_TRACE(what);
        Select({frame});
        // A new string in each round, so a category found for one row cannot carry over to a row
        // that expects none.
        std::string found;
        EXPECT_EQ(generative->GetGenerativeEffectTarget(&found), target);
        EXPECT_EQ(found, category);
    }

    // Two items are no shape: only selected text could be a target then, and none is selected.
    Select({Frame(IFrameContent::Kind::kEmpty), Frame(IFrameContent::Kind::kEmpty)});
    EXPECT_FALSE(generative->IsSelectedShapeEligible());
    // The category pointer may be null when a caller wants only the yes or no.
    EXPECT_FALSE(generative->GetGenerativeEffectTarget(nullptr));
}

TEST_F(ZekGenAIUtilsTest, SelectedTextIsATargetByTheSameRules)
{
    ASSERT_TRUE(generative);
    // With no page items selected, a target can come only from the text selection set on the next
    // line.
    Select({});
    TheSelection().story = Frame(IFrameContent::Kind::kText, "Big summer sale", 60);
    const struct {
        TextRange range;
        // Ranges stop before their end index. In "Big summer sale", 0-3 is "Big", 3-4 is just the
        // space and so no target, 3-3 is empty, and 0-15 is the whole text of 15 characters,
        // within the limit of 25.
        bool target;
    } cases[] = {{{0, 3}, true}, {{3, 4}, false}, {{3, 3}, false}, {{0, 15}, true}};
    for (const auto& [range, target] : cases) {
        SCOPED_TRACE(testing::Message() << range.start << "-" << range.end);
        TheSelection().range = range;
        std::string category;
        EXPECT_EQ(generative->GetTextEffectTarget(&category), target);
        // Selected text is named "TextSelection", unlike a selected text frame, which the previous
        // test finds as "TextFrame".
        EXPECT_EQ(category, target ? "TextSelection" : "");
    }
}

TEST_F(ZekGenAIUtilsTest, AFrameHasAreaToExpandWhereItsFirstChildLeavesItUncovered)
{
    ASSERT_TRUE(generative);
    const ZqRect frame{0, 0, 100, 100};
    // Child bounds against a 100 by 100 parent. The tolerance lies between the two near misses: a
    // gap of 1e-9 counts as covered, a gap of 1e-7 as area to expand. A gap on one side is enough,
    // and a child that sticks out on all sides leaves none.
    const struct {
        const char* what;
        ZqRect child;
        bool expand;
    } cases[] = {
        {"covered exactly", frame, false},
        {"1e-9 short of the edge", {0, 0, 100 - 1e-9, 100}, false},
        {"1e-7 short of the edge", {0, 0, 100 - 1e-7, 100}, true},
        {"short at the top", {0, 10, 100, 100}, true},
        {"larger than the frame", {-10, -10, 110, 110}, false},
    };
    for (const auto& [what, child, expand] : cases) {
        SCOPED_TRACE(what);
        // The group plays the frame under test, and the picture's place is taken by its child,
        // whose kind is empty: only the bounds decide the answer.
        const UIDRef group = Group(frame, Frame(IFrameContent::Kind::kEmpty, {}, 0, child));
        EXPECT_EQ(generative->FrameHasAreaToExpand(group, true), expand);
    }
    EXPECT_FALSE(generative->FrameHasAreaToExpand(Frame(IFrameContent::Kind::kPicture), true)) << "no child";
    // An invalid reference gives a plain false, so callers need not check the item first.
    EXPECT_FALSE(generative->FrameHasAreaToExpand(kInvalidUIDRef, false));
}

TEST_F(ZekGenAIUtilsTest, NoPageItemShowsAGeneratedImage)
{
    ASSERT_TRUE(generative);
    const UIDRef picture = Frame(IFrameContent::Kind::kPicture, "photo.png");
    Select({picture});
    EXPECT_FALSE(generative->IsGenAIPageItem(picture));
    EXPECT_TRUE(generative->IsImageEligibleForGenAI(picture)) << "a picture without a link takes image requests";
    // An invalid reference asks about the selection instead. Here that is an ordinary photo, so
    // the answer is no.
    EXPECT_FALSE(generative->IsGenerativeEffectAsset(kInvalidUIDRef));
    EXPECT_EQ(generative->GetSelectedPageItems().Length(), 1);
}

// A picture that the generative service made is a generated image, which image requests take: not an effect, and so no
// shape for one.
TEST_F(ZekGenAIUtilsTest, AFrameShowingAPictureThatTheServiceMadeIsAGeneratedImage)
{
    ASSERT_TRUE(generative);
    const UIDRef generated = Frame(IFrameContent::Kind::kPicture, "generated:dunes/1");
    const UIDRef photo = Frame(IFrameContent::Kind::kPicture, "photo.png");
    Select({generated});
    // The variations fake reads the URI from the frame's content and knows it by its "generated:"
    // prefix, which is the only difference between these two frames.
    EXPECT_TRUE(generative->IsGenAIPageItem(generated));
    EXPECT_FALSE(generative->IsGenAIPageItem(photo));
    EXPECT_EQ(generative->GetSelectedGenAIAssetURI(), "generated:dunes/1");
    EXPECT_TRUE(generative->IsImageEligibleForGenAI(generated));
    EXPECT_FALSE(generative->IsGenerativeEffectAsset(kInvalidUIDRef));
    EXPECT_FALSE(generative->IsSelectedShapeEligible());
    generative->LikeVariation(generative->GetSelectedGenAIAssetURI());
    // Must stop the test when nothing was sent, because calling back() on an empty vector is
    // undefined.
    ASSERT_FALSE(SentCommands().empty());
    EXPECT_EQ(SentCommands().back().payload, R"({"imageUri":"generated:dunes/1"})");
    // Although one of the two items is a generated image, two selected items give no URI.
    Select({generated, photo});
    EXPECT_EQ(generative->GetSelectedGenAIAssetURI(), "");
}

TEST_F(ZekGenAIUtilsTest, APictureThatTheServiceDidNotMakeGivesItsURIWithAReport)
{
    ASSERT_TRUE(generative);
    // Declared before the listener, whose callback writes to it by reference, so that it is
    // destroyed after the listener.
    std::vector<std::string> reported;
    const lumocore::debug::AssertionListener listener(
        [&](const lumocore::debug::Assertion& assertion) { reported.push_back(assertion.text); });
    Select({Frame(IFrameContent::Kind::kPicture, "photo.png")});
    // The URI is returned even though the service does not know the picture. The assertion only
    // reports this and does not change the result.
    EXPECT_EQ(generative->GetSelectedGenAIAssetURI(), "photo.png");
    EXPECT_THAT(reported, ElementsAre("Selected asset should be a valid GenAI asset"));
    // Emptied so that the final check covers only the cases below: a frame without content and a
    // selection of two items both give an empty URI and must do so silently.
    reported.clear();
    Select({Frame(IFrameContent::Kind::kEmpty)});
    EXPECT_EQ(generative->GetSelectedGenAIAssetURI(), "");
    Select({Frame(IFrameContent::Kind::kEmpty), Frame(IFrameContent::Kind::kEmpty)});
    EXPECT_EQ(generative->GetSelectedGenAIAssetURI(), "");
    EXPECT_THAT(reported, testing::IsEmpty());
}

TEST_F(ZekGenAIUtilsTest, WithoutASelectionNothingIsATextTarget)
{
    ASSERT_TRUE(generative);
    // The fixture starts with no items and no story, so this runs the path on which GetTextTarget
    // returns false.
    std::string category;
    EXPECT_FALSE(generative->GetTextEffectTarget(&category));
    EXPECT_EQ(category, "");
}

// Expects a command sent without any payload, which does not compare equal to one sent with an
// empty string.
Sent ToPanelBare(std::string command)
{
    return {kGenAIPanelExtension, std::move(command), std::nullopt};
}

TEST_F(ZekGenAIUtilsTest, ThePanelsOtherCommandsCarryTheirPayloadsInKeyOrder)
{
    ASSERT_TRUE(generative);
    const GenAIAssetRecord dunes{URI::FromString("generated:dunes/1"), ZqString::Literal("h1")};
    const GenAIAssetRecord sea{URI::FromString("generated:sea/2"), ZqString::Literal("h2")};
    // Empty lists are still written as [] under both keys, so the panel receives the full
    // structure even when there is nothing to do.
    generative->SyncGenAIAssets({}, {});
    generative->SyncGenAIAssets({dunes, sea}, {sea});
    // The flag is written as a number: true becomes 1 and false becomes 0.
    generative->NotifyVariationDeleted(dunes.imageUri, dunes.modelHash, true);
    generative->NotifyVariationDeleted(dunes.imageUri, dunes.modelHash, false);
    generative->NavigateTextToImage("generated:sea/2");
    EXPECT_EQ(generative->SendCopyFit("", "", ""), GenAIError{});
    // Empty arguments are left out, not sent as empty strings. The first goes under textInFrame
    // and the third under remainingWordsNumber; the second is missing from the payload. With three
    // empty arguments the payload is {}.
    EXPECT_EQ(generative->SendCopyFit("Copy", "", "12"), GenAIError{});
    // Given as b then a but expected as a then b, since keys are written in sorted order. The
    // lists of assets, in contrast, keep the order in which they were passed.
    generative->SendAnalyticsEventToPanel({{"b", "2"}, {"a", "1"}});
    generative->CommitExpansion();
    generative->GenerateAndApplyAltText();
    EXPECT_THAT(
        SentCommands(),
        ElementsAre(ToPanel("invalSync", R"({"imagesToCreate":[],"imagesToDelete":[]})"),
                    ToPanel("invalSync", R"({"imagesToCreate":[{"imageUri":"generated:dunes/1","modelHash":"h1"},)"
                                         R"({"imageUri":"generated:sea/2","modelHash":"h2"}],)"
                                         R"("imagesToDelete":[{"imageUri":"generated:sea/2","modelHash":"h2"}]})"),
                    ToPanel("deleteVariation",
                            R"({"imageUri":"generated:dunes/1","modelHash":"h1","shouldDeleteFromDocStorage":1})"),
                    ToPanel("deleteVariation",
                            R"({"imageUri":"generated:dunes/1","modelHash":"h1","shouldDeleteFromDocStorage":0})"),
                    ToPanel("textToImageNavigate", R"({"imageUri":"generated:sea/2"})"), ToPanel("copyFit", "{}"),
                    ToPanel("copyFit", R"({"remainingWordsNumber":"12","textInFrame":"Copy"})"),
                    ToPanel("logAnalyticsEvent", R"({"a":"1","b":"2"})"), ToPanelBare("commitExpansion"),
                    ToPanelBare("generateAndApplyAltText")));
}

TEST_F(ZekGenAIUtilsTest, AnUnencodablePromptIsReportedAndSentEmpty)
{
    ASSERT_TRUE(generative);
    std::vector<std::string> reported;
    const lumocore::debug::AssertionListener listener(
        [&](const lumocore::debug::Assertion& assertion) { reported.push_back(assertion.text); });
    // The byte C3 opens a two-byte UTF-8 sequence that never gets its second byte, so the string
    // cannot be written as JSON text.
    const std::string broken = "caf\xC3";
    generative->GenerateImage(broken);
    generative->ShortenText(broken);
    // The command still goes out, with a payload that is present but empty. A failure to encode is
    // thus reported by the assertion and does not suppress the command.
    EXPECT_THAT(SentCommands(), ElementsAre(ToPanel("textToImageGenerate", ""), ToPanel("shortenText", "")));
    EXPECT_THAT(reported, ElementsAre("Error in creating json for GenAI Text to Image workflow",
                                      "Error in creating json for GenAI arbitrary workflow"));
}

TEST_F(ZekGenAIUtilsTest, OneSuppressionLetsExactlyTwoNotificationsPass)
{
    ASSERT_TRUE(generative);
    // One call allows two passes: the first two queries return true and the third false. Setting
    // it again starts a new pair even after the first pair was used up.
    generative->SetRefreshSuppression(true);
    EXPECT_TRUE(generative->ConsumeRefreshSuppression());
    EXPECT_TRUE(generative->ConsumeRefreshSuppression());
    EXPECT_FALSE(generative->ConsumeRefreshSuppression());
    generative->SetRefreshSuppression(true);
    EXPECT_TRUE(generative->ConsumeRefreshSuppression());
    // One pass is still left at this point, and switching suppression off discards it.
    generative->SetRefreshSuppression(false);
    EXPECT_FALSE(generative->ConsumeRefreshSuppression());
}

TEST_F(ZekGenAIUtilsTest, FlagsAreReportedRawButInForceOnlyOutsideMode0)
{
    ASSERT_TRUE(generative);
    TyFeatureManager::SetFeature("SOME_FLAG", {.enabled = true, .mode = 3});
    // The configuration shows the record as it is stored, with the boolean as 1 and the keys
    // sorted. A flag that was never set reads as mode 0 and not enabled.
    EXPECT_EQ(generative->GetFeatureFlagConfigJSON("SOME_FLAG"), R"({"featureMode":3,"isEnabled":1})");
    EXPECT_EQ(generative->GetFeatureFlagConfigJSON("UNSET_FLAG"), R"({"featureMode":0,"isEnabled":0})");
    EXPECT_TRUE(generative->IsFeatureActive("SOME_FLAG"));

    // The alt-text flag names its model: string members replace the defaults, others are ignored.
    TyFeatureManager::SetFeature("ENABLE_GEN_ALT_TEXT",
                                 {.enabled = true, .mode = 0, .metaData = R"({"modelId":7,"modelVersion":"v2"})"});
    EXPECT_EQ(generative->GetFeatureFlagConfigJSON("ENABLE_GEN_ALT_TEXT"),
              R"({"featureMode":0,"isEnabled":1,"modelId":"gpt","modelVersion":"v2"})");
    // For this flag the question also sends its configuration to the panel. isEnabled is 0 there
    // although the record says enabled, because mode 0 keeps the flag out of force; the raw
    // configuration above shows 1. The record holds this one command, so the configuration queries
    // and the question about SOME_FLAG sent none.
    EXPECT_FALSE(generative->IsFeatureActive("ENABLE_GEN_ALT_TEXT"));
    EXPECT_THAT(SentCommands(),
                ElementsAre(ToPanel("genAltTextFeatureFlagConfig",
                                    R"({"featureMode":0,"isEnabled":0,"modelId":"gpt","modelVersion":"v2"})")));
    // Empty text, text that is not JSON, an array, and an object whose member is no string all
    // fall back to both defaults.
    for (const char* settings : {"", "not json", "[1,2]", R"({"modelId":null})"}) {
        SCOPED_TRACE(settings);
        TyFeatureManager::SetFeature("ENABLE_GEN_ALT_TEXT", {.enabled = true, .mode = 1, .metaData = settings});
        EXPECT_EQ(generative->GetFeatureFlagConfigJSON("ENABLE_GEN_ALT_TEXT"),
                  R"({"featureMode":1,"isEnabled":1,"modelId":"gpt","modelVersion":"gpt-4.1"})");
    }

    // Generative text is asked of its availability, which the region decides too.
    TyFeatureManager::SetFeature("DISABLE_GENERATIVE_TEXT", {.enabled = true, .mode = 1});
    EXPECT_TRUE(generative->IsFeatureActive("DISABLE_GENERATIVE_TEXT"));
    TyFeatureManager::SetFeature("DISABLE_GENERATIVE_TEXT", {.enabled = false, .mode = 1});
    // The flag is now disabled, yet the answer below stays true: a restricted region makes
    // generative text unavailable, and that is what this flag is asked about.
    gCountry = "RU";
    EXPECT_TRUE(generative->IsFeatureActive("DISABLE_GENERATIVE_TEXT"));
}

TEST_F(ZekGenAIUtilsTest, APanelsUsageEventTakesItsNamesAndItsStringAndNumberMembers)
{
    // The four event names fill the constructor's arguments, and the remaining members become
    // event data. Fractions are cut towards zero, so 3.9 gives 3 and -3.9 gives -3. 1e12 does not
    // fit in 32 bits and gives the smallest int32_t. Booleans, null and arrays are dropped.
    const TySDMEvent event = ZekGenAIUtils::ParsePanelUsageEvent(
        R"({"event.workflow":"Creation","event.subcategory":"Text To Image","event.type":"click",)"
        R"("event.subtype":"generate","b.down":-3.9,"a.up":3.9,"c.huge":1e12,"d.flag":true,"e.none":null,)"
        R"("f.list":[1],"g.name":"dunes"})");
    EXPECT_EQ(event, [] {
        TySDMEvent expected("Creation", "Text To Image", "click", "generate");
        expected.AddSDMData("a.up", 3);
        expected.AddSDMData("b.down", -3);
        expected.AddSDMData("c.huge", std::numeric_limits<int32_t>::min());
        expected.AddSDMData("g.name", "dunes");
        return expected;
    }());

    std::vector<std::string> reported;
    const lumocore::debug::AssertionListener listener(
        [&](const lumocore::debug::Assertion& assertion) { reported.push_back(assertion.text); });
    // An empty object, broken JSON, an array, and an object with only one of the names are each
    // reported exactly once; the clear in each round keeps the reports apart.
    for (const char* text : {"{}", "not json", "[]", R"({"event.workflow":"Creation"})"}) {
        SCOPED_TRACE(text);
        reported.clear();
        ASSERT_TRUE(generative);
        generative->LogPanelUsageEvent(text);
        EXPECT_THAT(reported, ElementsAre("Invalid event JSON from Generative Image Panel"));
    }
    // Four texts give four entries in the order of the loop. The size must be asserted before
    // indexing. Missing names become empty strings, and a name that is present is kept, as
    // "Creation" in the last entry shows.
    ASSERT_EQ(MadeHereVariations::Logged().size(), 4u) << "each is logged all the same";
    EXPECT_EQ(MadeHereVariations::Logged()[0], TySDMEvent("", "", "", ""));
    EXPECT_EQ(MadeHereVariations::Logged()[3], TySDMEvent("Creation", "", "", ""));
}

TEST_F(ZekGenAIUtilsTest, AVariationThatNoItemShowsGoesWithoutAQuestion)
{
    ASSERT_TRUE(generative);
    const UIDRef frame = Frame(IFrameContent::Kind::kPicture, "generated:placed/1");
    // Makes the fake report one placement for "generated:placed/1". "generated:dunes/2" has none,
    // so it is deleted at once, with zero items and placed false.
    MadeHereVariations::gPlacedBy = frame;
    generative->DeleteGenAIVariation(URI::FromString("generated:dunes/2"));
    // With alerts switched off, a placed variation is kept: nobody could be asked.
    const bool before = CAlert::SetShowAlerts(false);
    generative->DeleteGenAIVariation(URI::FromString("generated:placed/1"));
    // Alerts and the placement are restored by hand, so the lines between must not leave the test
    // early; a fatal assertion there would let the changed settings reach later tests.
    CAlert::SetShowAlerts(before);
    MadeHereVariations::gPlacedBy = {};
    EXPECT_THAT(MadeHereVariations::Deleted(),
                ElementsAre(MadeHereVariations::Deletion{"generated:dunes/2", 0, false}));
}

TEST_F(ZekGenAIUtilsTest, AnEffectIsAGeneratedAssetOfItsOwnKind)
{
    ASSERT_TRUE(generative);
    const UIDRef effect = Frame(IFrameContent::Kind::kPicture, "generated:effect-marble/1");
    const UIDRef image = Frame(IFrameContent::Kind::kPicture, "generated:dunes/1");
    // A valid reference is judged by itself, before anything has been selected. Both pictures are
    // known to the service, and only the kind it reports separates the effect from the image.
    EXPECT_TRUE(generative->IsGenerativeEffectAsset(effect));
    EXPECT_FALSE(generative->IsGenerativeEffectAsset(image));
    Select({effect});
    // With an invalid reference the single selected item is judged in its place. Once two items
    // are selected the answer is false, although one of them is an effect.
    EXPECT_TRUE(generative->IsGenerativeEffectAsset(kInvalidUIDRef));
    Select({effect, image});
    EXPECT_FALSE(generative->IsGenerativeEffectAsset(kInvalidUIDRef)) << "two items are no single selection";
    EXPECT_FALSE(generative->IsSelectedEmptyGraphicFrame());
    Select({Frame(IFrameContent::Kind::kEmpty)});
    EXPECT_TRUE(generative->IsSelectedEmptyGraphicFrame());
}

} // namespace
