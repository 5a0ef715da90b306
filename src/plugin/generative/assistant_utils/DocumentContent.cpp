// The short description of the front document and its selection that goes with every prompt, written by a script.
#include "hostlib/object_model/Utils.h"
#include "plugin/generative/assistant_utils/AssistantText.h"
#include "plugin/generative/assistant_utils/CreativeAssistantUtils.h"

namespace {

/// Writes its JSON itself, members in the order set, so that it reads the same in every engine.
constexpr char kDocumentContentScript[] = R"script(
function jsonText(value) {
    if (value === null || value === undefined)
        return "null";
    if (typeof value === "string") {
        var out = "\"";
        for (var i = 0; i < value.length; i++) {
            var c = value.charAt(i);
            if (c === "\\") out += "\\\\";
            else if (c === "\"") out += "\\\"";
            else if (c === "\n") out += "\\n";
            else if (c === "\r") out += "\\r";
            else if (c === "\t") out += "\\t";
            else out += c;
        }
        return out + "\"";
    }
    if (typeof value === "number" || typeof value === "boolean")
        return String(value);
    if (value.constructor && value.constructor.name === "Array") {
        var items = [];
        for (var j = 0; j < value.length; j++)
            items.push(jsonText(value[j]));
        return "[" + items.join(",") + "]";
    }
    var members = [];
    for (var key in value)
        members.push("\"" + key + "\":" + jsonText(value[key]));
    return "{" + members.join(",") + "}";
}

function unitName(unit) {
    switch (unit) {
    case MeasurementUnits.POINTS: return "points";
    case MeasurementUnits.PICAS: return "picas";
    case MeasurementUnits.INCHES: return "inches";
    case MeasurementUnits.INCHES_DECIMAL: return "inches_decimal";
    case MeasurementUnits.MILLIMETERS: return "millimeters";
    case MeasurementUnits.CENTIMETERS: return "centimeters";
    case MeasurementUnits.CICEROS: return "ciceros";
    case MeasurementUnits.AGATES: return "agates";
    case MeasurementUnits.PIXELS: return "pixels";
    case MeasurementUnits.CUSTOM: return "custom";
    }
    return "unknown";
}

// Objects of the application that share one constructor say their class in their text, "[object TextFrame]".
function constructorName(object) {
    if (!object)
        return "Unknown";
    var name = object.constructor ? object.constructor.name : "";
    if (!name || name === "Object") {
        var named = /^\[object (\w+)\]$/.exec(String(object));
        if (named)
            name = named[1];
    }
    return name || "Unknown";
}

function describe(object) {
    return {
        "object_type": constructorName(object),
        "parent": object.parent ? constructorName(object.parent) : "Unknown"
    };
}

function selectionContext(selection) {
    var count = selection.length;
    if (count === 0)
        return "NoSelection";
    if (count === 1)
        return describe(selection[0]);
    if (count > 10)
        return {
            "multiple_selections": true,
            "selection_count": count,
            "message": "Multiple selections found (" + count + " objects)"
        };
    var selections = [];
    for (var i = 0; i < count; i++) {
        try {
            var entry = describe(selection[i]);
            selections.push({"index": i, "object_type": entry["object_type"], "parent": entry["parent"]});
        } catch (e) {
            selections.push({"index": i, "object_type": "Unknown", "error": "Could not read object"});
        }
    }
    return {"multiple_selections": true, "selection_count": count, "selections": selections};
}

function documentContent() {
    if (app.documents.length === 0)
        return jsonText({
            "selection_context": "NoDocument",
            "page_width": 0,
            "page_height": 0,
            "unit": "points",
            "document": "NoDocument"
        });
    var document = app.activeDocument;
    var width = 0;
    var height = 0;
    var horizontal;
    var vertical;
    if (document.pages.length > 0) {
        var view = document.viewPreferences;
        horizontal = view.horizontalMeasurementUnits;
        vertical = view.verticalMeasurementUnits;
        // Units that are points already are left alone, so that asking changes nothing in the document.
        if (horizontal !== MeasurementUnits.POINTS)
            view.horizontalMeasurementUnits = MeasurementUnits.POINTS;
        if (vertical !== MeasurementUnits.POINTS)
            view.verticalMeasurementUnits = MeasurementUnits.POINTS;
        var bounds = document.pages[0].bounds;
        width = bounds[3] - bounds[1];
        height = bounds[2] - bounds[0];
        if (horizontal !== MeasurementUnits.POINTS)
            view.horizontalMeasurementUnits = horizontal;
        if (vertical !== MeasurementUnits.POINTS)
            view.verticalMeasurementUnits = vertical;
    }
    return jsonText({
        "selection_context": selectionContext(app.selection),
        "page_width": width,
        "page_height": height,
        "page_dimension_unit": "points",
        "user_preference_vertical_units": unitName(vertical),
        "user_preference_horizontal_units": unitName(horizontal),
        "document": "activeDocument"
    });
}

var result;
try {
    result = documentContent();
} catch (e) {
    result = "Error: " + e.message;
}
result;
)script";

} // namespace

std::string CreativeAssistantUtils::GetDocumentContentScript() const
{
    return kDocumentContentScript;
}

std::string CreativeAssistantUtils::GetDocumentContent()
{
    const AssistantText::ScriptRun run = AssistantText::RunEmbeddedScript(GetDocumentContentScript());
    switch (run.outcome) {
    case AssistantText::ScriptRun::Outcome::kNoScripting:
        return "Tessary document - Ombrel not available";
    case AssistantText::ScriptRun::Outcome::kFailed:
        return "Tessary document - script execution failed";
    case AssistantText::ScriptRun::Outcome::kSucceeded:
        break;
    }
    return run.text;
}
