#include "hostlib/appearance/IInterfaceColors.h"
#include "hostlib/appearance/IInterfaceFonts.h"
#include "hostlib/events/IEventDispatcher.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/plug_ins/IPlugIn.h"
#include "hostlib/widgets/progress/IActiveStoryEditorWindow.h"
#include "plugin/shell/FrontisPlugin.h"

#include <gtest/gtest.h>

namespace {

// What the rest of the application reaches once the host has loaded the module's records.
TEST(UtilitiesRegistration, TheSessionAndTheApplicationAnswerTheUtilities)
{
    ExecutionContext context;
    GetPlugIn()->LoadFactories(kFrontisPluginID, &context.Session());

    EXPECT_TRUE(FromSession<IInterfaceColors>());
    EXPECT_TRUE(FromSession<IInterfaceFonts>());
    EXPECT_TRUE(FromSession<IActiveStoryEditorWindow>());
    EXPECT_TRUE(FromApplication<IEventDispatcher>());
    context.ReleaseObjects();
}

} // namespace
