// The assistant's data-merge tool against the development server on loopback, with the host's documents, data merge
// and script engine.
#include "examples/assistant_server/AssistantServer.h"
#include "host/datamerge/DataMerge.h"
#include "host/documents/DocumentList.h"
#include "host/documents/DocumentModel.h"
#include "host/documents/FrameCommands.h"
#include "host/documents/HostModule.h"
#include "host/layout/LayoutView.h"
#include "host/scripting/MainScriptEngine.h"
#include "host/services/LocalIdentity.h"
#include "hostlib/base/CookiesManager.h"
#include "hostlib/base/FileUtils.h"
#include "hostlib/commands/Command.h"
#include "hostlib/commands/CommandProcessor.h"
#include "hostlib/commands/ErrorUtils.h"
#include "hostlib/commands/IUndoHistory.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/datamerge/DataMergeCommands.h"
#include "hostlib/dialogs/DialogWindow.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IDocumentSpreads.h"
#include "hostlib/document/IFrameContent.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ExecutionContext.h"
#include "platform/display/InputInjector.h"
#include "platform/display/OffscreenDisplay.h"
#include "platform/display/clock/Clock.h"
#include "platform/fenlab/serialize/Json.h"
#include "plugin/generative/assistant_utils/AssistantText.h"
#include "plugin/generative/assistant_utils/CreativeAssistantUtils.h"
#include "tests/plugin/generative/assistant_utils/conversation/AssistantFixture.h"
#include "tests/support/MainLoop.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

namespace {

namespace fs = std::filesystem;
using fenlab::serialize::JsonType;
using fenlab::serialize::JsonValue;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// Expected texts in the tests follow from this data: a merge of Name gives "Ada" and "Lin", and a
// preview on record 1 shows "Ada".
constexpr char kPeople[] = "Name,City\nAda,London\nLin,Oslo\n";

// Each test opens its document before it uses FrameText or Uid, since both read the frame that the
// base fixture holds in frame_. Whatever a test loads, maps or previews stays in that document, so
// the steps inside one test build on each other and cannot be reordered freely.
class DataMergeToolTest : public AssistantFixture {
protected:
    DataMergeToolTest()
        : AssistantFixture("token-1")
    {
    }
    // The run listener is static and captures this fixture. It is cleared here because the
    // destructor body runs before dialogsRun_ and hands_ are destroyed, so no later dialog can
    // call into a dead object.
    ~DataMergeToolTest() override { DialogWindow::SetRunListener(nullptr); }

