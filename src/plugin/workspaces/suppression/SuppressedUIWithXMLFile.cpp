#include "plugin/workspaces/suppression/SuppressedUIWithXMLFile.h"

#include "hostlib/base/FileUtils.h"
#include "hostlib/base/StringUtils.h"
#include "hostlib/commands/ErrorUtils.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/services/CServiceProvider.h"
#include "hostlib/streams/StreamUtil.h"
#include "hostlib/widgets/IControlView.h"
#include "hostlib/widgets/IWidgetParent.h"
#include "hostlib/xml/SAXServices.h"
#include "plugin/workspaces/suppression/SuppressedUISAXHandler.h"
#include "plugin/workspaces/suppression/api/SuppressedUIIds.h"

#include <algorithm>
#include <set>

namespace {

constexpr ImplementationOf<ISuppressedUI> kSuppressedUIWithXMLFileImpl{91252};

/// What the user is told when the file cannot be read whole: which file, and what the program does with it. The
/// parser's own account is of no use to them.
ZqString ParseFailureMessage(const TyFile& file)
{
    return StringUtils::WithParameters(ZqString::Key("$$$/SuppressedUI/Damaged"),
                                       {ZqString::Literal(file.GetPath().string())});
}

/// The ids of the widgets that hold this one, at any depth; its own is not among them.
std::set<WidgetID> AncestorsOf(const IControlView& widget)
{
    std::set<WidgetID> ancestors;
    for (InterfacePtr<IWidgetParent> link(&widget); link;) {
        const InterfacePtr<IControlView> parent(link->GetParent());
        if (!parent)
            break;
        ancestors.insert(parent->GetWidgetID());
        link = InterfacePtr<IWidgetParent>(parent.get());
    }
    return ancestors;
}

} // namespace

REGISTER_IMPLEMENTATION(SuppressedUIWithXMLFile, kSuppressedUIWithXMLFileImpl);

const BossClass kSuppressedUIFileService{kSuppressedUIFileServiceBoss,
                                         {kSuppressedUIWithXMLFileImpl, Provides<kSuppressedUIService>()}};

const TyFile& SuppressedUIWithXMLFile::GetSysFile()
{
    if (file_.IsEmpty())
        file_ = FileUtils::GetAppRoamingDataFolder(ZqString::Literal("SuppressedUI.xml"));
    return file_;
}

bool SuppressedUIWithXMLFile::IsWidgetDisabled(const IControlView& widget)
{
    return IsWidgetSuppressedIn(disabledWidgets_, widget);
}

bool SuppressedUIWithXMLFile::IsWidgetHidden(const IControlView& widget)
{
    return IsWidgetSuppressedIn(hiddenWidgets_, widget);
}

bool SuppressedUIWithXMLFile::IsDragDropDisabled(const IZqUnknown* widget)
{
    const InterfacePtr<IControlView> view(widget);
    return view && IsWidgetSuppressedIn(dragDropWidgets_, *view);
}

bool SuppressedUIWithXMLFile::IsWidgetSuppressedIn(const WidgetEntries& entries, const IControlView& widget)
{
    const auto [first, last] = entries.equal_range(widget.GetWidgetID());
    if (first == last)
        return false;
    if (std::any_of(first, last, [](const auto& entry) { return entry.second == kInvalidWidgetID; }))
        return true;
    // The chain of parents is walked only for a widget that the file limits to some of its places.
    const std::set<WidgetID> ancestors = AncestorsOf(widget);
    return std::any_of(first, last, [&](const auto& entry) { return ancestors.contains(entry.second); });
}

void SuppressedUIWithXMLFile::Reset()
{
    const TyFile& file = GetSysFile();
    if (!file.Exists())
        return;
    std::string bytes;
    if (StreamUtil::ReadFile(file, bytes) != kSuccess) {
        ASSERT_FAIL("SuppressedUIWithXMLFileData::Reset failed to create FileStreamRead");
        return;
    }

    SuppressedUISAXHandler handler;
    SAXContentHandler* const handlers[] = {&handler};
    const ErrorCode parsed = SAXServices::Parse(bytes, file.GetPath().string(), handlers);
    if (parsed != kSuccess || ErrorUtils::ZqGetGlobalErrorCode() != kSuccess) {
        // A file the parser gave up on is an error even when nothing else had set one.
        const ErrorCode kept = ErrorUtils::ZqGetGlobalErrorCode();
        ErrorUtils::ZqSetGlobalErrorCode(kept != kSuccess ? kept : parsed, ParseFailureMessage(file));
    }

    // What was read before a parse failed still counts.
    Refill(handler.Entries());
    BroadcastChange(GetExecutionContextSession(), kSuppressedUIDataChangedMessage, kSuppressedUIFileDataProtocol, this);
}

void SuppressedUIWithXMLFile::Refill(const SuppressedUIEntries& entries)
{
    for (auto* widgets : {&disabledWidgets_, &hiddenWidgets_, &dragDropWidgets_})
        widgets->clear();
    for (auto* actions : {&disabledActions_, &hiddenActions_})
        actions->clear();
    for (auto* texts : {&disabledMenus_, &hiddenMenus_, &dialogControls_})
        texts->clear();

    for (const auto& entry : entries.GetSuppressedWidgets()) {
        if (entry.disable == 1)
            disabledWidgets_.emplace(entry.widget, entry.ancestor);
        else if (entry.disable == 0)
            hiddenWidgets_.emplace(entry.widget, entry.ancestor);
    }
    for (const auto& entry : entries.GetSuppressedDragDrops())
        dragDropWidgets_.emplace(entry.widget, entry.ancestor);
    for (const auto& entry : entries.GetSuppressedActions())
        (entry.disable != 0 ? disabledActions_ : hiddenActions_).insert(entry.action);
    for (const auto& entry : entries.GetSuppressedMenus())
        (entry.disable != 0 ? disabledMenus_ : hiddenMenus_).insert(entry.path);
    for (const auto& identifier : entries.GetSuppressedPlatformDialogControls())
        dialogControls_.insert(identifier);
}
