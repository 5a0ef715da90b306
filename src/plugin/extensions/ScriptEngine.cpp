#include "plugin/extensions/ExtensionEngine.h"

/// The program's engine for extension scripts.
std::unique_ptr<ExtensionEngine> MakeScriptEngine()
{
    return nullptr;
}
