// The Assets panel: it lists the assets that the host offers, and asks the host to place or embed the chosen ones,
// or to relink an item to one of them when the host asks for a replacement. Selecting a row chooses it, or lets it
// go again.
"use strict";

const panel = tessary.panel("main");
const kSource = "com.corvane.vesk";
let assets = [];
// The rows chosen, in the order of the list; a row is chosen and let go again by selecting it.
const chosen = new Set();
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
  chosen.clear();
  draw();
}

function answerRelink(success) {
  if (!relink) return;
  const answer = { success: success ? "true" : "false", requestRef: relink.requestRef, assetList: [] };
  const replacement = chosenAssets()[0];
  if (success && replacement) answer.assetList.push({ path: replacement.path });
  tessary.dispatchEvent("com.corvane.vesk.relink", JSON.stringify(answer));
  status = success && replacement ? "Sent to relink: " + replacement.name : "Relink cancelled";
  chosen.clear();
  relink = null;
  draw();
}

function chosenAssets() {
  return assets.filter((asset, index) => chosen.has(index));
}

function draw() {
  const picked = chosenAssets();
  const selected = picked.length > 0;
  const children = [
    { type: "label", id: "assets-title", text: relink ? "Replace " + (relink.name || "the item") : "Assets" },
    { type: "label", id: "assets-about", secondary: true, wrap: 230,
      text: relink ? "Choose the asset that takes its place." : "Choose an asset to place in the document." },
    { type: "list", id: "assets-list", rows: 8,
      items: assets.length ? assets.map((asset, index) => (chosen.has(index) ? "\u2713 " : "    ") + asset.name)
                           : ["No assets"],
      disabled: !assets.length },
  ];
  if (relink) {
    children.push({ type: "row", spacing: 1, children: [
      { type: "button", id: "assets-relink", text: "Relink", default: true, disabled: picked.length !== 1 },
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
    text: status || (selected ? picked.map((asset) => asset.name).join(", ")
                              : assets.length + (assets.length === 1 ? " asset" : " assets")) });
  panel.setView({ type: "column", spacing: 2, padding: 2, fill: true, children });
}

panel.onShow(draw);
panel.onControl((control, event, value) => {
  if (control === "assets-list" && event === "select") {
    const row = Number(value);
    if (row >= 0 && row < assets.length) {
      if (chosen.has(row)) chosen.delete(row); else chosen.add(row);
    }
    status = "";
    draw();
  } else if (control === "assets-place") {
    place(chosenAssets(), false);
  } else if (control === "assets-embed") {
    place(chosenAssets(), true);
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
  chosen.clear();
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
