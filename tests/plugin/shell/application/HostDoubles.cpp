#include "tests/plugin/shell/application/HostDoubles.h"

#include "hostlib/session/ISession.h"

namespace {

const AddIn kOnSession{kSessionBoss, {Implementation<RecordingUsageLog>(), Implementation<RecordingEnvironment>()}};
const AddIn kOnApplication{kApplicationBoss, {Implementation<RecordingDispatcher>()}};

} // namespace
