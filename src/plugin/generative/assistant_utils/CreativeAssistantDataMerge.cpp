// The assistant's data-merge tool: the front document takes the data source that the user attached to the prompt,
// the placeholders of the service's field mapping, and is merged to new documents, a PDF file or the records preview.
#include "hostlib/base/FileUtils.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/commands/ErrorUtils.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/datamerge/DataMergeCommands.h"
#include "hostlib/datamerge/DataMergeData.h"
#include "hostlib/datamerge/DataMergeUtils.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IStyleLists.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/IActiveContext.h"
#include "hostlib/session/IPreferenceWorkspace.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/panels/IPanelMgr.h"
#include "platform/fenlab/serialize/Json.h"
#include "plugin/generative/assistant_utils/AssistantText.h"
#include "plugin/generative/assistant_utils/CreativeAssistantUtils.h"
#include "plugin/generative/assistant_utils/DataMergeScripts.h"

#include <algorithm>
#include <array>

namespace {

using AssistantText::ScriptRun;

// Compared with a lower-cased extension, so entries here must be lower case and without a dot.
constexpr std::array<std::string_view, 4> kDataSourceExtensions = {"csv", "txt", "tsv", "xml"};
/// What the host's load reports when the user cancelled it.
constexpr ErrorCode kLoadCancelled{2};

// The steps below hand their outcome on as text, and this prefix is what marks success. A message
// that is reworded must keep it exactly, capital and colon included, or ExecuteDataMerge takes the
// step for a failure.
bool BeginsWithSuccess(const std::string& text)
{
    return text.starts_with("Success:");
}

/// The tool's result, less its closing brace, which the caller adds after what it appends.
std::string ToolResult(bool success, const std::string& result, const std::string& error)
{
    // Both texts are escaped, so quotes and line breaks in a host message cannot end the string
    // early. For a failure with the error text no "x", the output is
    // {"success":false,"result":"","error":"no \"x\"" and still needs its brace.
    return std::string("{\"success\":") + (success ? "true" : "false") + ",\"result\":\""
           + AssistantText::EscapeJsonString(result) + "\",\"error\":\"" + AssistantText::EscapeJsonString(error)
           + "\"";
}

/// The document of the view in front; null when there is none.
IDocument* FrontDocument()
{
    const auto context = FromSession<IActiveContext>();
    return context ? context->GetContextDocument() : nullptr;
}

/// The document's companion object, which carries its merge data and preview; empty when it has none.
InterfacePtr<IPreferenceWorkspace> CompanionOf(IDocument* document)
{
    // The companion is reached through the document's workspace reference, so a document that
    // offers no workspace gives an empty pointer.
    const InterfacePtr<IDocumentWorkspace> workspace(document);
    return workspace ? InterfacePtr<IPreferenceWorkspace>(workspace->GetWorkspaceRef())
                     : InterfacePtr<IPreferenceWorkspace>();
}

InterfacePtr<IMergePreviewData> PreviewDataOf(IDocument* document)
{
    const auto companion = CompanionOf(document);
    return companion ? InterfacePtr<IMergePreviewData>(companion) : InterfacePtr<IMergePreviewData>();
}

/// The host's text for an error code, in UTF-8.
std::string ErrorText(ErrorCode code)
{
    return ErrorUtils::ZqGetErrorString(code).Translated().GetUTF8String();
}

/// Switches the preview off before the placeholders are needed: nothing to do while it is off.
ErrorCode SwitchPreviewOff(IDocument* document)
{
    // A document without preview data counts as having its preview off, so a merge is not held up
    // by it.
    const auto preview = PreviewDataOf(document);
    if (!preview || !preview->IsPreviewOn())
        return kSuccess;
    // The -1 stands for no record; SetPreviewState also passes -1 as the record index when it
    // switches off.
    const ErrorCode code = CreativeAssistantUtils::SetPreviewState(document, false, -1);
    // The failure is the strategy's to report; it is no error for the next command.
    if (code != kSuccess)
        ErrorUtils::ZqSetGlobalErrorCode(kSuccess);
    return code;
}

std::string LowerCase(std::string text)
{
    // The parameter is unsigned because std::tolower is undefined for negative values other than
    // EOF, which bytes outside ASCII can be where char is signed.
    std::ranges::transform(text, text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

} // namespace

namespace AssistantText {

std::string JsonValueToText(const fenlab::serialize::JsonValue& value)
{
    try {
        // An encoding failure arrives as an exception and leaves as an empty string, so callers
        // need no handler of their own for it.
        return fenlab::serialize::JsonEncode(value);
    } catch (const std::exception&) {
        return {};
    }
}

} // namespace AssistantText

// Runs load, mapping and merge in that order and stops at the first one whose text does not begin
// with "Success:". Earlier steps are not undone: a data source that was loaded stays loaded when
// the mapping fails. A failed load or mapping puts its text in "error" and leaves "result" empty,
// while a failed merge also gives a summary in "result".
std::string CreativeAssistantUtils::ExecuteDataMerge(bool updateInPlace, bool exportPdf, const std::string& mapping)
{
    const std::string loaded = DoLoadFile();
    if (!BeginsWithSuccess(loaded))
        return ToolResult(false, "", loaded);
    std::string mapped;
    // An empty mapping means that the document's present placeholders are to be used, so the step
    // is skipped and left out of the report.
    const bool mappingRan = !mapping.empty();
    if (mappingRan) {
        mapped = DoSmartMappingUsingScripting(mapping);
        if (!BeginsWithSuccess(mapped))
            return ToolResult(false, "", mapped);
    }
    std::string pdfPath;
    const std::string merged = DoPerformMerge(updateInPlace, exportPdf, pdfPath);
    if (!BeginsWithSuccess(merged)) {
        // Only a failed preparation is a mismatch of placeholders and fields; any other failure says what it was.
        std::string summary = "Data Merge operation failed: ";
        // These tests match the wording of DoPerformMerge, so the messages there and here must
        // change together. The summary goes to "result", and the full text still goes to "error".
        if (merged.find("No data merge placeholders found") != std::string::npos)
            summary += "No placeholder found in the document, aborting Merge.";
        else if (merged.starts_with("Error: Merge preparation failed"))
            summary += "Placeholder mismatch, aborting Merge.";
        else
            summary += merged;
        return ToolResult(false, summary, merged);
    }
    // A save dialog that the user cancelled leaves no PDF to point at.
    const bool cancelled = exportPdf && merged.starts_with("Success: PDF export for datamerge operation was cancelled");
    const bool exported = exportPdf && !cancelled;
    std::string result = cancelled ? "The PDF export was cancelled, so no merged PDF was made."
                                   : "Data Merge Operation completed successfully.";
    result += "\n\nSteps completed:\n1. " + loaded + "\n";
    if (mappingRan)
        result += "2. " + mapped + "\n";
    // The merge is step 3 after a mapping and step 2 without one, so the numbers stay consecutive.
    result += (mappingRan ? "3. " : "2. ") + merged;
    if (exported)
        result += "\n\nExported PDF is available at: " + pdfPath;
    return ToolResult(true, result, "");
}

// Works in two commands: the first sets the preview switch and the record number on the document,
// the second merges the chosen record into the document's entries. Both stand in one sequence, so
// a failure of the second takes the first back as well. When enabling, recordNumber counts from 1.
ErrorCode CreativeAssistantUtils::SetPreviewState(IDocument* document, bool enablePreview, int32_t recordNumber)
{
    const UIDRef documentRef = GetUIDRef(document);
    const auto companion = CompanionOf(document);
    IDataBase* dataBase = documentRef.GetDataBase();
    if (!dataBase)
        return kFailure;
    // Every way out but the last, a throw included, takes back what the switch did so far.
    CmdUtils::AbortableSequence sequence(ZqString::Literal(enablePreview ? "Records Preview" : "Records Preview Off"));

    const auto preview = CmdUtils::CreateCommand(kSetDataMergePreviewCmdBoss);
    if (!preview)
        return kFailure;
    SetData<IBooleanValue>(preview, enablePreview);
    SetData<IIntegerValue>(preview, recordNumber);
    preview->SetItemList(UIDList(documentRef));
    if (const ErrorCode code = CmdUtils::ProcessCommand(preview); code != kSuccess)
        return code;

    // The second command works on the document's entries, not on the document itself. A document
    // without an entry list gives an empty list.
    UIDList entries(dataBase);
    if (const InterfacePtr<IDocumentEntryList> list(document); list)
        for (int32_t i = 0; i < list->GetEntryCount(); ++i)
            entries.Append(list->GetNthEntryUID(i));
    // The merge command counts records from 0, so record 1 becomes index 0. Switching off gives -1
    // whatever recordNumber says.
    const int32_t recordIndex = enablePreview ? recordNumber - 1 : -1;

    const auto merge = CmdUtils::CreateCommand(kMergeRecordCmdBoss);
    if (!merge)
        return kFailure;
    if (const InterfacePtr<IMergeRecordCmdData> data(merge); data)
        data->Set(documentRef, InterfacePtr<IMergeRecordData>(companion).get(), recordIndex);
    merge->SetItemList(entries);
    if (const ErrorCode code = CmdUtils::ProcessCommand(merge); code != kSuccess)
        return code;
    // Reached only when both commands have succeeded; this is what keeps their changes.
    sequence.End();
    return kSuccess;
}

// With no uploads, accepts a data source that the front document already has loaded and loads
// nothing. Otherwise it loads one uploaded file by the host's command. Failures, exceptions
// included, are returned as text that does not begin with "Success:".
std::string CreativeAssistantUtils::DoLoadFile()
{
    if (m_uploadedFiles.empty()) {
        try {
            IDocument* document = FrontDocument();
            if (!document)
                return "Error: No active document found and no data source file was provided.";
            const Utils<IDataMergeSourceUtils> utils;
            // An absent host utility leaves the source empty, which ends in the same answer as
            // having no data source.
            const auto source = utils ? utils->QueryDataSource(document) : InterfacePtr<IDataMergeSource>();
            if (!source || !source->IsDataSourceLoaded(document, 0))
                return "Error: No data source file was uploaded and no data source is currently loaded. Upload a "
                       "CSV, tab-delimited (.txt, .tsv), or data-merge XML (.xml), or load a data source from the "
                       "Data Merge panel.";
            return "Success: Data source is already loaded. Data merge is ready.";
        } catch (const std::exception&) {
            return "Error: No data source file found.";
        } catch (...) {
            return "Error: No data source file was provided.";
        }
    }
    // The first upload with a supported extension is used and the rest are ignored: from "a.png",
    // "b.CSV" and "c.txt" it picks "b.CSV".
    const auto chosen = std::ranges::find_if(m_uploadedFiles, [](const std::string& path) {
        const std::string extension =
            LowerCase(FileUtils::GetExtension(FileUtils::ZqStringToTyFile(ZqString::Literal(path))).GetUTF8String());
        return std::ranges::find(kDataSourceExtensions, extension) != kDataSourceExtensions.end();
    });
    if (chosen == m_uploadedFiles.end())
        return "Error: No supported data source file was found in the uploads. Use .csv, .txt, .tsv, or .xml.";
    const std::string path = *chosen;
    try {
        IDocument* document = FrontDocument();
        if (!document)
            return "Error: No active document found. Ask user to open a document before loading a data source.";
        const TyFile file = FileUtils::ZqStringToTyFile(ZqString::Literal(path));
        if (!file.Exists())
            return "Error: The data source file does not exist at the specified path: " + path;

        // Declared outside the inner block because it is needed after the sequence there has been
        // destroyed.
        ErrorCode code = kSuccess;
        try {
            CmdUtils::AbortableSequence sequence(ZqString("kSelectDataSourceCmdString"));
            if (const Utils<IDataMergeSourceUtils> utils; utils)
                utils->PrepareForLoad(kDataMergeLoadSubject, GetUIDRef(document), nullptr, 2);
            const auto command = CmdUtils::CreateCommand(kSelectDataSourceCmdBoss);
            if (command)
                command->SetItemList(UIDList(GetUIDRef(document)));
            const InterfacePtr<ISysFileData> fileData(command);
            // This return leaves the sequence without its End, so whatever PrepareForLoad did
            // inside it is taken back.
            if (!fileData)
                return "Error: Unable to parse the datasource, Ask user to try loading the file manually from Data "
                       "Merge panel.";
            fileData->Set(file);
            SetData<ICommandFlagData>(command, 0);
            SetData<IBooleanValue>(command, false);
            CmdUtils::ProcessCommand(command);
            // The outcome is read from the global error code, not from the command's return value,
            // so it must be fetched before anything clears that code.
            code = ErrorUtils::ZqGetGlobalErrorCode();
            if (code == kSuccess) {
                // The sequence is ended first, so the load is already kept when the document's
                // hook hears of it.
                sequence.End();
                if (const InterfacePtr<IDataSourceLoadedHook> hook(document); hook)
                    hook->OnDataSourceLoaded();
                return "Success: Data source file loaded successfully from " + path + ". Data merge is now ready.";
            }
        } catch (...) {
            // The sequence is aborted by now; the failure is told as text, and is no error for the next command.
            ErrorUtils::ZqSetGlobalErrorCode(kSuccess);
            // Thrown on so that the outer handlers turn it into text; this block is here for the
            // error code alone.
            throw;
        }
        // The sequence was destroyed at the end of the block above, so the code is cleared after
        // the abort and not before it. The local copy still holds the reason for the messages
        // below.
        ErrorUtils::ZqSetGlobalErrorCode(kSuccess);
        if (code == kLoadCancelled)
            return "Error: Data merge operation is cancelled.";
        const std::string text = ErrorText(code);
        // An error without a text of its own is reported by its number, so the answer still says
        // something about the cause.
        if (text.empty())
            return "Error: Failed to load data source file, with Error code: " + std::to_string(int32_t(code));
        return "Error loading data source: " + text;
    } catch (const std::exception& exception) {
        return std::string("Error: Exception occurred while loading data source: ") + exception.what();
    } catch (...) {
        return "Error: Unknown exception occurred while loading data source.";
    }
}

// Builds a script around the mapping JSON and runs it in the host's engine. The script's text is
// returned as it is, and its opening decides both whether the changes are kept here and whether
// ExecuteDataMerge goes on.
std::string CreativeAssistantUtils::DoSmartMappingUsingScripting(const std::string& mappingJson)
{
    try {
        // The script reports its own failures as text; the changes it made before one are taken back, so that a
        // failed step leaves the document as it was.
        CmdUtils::AbortableSequence sequence;
        const ScriptRun run = AssistantText::RunEmbeddedScript(DataMergeScripts::SmartMapping(mappingJson));
        if (run.outcome == ScriptRun::Outcome::kNoScripting)
            return "Error: Ombrel utils not available.";
        if (run.outcome == ScriptRun::Outcome::kFailed)
            return "Error: Smart mapping script failed - " + run.text;
        // A script can run to its end and still report an error. The sequence is then left without
        // End, and its destructor takes the changes back.
        if (BeginsWithSuccess(run.text))
            sequence.End();
        return run.text;
    } catch (const std::exception& exception) {
        return std::string("Error: Exception occurred during script-based smart mapping: ") + exception.what();
    } catch (...) {
        return "Error: Unknown exception occurred during script-based smart mapping.";
    }
}

// Checks for a document, then for placeholders, then prepares the merge, and hands over to one of
// three routes. pdfPath is passed on to the PDF route alone; the other two leave it unchanged.
std::string CreativeAssistantUtils::DoPerformMerge(bool updateInPlace, bool pdfExport, std::string& pdfPath)
{
    try {
        IDocument* document = FrontDocument();
        if (!document)
            return "Error: No active document found.";
        const Utils<IMergePlaceholderUtils> placeholders;
        // An absent utility is reported like a document without placeholders, since neither allows
        // a merge.
        if (!placeholders || !placeholders->HasPlaceholders(document))
            return "Error: No data merge placeholders found in the document. Use smart mapping tool to invoke the "
                   "placeholder mapping, and then do datamerge";
        const Utils<IMergePreparationUtils> preparation;
        // An absent utility counts as a failed preparation, so the merge never starts unprepared.
        const ErrorCode prepared = preparation ? preparation->PrepareMerge(document, 0) : kFailure;
        if (prepared != kSuccess) {
            // Both messages begin with "Error: Merge preparation failed", which ExecuteDataMerge
            // looks for when it reports a placeholder mismatch.
            const std::string text = ErrorText(prepared);
            if (!text.empty())
                return "Error: Merge preparation failed - " + text;
            return "Error: Merge preparation failed. Ask user to check that placeholders match the fields in your "
                   "data source in Data Merge panel. Error code: "
                   + std::to_string(int32_t(prepared));
        }
        // PDF export is tested first, so it wins when updateInPlace is set too. With neither flag,
        // a new merged document is made.
        if (pdfExport)
            return DoDataMergePDFExport(document, pdfPath);
        if (updateInPlace)
            return DoMergeInPlace(document);
        return DoCreateMergedDocument(document);
    } catch (const std::exception& exception) {
        return std::string("Error: Exception occurred during merge: ") + exception.what();
    } catch (...) {
        return "Error: Unknown exception occurred during merge.";
    }
}

std::string CreativeAssistantUtils::DoCreateMergedDocument(IDocument* document)
{
    try {
        // The preview must be off before the script runs; if it cannot be switched off, no merge
        // is tried and the user is asked to do it by hand.
        if (SwitchPreviewOff(document) != kSuccess)
            return "Error: Failed to disable preview before creating merged document. Manually disable from "
                   "dataMerge panel and try again.";
        const ScriptRun run = AssistantText::RunEmbeddedScript(DataMergeScripts::MergedDocument());
        if (run.outcome == ScriptRun::Outcome::kNoScripting)
            return "Error: Creation of Merged document failed with error 'Ombrels utils not available.";
        if (run.outcome == ScriptRun::Outcome::kFailed)
            return "Error: Creating Merged document failed with error " + run.text;
        // The script's text is passed on unchanged, so an error that the script reports itself
        // reaches ExecuteDataMerge as a failure.
        return run.text;
    } catch (const std::exception& exception) {
        return std::string("Error: Exception creating merged document: ") + exception.what();
    } catch (...) {
        return "Error: Unknown exception creating merged document.";
    }
}

// Runs the export script and takes the path of the finished file out of its text. pdfPath is
// written only when a successful text holds the marker, and otherwise keeps the caller's value.
std::string CreativeAssistantUtils::DoDataMergePDFExport(IDocument* document, std::string& pdfPath)
{
    try {
        if (SwitchPreviewOff(document) != kSuccess)
            return "Error: DataMerge preview is enabled, Unable to disable it. Manually disable from dataMerge panel "
                   "and try again.";
        const ScriptRun run = AssistantText::RunEmbeddedScript(DataMergeScripts::PdfExport());
        if (run.outcome == ScriptRun::Outcome::kNoScripting)
            return "Error: Ombrel utilities not available.";
        if (run.outcome == ScriptRun::Outcome::kFailed)
            return "Error: PDFExport failed while merging the document with error, " + run.text;
        const std::string& result = run.text;
        if (!BeginsWithSuccess(result)) {
            // A cancelled dialog is the user's choice, so the script's error is turned into a
            // success text, and pdfPath stays as it was.
            if (result.starts_with("Error: User cancelled"))
                return "Success: PDF export for datamerge operation was cancelled by user. User must be informed data "
                       "merge is cancelled.";
            return result;
        }
        constexpr std::string_view kPdfAt = "PDF at: ";
        // The path is everything after the marker to the end of the text: "Success: PDF at:
        // out.pdf" gives "out.pdf". The script must therefore write nothing behind the path.
        if (const size_t at = result.find(kPdfAt); at != std::string::npos)
            pdfPath = result.substr(at + kPdfAt.size());
        // The script's word is not enough: a named file that is not on disk turns the success into
        // an error. With no path there is nothing to test.
        if (!pdfPath.empty() && !FileUtils::ZqStringToTyFile(ZqString::Literal(pdfPath)).Exists())
            return "Error: PDF export completed but file was not created at expected location.";
        return result;
    } catch (const std::exception& exception) {
        return std::string("Error: Exception during PDF export: ") + exception.what();
    } catch (...) {
        return "Error: Unknown exception during PDF export.";
    }
}

// Makes no new document: it shows the first record in the front document by switching the records
// preview on.
std::string CreativeAssistantUtils::DoMergeInPlace(IDocument* document)
{
    try {
        const auto companion = CompanionOf(document);
        const InterfacePtr<IMergePreviewData> preview =
            companion ? InterfacePtr<IMergePreviewData>(companion) : InterfacePtr<IMergePreviewData>();
        if (!preview)
            return "Error: Tessary in-place merge is preview mode. Failed to access data merge preview settings.";
        // A preview that is already on is left at its record and reported as a success, before the
        // settings and records are looked at.
        if (preview->IsPreviewOn())
            return "Success: Tessary in-place merge is preview mode. Data merge preview is already showing record #"
                   + std::to_string(preview->GetRecordShown()) + ".";
        const InterfacePtr<IMergeSettings> settings(companion);
        if (!settings)
            return "Error: Could not access data merge settings.";
        // Stays empty when the utility is absent, so that case gives the same answer as a source
        // without records.
        std::vector<int32_t> records;
        if (const Utils<IDataMergeSourceUtils> utils; utils)
            utils->ListRecords(document, settings.get(), records);
        if (records.empty())
            return "Error: The data source is has no records in it.";
        // Record 1 is the first one, since SetPreviewState counts from 1 and passes index 0 to the
        // merge command.
        if (const ErrorCode code = SetPreviewState(document, true, 1); code != kSuccess) {
            std::string text = ErrorText(code);
            // The failure is told in the returned text, so the global code is cleared to keep it
            // from the next command.
            ErrorUtils::ZqSetGlobalErrorCode(kSuccess);
            return "Error: Tessary in-place merge is preview mode. Failed to enable preview, "
                   + (text.empty() ? std::string("Unknown error") : text);
        }
        // The panel has a handler of its own because the preview is already on by now; in the
        // outer one, a failure to show the panel would be reported as a failed merge.
        try {
            if (const auto panels = FromSingleton<IPanelMgr>(kPanelMgrBoss))
                panels->ShowPanelByWidgetID(kDataMergePanelWidget, true);
        } catch (...) {
            // The records are shown in the document all the same.
        }
        return "Success: Tessary in-place merge is preview mode. Records preview is shown in the document.";
    } catch (const std::exception& exception) {
        return std::string("Error: Exception enabling preview: ") + exception.what();
    } catch (...) {
        return "Error: Unknown exception enabling preview.";
    }
}
