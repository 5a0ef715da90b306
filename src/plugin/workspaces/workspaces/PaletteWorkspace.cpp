#include "plugin/workspaces/workspaces/PaletteWorkspace.h"

#include "hostlib/actions/ActionUpdateRun.h"
#include "hostlib/base/FileUtils.h"
#include "hostlib/base/StringUtils.h"
#include "hostlib/base/ZqLocaleId.h"
#include "hostlib/commands/CmdUtils.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/commands/ErrorUtils.h"
#include "hostlib/diagnostics/PerformanceLogger.h"
#include "hostlib/extensions/ILegacyExtensionServices.h"
#include "hostlib/extensions/IZekPanelManager.h"
#include "hostlib/generative/GenerativePanel.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/session/IPreferenceWorkspace.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/IUsageEventLogger.h"
#include "hostlib/session/application/IHomeScreenUtils.h"
#include "hostlib/session/application/IHostApplication.h"
#include "hostlib/session/application/ITouchWSController.h"
#include "hostlib/session/application/ITouchWSSwitcher.h"
#include "hostlib/session/application/ITouchWSUtils.h"
#include "hostlib/widgets/alerts/CAlert.h"
#include "hostlib/widgets/alerts/WriteFailureAlert.h"
#include "hostlib/widgets/panels/PaletteRefUtils.h"
#include "platform/lumo/core/Assertions.h"
#include "platform/lumo/core/Trace.h"
#include "platform/tarn/api/TarnWorkspace.h"
#include "platform/windows/input/Input.h"
#include "platform/windows/system/Monitors.h"
#include "plugin/app_bar/api/IAppBarUtils.h"
#include "plugin/generative/api/IZekGenAIUtils.h"
#include "plugin/menus/menu_sets/api/IMenuCustomizationData.h"
#include "plugin/menus/menu_sets/api/MenuSetIds.h"
#include "plugin/menus/menu_sets/api/UICustomizationUtils.h"
#include "plugin/panels/api/PaletteWorkspaceDefs.h"
#include "plugin/workspaces/workspace_files/api/WorkspaceFile.h"
#include "plugin/workspaces/workspaces/TarnWorkspaceMenuObserver.h"
#include "plugin/workspaces/workspaces/WorkspaceAlerts.h"

#include <algorithm>
#include <functional>

