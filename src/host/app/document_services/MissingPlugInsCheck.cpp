/*
 * Two checks decide whether a document that relies on absent or newer plug-ins may open, and both
 * return true at once when nothing is missing. The first fills a dialog command with plug-in
 * names, runs it, and reads the user's answer from the global error code and a session value. The
 * second only informs: whatever happens to its dialog, it refuses. The first also leaves a note in
 * the document's records when it lets the document open.
 */
#include "host/app/document_services/MissingPlugInsCheck.h"

#include "host/documents/DocumentRecords.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/commands/ErrorUtils.h"
#include "hostlib/dialogs/IDialogManager.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IMissingConversionList.h"
#include "hostlib/document/IPlugInReferences.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/TessarySessionDataManager.h"
#include "hostlib/session/plug_ins/IMissingPlugInList.h"
#include "hostlib/session/plug_ins/IPlugIn.h"

namespace {

// The plug-in's missing plug-ins dialog command, and the session value its "Don't Open" leaves.
constexpr ClassID kMissingPluginsDialogCmdBoss{476};
constexpr TessarySessionDataStoreKeyType kMissingPlugInsChoiceKey{86};
// The plug-in's missing conversions dialog.
constexpr ResourceID kMissingConversionsView{157};

ZqString MessageFor(const IDocument& document, bool canOpen)
{
    const std::string name = document.GetName().GetUTF8String();
    return ZqString::Literal(
        canOpen
            ? "The document \"" + name
                  + "\" holds data of plug-ins that Tessary does not have. Opened without them, it keeps that "
                    "data as it is, but cannot show or change it:"
            : "The document \"" + name + "\" cannot be opened without these plug-ins, which Tessary does not have:");
}

// Joins the names with commas: "A" and "B" give "A, B".
std::string NamesOf(const std::vector<PlugInReference>& plugIns)
{
    std::string names;
    for (const PlugInReference& plugIn : plugIns)
        names += (names.empty() ? "" : ", ") + plugIn.name;
    return names;
}

} // namespace

bool AcceptMissingPlugIns(IDocument& document)
{
    const InterfacePtr<IMissingPlugIns> missing(&document);
    const std::vector<PlugInReference> plugIns = missing ? missing->GetMissing() : std::vector<PlugInReference>{};
    if (plugIns.empty())
        return true;
    // missing cannot be null here, since a null one gives an empty list and has already returned.
    const bool canOpen = missing->CanOpenAnyway();

    const auto command = CmdUtils::CreateCommand(kMissingPluginsDialogCmdBoss);
    const InterfacePtr<IMissingPlugInList> named(command.get());
    // With no list to fill there is no dialog, so the document's own answer stands.
    if (!named)
        return canOpen;
    // Say the user silenced both A and B, and only B is required: B alone is named. Without this
    // list, all are.
    const auto quiet = FromWorkspace<IMissingPlugInList>();
    // One without which the document cannot open is always named: the user must hear why it does not.
    for (const PlugInReference& plugIn : plugIns)
        if (!plugIn.canOpenWithout || !quiet || !quiet->Contains(plugIn.id))
            named->AddPlugIn(plugIn.id);
    if (named->GetCount() != 0) {
        if (const InterfacePtr<IObjectReferenceValue> reference{command.get()})
            reference->Set(UIDRef(GetDataBase(&document), GetUID(&document)));
        if (const InterfacePtr<IStringValue> message{command.get()})
            message->Set(MessageFor(document, canOpen));

        auto& session = TessarySessionDataManager::GetInstance();
        // An old choice or error would read as the answer to this dialog, so both are cleared
        // before it runs.
        session.Remove(kMissingPlugInsChoiceKey);
        ErrorUtils::ZqSetGlobalErrorCode(kSuccess);
        (void)CmdUtils::ProcessCommand(command.get());
        // Either sign is enough to decline. An absent session value reads as 0, which is no
        // refusal, and error codes other than kCancel do not count as one.
        const bool declined =
            ErrorUtils::ZqGetGlobalErrorCode() == kCancel || GetSessionShortValue(kMissingPlugInsChoiceKey, 0) != 0;
        // Cleared before either return, so the answer does not pass for an error of the steps that
        // follow.
        session.Remove(kMissingPlugInsChoiceKey);
        ErrorUtils::ZqSetGlobalErrorCode(kSuccess);
        if (declined)
            return false;
    }
    // The note lists all missing plug-ins, including those that the dialog left out.
    if (canOpen)
        DocumentRecords::Note(document, "Opened without " + NamesOf(plugIns));
    return canOpen;
}

bool AcceptMissingConversions(IDocument& document)
{
    std::vector<ConversionReference> missing = DocumentRecords::MissingConversions(document);
    if (missing.empty())
        return true;
    const auto conversions = FromSession<IMissingConversionList>();
    const auto dialogs = FromApplication<IDialogManager>();
    if (conversions && dialogs) {
        // The list belongs to the session, so entries from an earlier document must go before this
        // one's are added.
        conversions->Clear();
        for (ConversionReference& conversion : missing)
            conversions->AddConversion(std::move(conversion));
        if (const auto dialog = dialogs->CreateNewDialog(kFrontisPluginID, kMissingConversionsView))
            dialog->Open();
        conversions->Clear();
    }
    return false;
}
