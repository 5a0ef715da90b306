/*
 * Joins fixed pieces into one script that launches the extension manager unless the bus reports it
 * running, and otherwise brings it to the front.
 */
#include "plugin/feedback/extensionmanager/ExtensionManagerScript.h"

#include <array>
#include <string_view>

std::string ExtensionManagerLaunchScript()
{
    // "quorin" is the extension manager's name on the messaging bus.
    static constexpr std::array<std::string_view, 10> kPieces{
        "var bt = new Parley;",
        "var script = \"\";",
        "if (!Parley.isRunning('quorin'))  {",
        "script = \"Parley.launch(Parley.appSpecifier)\";",
        "bt.target = \"quorin\";",
        "bt.body = script;",
        "bt.send(0);",
        "} else {",
        "Parley.bringToFront(\"quorin\");",
        "}",
    };
    std::string script;
    // Joined without line breaks, so a statement must bring its own semicolon.
    for (const std::string_view piece : kPieces)
        script += piece;
    return script;
}
