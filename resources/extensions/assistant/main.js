// The Assistant panel. It says what it is, and which of its commands came last.
"use strict";

const panel = tessary.panel("main");
let commands = 0;
let last = "";

function draw() {
  panel.setView({
    type: "column", spacing: 2, padding: 2, fill: true, children: [
      { type: "label", id: "assistant-title", text: "Assistant" },
      { type: "label", id: "assistant-about", secondary: true, wrap: 230,
        text: "Ask about the document in your own words, and the assistant answers or does it for you." },
      { type: "label", id: "assistant-commands", secondary: true,
        text: commands ? commands + (commands === 1 ? " request, the last " : " requests, the last ") + last : "No requests yet." },
    ],
  });
}

panel.onShow(draw);
tessary.onCommand((command) => {
  commands += 1;
  last = command;
  draw();
  if (command === "openAssistant") panel.show();
});
