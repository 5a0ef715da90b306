#include "tests/plugin/workspaces/preferences/PreferencesFixture.h"

