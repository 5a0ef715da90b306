// The Media panel. It shows what the selection holds of film or sound, as the application tells it.
"use strict";

const panel = tessary.panel("main");
const kinds = {
  VideoUpdate: "A film is selected.",
  AudioUpdate: "A sound is selected.",
  NoDocUpdate: "No document is open.",
  EmptyGraphicFrameUpdate: "An empty frame is selected: place a film or sound in it.",
  DocWithNoOrMultipleSelection: "Select one frame that holds a film or sound.",
};
let shown = "DocWithNoOrMultipleSelection";
let path = "";
let flags = [];

// The data of a film or sound begins with a comma: its flags follow, and the locale's comes last.
function describe(type, data) {
  const fields = String(data || "").split(",");
  if (type === "VideoUpdate")
    return ["Plays on page load: " + fields[1], "Loops: " + fields[2], "Poster: " + (fields[3] || "none")];
  if (type === "AudioUpdate")
    return ["Plays on page load: " + fields[1], "Loops: " + fields[2], "Poster: " + (fields[3] || "none"),
            "Hidden when inactive: " + fields[4]];
  return [];
}

function draw() {
  const children = [
    { type: "label", id: "media-title", text: "Media" },
    { type: "label", id: "media-state", secondary: true, wrap: 230, text: kinds[shown] },
  ];
  if (path)
    children.push({ type: "label", id: "media-path", secondary: true, wrap: 230, text: path.split(/[\\/]/).pop() });
  flags.forEach((text, at) => children.push({ type: "label", id: "media-flag-" + at, secondary: true, text: text }));
  panel.setView({ type: "column", spacing: 2, padding: 2, fill: true, children: children });
}

for (const type of Object.keys(kinds)) {
  tessary.addEventListener(type, (event) => {
    const message = event && typeof event === "object" ? event : {};
    shown = type;
    path = typeof message.path === "string" ? message.path : "";
    flags = describe(type, message.data);
    draw();
  });
}
panel.onShow(draw);
