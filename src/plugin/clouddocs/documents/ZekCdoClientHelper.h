#pragma once

#include "hostlib/clouddocs/ICloudDocumentPrefs.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/session/TessarySessionDataManager.h"
#include "platform/zek/host/ClientHostAPI.h"
#include "plugin/extensions/client/api/IZekCdoClientHelper.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class IDocument;

namespace nbx::assets_v2 {
struct CorvaneAsset;
}

/// The host side of the cloud-document library: the four callbacks through which its picker asks the host for texts
/// and answers, and hands it what the user chose (save to the cloud or to the computer, open, place, dismiss). Flows
/// that the picker starts wait until it has closed. The helper keeps no state of its own: the flows keep theirs in the
/// session data and the cloud-document preferences, which the share sheet and the close handling share.
class ZekCdoClientHelper final : public CZqUnknown<IZekCdoClientHelper> {
public:
    using CZqUnknown::CZqUnknown;
    ~ZekCdoClientHelper() override;

    void RegisterHostApi() override;
    void Idle() override { }

    // The dispatchers of the four callbacks.
    std::shared_ptr<std::promise<std::string>> DispatchStringPromise(lumozekhost::cdo::StringReturnCallbackType kind);
    bool DispatchBool(lumozekhost::cdo::BoolReturnCallbackType kind);
    std::string DispatchString(lumozekhost::cdo::StringReturnCallbackType kind);
    void DispatchAction(lumozekhost::cdo::ActionToPerformType kind, std::string argument, bool flag);

    /// Runs the flow now, or once the picker that asked for it has closed, followed by the completion notice. The
    /// helper may be gone by then: the flows are its static members and take nothing of it.
    static void RunWhenPickerCloses(std::function<void()> flow, std::int32_t kind);
    static void NotifyActionPerformed(std::int32_t kind);
    /// Lets the picker leave (false) while a flow shows a dialog of its own, or return (true).
    static void SetPickerShown(bool show);

    // Saving (to the cloud and to the computer).
    static void SaveToCloud(const std::string& target, bool remember);
    static void SaveOnComputer(const std::string& fileName, bool remember);
    static void RecordSaveLocationChoice(bool* remember, std::int32_t location);
    static void SaveCopyToCloud(const std::string& name, bool remember);
    static void SaveViaTemporaryCopy(const std::string& name, IDocument& document);
    static void SaveCopyOnComputer(bool remember);
    static void CompleteAfterSave(IDocument* document);
    static void ResetDocumentFile(IDocument& document);

    // Opening.
    static void OpenCloudDocuments(const std::string& selection);
    /// False when `generated` is given and there is no asset to look at: an empty selection.
    static void ParseSelectedAssets(const std::string& selection, std::vector<std::string>& uris, bool* generated);
    static void FilterLiveDocuments(const std::vector<std::string>& uris, std::vector<std::string>& toOpen);
    static bool CheckCloudDocumentVersion(const std::shared_ptr<nbx::assets_v2::CorvaneAsset>& asset,
                                          const std::string& path);
    static void CheckConflict(const std::string& path, const std::shared_ptr<nbx::assets_v2::CorvaneAsset>& asset);
    static void OpenCloudDocumentAtPath(const std::string& path);

    // Pending workflows and the computer fallbacks.
    static bool HandPathToPendingWorkflow(const std::string& path);
    static bool ResumePendingWorkflowLocally();
    static void UseComputer();
    static void PerformLinkActionOnComputer();
    static void RelinkFromComputer();

    /// The flows that place cloud assets and relink links to them (`kPlaceCloudAssets`, `kPlaceCloudAssetsPlain`,
    /// `kRelinkCloudAsset`), each taking the picker's selection; the placing folder installs them.
    struct AssetFlows {
        std::function<void(const std::string& selection)> place;
        std::function<void(const std::string& selection)> relink;
        /// Logs the placement event with a status, as "Cancelled" when the picker was closed from the generation
        /// history.
        std::function<void(const std::string& status)> logPlacement;
    };
    static AssetFlows& Placement();

    /// Changes one field of the cloud-document preferences through the preference command, as the flows must.
    static void SetCloudPickerMode(std::int32_t mode);

private:
    std::string SuggestedFileName();
};

/// Runs the preference command with the preferences, one field of which the caller changed.
void SetCloudDocumentPrefs(const ICloudDocumentPrefs::Prefs& prefs);

// The session keys of the picker's flows.
namespace cdokeys {
inline constexpr TessarySessionDataStoreKeyType kPendingWorkflow{71};
inline constexpr TessarySessionDataStoreKeyType kCloseAfterSave{72};
inline constexpr TessarySessionDataStoreKeyType kCloseAllAfterSave{73};
inline constexpr TessarySessionDataStoreKeyType kOtherState{74};
inline constexpr TessarySessionDataStoreKeyType kSaveFileName{78};
inline constexpr TessarySessionDataStoreKeyType kSaveDialogActive{79};
inline constexpr TessarySessionDataStoreKeyType kPlaceButtonLabel{81};
inline constexpr TessarySessionDataStoreKeyType kPickerState{96};
inline constexpr TessarySessionDataStoreKeyType kOpenRequests{100};
inline constexpr TessarySessionDataStoreKeyType kSaveAsReopened{142};

inline constexpr std::int32_t kSaveACopy = 8;
inline constexpr std::int32_t kSaveForSharing = 1029;
inline constexpr std::int32_t kShareState1027 = 1027;
} // namespace cdokeys
