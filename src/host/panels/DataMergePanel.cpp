/*
 * Keeps the data merge panel in step with the front document and turns its clicks into merge
 * actions. AutoAttach subscribes to the document list, the panel manager, the front layout view
 * and the widgets, and AutoDetach takes all of that back. Update sorts the notifications by
 * protocol: button clicks go to Clicked, the preview box to SwitchPreview, and the rest lead to a
 * redraw by Show. No merge state is cached here; Show reads it anew from the document each time,
 * which is why both action methods end by calling it.
 */
#include "host/panels/DataMergePanel.h"

#include "host/datamerge/DataMerge.h"
#include "host/documents/DocumentList.h"
#include "host/documents/FrameCommands.h"
#include "host/layout/LayoutView.h"
#include "host/panels/HostPanelProvider.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/datamerge/DataMergeCommands.h"
#include "hostlib/datamerge/DataMergeUtils.h"
#include "hostlib/dialogs/FileDialog.h"
#include "hostlib/document/IDocument.h"
#include "hostlib/document/IOpenDocumentList.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/IPanelControlData.h"
#include "hostlib/widgets/WidgetIds.h"
#include "hostlib/widgets/control_data/IBooleanControlData.h"
#include "hostlib/widgets/control_data/IStringRowsData.h"
#include "hostlib/widgets/control_data/ITextControlData.h"
#include "hostlib/widgets/control_data/ITriStateControlData.h"
#include "hostlib/widgets/panels/IPanelMgr.h"
#include "platform/windows/window/Windows.h"

#include <filesystem>

namespace {

using HostPanels::FrontDocument;

constexpr int kWholeTree = 16;
// The panel manager tells on its own protocol when a panel was shown or hidden with its palette.
constexpr ZqIID kPanelMgrProtocol{344};
// The one change on the panel manager's protocol that Update acts on.
constexpr ClassID kPanelVisibilityChanged{91274};

constexpr const char* kPreviewBox = "HostDataMergePreview";
// A button must be listed here for its clicks to reach Clicked. The preview box is kept apart
// because it reports on the tri-state protocol, not the boolean one.
constexpr const char* kButtons[] = {"HostDataMergePrevious", "HostDataMergeNext", "HostDataMergeSelect",
                                    "HostDataMergeCreate", "HostDataMergeExport"};

const AddIn kOnProvider{HostPanelProvider::kBoss,
                        {Implementation<DataMergePanelObserver>(DataMergePanelObserver::kIID)}};

// Null when there is no panel manager or no such panel. Show uses this as its test for having
// anything to fill.
IControlView* PanelView()
{
    const auto panels = FromSingleton<IPanelMgr>(kPanelMgrBoss);
    return panels ? panels->GetPanelFromWidgetID(kDataMergePanelWidget) : nullptr;
}

// Gives a null pointer when the panel or the widget is absent, so callers test the result before
// using it.
InterfacePtr<IControlView> Widget(std::string_view name)
{
    const InterfacePtr<IPanelControlData> children(PanelView());
    return children ? children->FindWidget(WidgetIdFromName(name), kWholeTree) : InterfacePtr<IControlView>();
}

// Accepts null, so the helpers below can be called with no document open.
IDataBase* DataBaseOf(IDocument* document)
{
    return document ? DocumentList::DataBaseOf(*document) : nullptr;
}

// Zero stands for no document, no merge data, no data source or a source without records. Callers
// can therefore test this count alone to know whether there is something to preview or merge.
int32_t RecordCount(IDocument* document)
{
    const auto data = DataMerge::DataOf(DataBaseOf(document));
    return data && !data->GetSourcePath().empty() ? int32_t(data->GetTable().records.size()) : 0;
}

// Only a count of exactly 1 takes the singular: 0 and 5 both use the text of many.
ZqString Counted(int32_t count, const char* one, const char* many)
{
    return ZqString::AsNumber(int64_t(count)) + ZqString::Literal(" ") + ZqString(count == 1 ? one : many).Translated();
}

/// Loads the file as the document's data source, as one step of Edit > Undo; a file that cannot be read is
/// reported as any failed command is.
void LoadDataSource(IDocument& document, const std::filesystem::path& file)
{
    // Opened before the preparation so that it and the command fall into one step. End is called
    // only when the command succeeds; the other ways out leave the sequence without it.
    CmdUtils::AbortableSequence sequence(ZqString::Literal("Select Data Source"));
    if (const Utils<IDataMergeSourceUtils> utils; utils)
        utils->PrepareForLoad(kDataMergeLoadSubject, GetUIDRef(&document), nullptr, 0);
    const auto command = CmdUtils::CreateCommand(kSelectDataSourceCmdBoss);
    if (!command)
        return;
    // The command takes its input from outside: the document as its item and the file through
    // ISysFileData. Both must be set before it is processed.
    command->SetItemList(UIDList(GetUIDRef(&document)));
    SetData<ISysFileData>(command, TyFile(file));
    if (CmdUtils::ProcessCommand(command) == kSuccess)
        sequence.End();
}

} // namespace