namespace {

const ZqString kExtension = ZqString::Literal(PaletteWorkspaceDefs::kWorkspaceFileFilenameExtension);

ZqString Translated(const char* key)
{
    return ZqString::Key(key).Translated();
}

ZqString RunningStateSuffix()
{
    return Translated("PW_CurrentWorkspaceSuffix");
}

ZqString HighResSuffix()
{
    return Translated("Zq_HighResSuffix");
}

/// The supplied workspace that the application starts with.
ZqString StartupWorkspaceName()
{
    ZqString name = Translated("PW_StartupWorkspaceFileName");
    name.SetTranslatable(false);
    return name;
}

/// The essentials workspace of earlier versions; on a wide screen it shows in its high-resolution form.
ZqString ClassicEssentialsName()
{
    ZqString name = Translated("PW_EssentialsClassicWorkspaceFileName");
    name.SetTranslatable(false);
    return name;
}

/// The high-resolution form of the classic essentials workspace is that workspace, not one more to list.
bool IsHighResVariant(const ZqString& name)
{
    return name.IsEqual(ClassicEssentialsName() + HighResSuffix(), false);
}

/// Whether the start experience is installed, which shows the home screen's own workspaces among the supplied ones.
/// Without the extension services (a session that runs no extensions) there is none.
bool HasStartExperience()
{
    const auto extensions = FromSession<ILegacyExtensionServices>();
    return extensions && extensions->QueryExtensionPanel(ZqString::Literal("com.corvane.nbx.start")) != nullptr;
}

/// The supplied folder's subfolder whose files add to every supplied workspace that is loaded.
constexpr std::string_view kWorkspaceExtensionsFolder = "Workspace Extensions";

void LogUsage(std::string_view category, std::string_view name, std::string_view value)
{
    if (const auto usage = FromSession<IUsageEventLogger>(); usage && usage->IsEnabled())
        usage->LogEvent(category, name, value);
}

void TraceStartup(std::string_view step)
{
    lumocore::debug::Trace(2, "Workspaces", std::string(step));
}

/// Whether the main screen, in the units that the interface is laid out in, is wide enough for the classic essentials
/// workspace's two-column form.
bool IsWideScreen()
{
    constexpr double kWidestLowResScreen = 1679.99999999;
    const double scale = double(GetDpiForSystem()) / USER_DEFAULT_SCREEN_DPI;
    return GetSystemMetrics(SM_CXSCREEN) / std::max(scale, 1.0) >= kWidestLowResScreen;
}

ZqString Lowered(ZqString text)
{
    text.ToLower();
    return text;
}

bool IsBlank(const ZqString& name)
{
    ZqString trimmed = name;
    trimmed.Trim();
    return trimmed.IsEmpty();
}

/// A name that stays inside its folder as one file name.
bool IsSafeName(const ZqString& name)
{
    return !name.Contains(ZqString::Literal("/")) && !name.Contains(ZqString::Literal("\\"))
           && FileUtils::IsValidFileName(name + kExtension);
}

/// The workspace names of the files in a folder: the files ending in ".xml" in any case, but no running states and
/// none that `leftOut` names.
std::vector<ZqString> NamesIn(const TyFile& folder, const ZqString& suffix, std::size_t most,
                              const std::function<bool(const ZqString&)>& leftOut)
{
    std::vector<ZqString> names;
    for (const TyFile& file : FileUtils::ListFolder(folder)) {
        if (names.size() >= most)
            break;
        if (FileUtils::IsDirectory(file) || Lowered(FileUtils::GetExtension(file)) != ZqString::Literal("xml"))
            continue;
        ZqString name = FileUtils::GetBaseFileName(file);
        name.SetTranslatable(false);
        if (name.EndsWith(suffix) || leftOut(name))
            continue;
        names.push_back(name);
    }
    std::ranges::stable_sort(names, [](const ZqString& a, const ZqString& b) { return Lowered(a) < Lowered(b); });
    return names;
}

/// Puts the menu set read from a workspace file into the session workspace, when it differs from the one there.
void ApplyMenuSet(ICommand& command)
{
    const InterfacePtr<IMenuCustomizationData> read(&command);
    const auto current = FromWorkspace<IMenuCustomizationData>();
    if (!read || !current || !UICustomizationUtils::IsMenuSetDifferent(*read, *current))
        return;
    (void)CmdUtils::ProcessCommand(&command);
}

} // namespace

std::optional<TyFile> PaletteWorkspace::GetWorkspaceDirectory(std::int32_t kind)
{
    TyFile folder = kind == kUser ? FileUtils::GetAppRoamingDataFolder(Translated("PW_WorkspaceDirectoryName"))
                                  : FileUtils::GetPresetsFolder(Translated("PW_DefaultWorkspaceDirectoryName"));
    if (kind == kUser && !folder.IsEmpty())
        (void)FileUtils::CreateFolderIfNeeded(folder);
    if (folder.IsEmpty() || !FileUtils::IsDirectory(folder)) {
        ASSERT_FAIL("GetWorkspaceDirectory failed to get/create directory");
        return std::nullopt;
    }
    return folder;
}

std::optional<TyFile> PaletteWorkspace::FindFile(const TyFile& folder, const ZqString& fileName)
{
    // The name as given wins over one that differs only in case, wherever each stands in the folder.
    const std::vector<TyFile> files = FileUtils::ListFolder(folder);
    for (const TyFile& file : files)
        if (FileUtils::GetFileName(file) == fileName && !FileUtils::IsDirectory(file))
            return file;
    for (const TyFile& file : files)
        if (FileUtils::GetFileName(file).IsEqual(fileName, false) && !FileUtils::IsDirectory(file))
            return file;
    return std::nullopt;
}

