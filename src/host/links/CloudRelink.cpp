// The relink of page items to cloud assets: the session's waiting request and targets, and the ways on.
#include "host/links/CloudRelink.h"
#include "host/documents/DocumentBosses.h"
#include "host/links/LinkFiles.h"
#include "hostlib/base/ZqString.h"
#include "hostlib/clouddocs/ICloudDocumentPrefs.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/dialogs/FileDialog.h"
#include "hostlib/document/IDocumentKey.h"
#include "hostlib/extensions/ExtensionPanelUtils.h"
#include "hostlib/links/ILinkUtils.h"
#include "hostlib/links/ILinks.h"
#include "hostlib/links/IRelinkTargets.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/TessarySessionDataManager.h"
#include "platform/lumo/core/MainThread.h"
#include "platform/windows/window/Windows.h"

namespace {

/// The picker's place button says what it does while the picker relinks.
constexpr TessarySessionDataStoreKeyType kPlaceButtonLabel{81};
constexpr char kPlacePicker[] = "placeLinkOrEmbedPicker";

// The session's one waiting relink. A new request replaces the one before it entirely; there is no
// queue, and the remaining items travel in `targets_`.
class LinkTargetSource final : public CZqUnknown<ILinkTargetSource> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] bool IsRelinkPending() const override { return pending_; }
    std::int32_t ReadPendingRelink(std::string& request, std::int32_t& documentId, UID& link, UID& object,
                                   UIDList& targets) const override
    {
        // With nothing pending the output arguments are left untouched, so callers must look at
        // the result before using them.
        if (!pending_)
            return kNothingPending;
        request = request_;
        documentId = documentId_;
        link = link_;
        object = object_;
        targets = targets_;
        return kRead;
    }
    void MarkRelinkDone() override
    {
        // Only the flag and the targets are reset. The other fields keep their old values, which
        // ReadPendingRelink no longer hands out until the next request overwrites them.
        pending_ = false;
        targets_ = UIDList();
    }
    void SetPendingRelink(const std::string& request, std::int32_t documentId, UID link, UID object,
                          const UIDList& targets) override
    {
        pending_ = true;
        request_ = request;
        documentId_ = documentId;
        link_ = link;
        object_ = object;
        targets_ = targets;
    }

private:
    bool pending_ = false;
    std::string request_;
    // Also the value that `Start` passes for a document without a key.
    std::int32_t documentId_ = -1;
    UID link_ = kInvalidUID;
    UID object_ = kInvalidUID;
    UIDList targets_;
};

// Holds the targets apart from the pending request, with a note whether they are embedded.
// `FromComputer` clears it; `End` does not touch it.
class RelinkTargetHolder final : public CZqUnknown<IRelinkTargetHolder> {
public:
    using CZqUnknown::CZqUnknown;

    [[nodiscard]] bool HoldsTargets() const override { return !targets_.IsEmpty(); }
    [[nodiscard]] UIDList GetTargets() const override { return targets_; }
    [[nodiscard]] bool AreEmbedded() const override { return embedded_; }
    void Hold(const UIDList& targets, bool embedded) override
    {
        targets_ = targets;
        embedded_ = embedded;
    }
    void Clear() override
    {
        targets_ = UIDList();
        embedded_ = false;
    }

private:
    UIDList targets_;
    bool embedded_ = false;
};

// Incremented before use, so the first request is "cloud-relink-1" and each later one gets a new
// name.
int32_t gNextRequest = 0;

void SetRelinkMode(bool relinkMode)
{
    const auto prefs = FromWorkspace<ICloudDocumentPrefs>();
    // Without a real change no command is processed, so `Start` may run for one target after
    // another at no cost.
    if (!prefs || prefs->Get().relinkMode == relinkMode)
        return;
    // Works on a copy of all the preferences, so that the command changes the relink mode and
    // keeps the rest.
    ICloudDocumentPrefs::Prefs changed = prefs->Get();
    changed.relinkMode = relinkMode;
    const auto command = CmdUtils::CreateCommand(kSetCloudDocumentPrefsCmdBoss);
    if (const InterfacePtr<ICloudDocumentPrefs> data(command.get()); data) {
        data->Set(changed);
        (void)CmdUtils::ProcessCommand(command.get());
    }
}

// Missing preferences count as not turned, which sends `Continue` to the cloud picker.
bool TurnedToComputer()
{
    const auto prefs = FromWorkspace<ICloudDocumentPrefs>();
    return prefs && prefs->Get().pickerMode == ICloudDocumentPrefs::kPickerTurnedToComputer;
}

