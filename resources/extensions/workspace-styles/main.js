// The Style Packs panel. It lists the packs made from the styles of the document in front, makes new ones, and says
// which packs hold a style that was just added or redefined, as the application tells it.
"use strict";

const panel = tessary.panel("main");
let packs = [];
let changed = "";

function readPacks() {
  const host = globalThis.host;
  if (!host) return;
  try {
    const list = JSON.parse(host.text(2, "list") || "[]");
    packs = Array.isArray(list) ? list : [];
  } catch (error) {
    packs = [];
  }
}

function draw() {
  const items = packs.map((pack) => {
    const count = Number(pack.styles) || 0;
    return String(pack.name) + " (" + count + (count === 1 ? " style)" : " styles)");
  });
  panel.setView({
    type: "column", spacing: 2, padding: 2, fill: true, children: [
      { type: "label", id: "packs-title", text: "Style Packs" },
      { type: "label", id: "packs-count", secondary: true,
        text: packs.length === 1 ? "1 style pack" : packs.length + " style packs" },
      { type: "list", id: "packs-list", rows: 5, items: items.length ? items : ["No style packs yet."] },
      { type: "button", id: "packs-new", text: "New Pack" },
      { type: "label", id: "packs-changed", secondary: true, wrap: 230, text: changed || "No style has changed." },
    ],
  });
}

panel.onShow(() => { readPacks(); draw(); });
panel.onControl((control, event) => {
  if (control !== "packs-new" || event !== "click" || !globalThis.host) return;
  globalThis.host.action(8);
  readPacks();
  draw();
});
tessary.addEventListener("stylePackChanged", (event) => {
  const message = event && typeof event === "object" ? event : {};
  const holders = Array.isArray(message.packs) ? message.packs : [];
  const names = holders.map((pack) => String(pack && pack.name));
  changed = "Changed: " + String(message.style || "") + " in " + names.join(", ");
  draw();
});