    // A placeholder reads back as its field name in double angle brackets. The same frame
    // therefore gives "<<Name>>" with the preview off and "Ada" with it on, which is how the tests
    // tell the two states apart.
    [[nodiscard]] std::string FrameText() const
    {
        return InterfacePtr<IFrameContent>(frame_)->GetContent().GetUTF8String();
    }
    // Decimal digits, the form in which the mappings carry a frame's uid.
    [[nodiscard]] std::string Uid() const { return std::to_string(uint32_t(frame_.GetUID())); }
    /// A prompt with the file attached, as the panel sends it.
    static std::string WithAttachment(const std::string& text, const fs::path& file)
    {
        // Only the path is escaped. The prompt text goes into the JSON as it stands, so a caller
        // must not pass quotes, backslashes or line breaks in it.
        return R"({"text": ")" + text + R"(", "attachments": [{"actualFilePath": ")"
               + AssistantText::EscapeJsonString(file.string()) + R"("}]})";
    }
    // Needed wherever a test compares one field of a reply: in the decoded text a line break is a
    // real one, while the raw reply holds a backslash and an n.
    static JsonValue Decoded(const std::string& text)
    {
        JsonValue value;
        std::istringstream stream(text);
        std::string error;
        // An EXPECT rather than an ASSERT, because the fatal form returns without a value and so
        // works only in void functions. After a failed decode the test goes on with whatever the
        // value holds, and the message shows the text that did not parse.
        EXPECT_TRUE(fenlab::serialize::JsonDecode(value, stream, error, 500, 0, false)) << text;
        return value;
    }
    /// The texts of every text frame of a document.
    static std::vector<std::string> Texts(IDocument& document)
    {
        IDataBase& dataBase = *DocumentList::DataBaseOf(document);
        std::vector<std::string> texts;
        const InterfacePtr<IDocumentSpreads> spreads(UIDRef(&dataBase, dataBase.GetRootUID()));
        // Spreads are walked by index, so the texts come out in spread order. The check for "Ada"
        // before "Lin" relies on that.
        for (int32_t i = 0; i < spreads->GetSpreadCount(); ++i)
            DocumentModel::ForEachPageItem(UIDRef(&dataBase, spreads->GetNthSpreadUID(i)), [&](const UIDRef& item) {
                // Page items that do not offer this interface give a null pointer and are passed
                // over.
                if (const InterfacePtr<IFrameContent> content(item); content)
                    texts.push_back(content->GetContent().GetUTF8String());
            });
        return texts;
    }
    /// Answers the save dialog that comes up next with `name`, or cancels it for none.
    void AnswerSaveDialog(std::optional<std::u16string> name)
    {
        // The listener outlives this call, so it holds its own copy of the name. It stays in place
        // for every later dialog until another call replaces it or the fixture is destroyed. It is
        // also told when a dialog stops running, and must ignore that, or one dialog would be
        // counted and answered twice.
        DialogWindow::SetRunListener([this, name](DialogWindow&, bool running) {
            if (!running)
                return;
            // Counted before the answer is given, so a cancelled dialog counts as well. A test can
            // then tell "shown and cancelled" from "not shown at all".
            ++dialogsRun_;
            if (!name) {
                hands_.PressChord({display::Key::Escape});
                return;
            }
            hands_.PressChord({display::Key::Tab});
            hands_.Type(*name);
            hands_.PressChord({display::Key::Enter});
        });
    }

    TempFolder files_;
    int dialogsRun_ = 0;
    // Must stay declared before hands_, which is constructed from it and is destroyed before it.
    display::OffscreenDisplay display_;
    display::InputInjector hands_{display_};
};

} // namespace

