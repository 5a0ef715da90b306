// A sample panel: it asks the host one question of each kind of answer and shows what came back, calls the host's
// client functions one by one, follows the theme, and makes a web request of the address typed into it. It is the
// place to see what a panel can reach.
"use strict";

const panel = tessary.panel("main");
const answers = [];
let status = "";
let address = "";
let requests = 0;
let running = null;
let theme = "";
let clientAnswer = "";

// The host's client functions, a button each: a click calls it and shows what came back.
const clientFunctions = [
  { label: "Ask Assistant", call: (host) => host.text(19, "What is on this page?") },
  { label: "Clear Chat", call: (host) => host.text(20) },
  { label: "Prompt Limits", call: (host) => host.text(23) },
  { label: "New Document", call: (host) => host.action(12) },
  { label: "Open Document", call: (host) => host.action(13) },
  { label: "Open from Start", call: (host) => host.general.action(2) },
  { label: "Preferences", call: (host) => host.action(20) },
  { label: "Hide Start", call: (host) => host.action(11) },
  { label: "Start Shown?", call: (host) => host.boolean(10) },
  { label: "Two Lines", call: (host) => host.action(34, "first line\nsecond line") },
  { label: "Host Window", call: (host) => host.text(11) },
  { label: "Pick Picture", call: (host) => host.promise(2, JSON.stringify(["jpg", "png"])) },
  { label: "Bad List", call: (host) => host.promise(2, "{}") },
  { label: "Token", call: (host) => host.promise(16) },
  { label: "Identity Twice", call: (host) => Promise.all([host.promise(0, ""), host.promise(0, "")])
      .then((both) => both[0] === both[1] ? "the same answer twice" : "two answers") },
  { label: "Raise Event", call: (host) => host.action(37, JSON.stringify({
      appId: "TYPX", extensionId: tessary.extension.id, type: "sampleEvent", data: "{}" })) },
  { label: "Plug-ins Icon", call: (host) => host.text(10, "pluginIcon") },
  { label: "Plug-ins Panel", call: (host) => host.text(10, "pluginsPanel") },
  { label: "Three-Page Preset", call: (host) => host.action(19, JSON.stringify({ pages: 3 })) },
  // No button calls a number that no host function has: the host reports such a call as a fault of its own, and a
  // click in a supplied panel is no fault. The neutral answers to those numbers are the host's tests' to show.
];

function showClientAnswer(label, answer) {
  clientAnswer = label + ": " + answer;
  draw();
}

function callClientFunction(index) {
  const chosen = clientFunctions[index];
  const host = globalThis.host;
  if (!chosen || !host) return;
  try {
    const answer = chosen.call(host);
    if (answer && typeof answer.then === "function") {
      showClientAnswer(chosen.label, "waiting…");
      answer.then((value) => showClientAnswer(chosen.label, "resolved " + value),
                  (reason) => showClientAnswer(chosen.label, "rejected " + reason));
    } else {
      showClientAnswer(chosen.label, answer === undefined ? "done" : JSON.stringify(answer));
    }
  } catch (error) {
    showClientAnswer(chosen.label, error.message);
  }
}

// One call of each kind of host function, where the host's functions are reachable from panels.
const kinds = [
  { label: "client", call: (host) => host.client() },
  { label: "theme", call: (host) => (theme = host.theme()) },
  { label: "text", call: (host) => host.text(0, "shown") },
  { label: "integer", call: (host) => host.integer(0) },
  { label: "real", call: (host) => host.real(0) },
  { label: "boolean", call: (host) => host.boolean(0) },
  { label: "action", call: (host) => host.action(34, "") },
  // Number 0 has no host function behind it; the others open and drive the share sheet.
  { label: "native call information", call: (host) => host.info(0, "sample", 1) },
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
  // Each promise keeps its line, whichever settles first.
  for (const [label, id] of [["promise that resolves", 9], ["promise that rejects", 6]]) {
    const line = answers.push(label + ": waiting…") - 1;
    const show = (text) => { answers[line] = label + ": " + text; draw(); };
    try {
      Promise.resolve(host.promise(id)).then((value) => show("resolved " + JSON.stringify(value)),
                                             (reason) => show("rejected " + JSON.stringify(reason)));
    } catch (error) {
      answers[line] = label + ": " + error.message;
    }
  }
}

/// Two buttons a row, each named by its function's place in the list.
function clientRows() {
  const rows = [];
  for (let index = 0; index < clientFunctions.length; index += 2) {
    rows.push({ type: "row", spacing: 2, fill: true, children: clientFunctions.slice(index, index + 2).map((f, offset) => (
      { type: "button", id: "sample-fn-" + (index + offset), text: f.label }
    )) });
  }
  return rows;
}

function draw() {
  panel.setView({
    type: "column", spacing: 2, padding: 2, fill: true, children: [
      { type: "label", id: "sample-title", text: "Host Answers" },
      { type: "label", id: "sample-about", secondary: true, wrap: 240,
        text: "What the host answers this panel, one question of each kind." },
      { type: "list", id: "sample-answers", rows: 7, items: answers },
      { type: "label", id: "sample-theme", text: "Theme: " + theme },
      { type: "separator" },
      { type: "label", id: "sample-client-title", text: "Client Functions" },
      { type: "label", id: "sample-client-answer", secondary: true, wrap: 240, text: clientAnswer || "Click one." },
      ...clientRows(),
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
  else if (control.startsWith("sample-fn-") && event === "click") callClientFunction(Number(control.slice(10)));
});
tessary.onCommand((command) => {
  if (command === "refresh") {
    ask();
    draw();
  }
});
tessary.addEventListener("themeChanged", (event) => {
  theme = event.data;
  const shown = answers.findIndex((answer) => answer.startsWith("theme: "));
  if (shown >= 0) answers[shown] = "theme: " + JSON.stringify(theme);
  draw();
});
tessary.addEventListener("afterWorkspaceChanged", (event) => {
  status = "Workspace: " + event.data;
  draw();
});
