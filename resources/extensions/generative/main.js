// The Text to Image panel. It says what it is, and which of its commands came last.
"use strict";

const panel = tessary.panel("main");
let commands = 0;
let last = "";

function draw() {
  panel.setView({
    type: "column", spacing: 2, padding: 2, fill: true, children: [
      { type: "label", id: "generate-title", text: "Text to Image" },
      { type: "label", id: "generate-about", secondary: true, wrap: 230,
        text: "Describe a picture, and it is made for the selected frame." },
      { type: "label", id: "generate-commands", secondary: true,
        text: commands ? commands + (commands === 1 ? " request, the last " : " requests, the last ") + last : "No requests yet." },
    ],
  });
}

panel.onShow(draw);
tessary.onCommand((command) => {
  commands += 1;
  last = command;
  draw();
});