// One document goes through all the strategies in turn. The mapped placeholder, the preview and
// the loaded source carry over from step to step: the PDF run starts with the preview on, and the
// last call finds a placeholder only because earlier prompts put it there.
TEST_F(DataMergeToolTest, AnAttachedListMapsToPlaceholdersAndMergesToNewDocumentsThePreviewOrAPdf)
{
    IDocument* document = OpenDocument("To be replaced");
    // The extension is in capitals on purpose of the check: the load has to accept it just as it
    // accepts ".csv".
    const fs::path people = files_.Write("People.CSV", kPeople);
    // Written for comparison with the raw JSON reply, hence the doubled backslashes. It ends in
    // "3. " because the merge is the third step, after the load and the mapping.
    const std::string loaded = "1. Success: Data source file loaded successfully from " + people.string()
                               + ". Data merge is now ready.\\n"
                                 "2. Success: Smart mapping completed - 1 placeholder(s) created (1 text).\\n3. ";

    // A new document of the merged records.
    EXPECT_EQ(assistant_->ProcessPrompt(WithAttachment("Merge my list", people), "user"),
              R"({"success":true,"result":"Data Merge Operation completed successfully.\n\nSteps completed:\n)" + loaded
                  + R"(Success: Data merge completed successfully! New merged document(s) have been created.",)"
                  + R"("error":""})");
    // The merge writes its records to another document, so the source document keeps its
    // placeholder.
    EXPECT_EQ(FrameText(), "<<Name>>");
    // An ASSERT, because the next line dereferences the second document in the list.
    ASSERT_EQ(list_->GetDocCount(), 2);
    EXPECT_THAT(Texts(*list_->GetNthDoc(1)), ElementsAre("Ada", "Lin"));

    // The records preview, at record 1, as one step of Edit > Undo.
    const auto history = FromSession<IUndoHistory>();
    EXPECT_THAT(assistant_->ProcessPrompt(WithAttachment("Merge with a preview", people), "user"),
                HasSubstr(R"(3. Success: Tessary in-place merge is preview mode. Records preview is shown in the )"
                          R"(document.","error":""})"));
    EXPECT_EQ(FrameText(), "Ada");
    // Step 0 is the one that Undo would take back next.
    EXPECT_EQ(history->GetUndoStepName(0, GetUIDRef(document)).GetUTF8String(), "Records Preview");
    std::string noPath;
    // The first flag asks for the preview, the second for the PDF, and the last argument receives
    // the path of an exported file. Asking again while the preview is on still succeeds, and the
    // text names the record already showing.
    EXPECT_EQ(assistant_->DoPerformMerge(true, false, noPath),
              "Success: Tessary in-place merge is preview mode. Data merge preview is already showing record #1.");

    // A PDF: the preview goes off first, and a name without ".pdf" gets it.
    AnswerSaveDialog((files_ / "people").u16string());
    // The save dialog runs inside this call, so its answer has to be set up beforehand.
    JsonValue pdf = Decoded(assistant_->ProcessPrompt(WithAttachment("Merge to a PDF", people), "user"));
    EXPECT_TRUE(pdf["success"].GetBool());
    const std::string target = (files_ / "people.pdf").string();
    EXPECT_THAT(pdf["result"].GetString(),
                testing::EndsWith("3. Success: Data merge PDF export completed successfully! PDF at: " + target
                                  + "\n\nExported PDF is available at: " + target));
    EXPECT_TRUE(fs::exists(target));
    // The frame showed "Ada" before the export, so the placeholder proves that the preview was
    // switched off and not merely hidden from the PDF.
    EXPECT_EQ(FrameText(), "<<Name>>");

    // A cancelled save dialog leaves no PDF, and the result says so without a path.
    AnswerSaveDialog(std::nullopt);
    JsonValue cancelled = Decoded(assistant_->ProcessPrompt(WithAttachment("Merge to a PDF", people), "user"));
    // A cancel by the user counts as success. The result therefore has to open with a plain
    // sentence about it, or the reply would read like a finished export.
    EXPECT_TRUE(cancelled["success"].GetBool());
    EXPECT_THAT(cancelled["result"].GetString(),
                StartsWith("The PDF export was cancelled, so no merged PDF was made."));
    EXPECT_THAT(cancelled["result"].GetString(),
                testing::EndsWith("3. Success: PDF export for datamerge operation was cancelled by user. User must be "
                                  "informed data merge is cancelled."));
    EXPECT_THAT(cancelled["result"].GetString(), testing::Not(HasSubstr("Exported PDF")));

    // Without a mapping the placeholders that are there are merged, and the merge is the second step.
    JsonValue unmapped = Decoded(assistant_->ExecuteToolCall(
        R"({"tool_name":"generate_script","args":{"script":"doDataMerge","cppParameter":{}},)"
        R"("attached_file_paths":[")"
        + AssistantText::EscapeJsonString(people.string()) + R"("]})"));
    EXPECT_TRUE(unmapped["success"].GetBool());
    // With no mapping in the call there is no mapping step, so the merge moves up from number 3 to
    // number 2.
    EXPECT_EQ(unmapped["result"].GetString(),
              "Data Merge Operation completed successfully.\n\nSteps completed:\n1. Success: Data source file loaded "
              "successfully from "
                  + people.string()
                  + ". Data merge is now ready.\n2. Success: Data merge completed successfully! New merged "
                    "document(s) have been created.");
}

/// How the stand-in load of the test below ends, once it has set the document's source.
enum class LoadEnd { kThrowsStandard, kThrowsOther, kCancelled };
// A global, because the command is created through the class table and the test has no instance to
// hand the wanted ending to. It must be set before each load.
LoadEnd gLoadEnd = LoadEnd::kCancelled;

/// Loads a source as the host's load does, then fails in the way the test asks for.
class FailingLoadCmd final : public Command {
public:
    using Command::Command;

private:
    // The source is set before the failure so that there is a change to take back. A command that
    // failed without touching the document would let the test pass even if nothing were undone.
    void Do() override
    {
        DataMerge::DataOf(GetItemList().GetDataBase())->SetSource("half-read.csv", {});
        switch (gLoadEnd) {
        case LoadEnd::kThrowsStandard:
            // The text after the colon in the first expected error is this exception's message.
            throw std::runtime_error("the disk went away");
        case LoadEnd::kThrowsOther:
            // An int does not derive from std::exception, so only a catch-all handler can stop it,
            // and there is no message to report.
            throw 7;
        case LoadEnd::kCancelled:
            // Here Do returns normally and the ending shows only in the global error code, so the
            // caller has to look at that code and cannot rely on exceptions.
            ErrorUtils::ZqSetGlobalErrorCode(ErrorCode{2});
        }
    }
};

