#pragma once

#include "hostlib/object_model/ObjectModel.h"
#include "hostlib/session/ISession.h"

#include <functional>
#include <vector>

/// The object model with its session. While it lives, `GetExecutionContextSession` answers.
///
/// It is all that a unit test needs to make bosses; the host adds the plug-in and the session's database.
class ExecutionContext {
public:
    using Boss = InterfacePtr<IControllingUnknown>;
    using SingletonSource = std::function<Boss(ClassID)>;

    explicit ExecutionContext(const ModuleRecords& caller = gThisModule);
    ~ExecutionContext();

    [[nodiscard]] ObjectModel& Model() { return model_; }
    [[nodiscard]] ISession& Session() { return *session_; }

    /// Where the session's singletons come from. Until one is set they are made outside any database.
    void SetSingletonSource(SingletonSource source) { singletonSource_ = std::move(source); }
    [[nodiscard]] Boss QuerySingleton(ClassID bossClass);

    /// Lets go of the service providers, the singletons and the utilities, so that their database can be closed.
    void ReleaseObjects();
    /// Ends the session, so that the modules that added to it can be unloaded.
    void EndSession();

private:
    ObjectModel model_;
    InterfacePtr<ISession> session_;
    SingletonSource singletonSource_ = CreateBoss;
    /// In the order in which they were made.
    std::vector<Boss> singletons_;
};
