// A dialog that shows a picture of the host's resources, a button that is only an icon, one with an icon and a title
// and a disabled one; the icon is read from a file in the folder that the script runs in. The button with a title
// shows the icon in place of the picture.
var dialog = new Window("dialog", "Place Picture");
dialog.alignChildren = "fill";

var preview = dialog.add("image", undefined, "harbour");
preview.preferredSize = [240, 160];

var tools = dialog.add("group");
var refresh = tools.add("iconbutton", undefined, "place-icon.png", {name: "refresh"});
refresh.helpTip = "Show the picture again";
var place = tools.add("iconbutton", undefined, "place-icon.png", {name: "place"});
place.text = "&Place";
var off = tools.add("iconbutton", undefined, "place-icon.png", {name: "off"});
off.enabled = false;
place.onClick = function () {
    preview.image = "place-icon.png";
};

var buttons = dialog.add("group");
buttons.alignment = "right";
buttons.add("button", undefined, "OK", {name: "ok"});
buttons.add("button", undefined, "Cancel", {name: "cancel"});
dialog.show();