TEST_F(DataMergeToolTest, ALoadThatThrowsOrIsCancelledIsTakenBackAndLeavesNoErrorBehind)
{
    IDocument* document = OpenDocument("Dear , welcome");
    // Registers the failing command under the class of the host's load command, so that the load
    // which DoLoadFile starts runs it instead.
    ClassTable failing;
    failing.bossClass = kSelectDataSourceCmdBoss;
    failing.isAddIn = true;
    failing.interfaces = {Implementation<FailingLoadCmd>(ICommand::kIID)};
    context_.Model().RegisterClassTable(PluginID{4711}, failing);
    const fs::path people = files_.Write("people.csv", kPeople);
    // A tool that is none still takes the files that come with it.
    (void)assistant_->ExecuteToolCall(R"({"tool_name":"none","args":{},"attached_file_paths":[")"
                                      + AssistantText::EscapeJsonString(people.string()) + R"("]})");
    // The tool call above comes first because DoLoadFile takes no argument: it works on the files
    // that the assistant was given with an earlier call.
    const auto history = FromSession<IUndoHistory>();
    // The baseline for every case: a load that was rolled back must not leave a step of its own on
    // top of the history.
    const std::string stepBefore = history->GetUndoStepName(0, GetUIDRef(document)).GetUTF8String();

    const struct {
        LoadEnd end;
        const char* result;
    } cases[] = {
        {LoadEnd::kThrowsStandard, "Error: Exception occurred while loading data source: the disk went away"},
        {LoadEnd::kThrowsOther, "Error: Unknown exception occurred while loading data source."},
        {LoadEnd::kCancelled, "Error: Data merge operation is cancelled."},
    };
    // All endings run against the same document and assistant, so each case also shows that the
    // one before it left a state from which a load can start again.
    for (const auto& [end, result] : cases) {
        SCOPED_TRACE(result);
        gLoadEnd = end;
        EXPECT_EQ(assistant_->DoLoadFile(), result);
        // The global code outlives the command that set it. If it stayed set after the cancelled
        // load, the next operation would appear to have failed.
        EXPECT_EQ(ErrorUtils::ZqGetGlobalErrorCode(), kSuccess);
        // The sequence is over, and what the load had done is gone with it.
        EXPECT_FALSE(CommandProcessor::Get()->IsBusy());
        // The command had set "half-read.csv", so an empty path means that the change was taken
        // back.
        EXPECT_EQ(DataMerge::DataOf(DocumentList::DataBaseOf(*document))->GetSourcePath(), "");
        EXPECT_EQ(history->GetUndoStepName(0, GetUIDRef(document)).GetUTF8String(), stepBefore);
    }
}

/// A records preview that the host will not switch.
class RefusedPreviewCmd final : public Command {
public:
    using Command::Command;

private:
    // Reports failure without touching the preview, so the document goes on showing the record.
    void Do() override { ErrorUtils::ZqSetGlobalErrorCode(kFailure); }
};