std::int32_t PaletteWorkspace::GetWorkspaceCount(std::int32_t kind)
{
    std::vector<ZqString>& names = ListOf(kind);
    std::uint64_t& listed = kind == kUser ? userListedInRun_ : suppliedListedInRun_;
    const std::uint64_t run = ActionUpdateRun::Current();
    if (run != 0 && listed == run)
        return std::int32_t(names.size());
    listed = run;
    names.clear();
    const auto folder = GetWorkspaceDirectory(kind);
    if (!folder)
        return 0;
    const auto most = kind == kUser ? kMostUserWorkspaces : kMostSuppliedWorkspaces;
    // The home screen's own workspaces are listed only where the start experience is there to show them.
    const Utils<IHomeScreenUtils> home;
    const bool startExperience = kind == kSupplied && HasStartExperience();
    names =
        NamesIn(*folder, RunningStateSuffix(), std::size_t(most), [&home, kind, startExperience](const ZqString& name) {
            return kind == kSupplied
                   && (IsHighResVariant(name) || (!startExperience && home && home->IsSpecialWorkspaceName(name)));
        });
    // The touch workspace has no file: where it is offered it follows the supplied workspaces by name.
    if (const Utils<ITouchWSUtils> touch; kind == kSupplied && touch && touch->IsTouchWorkspaceRelevant())
        if (const auto switcher = FromSession<ITouchWSSwitcher>()) {
            std::vector<ZqString> touchNames;
            (void)switcher->GetTouchWorkspaceNames(touchNames);
            names.insert(names.end(), touchNames.begin(), touchNames.end());
        }
    return std::int32_t(names.size());
}

ZqString PaletteWorkspace::GetNthWorkspaceName(std::int32_t index, std::int32_t kind)
{
    const std::vector<ZqString>& names = ListOf(kind);
    if (index < 0 || std::size_t(index) >= names.size()) {
        ASSERT_FAIL("PaletteWorkspace::GetNthWorkspaceName() - Asking for a workspace name out or range");
        return {};
    }
    return names[std::size_t(index)];
}

IPaletteWorkspace::NameCheck PaletteWorkspace::CheckWorkspaceName(const ZqString& name, ZqString* errorKey)
{
    const auto refuse = [errorKey](const char* key) {
        if (errorKey)
            *errorKey = ZqString::Key(key);
        return kNameUnusable;
    };
    if (IsBlank(name))
        return refuse("PW_NameRequired");
    // A name ending in the suffix would be taken for a running state, and one with a separator leads elsewhere.
    if (!IsSafeName(name) || name.EndsWith(RunningStateSuffix()))
        return refuse("PW_NameInvalidAlert");
    // A supplied workspace's name in another case would share its running state; the wide form of the classic
    // essentials workspace, listed under that workspace's name, would be taken for it.
    GetWorkspaceCount(kSupplied);
    if (IsHighResVariant(name))
        return refuse("PW_NameInvalidAlert");
    if (std::ranges::any_of(suppliedNames_,
                            [&name](const ZqString& supplied) { return supplied.IsEqual(name, false); }))
        return refuse("PW_NameInvalidAlert");
    const auto folder = GetWorkspaceDirectory(kUser);
    if (!folder)
        return kNameUsable;
    return FindFile(*folder, name + kExtension) ? kNameExists : kNameUsable;
}

bool PaletteWorkspace::SaveWorkspace(const TyFile& file, bool layout, bool menuSet)
{
    const auto set = menuSet ? FromWorkspace<IMenuCustomizationData>() : InterfacePtr<IMenuCustomizationData>{};
    lastSaveError_ = WorkspaceFile::Save(file, layout, set.get());
    if (lastSaveError_ != kSuccess)
        return false;
    layoutPart_ = layout;
    menuPart_ = set != nullptr;
    return true;
}