const AddIn kOnSession{kSessionBoss, {Implementation<LinkTargetSource>(), Implementation<RelinkTargetHolder>()}};

} // namespace

namespace CloudRelink {

// Records the request and targets first and opens the picker last, so that the state is in place
// by the time the picker shows.
void Start(const UIDList& targets)
{
    IDataBase* dataBase = targets.GetDataBase();
    const auto source = FromSession<ILinkTargetSource>();
    const auto holder = FromSession<IRelinkTargetHolder>();
    const Utils<IItemLinkUtils> itemLinks;
    // Everything needed is checked before anything is changed, so a refused start leaves no
    // half-made request behind.
    if (!dataBase || targets.IsEmpty() || !source || !holder || !itemLinks)
        return;
    // The picker's relink takes the last target; what remains is handed on after it.
    const UIDRef item = targets.GetRef(targets.Length() - 1);
    // Empty for an item that has no link; such an item is treated as embedded below.
    const UIDRef link = itemLinks->GetLink(item);
    const UIDRef resource = itemLinks->GetLinkResource(item);
    const InterfacePtr<IDocumentKey> key(UIDRef(dataBase, dataBase->GetRootUID()));
    // The whole list is stored, including the item being relinked now. With three targets, the
    // link and resource are those of the third, while `targets` still holds all three.
    source->SetPendingRelink("cloud-relink-" + std::to_string(++gNextRequest), key ? key->GetDocumentKey() : -1,
                             link ? link.GetUID() : kInvalidUID, resource.GetUID(), targets);
    holder->Hold(targets, !link);
    SetRelinkMode(true);
    // Stays in place until `End` removes it.
    TessarySessionDataManager::GetInstance().Insert(kPlaceButtonLabel, ZqString::Literal("Relink"));
    if (const Utils<ExtensionPanelUtils> cloud; cloud)
        cloud->SetCloudWorkflowActive(true);
    // The picker of the target before may still be closing: this one opens after it.
    lumocore::threads::AsyncCallFromMainThread([] {
        // Looked up again because this runs later, after `Start` has returned.
        if (const Utils<ExtensionPanelUtils> cloud; cloud)
            cloud->ShowSurface(ZqString::Literal(kPlacePicker), true);
    });
}

// Relinks all the targets to one file from the computer, in a single pass, where the picker goes
// item by item.
void FromComputer(const UIDList& targets)
{
    IDataBase* dataBase = targets.GetDataBase();
    if (const auto holder = FromSession<IRelinkTargetHolder>())
        holder->Clear();
    // Relink mode is left before the dialog opens, so cancelling the dialog leaves it too.
    SetRelinkMode(false);
    if (!dataBase || targets.IsEmpty())
        return;
    const auto file = FileDialog::Run(
        GetActiveWindow(), {.kind = FileDialog::Kind::kOpen,
                            .filters = {{u"Images (*.png, *.jpg, *.crlx)", {".png", ".jpg", ".jpeg", ".crlx"}}},
                            .title = u"Relink"});
    if (!file)
        return;
    std::error_code error;
    const URI uri = LinkFiles::FileURI(std::filesystem::absolute(*file, error));
    const InterfacePtr<ILinkOperations> operations(UIDRef(dataBase, dataBase->GetRootUID()));
    const Utils<IItemLinkUtils> itemLinks;
    if (!operations || !itemLinks)
        return;
    // Items without a link are passed over; the others all get the same file.
    for (int32_t i = 0; i < targets.Length(); ++i)
        if (const UIDRef link = itemLinks->GetLink(targets.GetRef(i)))
            (void)operations->RelinkLink(link.GetUID(), uri);
}

// May be called with nothing pending: the request is then left alone, and the mode and the
// button's label are still reset.
void End()
{
    if (const auto source = FromSession<ILinkTargetSource>(); source && source->IsRelinkPending())
        source->MarkRelinkDone();
    SetRelinkMode(false);
    TessarySessionDataManager::GetInstance().Remove(kPlaceButtonLabel);
}

// Asks anew for each round where to go, so a user who turns to the computer partway has the
// remaining targets relinked from there.
void Continue(const UIDList& targets)
{
    if (TurnedToComputer())
        FromComputer(targets);
    else
        Start(targets);
}

} // namespace CloudRelink