TEST_F(DataMergeToolTest, TheExportComesFirstAndStartsOnlyOnceThePreviewIsOff)
{
    IDocument* document = OpenDocument("To be replaced");
    const fs::path people = files_.Write("people.csv", kPeople);
    // Fatal if it fails, because the rest of the test means nothing unless a preview is on.
    ASSERT_THAT(assistant_->ProcessPrompt(WithAttachment("Merge with a preview", people), "user"),
                HasSubstr("Records preview is shown in the document."));
    ASSERT_EQ(FrameText(), "Ada");

    // Asked for both, the export runs; the preview goes off before the save dialog shows, and a cancel leaves no
    // path.
    AnswerSaveDialog(std::nullopt);
    std::string path;
    EXPECT_EQ(assistant_->DoPerformMerge(true, true, path),
              "Success: PDF export for datamerge operation was cancelled by user. User must be informed data merge is "
              "cancelled.");
    // Shows that the dialog really came up, so the cancelled result stems from the Escape key.
    EXPECT_EQ(dialogsRun_, 1);
    EXPECT_EQ(path, "");
    EXPECT_EQ(FrameText(), "<<Name>>");

    // A preview that the host will not switch off stops both strategies before they start.
    path.clear();
    // The preview must be on before the refusing command is registered, since a refusal matters
    // only while there is something to switch off.
    ASSERT_THAT(assistant_->DoPerformMerge(true, false, path), StartsWith("Success:"));
    ClassTable refused;
    refused.bossClass = kSetDataMergePreviewCmdBoss;
    refused.isAddIn = true;
    refused.interfaces = {Implementation<RefusedPreviewCmd>(ICommand::kIID)};
    context_.Model().RegisterClassTable(PluginID{4711}, refused);
    const int32_t documents = list_->GetDocCount();
    // The flags select the PDF export here and a new merged document in the next call. Each has
    // its own error text for the same refusal.
    EXPECT_EQ(assistant_->DoPerformMerge(false, true, path),
              "Error: DataMerge preview is enabled, Unable to disable it. Manually disable from dataMerge panel and "
              "try again.");
    EXPECT_EQ(assistant_->DoPerformMerge(false, false, path),
              "Error: Failed to disable preview before creating merged document. Manually disable from dataMerge "
              "panel and try again.");
    // Still the one dialog from the cancelled export: the refused one stopped before asking for a
    // file name.
    EXPECT_EQ(dialogsRun_, 1);
    EXPECT_EQ(path, "");
    // The strategy that makes new documents stopped before it created one.
    EXPECT_EQ(list_->GetDocCount(), documents);
    EXPECT_EQ(FrameText(), "Ada");
    // The refusing command set the global code to failure, so the tool has to clear it after
    // turning it into an error text.
    EXPECT_EQ(ErrorUtils::ZqGetGlobalErrorCode(), kSuccess);
    EXPECT_FALSE(CommandProcessor::Get()->IsBusy());
    (void)document;
}