bool PaletteWorkspace::SaveWorkspace(const ZqString& name, bool layout, bool menuSet, std::int32_t form)
{
    const auto folder = GetWorkspaceDirectory(kUser);
    if (!folder) {
        ASSERT_FAIL("PaletteWorkspace::SaveWorkspace failed to get workspace directory");
        return false;
    }
    if (!IsSafeName(name))
        return false;
    const ZqString fileName = (form == kRunningState ? AddRunningStateSuffix(name) : name) + kExtension;
    // A name that differs only in case is the same workspace: its file is replaced, not joined by another.
    const TyFile file = FindFile(*folder, fileName).value_or(FileUtils::Join(*folder, fileName));
    if (!SaveWorkspace(file, layout, menuSet))
        return false;
    if (form == kSaved) {
        Announce(kSavedChange, name);
        DeleteWorkspace(name, kRunningState);
    }
    return true;
}

bool PaletteWorkspace::DeleteOneFile(const ZqString& fileName)
{
    const auto folder = GetWorkspaceDirectory(kUser);
    if (!folder || !FileUtils::IsValidFileName(fileName))
        return false;
    const auto file = FindFile(*folder, fileName);
    return file && FileUtils::DeleteFile(*file) && !file->Exists();
}

bool PaletteWorkspace::DeleteWorkspace(const ZqString& name, std::int32_t form)
{
    const ZqString runningState = AddRunningStateSuffix(name) + kExtension;
    if (form == kRunningState)
        return DeleteOneFile(runningState);
    const bool deleted = DeleteOneFile(name + kExtension);
    if (runningState != name + kExtension)
        DeleteOneFile(runningState);
    if (deleted)
        Announce(kDeletedChange, name);
    return deleted;
}

bool PaletteWorkspace::Exists(const ZqString& name)
{
    // A workspace deleted while active leaves no running state behind when the next one is loaded.
    for (const std::int32_t kind : {kUser, kSupplied}) {
        const auto folder = GetWorkspaceDirectory(kind);
        if (folder && FindFile(*folder, name + kExtension))
            return true;
    }
    return false;
}

void PaletteWorkspace::SaveActiveWorkspaceState()
{
    const ZqString active = GetActiveWorkspaceName();
    if (active.IsEmpty() || IsTouchName(active) || !Exists(active))
        return;
    if (SaveWorkspace(active, layoutPart_, menuPart_, kRunningState))
        return;
    // Left for another while the program runs, the workspace would come back as it was when last kept: the user is
    // told. As the program quits the user may try again, or quit and keep the state written last.
    const auto application = FromApplication<IHostApplication>();
    const ApplicationState state = application ? application->GetState() : ApplicationState::kShuttingDown;
    const ZqString what = StringUtils::WithParameters(ZqString::Key("PW_SaveWorkspaceErr"), {active});
    if (state == ApplicationState::kRunning) {
        (void)CAlert::WarningAlert(what);
        return;
    }
    if (state != ApplicationState::kQuitting)
        return;
    while (AskToTryWriteAgainAtQuit(what, lastSaveError_)) {
        if (SaveWorkspace(active, layoutPart_, menuPart_, kRunningState))
            return;
    }
}

ZqString PaletteWorkspace::GetActiveWorkspaceName()
{
    ZqString name =
        GetData<IStringValue>(FromWorkspace<IStringValue>(kActiveWorkspaceNameIID).get(), kActiveWorkspaceNameIID);
    name.SetTranslatable(false);
    return name;
}

void PaletteWorkspace::SetActiveWorkspaceName(const ZqString& name)
{
    if (name == GetActiveWorkspaceName())
        return;
    const auto command = CmdUtils::CreateCommand(kSetActiveWorkspaceCmdBoss);
    if (!command || !SetData<IStringValue>(command.get(), name))
        return;
    (void)CmdUtils::ProcessCommand(command.get());
}

ZqString PaletteWorkspace::AddRunningStateSuffix(const ZqString& name)
{
    const ZqString suffix = RunningStateSuffix();
    return name.EndsWith(suffix) ? name : name + suffix;
}

ZqString PaletteWorkspace::RemoveRunningStateSuffix(const ZqString& name)
{
    const ZqString suffix = RunningStateSuffix();
    if (name.WCharLength() <= suffix.WCharLength() || !name.EndsWith(suffix))
        return name;
    return name.Substring(0, name.WCharLength() - suffix.WCharLength());
}

