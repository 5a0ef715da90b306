#include "plugin/extensions/ExtensionEngine.h"

namespace {

struct EngineSlot {
    std::unique_ptr<ExtensionEngine> engine;
    /// Whether the program's own engine has been put in place, or another instead.
    bool chosen = false;
};

EngineSlot& Slot()
{
    static EngineSlot slot;
    return slot;
}

} // namespace

std::unique_ptr<ExtensionEngine> MakeScriptEngine();

ExtensionEngine* GetExtensionEngine()
{
    EngineSlot& slot = Slot();
    if (!slot.chosen) {
        slot.chosen = true;
        slot.engine = MakeScriptEngine();
    }
    return slot.engine.get();
}

void SetExtensionEngine(std::unique_ptr<ExtensionEngine> engine)
{
    EngineSlot& slot = Slot();
    slot.chosen = true;
    slot.engine = std::move(engine);
}
