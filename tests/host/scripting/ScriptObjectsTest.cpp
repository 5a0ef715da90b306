#include "tests/host/scripting/ScriptingFixture.h"

#include <fstream>
#include <sstream>

namespace {

class ScriptObjectsTest : public ScriptingFixture { };

TEST_F(ScriptObjectsTest, TheSampleScriptMovesEveryEmptyFrameAndSelectsThem)
{
    const UIDRef empty = Frame({100, 100, 200, 150});
    const UIDRef text = Frame({300, 100, 400, 150}, ZqString::Literal("words"));
    // Tests run in their source folder.
    std::ifstream file("../../../examples/scripts/move-empty-frames.js");
    std::stringstream script;
    script << file.rdbuf();
    const auto outcome = Run(script.str());
    EXPECT_EQ(outcome.code, 0) << outcome.message.encode() << " at line " << outcome.line;
    EXPECT_EQ(BoundsOf(empty), (ZqRect{110, 110, 210, 160}));
    EXPECT_EQ(BoundsOf(text), (ZqRect{300, 100, 400, 150}));
}

} // namespace
