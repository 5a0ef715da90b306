// The Plug-ins panel. It shows where the application puts it and where its icon is, as the application tells it.
"use strict";

const panel = tessary.panel("main");
let where = "";
let icon = "";

/// "top,bottom,left,right" as a short text; the empty sides of a panel that cannot be found say so.
function describe(bounds) {
  const sides = String(bounds || "").split(",");
  if (sides.length !== 4 || sides.some((side) => side === "")) return "not found";
  const [top, bottom, left, right] = sides.map(Number);
  return Math.round(right - left) + " × " + Math.round(bottom - top) + " at " + Math.round(left) + ", " +
    Math.round(top);
}

function readPlaces() {
  const host = globalThis.host;
  if (!host) return;
  where = describe(host.text(10, "pluginsPanel"));
  icon = describe(host.text(10, "pluginIcon"));
}

function draw() {
  panel.setView({
    type: "column", spacing: 2, padding: 2, fill: true, children: [
      { type: "label", id: "plugins-title", text: "Plug-ins" },
      { type: "label", id: "plugins-where", secondary: true, wrap: 230, text: "This panel: " + where },
      { type: "label", id: "plugins-icon", secondary: true, wrap: 230, text: "Its icon: " + icon },
      { type: "button", id: "plugins-refresh", text: "Look Again" },
    ],
  });
}

panel.onShow(() => { readPlaces(); draw(); });
panel.onControl((control, event) => {
  if (control !== "plugins-refresh" || event !== "click") return;
  readPlaces();
  draw();
});
