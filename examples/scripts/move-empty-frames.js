// Selects every empty frame of the front document and moves it 10 points to the right and 10 points down.
// Run it with File > Scripts > Run Script... or `tessary --script move-empty-frames.js`; Edit > Undo takes it back.

function emptyFrames(items) {
    var found = [];
    for (var i = 0; i < items.length; ++i) {
        var item = items[i];
        if (item.contentKind === ContentKinds.EMPTY)
            found.push(item);
        else if (item.pageItems)
            found = found.concat(emptyFrames(item.pageItems));
    }
    return found;
}

var doc = app.activeDocument;
if (!doc) {
    alert("Open a document first: this script moves the empty frames of the front document.");
} else {
    // The offset is in points whatever the rulers show.
    var view = doc.viewPreferences;
    var horizontal = view.horizontalMeasurementUnits;
    var vertical = view.verticalMeasurementUnits;
    view.horizontalMeasurementUnits = MeasurementUnits.POINTS;
    view.verticalMeasurementUnits = MeasurementUnits.POINTS;

    var frames = emptyFrames(doc.pageItems);
    app.selection = frames;
    for (var i = 0; i < frames.length; ++i)
        frames[i].move(undefined, [10, 10]);

    view.horizontalMeasurementUnits = horizontal;
    view.verticalMeasurementUnits = vertical;
}
