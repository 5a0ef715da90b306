// A dialog whose drop-down list shows a picture before each swatch's name: two swatches from files in the folder
// that the script runs in, the harbour picture of the host's resources, a separator, and "None", which has no
// picture. The chosen swatch's picture shows on the closed list as well.
var dialog = new Window("dialog", "Frame Fill");
dialog.alignChildren = "fill";

var row = dialog.add("group");
row.add("statictext", undefined, "&Fill:");
var fill = row.add("dropdownlist");
fill.add("item", "Coral").image = "swatch-coral.png";
fill.add("item", "Teal").image = "swatch-teal.png";
fill.add("item", "Harbour photo").image = "harbour";
fill.add("separator");
fill.add("item", "None");
fill.selection = 1;

var buttons = dialog.add("group");
buttons.alignment = "right";
buttons.add("button", undefined, "OK", {name: "ok"});
buttons.add("button", undefined, "Cancel", {name: "cancel"});
dialog.show();