// The front listener's callback holds this object's address, so it must be removed even if
// AutoDetach never ran; otherwise the next change of front view would call into a destroyed
// object.
DataMergePanelObserver::~DataMergePanelObserver()
{
    LayoutView::RemoveFrontListener(this);
}

void DataMergePanelObserver::AutoAttach()
{
    if (const auto list = FromApplication<IOpenDocumentList>())
        AttachTo(list.get(), IOpenDocumentList::kIID);
    if (const auto panels = FromSingleton<IPanelMgr>(kPanelMgrBoss))
        AttachTo(panels.get(), kPanelMgrProtocol);
    // A change of the front view moves the watch to the new front document first and then redraws
    // the panel from it.
    LayoutView::AddFrontListener(this, [this] {
        WatchFront();
        Show();
    });
    // The subscriptions report later changes only, so the current front document is picked up and
    // drawn by hand once.
    WatchButtons(true);
    WatchFront();
    Show();
}

// Mirrors AutoAttach: each subject is detached with the protocol it was attached with. The list
// and the manager are looked up again because either may be gone by now.
void DataMergePanelObserver::AutoDetach()
{
    LayoutView::RemoveFrontListener(this);
    WatchButtons(false);
    if (const auto list = FromApplication<IOpenDocumentList>())
        DetachFrom(list.get(), IOpenDocumentList::kIID);
    if (const auto panels = FromSingleton<IPanelMgr>(kPanelMgrBoss))
        DetachFrom(panels.get(), kPanelMgrProtocol);
    StopWatchingFront();
}

void DataMergePanelObserver::Update(ClassID change, ISubject* subject, ZqIID protocol, void* changedBy)
{
    // The subject of a click is the button itself, and its widget ID tells Clicked which one it
    // was. Clicked redraws the panel, so Update returns without calling Show.
    if (protocol == IBooleanControlData::kIID) {
        if (const InterfacePtr<IControlView> clicked(subject); clicked)
            Clicked(clicked->GetWidgetID());
        return;
    }
    if (protocol == ITriStateControlData::kIID) {
        SwitchPreview(change == kTrueStateMessage);
        return;
    }
    // Other news from the panel manager changes nothing that this panel shows.
    if (protocol == kPanelMgrProtocol && change != kPanelVisibilityChanged)
        return;
    // While a document closes, its address is handed on so that neither the watch nor the redraw
    // settles on the document that is going away. For any other change this is null.
    const void* closing = change == IOpenDocumentList::kCloseDocumentMessage ? changedBy : nullptr;
    // Only news from the document list moves the watch here. Other changes that get this far need
    // just the redraw.
    if (protocol == IOpenDocumentList::kIID)
        WatchFront(closing);
    Show(closing);
}

// Attaches or detaches all the widgets with the same code, so the two directions cannot drift
// apart. Widgets that are not found are skipped.
void DataMergePanelObserver::WatchButtons(bool watch)
{
    for (const char* name : kButtons) {
        const auto view = Widget(name);
        if (!view)
            continue;
        if (watch)
            AttachTo(view.get(), IBooleanControlData::kIID);
        else
            DetachFrom(view.get(), IBooleanControlData::kIID);
    }
    if (const auto box = Widget(kPreviewBox); box && watch)
        AttachTo(box.get(), ITriStateControlData::kIID);
    else if (box)
        DetachFrom(box.get(), ITriStateControlData::kIID);
}

void DataMergePanelObserver::SwitchPreview(bool on)
{
    IDocument* document = FrontDocument();
    const auto preview = DataMerge::PreviewOf(DataBaseOf(document));
    // Nothing is done when the preview already matches the box. Switching on starts at record 1;
    // switching off, or switching on without records, asks for record 0.
    if (document && preview && preview->IsPreviewOn() != on)
        DataMerge::ShowRecord(*document, on && RecordCount(document) > 0 ? 1 : 0);
    // Needed even when nothing was switched: a box ticked without a document or records no longer
    // matches the preview, and this clears it again.
    Show();
}

