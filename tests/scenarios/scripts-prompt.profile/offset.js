// Asks how far to move the selected frames, and moves them that many points to the right.
var answer = prompt("Move the selection right by how many points?", "5", "Offset");
if (answer !== null) {
    var points = Number(answer);
    if (isNaN(points))
        throw new Error("Not a number: " + answer);
    for (var i = 0; i < app.selection.length; ++i)
        app.selection[i].move(undefined, [points, 0]);
}
