// A sound extension beside the broken ones: its panel shows and answers.
"use strict";
const panel = tessary.panel("main");
panel.onShow(() => panel.setView({ type: "column", children: [{ type: "label", id: "mine-label", text: "Mine runs" }] }));
