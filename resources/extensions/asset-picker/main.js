// The Assets panel: it lists the assets that the host offers, and asks the host to place or embed the chosen ones,
// or to relink an item to one of them when the host asks for a replacement.
"use strict";

const panel = tessary.panel("main");
const kSource = "com.corvane.vesk";
let assets = [];
let chosen = -1;
let relink = null;
let status = "";

function payload(list, embed) {
  return JSON.stringify({
    source: kSource, type: "asset", embed: embed ? "true" : "false",
    assetList: list.map((asset) => ({ path: asset.path })),
  });
}

function place(list, embed) {
  if (!list.length) return;
  tessary.dispatchEvent(embed ? "com.corvane.vesk.embed" : "com.corvane.vesk.place", payload(list, embed));
  status = (embed ? "Sent to embed: " : "Sent to place: ") + (list.length === 1 ? list[0].name : list.length + " assets");
  draw();
}

function answerRelink(success) {
  if (!relink) return;
  const answer = { success: success ? "true" : "false", requestRef: relink.requestRef, assetList: [] };
  if (success && assets[chosen]) answer.assetList.push({ path: assets[chosen].path });
  tessary.dispatchEvent("com.corvane.vesk.relink", JSON.stringify(answer));
  status = success && assets[chosen] ? "Relinked to " + assets[chosen].name : "Relink cancelled";
  relink = null;
  draw();
}

function draw() {
  const selected = assets[chosen];
  const children = [
    { type: "label", id: "assets-title", text: relink ? "Replace " + (relink.name || "the item") : "Assets" },
    { type: "label", id: "assets-about", secondary: true, wrap: 230,
      text: relink ? "Choose the asset that takes its place." : "Choose an asset to place in the document." },
    { type: "list", id: "assets-list", rows: 8,
      items: assets.length ? assets.map((asset) => asset.name) : ["No assets"], disabled: !assets.length },
  ];
  if (relink) {
    children.push({ type: "row", spacing: 1, children: [
      { type: "button", id: "assets-relink", text: "Relink", default: true, disabled: !selected },
      { type: "button", id: "assets-cancel", text: "Cancel" },
    ] });
  } else {
    children.push({ type: "row", spacing: 1, children: [
      { type: "button", id: "assets-place", text: "Place", default: true, disabled: !selected },
      { type: "button", id: "assets-embed", text: "Embed", disabled: !selected },
      { type: "button", id: "assets-place-all", text: "Place All", disabled: !assets.length },
    ] });
  }
  children.push({ type: "label", id: "assets-status", secondary: true, wrap: 230,
    text: status || (selected ? selected.name : assets.length + (assets.length === 1 ? " asset" : " assets")) });
  panel.setView({ type: "column", spacing: 2, padding: 2, fill: true, children });
}

panel.onShow(draw);
panel.onControl((control, event, value) => {
  if (control === "assets-list" && event === "select") {
    chosen = Number(value);
    status = "";
    draw();
  } else if (control === "assets-place" && assets[chosen]) {
    place([assets[chosen]], false);
  } else if (control === "assets-embed" && assets[chosen]) {
    place([assets[chosen]], true);
  } else if (control === "assets-place-all") {
    place(assets, false);
  } else if (control === "assets-relink") {
    answerRelink(true);
  } else if (control === "assets-cancel") {
    answerRelink(false);
  }
});

// The host answers the ready event with the assets it offers.
tessary.onCommand((command, list) => {
  if (command !== "assets") return;
  try {
    const parsed = typeof list === "string" ? JSON.parse(list) : list;
    assets = Array.isArray(parsed) ? parsed.filter((asset) => asset && typeof asset.path === "string") : [];
  } catch (error) {
    assets = [];
  }
  if (chosen >= assets.length) chosen = -1;
  draw();
});

tessary.addEventListener("com.corvane.vesk.relink.mode", (event) => {
  const mode = typeof event.data === "string" ? JSON.parse(event.data) : event.data;
  if (!mode || typeof mode.requestRef !== "string") return;
  relink = mode;
  status = "";
  draw();
});

tessary.dispatchEvent("com.corvane.vesk.ready", JSON.stringify({ scheme: "qxms", host: "local", port: 0 }));