bool PaletteWorkspace::UseHighResWorkspace(const ZqString& name, bool appendSuffix)
{
    const ZqString launchedOn =
        GetData<IStringValue>(FromWorkspace<IStringValue>(kLaunchedOnResolutionIID).get(), kLaunchedOnResolutionIID);
    if (!launchedOn.IsEmpty())
        return launchedOn == Translated("HighRes");

    const CmdUtils::AutoUndoSequencePtr sequence;
    const auto folder = GetWorkspaceDirectory(kSupplied);
    const bool highRes =
        IsWideScreen() && folder && FindFile(*folder, (appendSuffix ? name + HighResSuffix() : name) + kExtension);
    LogUsage("Workspace", "", highRes ? "Essentials2Column" : "Essentials1Column");
    if (const auto command = CmdUtils::CreateCommand(kSetLaunchedOnResCmdBoss)) {
        (void)SetData<IStringValue>(command.get(), Translated(highRes ? "HighRes" : "LowRes"),
                                    kLaunchedOnResolutionIID);
        (void)CmdUtils::ProcessCommand(command.get());
    }
    return highRes;
}

std::optional<TyFile> PaletteWorkspace::SetAsideIfRunningState(const TyFile& file)
{
    // A running state is the program's own copy, written again as the program leaves the workspace: a damaged one is
    // moved out of the way first, and kept. A saved or supplied workspace is the user's or the installation's, and
    // stays where it is.
    const auto folder = GetWorkspaceDirectory(kUser);
    if (!folder || file.GetPath().parent_path() != folder->GetPath()
        || !FileUtils::GetBaseFileName(file).EndsWith(RunningStateSuffix()))
        return std::nullopt;
    return FileUtils::SetAside(file);
}

bool PaletteWorkspace::LoadWorkspace(const TyFile& file)
{
    const WorkspaceAlertBatch alerts;
    ZqString base = RemoveRunningStateSuffix(FileUtils::GetBaseFileName(file));
    base.SetTranslatable(false);
    // The wide form of the classic essentials workspace is active under that workspace's name.
    if (IsHighResVariant(base) && UseHighResWorkspace(base, false))
        base = base.Substring(0, base.WCharLength() - HighResSuffix().WCharLength());
    // An extension file adds to the workspace being loaded, which is not left.
    if (base != GetActiveWorkspaceName() && startupDone_ && !mergingExtensions_)
        SaveActiveWorkspaceState();
    if (!file.Exists()) {
        ASSERT_FAIL("PaletteWorkspace::LoadWorkspace failed to create FileStreamRead");
        return false;
    }

    loading_ = true;
    (void)TARNWorkspaceSuspendResumeLayout(true, false);
    // The file's menu set is read into the command that would put it in place.
    const auto menuCommand = CmdUtils::CreateCommand(kSetMenuCustomizationPrefsCmdBoss);
    const InterfacePtr<IMenuCustomizationData> menuSet(menuCommand.get());
    const WorkspaceFile::LoadResult loaded = WorkspaceFile::Load(
        file, menuSet.get(), mergingExtensions_ ? WorkspaceFile::Apply::kAsExtension : WorkspaceFile::Apply::kWhole);
    const bool success = loaded.result == kSuccess;
    if (success) {
        if (!mergingExtensions_) {
            layoutPart_ = loaded.hasLayout;
            menuPart_ = loaded.hasMenuSet;
        }
        if (loaded.hasMenuSet && applyMenuSet_ && menuCommand)
            ApplyMenuSet(*menuCommand);
    } else {
        // The workspace that stays active keeps the parts it was loaded with. The reader's own account of what was
        // wrong is no help to the user, who is told which workspace it is and what was done.
        ErrorUtils::ZqSetGlobalErrorCode(kSuccess);
        WorkspaceAlertBatch::NoteDamaged(base, file, SetAsideIfRunningState(file));
    }
    (void)TARNWorkspaceSuspendResumeLayout(false, true);
    loading_ = false;

    if (success && !mergingExtensions_)
        SetActiveWorkspaceName(base);
    Announce(kLoadedChange, base);
    return success;
}

