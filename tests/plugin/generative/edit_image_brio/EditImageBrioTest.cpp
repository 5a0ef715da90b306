/*
 * Checks the editing round trip without a document, from reading the editor's answer and building
 * messages to deleting files and applying an edit. An add-in puts a recording log and a failing
 * snapshot on kUtilsBoss, so logged events land in one shared list and flattening can be made to
 * fail. The file tests point the profile folder at a temporary folder, and the return tests add a
 * presenter that answers alerts. Profile folder, presenter and remembered launch outlive a single
 * test, so the fixtures' destructors reset them. ApplyEditedImage then works from the JSON answer,
 * the remembered launch and the chosen button.
 */
#include "hostlib/base/CoreFileUtils.h"
#include "hostlib/base/FileUtils.h"
#include "hostlib/base/StringUtils.h"
#include "hostlib/generative/IGeneratedAssetUtils.h"
#include "hostlib/links/ILinkImageFacts.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/streams/IZqStream.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "platform/fenlab/serialize/Json.h"
#include "plugin/generative/edit_image_brio/EditImageBrioConfig.h"
#include "plugin/generative/edit_image_brio/EditImageBrioImagePrep.h"
#include "plugin/generative/edit_image_brio/EditImageBrioLaunch.h"
#include "plugin/generative/edit_image_brio/EditImageBrioMenuComponent.h"
#include "plugin/generative/edit_image_brio/EditImageBrioPluginBindings.h"
#include "plugin/generative/edit_image_brio/EditImageBrioResult.h"
#include "plugin/generative/edit_image_brio/EditImageBrioUIUtilsImpl.h"
#include "tests/support/ExpectedAssertions.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

namespace {

namespace fs = std::filesystem;
using namespace EditImageBrioBuckets;

// The list lives as long as the process and no fixture empties it, so a test that counts events
// has to clear it first.
std::vector<TySDMEvent>& Logged()
{
    static std::vector<TySDMEvent> events;
    return events;
}

// LogAnalyticsEvent is const, so the events go to the list behind Logged() and not into a member.
// That also lets a test read them without getting hold of this object.
class RecordingLog final : public CZqUnknown<IGeneratedAssetUtils> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] uint32_t GetTextToCopyState() const override { return 0; }
    void LogAnalyticsEvent(TySDMEvent event) override { Logged().push_back(std::move(event)); }
};

/// A drawing that gets half way: some bytes of a picture, then a failure.
class FailingSnapshot final : public CZqUnknown<IItemSnapshotUtils> {
public:
    using CZqUnknown::CZqUnknown;

    // The six bytes reach the stream before the failure is returned, so the caller is left with a
    // begun file that it has to remove itself.
    ErrorCode DrawToPNG(const UIDRef&, double, double, double, IZqStream& out) const override
    {
        out.WriteBytes("\x89PNG\r\n");
        return kFailure;
    }
};

// A namespace-scope object, so both implementations are in place before the tests run and serve
// the whole test program, not one fixture.
const AddIn kLog{kUtilsBoss, {Implementation<RecordingLog>(), Implementation<FailingSnapshot>()}};

TEST(EditImageBrioTest, ReadsTheEditorsAnswerWhateverItsShape)
{
    // The count comes as a fraction and the time as a string, and both still have to be read as
    // numbers.
    const auto full = EditImageBrioResult::Read(
        R"({"tempImagePath":"/t/e.png","originalImagePath":"/t/o.png","editCount":3.9,"editTime":"20.5",)"
        R"("endReason":"Cancelled","isEmbedded":true,"isFlattened":false,"panelLoadTime":12})");
    EXPECT_TRUE(full.decoded);
    EXPECT_EQ(full.tempImagePath, "/t/e.png");
    // The fraction is cut off, not rounded: 3.9 gives 3.
    EXPECT_EQ(full.editCount, 3);
    EXPECT_DOUBLE_EQ(full.editTime, 20.5);
    EXPECT_TRUE(full.isEmbedded);

    // Members of another type count as missing.
    const auto odd = EditImageBrioResult::Read(
        R"({"tempImagePath":["/etc/passwd"],"editCount":"lots","editTime":{},"isEmbedded":"true","isFlattened":1})");
    // The flag tells that the text was a JSON object. It says nothing about its members, which
    // here all fall back to empty, 0 or false.
    EXPECT_TRUE(odd.decoded);
    EXPECT_EQ(odd.tempImagePath, "");
    EXPECT_EQ(odd.editCount, 0);
    EXPECT_EQ(odd.editTime, 0);
    // Booleans are not converted the way numeric strings are: neither the string "true" nor the
    // number 1 counts as true.
    EXPECT_FALSE(odd.isEmbedded);
    EXPECT_FALSE(odd.isFlattened);

    // A bare path is no JSON at all, while "[1,2]" is valid JSON but no object. Both leave the
    // flag false.
    EXPECT_FALSE(EditImageBrioResult::Read("/plain/path.png").decoded);
    EXPECT_FALSE(EditImageBrioResult::Read("[1,2]").decoded);
}

