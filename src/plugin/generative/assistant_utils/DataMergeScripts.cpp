/*
 * Builds the text of the scripts that carry out the data-merge steps; nothing is run here. The
 * mapping script is a variable holding the service's JSON, followed by a fixed body that reads it.
 * The two merge scripts share an opening and a closing, with their own steps set between. Each
 * script is a function that calls itself and returns one text, beginning with "Success:" or
 * "Error:", by which the outcome can be told. Exceptions in the document work are caught and
 * turned into such a text as well.
 */
#include "plugin/generative/assistant_utils/DataMergeScripts.h"

#include "plugin/generative/assistant_utils/AssistantText.h"

namespace {

// Opens a double-quoted script string that kMappingClosing ends, so whatever stands between the
// two must already be escaped. The body reads the variable by this exact name; rename it in both
// places or in neither.
constexpr char kMappingOpening[] = "var mappingText = \"";
// Ends the string and its statement. The line break keeps the body's code off the declaration's
// line.
constexpr char kMappingClosing[] = "\";\n";

// Text mappings are grouped by frame, so that one frame's edits are all planned against the same
// unchanged story text. Edits run from the highest position down, and each placeholder's place is
// lowered by the characters removed before it. In "Dear NAME, CITY", replacing NAME at 5 and CITY
// at 11 leaves "Dear , "; CITY's placeholder goes in at 11 - 4 = 7, then NAME's at 5. Adding from
// the end keeps the earlier places valid. A "replace_all" item whose field is found discards the
// frame's other planned edits and empties the story.
constexpr char kSmartMappingBody[] = R"SCRIPT(
(function () {
    var doc = null;
    try { doc = app.activeDocument; } catch (e) { doc = null; }
    if (!doc) return "Error: No active document";
    try {
        var mapping = JSON.parse(mappingText);
        var fields;
        try {
            var properties = doc.dataMergeProperties;
            if (!properties) return "Error: Cannot access dataMergeProperties.";
            fields = properties.dataMergeFields;
            if (!fields) return "Error: No data source loaded. Load a data source (CSV, tab-delimited text, or XML) in the Data Merge panel first.";
            if (fields.length === 0) return "Error: Data merge has no fields. Make sure the data source has header row or field definitions.";
        } catch (e) {
            return "Error: Cannot access data merge fields: " + e.message + " (Line: " + e.line + ")";
        }

        var created = 0, failed = 0, textCount = 0, imageCount = 0, details = "";
        function note(text) { details += /; $/.test(text) ? text : text + "; "; }
        function trim(text) { return String(text).replace(/^\s+|\s+$/g, ""); }
        function clean(name) {
            var text = trim(name);
            if (/^['"]/.test(text)) text = text.substring(1);
            if (/['"]$/.test(text)) text = text.substring(0, text.length - 1);
            return trim(text);
        }
        function findField(name) {
            var wanted = clean(name);
            var candidates = [wanted, wanted.charAt(0) === "@" ? wanted.substring(1) : "@" + wanted];
            for (var c = 0; c < candidates.length; c++)
                for (var i = 0; i < fields.length; i++)
                    if (trim(fields[i].fieldName) === candidates[c]) return fields[i];
            return null;
        }
        function actionOf(item, fallback) { return item.action ? String(item.action) : fallback; }
        function hasPosition(item) { return typeof item.position === "number" && isFinite(item.position); }
        // The frame of a uid, or null once its failure is noted (counting `count`).
        function frameOf(uidText, count) {
            if (!/^\s*-?\d+\s*$/.test(uidText)) { failed += count; note("Invalid UID " + uidText); return null; }
            var uid = parseInt(uidText, 10);
            var frame;
            try { frame = doc.pageItems.itemByID(uid); }
            catch (e) { failed += count; note("Frame " + uidText + "(#" + uid + ") not found; "); return null; }
            if (!frame) { failed += count; note("Frame " + uidText + " not found; "); return null; }
            return frame;
        }

        var textMappings = mapping.text_mappings;
        if (textMappings) {
            var groups = {}, order = [];
            for (var m = 0; m < textMappings.length; m++) {
                var key = String(textMappings[m].uid);
                if (!Object.prototype.hasOwnProperty.call(groups, key)) { groups[key] = []; order.push(key); }
                groups[key].push(textMappings[m]);
            }
            for (var g = 0; g < order.length; g++) {
                var items = groups[order[g]];
                try {
                    var frame = frameOf(order[g], items.length);
                    if (!frame) continue;
                    var story = null;
                    try { story = frame.parentStory; } catch (e) { story = null; }
                    if (!story) { failed += items.length; note("Frame " + order[g] + " not text frame; "); continue; }
                    var sortPosition = function (item) {
                        var action = actionOf(item, "replace_all");
                        return (action === "insert_at_position" || action === "replace_text") && hasPosition(item) ? item.position : -1;
                    };
                    var sorted = items.slice().sort(function (a, b) { return sortPosition(b) - sortPosition(a); });
                    var text = String(story.contents);
                    var replaceAll = null, planned = [];
                    for (var k = 0; k < sorted.length; k++) {
                        var item = sorted[k];
                        try {
                            var name = item.csv_field;
                            var field = findField(name);
                            if (!field) { failed++; note("Field " + name + " not in CSV; "); continue; }
                            var action = actionOf(item, "replace_all");
                            if (action === "keep_existing") continue;
                            if (action === "replace_all") { replaceAll = field; break; }
                            if (action === "replace_text") {
                                if (item.target_text === undefined || item.target_text === null || item.target_text === "") { failed++; note("Missing target_text for replace_text (field: " + name + "); "); continue; }
                                if (!hasPosition(item)) { failed++; note("Missing position for replace_text (field: " + name + "); "); continue; }
                                var target = String(item.target_text);
                                if (item.position < 0 || item.position + target.length > text.length) {
                                    failed++;
                                    note("replace_text position " + item.position + " + length " + target.length + " exceeds content length " + text.length + " for field " + name + "; ");
                                    continue;
                                }
                                var found = text.substr(item.position, target.length);
                                if (found !== target) { failed++; note("Text mismatch at position " + item.position + " for field " + name + " (expected \"" + target + "\", found \"" + found + "\")"); continue; }
                                planned.push({ position: item.position, remove: target.length, field: field });
                            } else if (action === "insert_at_position") {
                                if (!hasPosition(item)) { failed++; note("Missing position for insert_at_position (field: " + name + "); "); continue; }
                                var at = Math.max(0, Math.min(text.length, Math.floor(item.position)));
                                if (at !== item.position) note("Position " + item.position + " clamped to " + at + " for field " + name);
                                planned.push({ position: at, remove: 0, field: field });
                            } else if (action === "replace_placeholder") {
                                if (item.target_placeholder === undefined || item.target_placeholder === null || item.target_placeholder === "") { failed++; note("Missing target_placeholder for replace_placeholder (field: " + name + "); "); continue; }
                                var placeholder = String(item.target_placeholder);
                                var first = text.indexOf(placeholder);
                                if (first < 0) { failed++; note("Placeholder \"" + placeholder + "\" not found for field " + name); continue; }
                                planned.push({ position: first, remove: placeholder.length, field: field });
                            } else if (action === "append") {
                                planned.push({ position: text.length, remove: 0, field: field });
                            } else {
                                failed++;
                                note("Unknown action \"" + action + "\" for field " + name);
                            }
                        } catch (e) {
                            failed++;
                            note("Operation validation error: " + e.message);
                        }
                    }
                    var adds = [];
                    if (replaceAll) {
                        try { story.contents = ""; } catch (e) {}
                        adds.push({ finalPosition: 0, field: replaceAll });
                    } else if (planned.length > 0) {
                        planned.sort(function (a, b) { return b.position - a.position; });
                        var result = text;
                        for (var p = 0; p < planned.length; p++) {
                            var shift = 0;
                            for (var q = 0; q < planned.length; q++)
                                if (planned[q].position < planned[p].position) shift += planned[q].remove;
                            planned[p].finalPosition = planned[p].position - shift;
                            result = result.substring(0, planned[p].position) + result.substring(planned[p].position + planned[p].remove);
                        }
                        story.contents = result;
                        adds = planned;
                    }
                    for (var a = 0; a < adds.length; a++) {
                        try {
                            doc.dataMergeTextPlaceholders.add(story, adds[a].finalPosition, adds[a].field);
                            created++;
                            textCount++;
                        } catch (e) {
                            failed++;
                            note("Placeholder insertion failed at position " + adds[a].finalPosition + ": " + e.message);
                        }
                    }
                } catch (e) {
                    failed++;
                    note("Frame processing error: " + e.message);
                }
            }
        }

        var imageMappings = mapping.image_mappings;
        if (imageMappings) {
            for (var n = 0; n < imageMappings.length; n++) {
                var image = imageMappings[n];
                try {
                    if (actionOf(image, "replace") === "keep_existing" || image.csv_field === undefined || image.csv_field === null || image.csv_field === "") continue;
                    var imageFrame = frameOf(String(image.uid), 1);
                    if (!imageFrame) continue;
                    var imageField = findField(image.csv_field);
                    if (!imageField) { failed++; note("Field " + image.csv_field + " not in CSV; "); continue; }
                    doc.dataMergeImagePlaceholders.add(imageFrame, imageField);
                    created++;
                    imageCount++;
                } catch (e) {
                    failed++;
                    note("Image error: " + e.message);
                }
            }
        }

        var summary = "Success: Smart mapping completed - " + created + " placeholder(s) created";
        if (textCount || imageCount) {
            var parts = [];
            if (textCount) parts.push(textCount + " text");
            if (imageCount) parts.push(imageCount + " image");
            summary += " (" + parts.join(", ") + ")";
        }
        summary += ".";
        if (failed) summary += " " + failed + " failed.";
        if (details) summary += " Details: " + details;
        return summary;
    } catch (e) {
        return "Error: Script exception - " + e.message;
    }
})();
)SCRIPT";

// The merge scripts' opening: the active document, with its merge properties, or the reason there is none. Each
// script's own steps follow, in the try that its closing ends.
constexpr char kMergeOpening[] = R"SCRIPT(
(function () {
    var doc = null;
    try { doc = app.activeDocument; } catch (e) { doc = null; }
    if (!doc) return "Error: No active document";
    try {
        if (!doc.dataMergeProperties) return "Error: Document has no data merge properties";
)SCRIPT";

// Starts with a line break that MergeScript skips, so the first character must stay one. `doc`
// comes from the shared opening, which has already checked it and its merge properties. The
// success text is reached only if mergeRecords does not throw; otherwise the shared catch answers.
constexpr char kMergedDocumentSteps[] = R"SCRIPT(
        doc.dataMergeProperties.mergeRecords();
        return "Success: Data merge completed successfully! New merged document(s) have been created.";
)SCRIPT";

// The leading line break is skipped by MergeScript, as with the other steps. A cancelled dialog
// gives no file and is answered as an error before anything is exported. The name is checked in
// lower case, so "Report.PDF" is kept, while "Report" becomes "Report.pdf". The full path comes
// last in the success text, after "PDF at: ", so everything behind that marker is the path; keep
// further words from following it.
constexpr char kPdfExportSteps[] = R"SCRIPT(
        var file = File.saveDialog("Save Merged PDF As:", "PDF Files:*.pdf");
        if (!file) return "Error: User cancelled save dialog";
        if (String(file.name).toLowerCase().indexOf(".pdf") < 0) file = new File(file.fsName + ".pdf");
        doc.dataMergeProperties.exportFile(file);
        return "Success: Data merge PDF export completed successfully! PDF at: " + file.fsName;
)SCRIPT";

/// A merge script: the opening, the steps (without the line break that opens their literal), and a catch that
/// answers `failure` followed by the exception.
std::string MergeScript(const char* steps, const char* failure)
{
    // `steps + 1` moves past the literal's first character, so `steps` must never be empty and
    // must begin with the line break. The steps land inside the try that the opening starts, and
    // the text added here closes both that try and the function. `failure` is placed unescaped in
    // a double-quoted script string, so it must hold no quotation mark, backslash or line break.
    // With "Error: X " the catch reads: return "Error: X " + e;
    return std::string(kMergeOpening) + (steps + 1) + "    } catch (e) {\n        return \"" + failure
           + "\" + e;\n    }\n})();\n";
}

} // namespace

namespace DataMergeScripts {

// The mapping is not checked here. If it is not valid JSON, JSON.parse throws when the script runs
// and the answer begins "Error: Script exception". A single bad item does not stop the others: it
// is counted as failed and explained under "Details:", and the answer still begins with
// "Success:", so the counts tell how much was done. An insert position beyond the text is moved to
// its end and noted without counting as failed. A "replace_text" item must find its target exactly
// at the given position. A text item without an action means "replace_all".
std::string SmartMapping(const std::string& mappingJson)
{
    // The JSON passes through two readings: the script engine undoes the string escapes, then
    // JSON.parse reads the result. Without the escaping, the first quotation mark in the JSON
    // would end the string. The declaration must stand before the body, because the body's
    // function runs at once and would otherwise find the variable undefined.
    return kMappingOpening + AssistantText::EscapeJsonString(mappingJson) + kMappingClosing + kSmartMappingBody;
}

// Takes no arguments because the script works on whichever document is active when it runs, so the
// intended one must be in front by then.
std::string MergedDocument()
{
    // The exception is appended directly to this text, hence the space at its end.
    return MergeScript(kMergedDocumentSteps, "Error: Creation of Merged document failed with error ");
}

// Asks the user for the target while it runs, so the script waits on a save dialog. A caller has
// to expect the "Error: User cancelled save dialog" answer as an ordinary outcome, distinct from
// the failure text below.
std::string PdfExport()
{
    // Used only when a step throws. A missing document is answered by the shared opening before
    // the try begins, and missing merge properties by a plain return inside it.
    return MergeScript(kPdfExportSteps, "Error: Data merge operation unsuccessful, due to error ");
}

} // namespace DataMergeScripts
