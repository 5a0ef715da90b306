/*
 * Asks the session for its default view port twice and expects the same object, whose clip is
 * empty so that drawing on it shows nothing. The host module has to be registered with the context
 * before the session is asked for the holder.
 */
#include "host/documents/HostModule.h"
#include "hostlib/object_model/ObjectModel.h"
#include "hostlib/session/ExecutionContext.h"
#include "hostlib/session/ISession.h"
#include "hostlib/widgets/graphics/IViewPort.h"
#include "hostlib/widgets/graphics/IViewPortHolder.h"
#include "platform/lumo/scrivet/Scrivet.h"

#include <gtest/gtest.h>

namespace {

TEST(DefaultViewPortTest, TheSessionKeepsOnePortOnWhichNothingShows)
{
    ExecutionContext context;
    context.Model().RegisterModule(kHostPluginID, HostModuleRecords());
    const auto holder = FromSession<IViewPortHolder>();
    ASSERT_TRUE(holder);
    const auto first = holder->QueryDefaultViewPort();
    EXPECT_EQ(holder->QueryDefaultViewPort().get(), first.get());
    const InterfacePtr<IViewPort> port(first.get());
    ASSERT_TRUE(port);
    EXPECT_TRUE(port->GetPort().GetClipBounds().IsEmpty());
}

} // namespace
