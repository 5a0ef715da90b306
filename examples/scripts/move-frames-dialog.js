// Asks which frames of the front document to move, how far and which way, then moves them.
// Run it with File > Scripts > Run Script... or `tessary --script move-frames-dialog.js`; Edit > Undo takes it back.

var kinds = [
    {label: "All frames", kind: null},
    {label: "Empty frames", kind: ContentKinds.EMPTY},
    {label: "Text frames", kind: ContentKinds.TEXT},
    {label: "Picture frames", kind: ContentKinds.PICTURE},
];
var directions = [
    {label: "Right", x: 1, y: 0},
    {label: "Down", x: 0, y: 1},
    {label: "Right and down", x: 1, y: 1},
];

function framesOfKind(items, kind) {
    var found = [];
    for (var i = 0; i < items.length; ++i) {
        var item = items[i];
        if (kind === null || item.contentKind === kind)
            found.push(item);
        else if (item.pageItems)
            found = found.concat(framesOfKind(item.pageItems, kind));
    }
    return found;
}

function askForMove() {
    var dialog = new Window("dialog", "Move Frames");
    dialog.alignChildren = "left";

    dialog.add("statictext", undefined, "&Frames to move:");
    var list = dialog.add("listbox");
    list.alignment = "fill";
    for (var i = 0; i < kinds.length; ++i)
        list.add("item", kinds[i].label);
    list.selection = 1;

    var distanceRow = dialog.add("group");
    distanceRow.add("statictext", undefined, "&Distance:");
    var slider = distanceRow.add("slider", undefined, 10, 0, 72);
    var field = distanceRow.add("edittext", undefined, "10");
    field.characters = 4;
    distanceRow.add("statictext", undefined, "pt");
    slider.onChanging = function () { field.text = String(Math.round(slider.value)); };
    field.onChange = function () {
        var typed = Number(field.text);
        if (isNaN(typed))
            field.text = String(Math.round(slider.value));
        else
            slider.value = typed;
    };

    var directionRow = dialog.add("group");
    directionRow.add("statictext", undefined, "Di&rection:");
    var direction = directionRow.add("dropdownlist");
    for (var d = 0; d < directions.length; ++d)
        direction.add("item", directions[d].label);
    direction.selection = 2;

    var buttons = dialog.add("group");
    buttons.alignment = "right";
    buttons.add("button", undefined, "OK", {name: "ok"});
    buttons.add("button", undefined, "Cancel", {name: "cancel"});

    if (dialog.show() !== 1)
        return null;
    return {
        kind: kinds[list.selection ? list.selection.index : 0].kind,
        distance: Math.round(slider.value),
        direction: directions[direction.selection ? direction.selection.index : 0],
    };
}

var doc = app.activeDocument;
if (!doc) {
    alert("Open a document first: this script moves frames of the front document.");
} else {
    var move = askForMove();
    if (move) {
        // The distance is in points whatever the rulers show.
        var view = doc.viewPreferences;
        var horizontal = view.horizontalMeasurementUnits;
        var vertical = view.verticalMeasurementUnits;
        view.horizontalMeasurementUnits = MeasurementUnits.POINTS;
        view.verticalMeasurementUnits = MeasurementUnits.POINTS;

        var frames = framesOfKind(doc.pageItems, move.kind);
        app.selection = frames;
        for (var f = 0; f < frames.length; ++f)
            frames[f].move(undefined, [move.distance * move.direction.x, move.distance * move.direction.y]);

        view.horizontalMeasurementUnits = horizontal;
        view.verticalMeasurementUnits = vertical;
    }
}