bool PaletteWorkspace::LoadWorkspaceFileByName(const ZqString& name, std::int32_t kind)
{
    // The touch workspace is a mode of the window, not a file: loading it switches to that mode.
    if (IsTouchName(name)) {
        SaveActiveWorkspaceState();
        const auto switcher = FromSession<ITouchWSSwitcher>();
        const bool switched = switcher && switcher->SetWorkspaceMode(ITouchWSSwitcher::kWorkspaceModeTouch);
        if (switched)
            SetActiveWorkspaceName(name);
        return switched;
    }
    if (!IsSafeName(RemoveRunningStateSuffix(name)))
        return false;
    // Only the supplied classic essentials workspace has a form for wide screens.
    const bool highRes =
        kind == kSupplied && name.IsEqual(ClassicEssentialsName(), false) && UseHighResWorkspace(name, true);
    const ZqString fileName = highRes ? name + HighResSuffix() : name;
    const auto folder = GetWorkspaceDirectory(kind);
    if (!folder)
        return false;
    const auto file = FindFile(*folder, fileName + kExtension);
    if (!file || !LoadWorkspace(*file))
        return false;
    // Shift held while a supplied workspace loads shows it without the extensions.
    if (kind == kSupplied && GetKeyState(VK_SHIFT) >= 0)
        MergeWorkspaceExtensions(*folder);
    return true;
}

void PaletteWorkspace::MergeWorkspaceExtensions(const TyFile& suppliedFolder)
{
    const TyFile extensions = FileUtils::Join(suppliedFolder, ZqString::Literal(kWorkspaceExtensionsFolder));
    if (!FileUtils::IsDirectory(extensions))
        return;
    mergingExtensions_ = true;
    for (const TyFile& file : FileUtils::ListFolder(extensions))
        if (!FileUtils::IsDirectory(file) && Lowered(FileUtils::GetExtension(file)) == ZqString::Literal("xml"))
            (void)LoadWorkspace(file);
    mergingExtensions_ = false;
}

bool PaletteWorkspace::LoadWorkspace(const ZqString& name, std::int32_t kind, bool savedOnly)
{
    const WorkspaceAlertBatch alerts;
    if (name.IsEmpty())
        return false;
    const bool touchName = IsTouchName(name);
    // Any other workspace is a classic one, which the touch mode gives way to first.
    if (const auto switcher = FromSession<ITouchWSSwitcher>();
        switcher && !touchName && switcher->GetWorkspaceMode() == ITouchWSSwitcher::kWorkspaceModeTouch)
        (void)switcher->SetWorkspaceMode(ITouchWSSwitcher::kWorkspaceModeClassic);
    bool loaded = !savedOnly && !touchName && LoadWorkspaceFileByName(AddRunningStateSuffix(name), kUser);
    if (!loaded && LoadWorkspaceFileByName(name, kind)) {
        if (kind == kSupplied)
            CheckSuppliedMenuSet(name);
        loaded = true;
    }
    loaded = loaded || (kind == kSupplied && LoadWorkspaceFileByName(name, kUser));
    if (loaded) {
        SendWorkspaceChangedEvents();
        RefreshGenerativePanel();
    }
    return loaded;
}

void PaletteWorkspace::SendWorkspaceChangedEvents()
{
    const auto extensions = FromSession<ILegacyExtensionServices>();
    if (!extensions)
        return;
    const ZqLocaleId locale = WLocaleSetting::GetLocale();
    const bool layout = locale.IsProductFS(ProductFeatureSet::kTessary);
    extensions->DispatchEvent(
        {layout ? "TYPX" : "QRLY", {}, "afterWorkspaceChanged", GetActiveWorkspaceName().GetUTF8String()}, 1);
}

void PaletteWorkspace::RefreshGenerativePanel()
{
    // The generative panel shows what the workspace's frames offer it; it draws again where its features are offered.
    if (!WLocaleSetting::GetLocale().IsProductFS(ProductFeatureSet::kTessary))
        return;
    const Utils<IZekGenAIUtils> generative;
    if (!generative || generative->IsGenAIRegionRestricted())
        return;
    const auto panels = FromSession<IZekPanelManager>();
    if (panels && panels->QueryPanelByExtensionID(kGenAIPanelExtension))
        panels->RefreshPanel(kGenAIPanelExtension);
}

