/*
 * Drives data merge from loading a source, through placeholders and the record preview, to a
 * merged document or PDF. Sources are small text files written to a temporary folder and loaded by
 * the same command the application processes. Placeholders stand in the text as markers such as
 * <<Name>>, which the preview replaces with a record's values and puts back when it is turned off.
 * Records count from 1, and record 0 ends the preview. The results are read back from the frames,
 * the undo history and the files made.
 */
#include "host/datamerge/DataMerge.h"
#include "host/documents/IPlacedPicture.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/datamerge/DataMergeCommands.h"
#include "hostlib/datamerge/DataMergeUtils.h"
#include "hostlib/document/IDocumentSpreads.h"
#include "hostlib/document/ISpreadContents.h"
#include "hostlib/object_model/Utils.h"
#include "tests/host/scripting/ScriptingFixture.h"
#include "tests/support/TempFolder.h"

#include <gmock/gmock.h>

#include <regex>

namespace {

using testing::ElementsAre;

class DataMergeTest : public ScriptingFixture {
protected:
    // Writes the file, then runs the select command with the document as its item and the file's
    // path as its data. The command's code is returned for the test to judge.
    ErrorCode Load(const std::string& name, const std::string& bytes)
    {
        const auto command = CmdUtils::CreateCommand(kSelectDataSourceCmdBoss);
        command->SetItemList(UIDList(Target()));
        SetData<ISysFileData>(command, TyFile(folder_.Write(name, bytes)));
        const ErrorCode code = CmdUtils::ProcessCommand(command);
        // A failed load would otherwise leave the global error set for the commands that follow.
        ErrorUtils::ZqSetGlobalErrorCode(kSuccess);
        return code;
    }
    static std::string TextOf(const UIDRef& frame)
    {
        return InterfacePtr<IFrameContent>(frame)->GetContent().GetUTF8String();
    }
    /// The texts of every text frame of a document, spread by spread.
    static std::vector<std::string> Texts(IDataBase& dataBase)
    {
        std::vector<std::string> texts;
        const InterfacePtr<IDocumentSpreads> spreads(UIDRef(&dataBase, dataBase.GetRootUID()));
        for (int32_t i = 0; i < spreads->GetSpreadCount(); ++i)
            DocumentModel::ForEachPageItem(UIDRef(&dataBase, spreads->GetNthSpreadUID(i)), [&](const UIDRef& item) {
                const InterfacePtr<IFrameContent> content(item);
                // Page items without frame content give a null interface and are passed over, as
                // are frames that hold something other than text.
                if (content && content->GetKind() == IFrameContent::Kind::kText)
                    texts.push_back(content->GetContent().GetUTF8String());
            });
        return texts;
    }
    std::string Id(const UIDRef& frame) { return std::to_string(uint32_t(frame.GetUID())); }

