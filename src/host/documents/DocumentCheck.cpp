/*
 * Run gathers the page items first, then takes each through ten timed steps, asking about a cancel
 * before each wait and about a closed document after it. An item's content is read only once its
 * steps are done. TaskSet ties the progress registration to the scope of the walk, and
 * PaceFromProfile reads a pace that can be handed to Run.
 */
#include "host/documents/DocumentCheck.h"

#include "host/documents/DocumentModel.h"
#include "hostlib/base/FileUtils.h"
#include "hostlib/base/StringUtils.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/IDocumentSpreads.h"
#include "hostlib/document/IFrameContent.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/progress/IProgressBarManager.h"
#include "platform/windows/messages/Messages.h"

#include <algorithm>
#include <fstream>
#include <vector>

namespace DocumentCheck {
namespace {

constexpr std::chrono::milliseconds kDefaultPace{50};
/// Each item is looked at in as many steps, each of which reports: the dialog and a cancel come in good time.
constexpr int32_t kStepsPerItem = 10;
/// A pace beyond this is a mistake in the file, not a wish.
constexpr std::chrono::milliseconds kMostPace{60'000};

// Complete before the walk starts, so that its size can serve as the total. A root without
// IDocumentSpreads gives an empty list.
std::vector<UIDRef> AllItems(IDataBase& dataBase)
{
    std::vector<UIDRef> items;
    const InterfacePtr<IDocumentSpreads> spreads(UIDRef(&dataBase, dataBase.GetRootUID()));
    for (int32_t i = 0; spreads && i < spreads->GetSpreadCount(); ++i)
        DocumentModel::ForEachPageItem(UIDRef(&dataBase, spreads->GetNthSpreadUID(i)),
                                       [&items](const UIDRef& item) { items.push_back(item); });
    return items;
}

/// Busy for that long, as real work would be: the time passes without any message being taken.
void Spend(std::chrono::milliseconds time)
{
    // With no handles and an empty wake mask, only the timeout ends this wait.
    if (time.count() > 0)
        (void)MsgWaitForMultipleObjects(0, nullptr, FALSE, DWORD(time.count()), 0);
}

/// The operation's task set, unregistered however the walk ends.
class TaskSet {
public:
    // The count is in steps, not items. Without a manager the id is -1; Step and the destructor
    // take 0 or less as nothing registered.
    TaskSet(IProgressBarManager* manager, int32_t count)
        : manager_(manager)
        , id_(manager ? manager->RegisterTaskSet(IProgressBarManager::kPrimaryKind, ZqString("$$$/Check/Checking"), 0,
                                                 count, false, true, nullptr, 0)
                      : -1)
    {
    }
    ~TaskSet()
    {
        if (manager_ && id_ > 0)
            manager_->UnregisterTaskSet(id_);
    }
    TaskSet(const TaskSet&) = delete;
    TaskSet& operator=(const TaskSet&) = delete;

    void Step(int32_t item, int32_t step, int32_t count)
    {
        if (!manager_ || id_ <= 0)
            return;
        const ZqString text =
            StringUtils::WithParameters("$$$/Check/Item", {ZqString::AsNumber(item + 1), ZqString::AsNumber(count)});
        manager_->SetTaskText(text, false, id_);
        // Items count from 0: step 3 of item 2 is position 23.
        manager_->SetPosition(item * kStepsPerItem + step, false, id_);
    }
    [[nodiscard]] bool WasCancelled() const { return manager_ && manager_->WasCancelled(false); }

private:
    IProgressBarManager* manager_;
    int32_t id_;
};

} // namespace

Result Run(IDataBase& dataBase, std::chrono::milliseconds pace, const std::function<bool()>& closed)
{
    const std::vector<UIDRef> items = AllItems(dataBase);
    const auto count = static_cast<int32_t>(items.size());
    const auto manager = FromApplication<IProgressBarManager>();
    Result result;
    // An empty document still gets a range of 10, not 0. The manager pointer is declared earlier
    // and so outlives the task set that borrows it.
    TaskSet progress(manager.get(), std::max(count, 1) * kStepsPerItem);
    for (const UIDRef& item : items) {
        for (int32_t step = 0; step < kStepsPerItem; ++step) {
            progress.Step(result.checked, step, count);
            if (progress.WasCancelled()) {
                result.cancelled = true;
                return result;
            }
            // Whole milliseconds: a pace of 50 gives 5 a step, and 9 gives 0, which does not wait.
            Spend(pace / kStepsPerItem);
            // This has to stay between the wait and the read of the item below, which needs the
            // database.
            if (closed && closed()) {
                result.cancelled = true;
                return result;
            }
        }
        // Groups have no IFrameContent: they count as checked, never as empty.
        if (const InterfacePtr<IFrameContent> content{item};
            content && content->GetKind() == IFrameContent::Kind::kEmpty)
            ++result.empty;
        ++result.checked;
    }
    // Catches a cancel made during the last step; the counts are then complete although the result
    // says cancelled.
    result.cancelled = progress.WasCancelled();
    return result;
}

std::chrono::milliseconds PaceFromProfile()
{
    std::ifstream file(FileUtils::GetAppRoamingDataFolder(ZqString::Literal("Check Document.txt")).GetPath());
    long long milliseconds = 0;
    // Zero passes and means no waiting. A missing file, text or a negative number gives the
    // default, while 70000 is cut to 60000 below.
    if (!(file >> milliseconds) || milliseconds < 0)
        return kDefaultPace;
    return std::min(std::chrono::milliseconds(milliseconds), kMostPace);
}

} // namespace DocumentCheck
