// The Assets panel. It says what it is, and which of its commands came last.
"use strict";

const panel = tessary.panel("main");
let commands = 0;
let last = "";

function draw() {
  panel.setView({
    type: "column", spacing: 2, padding: 2, fill: true, children: [
      { type: "label", id: "assets-title", text: "Assets" },
      { type: "label", id: "assets-about", secondary: true, wrap: 230,
        text: "Find pictures and graphics in your libraries, and place them in the document." },
      { type: "label", id: "assets-commands", secondary: true,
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
