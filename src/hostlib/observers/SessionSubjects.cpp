/*
 * Gives the session, application and workspace bosses a subject that observers can attach to.
 */
#include "hostlib/observers/ISubject.h"
#include "hostlib/session/ISession.h"

namespace {

const AddIn kOnSession{kSessionBoss, {kSubjectImpl}};
const AddIn kOnApplication{kApplicationBoss, {kSubjectImpl}};
const AddIn kOnWorkspaces{kWorkspaceBoss, {kSubjectImpl}};

} // namespace