void DataMergePanelObserver::Clicked(WidgetID button)
{
    IDocument* document = FrontDocument();
    IDataBase* dataBase = DataBaseOf(document);
    if (!document || !dataBase)
        return;
    const auto preview = DataMerge::PreviewOf(dataBase);
    // Zero means that the preview is off, which blocks both Previous and Next below. With 5
    // records, Previous works from 2 to 5 and Next from 1 to 4.
    const int32_t shown = preview && preview->IsPreviewOn() ? preview->GetRecordShown() : 0;
    const int32_t records = RecordCount(document);
    std::string error;
    if (button == WidgetIdFromName("HostDataMergePrevious") && shown > 1) {
        DataMerge::ShowRecord(*document, shown - 1);
    } else if (button == WidgetIdFromName("HostDataMergeNext") && shown > 0 && shown < records) {
        DataMerge::ShowRecord(*document, shown + 1);
    } else if (button == WidgetIdFromName("HostDataMergeSelect")) {
        const auto chosen = FileDialog::Run(
            GetActiveWindow(), {.kind = FileDialog::Kind::kOpen,
                                .filters = {{ZqString("$$$/HostPanels/DataSources").Translated().GetWideString(),
                                             {".csv", ".txt", ".tsv", ".xml"}}},
                                .title = ZqString("$$$/HostPanels/SelectDataSource").Translated().GetWideString()});
        // A dismissed dialog gives no file, and the present data source is then left alone.
        if (chosen)
            LoadDataSource(*document, *chosen);
    } else if (button == WidgetIdFromName("HostDataMergeCreate")) {
        // The merge reports its reason through the error text, which is passed on with the global
        // error code.
        if (!DataMerge::MergeToNewDocument(*dataBase, error))
            ErrorUtils::ZqSetGlobalErrorCode(kFailure, ZqString::Literal(error));
    } else if (button == WidgetIdFromName("HostDataMergeExport")) {
        const auto chosen =
            FileDialog::Run(GetActiveWindow(), {.kind = FileDialog::Kind::kSave,
                                                .extensions = {".pdf"},
                                                .name = document->GetName().Translated().GetWideString()});
        // The export runs only with a chosen file, so dismissing the dialog raises no error.
        if (chosen && DataMerge::ExportPdf(*dataBase, *chosen, error) != kSuccess)
            ErrorUtils::ZqSetGlobalErrorCode(kFailure, ZqString::Literal(error));
    }
    Show();
}

ZqString DataMergePanelObserver::DescribeSource(IDocument* document)
{
    const auto data = DataMerge::DataOf(DataBaseOf(document));
    if (!data || data->GetSourcePath().empty())
        return ZqString("$$$/HostPanels/NoDataSource").Translated();
    // Shows the file's name without its folders, then the count: a source ending in people.csv
    // with 3 records gives "people.csv · 3" and the plural text.
    return ZqString::Literal(std::filesystem::path(data->GetSourcePath()).filename().string() + " · ")
           + Counted(RecordCount(document), "$$$/HostPanels/RecordLower", "$$$/HostPanels/RecordsLower");
}

// With record 2 of 5 shown, joins the translated word for a record, 2, the translated "of" text
// and 5. With the preview off it gives the text for no record.
ZqString DataMergePanelObserver::DescribeRecord(IDocument* document)
{
    const auto preview = DataMerge::PreviewOf(DataBaseOf(document));
    if (!preview || !preview->IsPreviewOn())
        return ZqString("$$$/HostPanels/NoRecord").Translated();
    return ZqString("$$$/HostPanels/Record").Translated() + ZqString::Literal(" ")
           + ZqString::AsNumber(int64_t(preview->GetRecordShown())) + ZqString::Literal(" ")
           + ZqString("$$$/HostPanels/Of").Translated() + ZqString::Literal(" ")
           + ZqString::AsNumber(int64_t(RecordCount(document)));
}

// Safe to call at any time, since it does nothing without a panel and treats a missing document as
// one without data. It changes widgets only, never the document.
void DataMergePanelObserver::Show(const void* closing) const
{
    if (!PanelView())
        return;
    IDocument* document = FrontDocument(closing);
    const auto data = DataMerge::DataOf(DataBaseOf(document));
    const auto preview = DataMerge::PreviewOf(DataBaseOf(document));
    const int32_t records = RecordCount(document);
    const int32_t shown = preview && preview->IsPreviewOn() ? preview->GetRecordShown() : 0;
    if (const InterfacePtr<ITextControlData> text{Widget("HostDataMergeSource").get()})
        text->SetString(DescribeSource(document));
    if (const InterfacePtr<ITextControlData> text{Widget("HostDataMergeRecord").get()})
        text->SetString(DescribeRecord(document));
    if (const InterfacePtr<IStringRowsData> rows{Widget("HostDataMergeFields").get()}) {
        // Cleared before the source is checked, so the fields of an earlier document do not stay
        // when the new one has no source.
        rows->Clear();
        if (data && !data->GetSourcePath().empty())
            for (const std::string& field : data->GetTable().fields)
                rows->AddString(ZqString::Literal(field));
    }
    // The box follows the document's preview, not the last click, and is touched only when the two
    // differ.
    if (const InterfacePtr<ITriStateControlData> check{Widget(kPreviewBox).get()}) {
        if (shown > 0 && !check->IsSelected())
            check->Select(true, false);
        else if (shown == 0 && check->IsSelected())
            check->Deselect(true, false);
    }
    // Skips widgets that are absent or already in the wanted state.
    const auto enable = [](const char* name, bool enabled) {
        if (const auto view = Widget(name); view && view->IsEnabled() != enabled)
            view->Enable(enabled);
    };
    // These conditions match the tests in Clicked for Previous and Next and have to change with
    // them. With record 1 of 3 shown, Previous is off and Next is on. Selecting a source needs
    // just a document, because it is the step that brings in the records the others wait for.
    enable(kPreviewBox, records > 0);
    enable("HostDataMergePrevious", shown > 1);
    enable("HostDataMergeNext", shown > 0 && shown < records);
    enable("HostDataMergeSelect", document != nullptr);
    enable("HostDataMergeCreate", records > 0);
    enable("HostDataMergeExport", records > 0);
}
