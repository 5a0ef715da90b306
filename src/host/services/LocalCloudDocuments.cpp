// What the host keeps of cloud documents beside the store: the cloud-document preferences and their command,
// automatic saving, and the utilities that take the documents that pending workflows waited for. What these are
// handed is recorded, for the driver and the tests.
#include "host/services/LocalCloud.h"

#include "hostlib/clouddocs/IAutoSaveManager.h"
#include "hostlib/clouddocs/ICloudDocumentPrefs.h"
#include "hostlib/clouddocs/PendingCloudWorkflowUtils.h"
#include "hostlib/commands/Command.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/object_model/Utils.h"
#include "hostlib/session/IPreferenceWorkspace.h"
#include "hostlib/session/ISession.h"

namespace {

// One implementation serves two bosses: on the workspace it holds the preferences in force, on the
// command's boss it holds the values to be put there. Each instance has its own `prefs_`, so
// filling the command's data changes nothing until the command runs.
class LocalCloudDocumentPrefs final : public CZqUnknown<ICloudDocumentPrefs> {
public:
    using CZqUnknown::CZqUnknown;

    // The reference is to the live member, so a later `Set` shows through it; copy the value to
    // compare before and after.
    const Prefs& Get() const override { return prefs_; }
    void Set(const Prefs& prefs) override { prefs_ = prefs; }

private:
    Prefs prefs_;
};

/// Sets the workspace's cloud-document preferences to those of its data; the flows change them only so.
class SetCloudDocumentPrefsCmd final : public Command {
public:
    explicit SetCloudDocumentPrefsCmd(IZqUnknown* boss)
        : Command(boss)
    {
        SetTarget(kApplicationTarget);
        SetUndoability(kAutoUndo);
    }

private:
    void Do() override
    {
        // Querying the command itself finds the preferences implementation registered on the same
        // boss, which must be filled before the command runs. Left unfilled, it would overwrite
        // the workspace's preferences with default ones.
        const InterfacePtr<ICloudDocumentPrefs> data{this};
        const auto prefs = FromWorkspace<ICloudDocumentPrefs>();
        if (data && prefs)
            prefs->Set(data->Get());
    }
};

class LocalAutoSave final : public CZqUnknown<IAutoSaveManager> {
public:
    using CZqUnknown::CZqUnknown;

    // The flag lives in `LocalCloud`, not in this object, so whoever inspects the cloud's state
    // sees the same value.
    void EnableAutoSave(bool enable) override { LocalCloud::Instance().autoSaveEnabled = enable; }
    bool IsAutoSaveEnabled() const override { return LocalCloud::Instance().autoSaveEnabled; }
};

// Appends at the end, which keeps `handed` in the order of the calls. Utilities that have no mode
// leave it at 0.
void Hand(std::string utility, std::string path, std::int32_t mode = 0)
{
    LocalCloud::Instance().handed.push_back({std::move(utility), std::move(path), mode});
}

class LocalPendingPaths final : public CZqUnknown<IPendingPathUtils> {
public:
    using CZqUnknown::CZqUnknown;

    // These four methods record the same utility number and differ in the mode alone: `TakePath`
    // passes its kind through, the others fix it. `TakeThirdPath("a")` is recorded as {"8472",
    // "a", 1020}, just as `TakePath("a", 1020)` would be.
    void TakePath(const std::string& path, std::int32_t kind) override { Hand("8472", path, kind); }
    void TakeSecondPath(const std::string& path) override { Hand("8472", path, 1019); }
    void TakeThirdPath(const std::string& path) override { Hand("8472", path, 1020); }
    void TakeFourthPath(const std::string& path) override { Hand("8472", path, 1023); }
};

class LocalPendingPathModes final : public CZqUnknown<IPendingPathModeUtils> {
public:
    using CZqUnknown::CZqUnknown;

    void TakePath(const std::string& path, std::int32_t mode) override { Hand("132101", path, mode); }
};

class LocalPendingDownloads final : public CZqUnknown<IPendingDownloadUtils> {
public:
    using CZqUnknown::CZqUnknown;

    void TakePath(const std::string& path) override { Hand("112908", path); }
};

class LocalTextFeatures final : public CZqUnknown<ITextFeatureUtils> {
public:
    using CZqUnknown::CZqUnknown;

    // There is no path to hand over, so the record has an empty one. Its mode equals that of
    // `TakeFourthPath`, so tell the two apart by the utility's number.
    void ContinuePendingWorkflow() override { Hand("119589", {}, 1023); }
};

const ClassID kSetCloudDocumentPrefsCmd = kSetCloudDocumentPrefsCmdBoss;
// Both implementations must stay on this boss: without the second, `Do` would find no data and
// leave the workspace as it was.
const BossClass kCloudDocumentPrefsCmd{
    kSetCloudDocumentPrefsCmd, {Implementation<SetCloudDocumentPrefsCmd>(), Implementation<LocalCloudDocumentPrefs>()}};
const AddIn kOnWorkspace{kSessionWorkspaceBoss, {Implementation<LocalCloudDocumentPrefs>()}};
const AddIn kOnSession{kSessionBoss, {Implementation<LocalAutoSave>()}};
const AddIn kOnUtils{kUtilsBoss,
                     {Implementation<LocalPendingPaths>(), Implementation<LocalPendingPathModes>(),
                      Implementation<LocalPendingDownloads>(), Implementation<LocalTextFeatures>()}};

} // namespace