TEST_F(DataMergeToolTest, EachFailingStepEndsTheToolWithItsOwnErrorAndTheDocumentAsItWas)
{
    // The result stays empty when the load fails and holds a short account when the merge itself
    // fails. The error is filled in both cases.
    struct Row {
        const char* what;
        std::vector<std::string> uploads;
        std::string mapping;
        std::string result;
        std::string error;
    };
    OpenDocument("Dear , welcome");
    const std::string people = files_.Write("people.csv", kPeople).string();
    const std::string image = files_.Write("photo.png", "x").string();
    // The extension is a supported one but the elements are never closed, so this file passes the
    // check of its kind and fails only when it is read.
    const std::string broken = files_.Write("broken.xml", "<People><Person>").string();
    // An item without an action replaces the whole text of the frame with the placeholder.
    const std::string replaceAll = R"({"text_mappings":[{"uid":")" + Uid() + R"(","csv_field":"Name"}]})";
    // The order matters. The first row needs a document with no source, and only the last row
    // loads one successfully. In the third row the image is passed over and the .csv file after it
    // is the one looked for.
    const Row rows[] = {
        {"no uploads and no source",
         {},
         "",
         "",
         "Error: No data source file was uploaded and no data source is currently loaded. Upload a CSV, tab-delimited "
         "(.txt, .tsv), or data-merge XML (.xml), or load a data source from the Data Merge panel."},
        {"no upload of a supported kind",
         {image},
         "",
         "",
         "Error: No supported data source file was found in the uploads. Use .csv, .txt, .tsv, or .xml."},
        {"a file that is gone",
         {image, files_.Path().string() + "/gone.csv"},
         "",
         "",
         "Error: The data source file does not exist at the specified path: " + files_.Path().string() + "/gone.csv"},
        {"a file that cannot be read",
         {broken},
         "",
         "",
         "Error loading data source: The data source file could not be read."},
        {"nothing mapped, so no placeholders",
         {people},
         "",
         "Data Merge operation failed: No placeholder found in "
         "the document, aborting Merge.",
         "Error: No data merge placeholders found in the document. Use smart mapping tool to invoke the placeholder "
         "mapping, and then do datamerge"},
    };
    for (const Row& row : rows) {
        std::string call = R"({"tool_name":"generate_script","args":{"script":"doDataMerge","cppParameter":{)";
        call += row.mapping.empty() ? "" : "\"mapping\":" + row.mapping;
        call += R"(}},"attached_file_paths":[)";
        // The comma goes before every entry but the first, so two uploads give "a","b" and none
        // gives an empty array.
        for (size_t i = 0; i < row.uploads.size(); ++i)
            call += (i ? ",\"" : "\"") + AssistantText::EscapeJsonString(row.uploads[i]) + "\"";
        call += "]}";
        const std::string reply = assistant_->ExecuteToolCall(call);
        JsonValue value = Decoded(reply);
        EXPECT_FALSE(value["success"].GetBool()) << row.what;
        EXPECT_EQ(value["result"].GetString(), row.result) << row.what;
        const std::string error = value["error"].GetString();
        EXPECT_EQ(error, row.error) << row.what;
        // The time differs from run to run, so only its presence is checked, and the reply is
        // compared field by field instead of as one string.
        EXPECT_TRUE(value.GetMap().contains("execution_time_ms")) << row.what;
        EXPECT_EQ(FrameText(), "Dear , welcome") << row.what;
    }

    // A source whose fields no longer match the placeholders: the merge's preparation says so.
    const std::string first = assistant_->ExecuteToolCall(
        R"({"tool_name":"generate_script","args":{"script":"doDataMerge","cppParameter":{"updateInPlace":true,)"
        R"("mapping":)"
        + replaceAll + R"(}},"attached_file_paths":[")" + AssistantText::EscapeJsonString(people) + R"("]})");
    // Sets up the mismatch: this call leaves a placeholder for Name in the frame.
    EXPECT_TRUE(Decoded(first)["success"].GetBool()) << first;
    // The only field is Title, so the placeholder for Name no longer has a field to match.
    const std::string other = files_.Write("titles.csv", "Title\nDr\n").string();
    JsonValue mismatch = Decoded(assistant_->ExecuteToolCall(
        R"({"tool_name":"generate_script","args":{"script":"doDataMerge","cppParameter":{}},)"
        R"("attached_file_paths":[")"
        + AssistantText::EscapeJsonString(other) + R"("]})"));
    EXPECT_EQ(mismatch["result"].GetString(), "Data Merge operation failed: Placeholder mismatch, aborting Merge.");
    EXPECT_EQ(mismatch["error"].GetString(),
              "Error: Merge preparation failed - The placeholders do not match the fields of the data source.");

    // Any other failure of the merge is said as it is, not as a mismatch.
    const std::string nobody = files_.Write("nobody.csv", "Name\n").string();
    JsonValue empty = Decoded(assistant_->ExecuteToolCall(
        R"({"tool_name":"generate_script","args":{"script":"doDataMerge","cppParameter":{"updateInPlace":true}},)"
        R"("attached_file_paths":[")"
        + AssistantText::EscapeJsonString(nobody) + R"("]})"));
    // The result repeats the error after its prefix, whereas a mismatch gets a wording of its own.
    EXPECT_EQ(empty["result"].GetString(),
              "Data Merge operation failed: Error: The data source is has no records in it.");
    EXPECT_EQ(empty["error"].GetString(), "Error: The data source is has no records in it.");
}