void PaletteWorkspace::CheckSuppliedMenuSet(const ZqString& name) const
{
    // The editorial product's supplied workspaces each bring the menu set they are meant with, an empty one too.
    if (menuPart_ || !WLocaleSetting::GetLocale().IsProductFS(ProductFeatureSet::kQuirel))
        return;
    ASSERT_FAIL(
        ("Default workspace file " + name.GetUTF8String() + " should contain menu customization info(even if empty)")
            .c_str());
}

bool PaletteWorkspace::IsSuppliedFileThere(const ZqString& name)
{
    const auto folder = GetWorkspaceDirectory(kSupplied);
    return folder && FindFile(*folder, name + kExtension).has_value();
}

bool PaletteWorkspace::LoadActiveWorkspace()
{
    const WorkspaceAlertBatch alerts;
    ZqString active = GetActiveWorkspaceName();
    // Where the touch workspace is not offered, a session left in it starts again in the start-up workspace.
    if (const Utils<ITouchWSUtils> touch; IsTouchName(active) && !(touch && touch->IsTouchWorkspaceRelevant()))
        active = {};
    return LoadWorkspace(active, kUser, false) || LoadWorkspace(active, kSupplied, true);
}

bool PaletteWorkspace::LoadStartupWorkspace(bool applyMenuSet)
{
    const WorkspaceAlertBatch alerts;
    applyMenuSet_ = applyMenuSet;
    ZqString name = Translated("PW_StartupWorkspaceFileName");
    name.SetTranslatable(false);
    const bool success = LoadWorkspace(name, kSupplied, false) || LoadWorkspace(name, kSupplied, true);
    // The start-up workspace is a fresh start: palettes that were all hidden show again.
    if (success) {
        PaletteRefUtils::ShowHideEntirePaletteSystem(1);
    } else if (IsSuppliedFileThere(name)) {
        // A damaged installed file has been told of: the session stays in that workspace with the palettes as they
        // are, so that the menus name it and what the user arranges is kept as its running state.
        SetActiveWorkspaceName(name);
    } else {
        ASSERT_FAIL(("PaletteWorkspace::LoadStartupWorkspace() - Could not find startup workspace file '"
                     + name.GetUTF8String() + "'.  Translation problem?")
                        .c_str());
    }
    applyMenuSet_ = true;
    return success;
}

void PaletteWorkspace::LoadInitialWorkspace()
{
    const WorkspaceAlertBatch alerts;
    startupDone_ = false;
    bool essentialsMigrated = false;
    if (!IsNewEssentialsWorkspaceShown()) {
        // A profile whose essentials workspace holds no arrangement of an earlier version has nothing to move: it
        // sees the new essentials workspace from its first start on, and what the user arranges there stays.
        const bool nothingToMove = !EssentialsRunningStateToMigrate();
        essentialsMigrated = !nothingToMove && MigrateEssentialsRunningState();
        if (nothingToMove || essentialsMigrated)
            if (const auto command = CmdUtils::CreateCommand(kSetNewEssentialsWorkspaceShownPrefCmdBoss);
                command && SetData<IBooleanValue>(command.get(), true)) {
                command->SetUndoability(ICommand::kAutoUndo);
                (void)CmdUtils::ProcessCommand(command.get());
            }
    }
    RecordStartupWorkspace(essentialsMigrated);
    const bool firstTouchLaunch = ChooseTouchWorkspaceAtStartup();

    const std::int64_t start = PerformanceLogger::GetCurrentTime();
    TraceStartup("about to call LoadActiveWorkspace");
    const bool loaded = LoadActiveWorkspace();
    TraceStartup("End LoadActiveWorkspace");
    if (!loaded) {
        TraceStartup("about to call LoadStartupWorkspace");
        (void)LoadStartupWorkspace(true);
        TraceStartup("End LoadStartupWorkspace");
    }
    PerformanceLogger::LogToGroup("kGroup_Startup", "LoadWorkspaceTime", PerformanceLogger::GetElapsedTime(start));
    startupDone_ = true;
    // A session never starts with every palette out of sight, unless the touch workspace stands in their place.
    const Utils<ITouchWSUtils> touch;
    const bool inTouch = touch && touch->IsAppInTouchWSMode();
    if (PaletteRefUtils::IsEntirePaletteSystemHidden() && !inTouch)
        PaletteRefUtils::ShowHideEntirePaletteSystem(1);
    if (firstTouchLaunch && inTouch) {
        touch->LogTouchEnabled();
        if (const Utils<ITouchWSController> views; views)
            views->SetTouchHelpPending(true);
        touch->LogTouchEvent("TWSHelpLaunched", "HelpFirstLaunch");
    }
    // The title area's workspace menu lists what there is once the first workspace has loaded.
    if (const InterfacePtr<IObserver> menu{this, kTarnWorkspaceMenuObserverIID})
        menu->AutoAttach();
    // The application bar stands above the palettes that the workspace placed.
    if (const Utils<IAppBarUtils> bar; bar)
        bar->CreateAppBarViews();
}