    TempFolder folder_;
};

TEST_F(DataMergeTest, ScriptsPutPlaceholdersInFramesAndThePreviewShowsARecordAsOneUndoableStep)
{
    // Position 5 lies just after "Dear ", before the comma. Position 99 is past the end of the
    // text, so the second placeholder lands at the end.
    const UIDRef greeting = Frame({0, 0, 200, 50}, ZqString::Literal("Dear , welcome"));
    const UIDRef photo = Frame({0, 60, 200, 160});
    folder_.Write("ada.png", "ada's picture");
    // The field that starts with @ holds file names, and the picture is written beside the source
    // so that the bare name finds it. Lin's last column is left empty.
    ASSERT_EQ(Load("people.csv", "Name,City,@Photo\nAda,London,ada.png\nLin,Oslo,\n"), kSuccess);

    // A placeholder's field can be given as a field object, as with fields[0], or by its name, as
    // with 'City'.
    EXPECT_EQ(Text("var doc = app.activeDocument;\n"
                   "var fields = doc.dataMergeProperties.dataMergeFields;\n"
                   "var story = doc.pageItems.itemByID("
                   + Id(greeting)
                   + ").parentStory;\n"
                     "doc.dataMergeTextPlaceholders.add(story, 5, fields[0]);\n"
                     "doc.dataMergeTextPlaceholders.add(story, 99, 'City');\n"
                     "doc.dataMergeImagePlaceholders.add(doc.pageItems.itemByID("
                   + Id(photo)
                   + "), fields[2]);\n"
                     "fields.length + ' ' + fields[2].fieldName;"),
              "3 @Photo");
    EXPECT_EQ(TextOf(greeting), "Dear <<Name>>, welcome<<City>>");
    // The source has no field called Age, so the script gets an exception that it can catch.
    EXPECT_THAT(Text("try { app.activeDocument.dataMergeTextPlaceholders.add(app.activeDocument.stories[0], 0, "
                     "'Age'); 'added' } catch (e) { e.message }"),
                testing::HasSubstr("cannot be added"));
    const Utils<IMergePlaceholderUtils> placeholders;
    EXPECT_TRUE(placeholders->HasPlaceholders(document_));

    // The count is taken after the script's changes. Each of the two records shown below adds one
    // step.
    const int32_t steps = UndoSteps();
    ASSERT_EQ(DataMerge::ShowRecord(*document_, 1), kSuccess);
    EXPECT_EQ(TextOf(greeting), "Dear Ada, welcomeLondon");
    EXPECT_EQ(InterfacePtr<IPlacedPicture>(photo)->GetBytes(), "ada's picture");
    EXPECT_EQ(DataMerge::PreviewOf(dataBase_)->GetRecordShown(), 1);
    ASSERT_EQ(DataMerge::ShowRecord(*document_, 2), kSuccess);
    EXPECT_EQ(TextOf(greeting), "Dear Lin, welcomeOslo");
    EXPECT_EQ(InterfacePtr<IFrameContent>(photo)->GetKind(), IFrameContent::Kind::kEmpty) << "Lin has no picture";
    EXPECT_EQ(UndoSteps(), steps + 2);
    EXPECT_EQ(FromSession<IUndoHistory>()->GetUndoStepName(0, Target()).GetUTF8String(), "Records Preview");

    // Undoing one step goes back to the record shown before, not to the markers.
    FromSession<IUndoHistory>()->Undo(1, Target());
    EXPECT_EQ(TextOf(greeting), "Dear Ada, welcomeLondon");
    ASSERT_EQ(DataMerge::ShowRecord(*document_, 0), kSuccess);
    EXPECT_EQ(TextOf(greeting), "Dear <<Name>>, welcome<<City>>");
    EXPECT_FALSE(DataMerge::PreviewOf(dataBase_)->IsPreviewOn());
    EXPECT_EQ(FromSession<IUndoHistory>()->GetUndoStepName(0, Target()).GetUTF8String(), "Records Preview Off");
    EXPECT_NE(DataMerge::ShowRecord(*document_, 3), kSuccess) << "there is no third record";
    // The refused record leaves an error that has to be cleared before more commands are run.
    ErrorUtils::ZqSetGlobalErrorCode(kSuccess);
    EXPECT_EQ(TextOf(greeting), "Dear <<Name>>, welcome<<City>>");

    // Text typed while the preview shows a record is not lost when the preview ends.
    ASSERT_EQ(DataMerge::ShowRecord(*document_, 1), kSuccess);
    // The script replaces the whole text, previewed values included. Ending the preview must then
    // keep the new text and not restore the markers.
    EXPECT_EQ(Text("app.activeDocument.stories[0].contents = 'Typed over'; 'typed'"), "typed");
    ASSERT_EQ(DataMerge::ShowRecord(*document_, 0), kSuccess);
    EXPECT_EQ(TextOf(greeting), "Typed over");
    // Ada's picture came from the preview alone, so the frame goes back to being empty.
    EXPECT_EQ(InterfacePtr<IFrameContent>(photo)->GetKind(), IFrameContent::Kind::kEmpty) << "the frame was empty";
}

TEST_F(DataMergeTest, ASourceThatLacksAPlaceholdersFieldFailsThePreparationAndABadFileLoadsNothing)
{
    const UIDRef frame = Frame({0, 0, 200, 50}, ZqString::Literal("x"));
    const Utils<IMergePreparationUtils> preparation;
    // Preparation without a source has an error code of its own, apart from the one for a
    // placeholder whose field is not there.
    EXPECT_EQ(preparation->PrepareMerge(document_, 0), IMergePreparationUtils::kNoDataSourceError);
    ASSERT_EQ(Load("a.csv", "Name\nAda\n"), kSuccess);
    ASSERT_EQ(DataMerge::AddTextPlaceholder(frame, 0, "Name"), kSuccess);
    EXPECT_EQ(preparation->PrepareMerge(document_, 0), kSuccess);

    // The new source replaces the old one, while the placeholder still refers to Name. Loading
    // succeeds, and only the preparation reports the mismatch.
    ASSERT_EQ(Load("b.csv", "Title\nDr\n"), kSuccess);
    EXPECT_EQ(preparation->PrepareMerge(document_, 0), IMergePreparationUtils::kPlaceholderMismatchError);
    EXPECT_EQ(ErrorUtils::ZqGetErrorString(kDataSourceReadError).Translated().GetUTF8String(),
              "The data source file could not be read.");
    EXPECT_EQ(Load("c.xml", "<broken"), kDataSourceReadError);
    // The table still has the field of b.csv, so a file that cannot be read does not displace the
    // source already loaded.
    EXPECT_EQ(DataMerge::DataOf(dataBase_)->GetTable().fields, std::vector<std::string>{"Title"})
        << "the failed load changed nothing";
}

TEST_F(DataMergeTest, AMergeMakesTheDocumentsPagesOnceForEachRecordAsANewDocumentOrAPdfFile)
{
    // The first spread now has two pages, so each record makes a spread of two.
    FrameCommands::AddPage(DocumentModel::FirstSpread(*dataBase_));
    const UIDRef name = Frame({10, 10, 200, 50}, ZqString::Literal("Hello "));
    // This marker is typed as plain text and never added as a placeholder, so the merge must copy
    // it unchanged.
    Frame({10, 900, 200, 950}, ZqString::Literal("Second page of <<Name>>"));
    ASSERT_EQ(Load("people.csv", "Name\nAda\nLin\nKim\n"), kSuccess);
    // "Hello " has six characters, so position 6 is the end of the text.
    ASSERT_EQ(DataMerge::AddTextPlaceholder(name, 6, "Name"), kSuccess);
    // The preview on or off, the merge takes the placeholders; a marker that no placeholder stands for stays.
    ASSERT_EQ(DataMerge::ShowRecord(*document_, 2), kSuccess);

    std::string error;
    IDocument* merged = DataMerge::MergeToNewDocument(*dataBase_, error);
    ASSERT_TRUE(merged) << error;
    IDataBase& mergedData = *DocumentList::DataBaseOf(*merged);
    // Texts come spread by spread, so the records appear in source order with the frames of each
    // kept together. Ada comes first although the preview is on record 2.
    EXPECT_THAT(Texts(mergedData), ElementsAre("Hello Ada", "Second page of <<Name>>", "Hello Lin",
                                               "Second page of <<Name>>", "Hello Kim", "Second page of <<Name>>"));
    const InterfacePtr<IDocumentSpreads> spreads(UIDRef(&mergedData, mergedData.GetRootUID()));
    ASSERT_EQ(spreads->GetSpreadCount(), 3);
    EXPECT_EQ(InterfacePtr<ISpreadContents>(UIDRef(&mergedData, spreads->GetNthSpreadUID(2)))->GetPageBounds().size(),
              2u);
    EXPECT_TRUE(mergedData.IsModified());
    EXPECT_EQ(TextOf(name), "Hello Lin") << "the document itself still shows its preview";

    ASSERT_EQ(DataMerge::ExportPdf(*dataBase_, folder_ / "people.pdf", error), kSuccess) << error;
    const std::string pdf = folder_.Read("people.pdf");
    // The last character class keeps the pattern from matching /Pages, the page tree's nodes.
    // Three records of two pages each give 6 matches.
    const std::regex page(R"(/Type\s*/Page[^s])");
    EXPECT_EQ(std::distance(std::sregex_iterator(pdf.begin(), pdf.end(), page), std::sregex_iterator()), 6);
    // The target's folders do not exist, so the export fails and has to say why.
    EXPECT_NE(DataMerge::ExportPdf(*dataBase_, folder_ / "missing" / "folder" / "x.pdf", error), kSuccess);
    EXPECT_FALSE(error.empty());

    // A source with only its header line loads, but there is nothing to merge.
    ASSERT_EQ(Load("nobody.csv", "Name\n"), kSuccess);
    EXPECT_FALSE(DataMerge::MergeToNewDocument(*dataBase_, error));
    EXPECT_EQ(error, "The data source has no records.");
    // The two are the fixture's document and the one merged from people.csv.
    EXPECT_EQ(list_->GetDocCount(), 2) << "a merge that fails leaves no document behind";
}

} // namespace
