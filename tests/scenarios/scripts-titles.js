// A dialog of titled controls whose titles are longer than the boxes their title layouts give them: one shortened in
// the middle, one at the end, one cut without an ellipsis, and a short one that stands at the right of its box.
var dialog = new Window("dialog", "Text Defaults");
dialog.alignChildren = "left";

var style = dialog.add("dropdownlist", undefined, ["Body", "Heading", "Caption"],
                       {title: "Paragraph style of new frames:"});
style.titleLayout = {characters: 12, truncate: "middle"};
style.selection = 0;

var size = dialog.add("slider", undefined, 12, 6, 72);
size.title = "Point size of the body text in new frames:";
size.titleLayout = {characters: 12, truncate: "end"};

var leading = dialog.add("slider", undefined, 120, 80, 200);
leading.title = "Leading as a share of the point size:";
leading.titleLayout = {characters: 12};

var fill = dialog.add("progressbar", undefined, 40, 100);
fill.title = "Used:";
fill.titleLayout = {characters: 12, justify: "right"};

var off = dialog.add("dropdownlist", undefined, ["None"], {title: "Hyphenation of long words:"});
off.titleLayout = {characters: 12, truncate: "end"};
off.selection = 0;
off.enabled = false;

var buttons = dialog.add("group");
buttons.alignment = "right";
buttons.add("button", undefined, "OK", {name: "ok"});
buttons.add("button", undefined, "Cancel", {name: "cancel"});
dialog.show();
