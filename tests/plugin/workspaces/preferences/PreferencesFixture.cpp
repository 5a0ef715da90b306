#include "tests/plugin/workspaces/preferences/PreferencesFixture.h"

// The host's shell gives the session workspace its subject; here the tests do.
const AddIn kSessionWorkspaceSubject{kSessionWorkspaceBoss, {kSubjectImpl}};
