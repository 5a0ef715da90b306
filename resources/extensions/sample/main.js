// A sample panel: it asks the host one question of each kind of answer and shows what came back, and makes a web
// request of the address typed into it. It is the place to see what a panel can reach.
"use strict";

const panel = tessary.panel("main");
const answers = [];
let status = "";
let address = "";
let requests = 0;
let running = null;

// One call of each kind of host function, where the host's functions are reachable from panels.
const kinds = [
  { label: "theme", call: (host) => host.theme() },
  { label: "text", call: (host) => host.text(19, "") },
  { label: "integer", call: (host) => host.integer(0) },
  { label: "real", call: (host) => host.real(0) },
  { label: "boolean", call: (host) => host.boolean(0) },
  { label: "action", call: (host) => host.action(34, "") },
  { label: "native call information", call: (host) => host.info(2, "sample", 1) },
];

function ask() {
  answers.length = 0;
  answers.push("extension " + tessary.extension.id + " " + tessary.extension.version);
  const host = globalThis.host;
  if (!host) {
    answers.push("the host's functions are not reachable from panels");
    return;
  }
  for (const kind of kinds) {
    try {
      answers.push(kind.label + ": " + JSON.stringify(kind.call(host)));
    } catch (error) {
      answers.push(kind.label + ": " + error.message);
    }
  }
  for (const [label, id] of [["promise that resolves", 9], ["promise that rejects", 0]]) {
    try {
      Promise.resolve(host.promise(id)).then(
        (value) => { answers.push(label + ": resolved " + JSON.stringify(value)); draw(); },
        (reason) => { answers.push(label + ": rejected " + JSON.stringify(reason)); draw(); });
    } catch (error) {
      answers.push(label + ": " + error.message);
    }
  }
}

function draw() {
  panel.setView({
    type: "column", spacing: 2, padding: 2, fill: true, children: [
      { type: "label", id: "sample-title", text: "Host Answers" },
      { type: "label", id: "sample-about", secondary: true, wrap: 240,
        text: "What the host answers this panel, one question of each kind." },
      { type: "list", id: "sample-answers", rows: 7, items: answers },
      { type: "separator" },
      { type: "textfield", id: "sample-address", placeholder: "http://127.0.0.1:8080/", value: address },
      { type: "row", spacing: 2, children: [
        { type: "button", id: "sample-request", text: "Request" },
        { type: "button", id: "sample-cancel", text: "Cancel", disabled: running === null },
      ] },
      { type: "label", id: "sample-status", wrap: 240, text: status },
    ],
  });
}

function request() {
  if (!address) {
    status = "Type an address first.";
    return draw();
  }
  running = "sample-" + (++requests);
  status = "Asking " + address + "…";
  draw();
  const id = running;
  tessary.request({ requestId: id, method: "GET", url: address, timeout: 10000 }).then(
    (response) => { if (running === id) running = null; status = response.status + " " + response.body; draw(); },
    (failure) => { if (running === id) running = null; status = "failed: " + failure.error; draw(); });
}

panel.onShow(() => { ask(); draw(); });
panel.onControl((control, event, value) => {
  if (control === "sample-address" && event === "change") address = value;
  else if (control === "sample-request" && event === "click") request();
  else if (control === "sample-cancel" && event === "click" && running) tessary.cancelRequest(running);
});
tessary.onCommand((command) => {
  if (command === "refresh") {
    ask();
    draw();
  }
});
tessary.addEventListener("afterWorkspaceChanged", (event) => {
  status = "Workspace: " + event.data;
  draw();
});