bool PaletteWorkspace::IsTouchName(const ZqString& name)
{
    const auto switcher = FromSession<ITouchWSSwitcher>();
    return switcher && switcher->IsTouchWorkspaceName(name);
}

bool PaletteWorkspace::ChooseTouchWorkspaceAtStartup()
{
    const Utils<ITouchWSUtils> touch;
    bool firstLaunch = false;
    if (!touch || !touch->ShouldStartInTouchWorkspace(firstLaunch))
        return false;
    const auto switcher = FromSession<ITouchWSSwitcher>();
    const ZqString name = switcher ? switcher->GetTouchWorkspaceName(ITouchWSSwitcher::kTouchNameKind) : ZqString{};
    if (!name.IsEmpty())
        SetActiveWorkspaceName(name);
    return firstLaunch;
}

void PaletteWorkspace::RecordStartupWorkspace(bool essentialsMigrated)
{
    const Utils<IHomeScreenUtils> home;
    if (!home)
        return;
    // A start with none recorded starts with the supplied start-up workspace, which the home screen returns to.
    if (essentialsMigrated || home->GetStartupWorkspaceName().IsEmpty())
        home->SetStartupWorkspaceName(ZqString::Key("PW_StartupWorkspaceFileName"));
}

bool PaletteWorkspace::IsNewEssentialsWorkspaceShown()
{
    return GetData<IBooleanValue>(FromWorkspace<IBooleanValue>(kNewEssentialsWorkspaceShownIID).get(),
                                  kNewEssentialsWorkspaceShownIID);
}

std::optional<TyFile> PaletteWorkspace::EssentialsRunningStateToMigrate()
{
    const auto folder = GetWorkspaceDirectory(kUser);
    if (!folder)
        return std::nullopt;
    return FindFile(*folder, AddRunningStateSuffix(StartupWorkspaceName()) + kExtension);
}

bool PaletteWorkspace::MigrateEssentialsRunningState()
{
    if (IsNewEssentialsWorkspaceShown())
        return false;
    const auto from = EssentialsRunningStateToMigrate();
    const auto folder = GetWorkspaceDirectory(kUser);
    if (!from || !folder)
        return false;
    // The arrangement takes the place of the classic workspace's running state. A workspace the user saved under
    // the classic name is the user's own and stays.
    const ZqString classic = ClassicEssentialsName();
    (void)DeleteWorkspace(classic, kRunningState);
    const TyFile to = FileUtils::Join(*folder, AddRunningStateSuffix(classic) + kExtension);
    if (to.Exists() || !FileUtils::RenameFile(*from, to))
        return false;
    return to.Exists() && !from->Exists();
}

void PaletteWorkspace::Announce(ClassID change, const ZqString& name) const
{
    if (const auto workspace = FromWorkspace<IPreferenceWorkspace>())
        BroadcastChange(workspace.get(), change, kIID, const_cast<ZqString*>(&name));
}
