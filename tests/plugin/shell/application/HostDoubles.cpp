#include "tests/plugin/shell/application/HostDoubles.h"

#include "hostlib/session/ISession.h"

namespace {

const AddIn kOnSession{kSessionBoss,
                       {Implementation<RecordingUsageLog>(), Implementation<RecordingEnvironment>(),
                        Implementation<SettableStoryEditor>()}};
const AddIn kOnApplication{kApplicationBoss, {Implementation<RecordingDispatcher>(), Implementation<RecordingRun>()}};

} // namespace
