// The workspace's records of online publishing: where the publish was started from, and the count of publishes,
// which a command sets.
#include "hostlib/commands/Command.h"
#include "hostlib/commands/DataInterfaces.h"
#include "hostlib/commands/ErrorUtils.h"
#include "hostlib/object_model/CZqUnknown.h"
#include "hostlib/object_model/Registration.h"
#include "hostlib/session/IPreferenceWorkspace.h"
#include "hostlib/session/IPublishData.h"
#include "hostlib/session/ISession.h"

namespace {

class PublishData final : public CZqUnknown<IPublishData> {
public:
    using CZqUnknown::CZqUnknown;

    void SetPublishSource(std::string_view source) override { source_ = source; }
    std::string GetPublishSource() const override { return source_; }

private:
    std::string source_;
};

class PublishCounter final : public CZqUnknown<IPublishCounter> {
public:
    using CZqUnknown::CZqUnknown;

    std::int32_t GetPublishCount() const override { return count_; }
    void SetPublishCount(std::int32_t count) override { count_ = count; }

private:
    std::int32_t count_ = 0;
};

/// Counting is no change of a document: it makes no undo step.
class SetPublishCounterCmd final : public Command {
public:
    explicit SetPublishCounterCmd(IZqUnknown* boss)
        : Command(boss)
    {
        SetUndoability(kAutoUndo);
    }

protected:
    void SetUpTarget() override { SetTarget(kSessionWorkspaceTarget); }
    [[nodiscard]] ZqString CreateName() override { return ZqString::Literal("Count Publish"); }

    void Do() override
    {
        const auto counter = FromWorkspace<IPublishCounter>();
        if (!counter) {
            ErrorUtils::ZqSetGlobalErrorCode(kFailure);
            return;
        }
        counter->SetPublishCount(GetData<IIntegerValue>(this));
    }
};

const AddIn kOnWorkspace{kSessionWorkspaceBoss, {Implementation<PublishData>(), Implementation<PublishCounter>()}};
const BossClass kSetPublishCounterCmd{kSetPublishCounterCmdBoss,
                                      {Implementation<SetPublishCounterCmd>(), kIntegerValueImpl}};

} // namespace
