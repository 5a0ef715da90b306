// The session, its workspace and the application each have one subject, through which commands and services
// announce what changed in them; whoever listens attaches there.

#include "hostlib/object_model/ObjectModel.h"
#include "hostlib/observers/ISubject.h"
#include "hostlib/session/IPreferenceWorkspace.h"
#include "hostlib/session/ISession.h"
#include "hostlib/session/application/IHostApplication.h"

namespace {

const AddIn kSessionSubject{kSessionBoss, {kSubjectImpl}};
const AddIn kSessionWorkspaceSubject{kSessionWorkspaceBoss, {kSubjectImpl}};
const AddIn kApplicationSubject{kApplicationBoss, {kSubjectImpl}};

} // namespace
