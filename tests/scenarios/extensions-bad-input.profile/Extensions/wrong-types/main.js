// A panel that hands the host values of the wrong kinds, and a huge list.
"use strict";
const panel = tessary.panel("main");
panel.onShow(() => {
  panel.setView({ type: "column", children: [{ type: "label", text: 42 }] });
  panel.setView({ type: "list", items: new Array(100000).fill("row") });
  tessary.dispatchEvent({ not: "a name" }, undefined);
  tessary.request("not a description").catch(() => {});
  panel.setView({ type: "column", children: [{ type: "label", id: "wrong-label", text: "Still here" }] });
});