TEST_F(DataMergeToolTest, TheSmartMappingPlansEachFramesChangesAndReportsWhatItCouldNotDo)
{
    // The positions below count from this text: NAME starts at 6, TOWN at 17, and the whole is 27
    // characters long.
    OpenDocument("Hello NAME, from TOWN today");
    // The source is loaded; without placeholders the merge itself stops.
    const std::string people = files_.Write("people.txt", "@Name\tCity\tPhoto\nAda\tLondon\tada.png\n").string();
    // The load has to outlast the failed merge, because the mappings below look up their fields in
    // this source.
    ASSERT_THAT(assistant_->ExecuteToolCall(R"({"tool_name":"generate_script","args":{"script":"doDataMerge",)"
                                            R"("cppParameter":{}},"attached_file_paths":[")"
                                            + AssistantText::EscapeJsonString(people) + R"("]})"),
                HasSubstr("No placeholder found in the document"));
    struct Row {
        const char* what;
        std::string items;
        std::string result;
        std::string text;
    };
    const std::string uid = Uid();
    // In the first row, removing NAME and TOWN leaves "Hello , from  today". The four characters
    // lost before TOWN move its place from 17 to 13, while Name stays at 6. Inserting City at 13
    // before Name at 6 keeps the lower position valid. In the last row nothing is created, yet the
    // result still starts with "Success" and lists the three failures; the text found is cut to
    // the length of the target, so "Bye" is set against "Hel".
    const Row rows[] = {
        {"two replacements: both removals first, then the fields at the positions that they leave",
         R"({"uid":")" + uid
             + R"(","csv_field":"Name","action":"replace_text","position":6,"target_text":"NAME"},)"
               R"({"uid":")"
             + uid + R"(","csv_field":"City","action":"replace_text","position":17,"target_text":"TOWN"})",
         "Success: Smart mapping completed - 2 placeholder(s) created (2 text).",
         "Hello <<@Name>>, from <<City>> today"},
        {"a position beyond the text is clamped and noted, an unknown field and action fail, highest position first",
         R"({"uid":")" + uid
             + R"(","csv_field":"'City'","action":"insert_at_position","position":9999},)"
               R"({"uid":")"
             + uid
             + R"(","csv_field":"Age","action":"append"},)"
               R"({"uid":")"
             + uid + R"(","csv_field":"Name","action":"shout"})",
         "Success: Smart mapping completed - 1 placeholder(s) created (1 text). 2 failed. Details: Position 9999 "
         "clamped to 27 for field 'City'; Field Age not in CSV; Unknown action \"shout\" for field Name; ",
         "Hello NAME, from TOWN today<<City>>"},
        {"a replace-all among others empties the story and drops what was planned before it",
         R"({"uid":")" + uid
             + R"(","csv_field":"City","action":"insert_at_position","position":3},)"
               R"({"uid":")"
             + uid + R"(","csv_field":"Name"})",
         "Success: Smart mapping completed - 1 placeholder(s) created (1 text).", "<<@Name>>"},
        {"a target that is not there, frames that are not, and uids that are no numbers",
         R"({"uid":")" + uid
             + R"(","csv_field":"Name","action":"replace_text","position":0,"target_text":"Bye"},)"
               R"({"uid":"9999","csv_field":"Name"},{"uid":"x1","csv_field":"Name"})",
         "Success: Smart mapping completed - 0 placeholder(s) created. 3 failed. Details: Text mismatch at position 0 "
         "for field Name (expected \"Bye\", found \"Hel\"); Frame 9999 not found; Invalid UID x1; ",
         "Hello NAME, from TOWN today"},
    };
    for (const Row& row : rows) {
        // Every row starts from the same text. Without the reset, the positions would refer to
        // what the row before had left.
        InterfacePtr<IFrameContent>(frame_)->SetContent(IFrameContent::Kind::kText,
                                                        ZqString::Literal("Hello NAME, from TOWN today"));
        EXPECT_EQ(assistant_->DoSmartMappingUsingScripting(R"({"text_mappings":[)" + row.items + "]}"), row.result)
            << row.what;
        // The report alone is not enough: the text shows where the placeholders landed, and that
        // failed items changed nothing.
        EXPECT_EQ(FrameText(), row.text) << row.what;
    }
    // Images: kept or fieldless items add nothing; a text frame takes an image placeholder as any frame does.
    EXPECT_EQ(assistant_->DoSmartMappingUsingScripting(
                  R"({"image_mappings":[{"uid":")" + uid + R"(","csv_field":"Photo"},{"uid":")" + uid
                  + R"(","csv_field":"Photo","action":"keep_existing"},{"uid":")" + uid + R"(","csv_field":null}]})"),
              "Success: Smart mapping completed - 1 placeholder(s) created (1 image).");

    // Mappings of any other shape give a result or the script's exception, and never a crash.
    for (const std::string mapping :
         {"not json", "null", "[1,2]", R"({"text_mappings":"abc"})", R"({"text_mappings":[null]})",
          R"({"image_mappings":[{"uid":{}}]})", R"({"text_mappings":[{"uid":1e400,"csv_field":{"a":1}}]})"}) {
        // The inputs range from text that is no JSON to valid JSON with the wrong types, and a uid
        // of 1e400, which is beyond the range of a double.
        const std::string result = assistant_->DoSmartMappingUsingScripting(mapping);
        // Only the start is compared, since the failure count and details vary with the input.
        // Either outcome will do, as long as no placeholder is reported as created.
        EXPECT_TRUE(result.starts_with("Success: Smart mapping completed - 0 placeholder(s) created")
                    || result.starts_with("Error: Script exception - "))
            << mapping << ": " << result;
    }
}