TEST(EditImageBrioTest, PutsNumbersInTheirBuckets)
{
    // The upper bound belongs to its bucket: 5 is still "1-5 sec" and 5.01 is the first value here
    // in "5-10 sec". In the same way 20 stays below "20 sec+" and 20.5 does not.
    const std::pair<double, const char*> times[] = {{0, "0-1 sec"},     {1, "0-1 sec"},    {5, "1-5 sec"},
                                                    {5.01, "5-10 sec"}, {20, "10-20 sec"}, {20.5, "20 sec+"}};
    for (const auto& [seconds, bucket] : times)
        EXPECT_EQ(EditTimeBucket(seconds), bucket) << seconds;
    // 0 and 1 have buckets of their own, and the others are chosen by upper bound. That is why -4
    // falls into "2-3", and why 3 is in "2-3" and not in "3-5".
    const std::pair<int64_t, const char*> counts[] = {{0, "0"},   {1, "1"},     {3, "2-3"}, {-4, "2-3"},
                                                      {5, "3-5"}, {10, "5-10"}, {11, "10+"}};
    for (const auto& [count, bucket] : counts)
        EXPECT_EQ(EditCount(count), bucket) << count;
    // Sizes treat their limits the other way round from times: 1048576 bytes, exactly 1024 * 1024,
    // already belong to the next bucket, and so do 10485760 bytes.
    EXPECT_EQ(FileSize(1048575), "<1MB");
    EXPECT_EQ(FileSize(1048576), "1-3MB");
    EXPECT_EQ(FileSize(10485760), "10MB+");
    // The reason is matched without regard to case and as part of a longer text. A reason without
    // a known word, the empty one included, counts as success.
    EXPECT_EQ(CloseStatus("User CANCELLED"), "failure");
    EXPECT_EQ(CloseStatus("discarded"), "failure");
    EXPECT_EQ(CloseStatus("applied"), "success");
    EXPECT_EQ(CloseStatus(""), "success");
}

TEST(EditImageBrioTest, NamesCloudAssetsFromTheirDescriptors)
{
    EditImageBrioUIUtilsImpl utils(nullptr);
    // The last extension alone is exchanged, so "Harbour.final.crlx" keeps ".final", and a
    // trailing dot is not doubled. An empty name, broken JSON or an absent display_name gives an
    // empty string and not a bare ".png".
    const std::pair<const char*, const char*> names[] = {
        {R"({"cloud_id":"x","display_name":"Harbour.final.crlx"})", "Harbour.final.png"},
        {R"({"display_name":"Harbour."})", "Harbour.png"},
        {R"({"display_name":"Harbour"})", "Harbour.png"},
        {R"({"display_name":""})", ""},
        {R"({"display_name":"unclosed)", ""},
        {R"({"name":"Harbour.png"})", ""},
    };
    for (const auto& [path, png] : names)
        EXPECT_EQ(utils.GetCloudPngName(path), png) << path;
    // The display name comes back as it stands, with its own extension; the change to .png belongs
    // to GetCloudPngName.
    EXPECT_EQ(utils.GetCloudDisplayName(R"({"display_name":"a.jpg","x":1})"), "a.jpg");
}

TEST(EditImageBrioTest, KeepsNamesToOneFileOfItsFolder)
{
    using namespace EditImageBrio;
    // Both kinds of slash and the drive colon are refused on every platform. Two dots in a row are
    // refused anywhere in the name, which also rules out "x..png".
    for (const char* bad : {"", ".", "..", "../x.png", "a/b.png", "a\\b.png", "c:x.png", "x..png"})
        EXPECT_FALSE(IsSingleFileName(bad)) << bad;
    EXPECT_TRUE(IsSingleFileName("Harbour badge.png"));
    // The nine characters are dropped, not replaced, so "a" and "b" end up side by side.
    EXPECT_EQ(EditImageBrioImagePrep::SanitizeName(R"(a"*/:<>?\|b.png)"), "ab.png");
    // The path may carry more text after a comma. The fallback takes the last path component and
    // cuts it at that comma.
    EXPECT_EQ(EditImageBrioImagePrep::FileNameFallback(TyFile("/x/y/asset.png,\"rest\"")), "asset.png");
    // The caller passes upper-case text. The extension may stand anywhere in the name, so
    // "backup.crlx.bak" counts although it ends in something else.
    EXPECT_TRUE(ContainsEditableExtension(Upper("backup.crlx.bak")));
    EXPECT_FALSE(ContainsEditableExtension(Upper("notes.txt")));
    // The region decides and not the language alone: French is excluded for Canada but not for
    // France.
    EXPECT_TRUE(IsExcludedLocale("fr_CA"));
    EXPECT_FALSE(IsExcludedLocale("fr_FR"));
}

TEST(EditImageBrioTest, ScalesAFlattenedPictureToItsOwnPixels)
{
    using EditImageBrioImagePrep::ScaleFor;
    // The resolution is a 16.16 fixed-point number, so 300 pixels per inch is passed as 300 *
    // 65536 = 19660800.
    const int32_t ppi300 = 300 * 65536;
    // 3000 pixels at 300 per inch are 10 inches, or 720 points. The frame has just that width, so
    // the scale is 1, and 2000 pixels match 480 points in the same way.
    const auto placed = ScaleFor(3000, 2000, ppi300, 720, 480);
    EXPECT_DOUBLE_EQ(placed.horizontal, 1.0);
    EXPECT_DOUBLE_EQ(placed.vertical, 1.0);
    EXPECT_DOUBLE_EQ(placed.resolution, 300);
    // At 360 points, 300 pixels per inch would give 1500 pixels. The scale of 2 brings the drawing
    // back to the picture's own 3000.
    const auto half = ScaleFor(3000, 2000, ppi300, 360, 240);
    EXPECT_DOUBLE_EQ(half.horizontal, 2.0);
    // A resolution that is not whole is rounded to the nearest whole number, so 299.6 becomes 300.
    EXPECT_DOUBLE_EQ(ScaleFor(3000, 2000, int32_t(299.6 * 65536), 720, 480).resolution, 300);
    // With neither pixel size nor resolution known, the picture is drawn at one pixel per point.
    // The zero sizes must not reach the scale as a factor of 0.
    const auto bare = ScaleFor(0, 0, std::nullopt, 720, 480);
    EXPECT_DOUBLE_EQ(bare.horizontal, 1.0);
    EXPECT_DOUBLE_EQ(bare.resolution, 72);
}

TEST(EditImageBrioTest, BuildsTheEditorsMessages)
{
    using fenlab::serialize::JsonType;
    // The whole text is compared, so the order of the members is part of what this test holds
    // fixed.
    EXPECT_EQ(EditImageBrioMenuComponent::Metadata(true, false, "edit_menu"),
              R"({"isEmbedded":true,"isFlattened":false,"entryPoint":"edit_menu"})");
    // The metadata is passed as text but has to arrive as a nested map, and the quotes in the path
    // have to survive unchanged.
    const auto message = EditImageBrioMessages::LoadComponent("/a \"b\".png", R"({"isEmbedded":false})");
    EXPECT_EQ(message.GetMap().at("type").GetString(), "Load Component");
    EXPECT_EQ(message.GetMap().at("imagePath").GetString(), "/a \"b\".png");
    EXPECT_EQ(message.GetMap().at("metadata").GetType(), JsonType::kMap);
    // Metadata that cannot be parsed is still sent, as a plain string. Empty metadata leaves the
    // member out altogether.
    EXPECT_EQ(EditImageBrioMessages::LoadComponent("/a.png", "not json").GetMap().at("metadata").GetString(),
              "not json");
    EXPECT_FALSE(EditImageBrioMessages::LoadComponent("/a.png", "").GetMap().contains("metadata"));

    // The payload travels as a string inside the envelope, so its quotes are escaped and the
    // receiver has to decode twice.
    const std::string envelope = EditImageBrioMessages::Envelope("t", R"({"x":1})");
    EXPECT_EQ(envelope, R"({"appId":"TYPX","data":"{\"x\":1}","extensionId":"com.corvane.tessary.briointessary",)"
                        R"("type":"t"})");
}

TEST(EditImageBrioTest, LogsEveryEventWithItsCommonFields)
{
    const ExecutionContext context;
    Logged().clear();
    EditImageBrioUIUtilsImpl utils(nullptr);
    int added = 0;
    // The callback adds the event's own fields between the common ones: after event.category and
    // before event.language. The counter shows that it runs once.
    utils.LogEditImageEvent("click", "png", [&](TySDMEvent& event) {
        ++added;
        event.AddSDMData("ui.view_type", "edit_menu");
    });
    ASSERT_EQ(Logged().size(), 1u);
    const TySDMEvent& event = Logged().front();
    EXPECT_EQ(added, 1);
    EXPECT_EQ(event.GetSubcategory(), "EditWithBrio");
    EXPECT_EQ(event.GetWorkflow(), "png");
    const auto& data = event.GetData();
    ASSERT_EQ(data.size(), 3u);
    EXPECT_EQ(data[0], (std::pair<std::string, std::string>{"event.category", "DESKTOP"}));
    EXPECT_EQ(data[1].first, "ui.view_type");
    // With no document open there is no context to name.
    EXPECT_EQ(data[2].first, "event.language");
}

/// A profile of its own, whose temporary folder holds the editing folder.
class EditImageBrioFilesTest : public testing::Test {
protected:
    // The members are already built when this body runs, so profile_ has its path although it is
    // declared further down. The setting is global, which is why the destructor has to undo it.
    EditImageBrioFilesTest() { FileUtils::SetProfileFolder(TyFile(profile_.Path())); }

    // Declared before the temporary folders, so it is destroyed after them.
    const ExecutionContext context_;
    // Runs before profile_ is destroyed, so the global setting does not go on naming this test's
    // folder.
    ~EditImageBrioFilesTest() override { FileUtils::SetProfileFolder(TyFile()); }

    fs::path Editing() const { return EditImageBrio::GetEditTempFolder().GetPath(); }
    // One byte is enough where a test asks just whether the file exists. The stream is a
    // temporary, so the file is closed before the path is returned.
    static fs::path Write(const fs::path& file)
    {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << "x";
        return file;
    }

    TempFolder profile_;
    TempFolder elsewhere_;
};

TEST_F(EditImageBrioFilesTest, DeletesOnlyFilesDirectlyInTheEditingFolder)
{
    // This folder has the editing folder's name but lies elsewhere. The file passes the check on
    // the name, so it is the check on the place that has to keep it.
    const fs::path kept = Write(elsewhere_ / "EditImageBrioTemp" / "user.png");
    const fs::path outside = Write(elsewhere_ / "photo.png");
    const fs::path nested = Write(Editing() / "sub" / "deep.png");
    // The link itself lies directly in the editing folder while its target does not, so the file
    // at its end must survive.
    const fs::path link = Editing() / "link.png";
    fs::create_symlink(outside, link);
    // Embedded or flattened, or a path that merely names the folder: none of these is the editing folder's file.
    EditImageBrioUIUtilsImpl::DeleteTemporaryImage(kept.string(), false, false);
    EditImageBrioUIUtilsImpl::DeleteTemporaryImage(outside.string(), true, true);
    // The text of this path begins with the editing folder, but its two ".." steps lead out of it
    // again.
    EditImageBrioUIUtilsImpl::DeleteTemporaryImage((Editing() / ".." / ".." / "x").string(), true, false);
    EditImageBrioUIUtilsImpl::DeleteTemporaryImage(nested.string(), true, false);
    EditImageBrioUIUtilsImpl::DeleteTemporaryImage(link.string(), true, false);
    EXPECT_TRUE(fs::exists(kept));
    EXPECT_TRUE(fs::exists(outside));
    EXPECT_TRUE(fs::exists(nested));
    EXPECT_TRUE(fs::exists(elsewhere_.Path()));

    const fs::path own = Write(Editing() / "extracted.png");
    // Unless embedded or flattened, the path must name the folder.
    EditImageBrioUIUtilsImpl::DeleteTemporaryImage(own.string(), false, false);
    EXPECT_FALSE(fs::exists(own));
    // The leftovers are cleared first, because the folder is expected to disappear together with
    // its last file.
    fs::remove_all(Editing() / "sub");
    fs::remove(link);
    const fs::path last = Write(Editing() / "last.png");
    // Taken before the deletion, so that the check below looks at the disk without asking
    // GetEditTempFolder again.
    const fs::path folder = Editing();
    EditImageBrioUIUtilsImpl::DeleteTemporaryImage(last.string(), true, false);
    EXPECT_FALSE(fs::exists(folder));
}

TEST_F(EditImageBrioFilesTest, TellsTheHostsTemporaryFolderApart)
{
    using namespace EditImageBrio;
    // No file is written here: the answer depends on the path, and the file need not exist yet.
    EXPECT_TRUE(IsUnderHostTempFolder(TyFile(Editing() / "edited.png")));
    EXPECT_FALSE(IsUnderHostTempFolder(TyFile(Editing() / ".." / ".." / "elsewhere.png")));
    EXPECT_FALSE(IsUnderHostTempFolder(TyFile(elsewhere_ / "edited.png")));
    // The temporary folder does not count as lying under itself.
    EXPECT_FALSE(IsUnderHostTempFolder(CoreFileUtils::GetTempDir()));
    // The link lies inside the temporary folder but leads out of it, and where it leads is what
    // counts.
    const fs::path link = CoreFileUtils::GetTempDir().GetPath() / "out";
    fs::create_directory_symlink(elsewhere_.Path(), link);
    EXPECT_FALSE(IsUnderHostTempFolder(TyFile(link / "edited.png")));
}

/// The editor's answers, with the user's choice in the alert set beforehand and every alert kept.
class EditImageBrioReturnTest : public EditImageBrioFilesTest {
protected:
    EditImageBrioReturnTest()
    {
        // The lambda reads choice_ when an alert appears, so a test can set it at any time before
        // the call that asks. Three buttons mark the alert that asks about the edit.
        previous_ = CAlert::SetDialogPresenter([this](const CAlert::Request& request) {
            shown_.push_back(request);
            // The choice of what to do with the edit; any other alert is answered with its default.
            return CAlert::Answer{.button = request.buttons.size() == 3 ? choice_ : request.defaultButton};
        });
    }
    // The presenter holds a pointer to this fixture, so the previous one has to return before the
    // fixture is gone. The remembered launch is dropped so that the next test starts without one.
    ~EditImageBrioReturnTest() override
    {
        CAlert::SetDialogPresenter(previous_);
        EditImageBrioLaunch::Forget();
    }

    // The values go through the JSON encoder, so a path with quotes or backslashes is escaped. The
    // counts and times are left out, as an answer may do.
    static std::string Answer(const fs::path& edited, const fs::path& original, bool embedded = false,
                              bool flattened = false)
    {
        fenlab::serialize::JsonValue answer;
        answer["tempImagePath"] = fenlab::serialize::JsonValue(edited.string());
        answer["originalImagePath"] = fenlab::serialize::JsonValue(original.string());
        answer["isEmbedded"] = fenlab::serialize::JsonValue(embedded);
        answer["isFlattened"] = fenlab::serialize::JsonValue(flattened);
        return fenlab::serialize::JsonEncode(answer);
    }
    // A file that cannot be opened reads as an empty string, so a comparison with expected text
    // fails instead of throwing.
    static std::string Contents(const fs::path& file)
    {
        std::ifstream input(file);
        return std::string(std::istreambuf_iterator<char>(input), {});
    }
    static fs::path WriteText(const fs::path& file, const std::string& text)
    {
        fs::create_directories(file.parent_path());
        std::ofstream(file) << text;
        return file;
    }

    EditImageBrioUIUtilsImpl utils_{nullptr};
    // Buttons are numbered from 1: the value 2 picks buttons[1], the replace button.
    int32_t choice_ = 3;
    std::vector<CAlert::Request> shown_;

private:
    CAlert::DialogPresenter previous_;
};

TEST_F(EditImageBrioReturnTest, AnswersThatNameFilesElsewhereTouchNothingThere)
{
    const fs::path outside = Write(elsewhere_ / "edited.png");
    const fs::path original = Write(elsewhere_ / "EditImageBrioTemp" / "original.png");
    // The same outside file is named in a JSON answer, as a bare path and on closing, since each
    // of these ways could lead to a deletion.
    utils_.ApplyEditedImage(Answer(outside, original, true));
    utils_.ApplyEditedImage(outside.string());
    utils_.HandleEditorClosed(Answer(outside, original, true));
    EXPECT_TRUE(fs::exists(outside));
    EXPECT_TRUE(fs::exists(original));

    // The editing folder's own files go, whichever way the edit ends.
    const fs::path edited = Write(Editing() / "edited.png");
    const fs::path extracted = Write(Editing() / "extracted.png");
    // For an embedded image the extracted original is a temporary file as well, so both files have
    // to go.
    utils_.ApplyEditedImage(Answer(edited, extracted, true));
    EXPECT_FALSE(fs::exists(edited));
    EXPECT_FALSE(fs::exists(extracted));
}

TEST_F(EditImageBrioReturnTest, ReplaceWritesOverTheFileThatWasEditedOnly)
{
    const fs::path launched = WriteText(elsewhere_ / "linked.png", "old");
    const fs::path named = WriteText(elsewhere_ / "other.png", "other");
    // There is no document here, so the image is invalid and the file alone is the target. The
    // members left out keep their defaults, which stand for a linked, unflattened picture.
    EditImageBrioLaunch::Remember({.image = kInvalidUIDRef, .editedFile = TyFile(launched)});
    const fs::path edited = WriteText(Editing() / "linked-edited.png", "new");
    choice_ = 2;
    // The panel calls the linked file embedded and flattened; what was opened says otherwise, and that holds.
    utils_.ApplyEditedImage(Answer(edited, named, true, true));
    EXPECT_EQ(Contents(launched), "new");
    EXPECT_EQ(Contents(named), "other");
    EXPECT_FALSE(fs::exists(edited));
    // A single alert means that the choice was asked for and no error followed.
    ASSERT_EQ(shown_.size(), 1u);
    EXPECT_EQ(shown_[0].buttons[1].GetUTF8String(), ZqString("kEditBrioReplaceOriginal").GetUTF8String());
    EXPECT_EQ(shown_[0].defaultButton, 2);
}

TEST_F(EditImageBrioReturnTest, AReplaceWithNowhereToGoKeepsTheEditAndSaysSo)
{
    // No launch is remembered and the original named below does not exist, so the replace has no
    // target. The edited file is then the user's one copy of the work.
    const fs::path edited = WriteText(Editing() / "edited.png", "new");
    choice_ = 2;
    utils_.ApplyEditedImage(Answer(edited, elsewhere_ / "gone.png"));
    EXPECT_EQ(Contents(edited), "new");
    // The first alert asks for the choice, the second reports the failure.
    ASSERT_EQ(shown_.size(), 2u);
    EXPECT_EQ(shown_[1].kind, CAlert::Kind::kError);
    // Said in the feature's own words, which a translation may change.
    EXPECT_NE(ZqString("kEditBrioEditKept").Translated().GetUTF8String(), "kEditBrioEditKept");
    EXPECT_EQ(shown_[1].message.GetUTF8String(),
              StringUtils::WithParameters(ZqString("kEditBrioEditKept"), {ZqString::Literal(edited.string())})
                  .GetUTF8String());
    // Needed besides the comparison above: if the translated text had no place for the path, both
    // sides would still be equal.
    EXPECT_NE(shown_[1].message.GetUTF8String().find(edited.filename().string()), std::string::npos);
}

TEST_F(EditImageBrioFilesTest, AFlatteningThatFailsLeavesNoPicture)
{
    // The failed export raises an assertion, which has to be announced before FlattenImage is
    // called.
    const ExpectedAssertions expected{"Failed to export PNG"};
    const fs::path source = Write(elsewhere_ / "poster.crlx");
    EXPECT_TRUE(EditImageBrioImagePrep::FlattenImage(kInvalidUIDRef, TyFile(source)).IsEmpty());
    // FailingSnapshot has written its first bytes by then, so an empty folder shows that the begun
    // file was removed. is_empty throws if the folder itself does not exist.
    EXPECT_TRUE(fs::is_empty(Editing()));
}

} // namespace
