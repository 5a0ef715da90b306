// The Version History panel: the saved versions of the front cloud document, newest first. The user opens one of
// them (the host fetches its file with a progress bar and opens it), or, with a version open, goes back to it (the
// host asks first when the open document has unsaved changes). The host tells what the cloud holds of the document
// through its state text: an asset id, or a JSON object with the asset's name and versions.
"use strict";

const panel = tessary.panel("main");
const host = globalThis.host;

// The host functions, by the numbers under which the host offers them.
const kText = { clientId: 4, state: 5, retention: 6, token: 7, user: 8, revert: 9, mediaType: 18 };
const kRestoreAction = 4;
const kThemePromise = 12;

let asset = null;
let retention = 0;
let signedIn = false;
let chosen = -1;
let status = "";

/// What the state text says of the document: none without a cloud document.
function readState(text) {
  if (!text) return null;
  let parsed = null;
  try { parsed = JSON.parse(text); } catch (error) { parsed = null; }
  if (!parsed || typeof parsed !== "object" || Array.isArray(parsed)) return { id: text, name: "", versions: [] };
  const versions = Array.isArray(parsed.versions) ? parsed.versions : [];
  return {
    id: typeof parsed.assetId === "string" ? parsed.assetId : "",
    name: typeof parsed.name === "string" ? parsed.name : "",
    versions: versions
      .filter((v) => v && typeof v.urn === "string" && v.urn.length > 0)
      .map((v) => ({ urn: v.urn, number: Number.isInteger(v.number) ? v.number : 0,
                     savedAt: typeof v.savedAt === "number" ? v.savedAt : 0 }))
      .sort((a, b) => b.number - a.number),
  };
}

function two(number) {
  return (number < 10 ? "0" : "") + number;
}

function when(seconds) {
  if (!seconds) return "";
  const date = new Date(seconds * 1000);
  return date.getUTCFullYear() + "-" + two(date.getUTCMonth() + 1) + "-" + two(date.getUTCDate()) + " " +
    two(date.getUTCHours()) + ":" + two(date.getUTCMinutes());
}

function rowText(version, newest) {
  const saved = when(version.savedAt);
  return "Version " + version.number + (newest ? " (current)" : "") + (saved ? "  ·  " + saved : "");
}

function load() {
  if (!host) return;
  signedIn = host.text(kText.user).length > 0;
  const limit = Number(host.text(kText.retention));
  retention = Number.isFinite(limit) ? limit : 0;
  // Only a cloud document has a media type; the state is asked of that one alone.
  asset = host.text(kText.mediaType) ? readState(host.text(kText.state)) : null;
  // A list drawn anew shows no choice: the choice starts again with it.
  chosen = -1;
}

function chosenVersion() {
  return asset && chosen >= 0 && chosen < asset.versions.length ? asset.versions[chosen] : null;
}

function draw() {
  const children = [{ type: "label", id: "history-title", text: "Version History" }];
  if (!signedIn) {
    children.push({ type: "label", id: "history-signed-out", secondary: true, wrap: 230,
      text: "Sign in to see the versions of your cloud documents." });
  } else if (!asset) {
    children.push({ type: "label", id: "history-none", secondary: true, wrap: 230,
      text: "Open a cloud document to see its saved versions." });
  } else {
    children.push({ type: "label", id: "history-document", text: asset.name || asset.id });
    if (retention > 0)
      children.push({ type: "label", id: "history-retention", secondary: true, wrap: 230,
        text: "The cloud keeps the last " + retention + (retention === 1 ? " version." : " versions.") });
    if (!asset.versions.length) {
      children.push({ type: "label", id: "history-empty", secondary: true, wrap: 230,
        text: "No saved versions yet." });
    } else {
      children.push({ type: "list", id: "history-versions", rows: 6,
        items: asset.versions.map((v, index) => rowText(v, index === 0)) });
      children.push({ type: "row", spacing: 1, children: [
        { type: "button", id: "history-open", text: "Open Version", default: true },
        { type: "button", id: "history-revert", text: "Revert to This" },
      ] });
    }
  }
  if (status) children.push({ type: "label", id: "history-status", secondary: true, wrap: 230, text: status });
  children.push({ type: "separator" });
  children.push({ type: "button", id: "history-refresh", text: "Refresh" });
  panel.setView({ type: "column", spacing: 2, padding: 2, fill: true, children });
}

function openChosen() {
  const version = chosenVersion();
  if (!version) { status = "Choose a version first."; return; }
  host.action(kRestoreAction, JSON.stringify({ type: "onRestoreVersion", success: true,
                                               version: { urn: version.urn } }));
  status = "Opening version " + version.number + "…";
}

function revertChosen() {
  const version = chosenVersion();
  if (!version) { status = "Choose a version first."; return; }
  const answer = host.text(kText.revert, version.urn);
  if (answer === "true") status = "Going back to version " + version.number + ".";
  else if (answer === "false") status = "Not reverted to version " + version.number + ". A version can be reverted to once it is open.";
  else status = "";
}

function refresh() {
  load();
  draw();
}

panel.onShow(() => { status = ""; refresh(); });
panel.onControl((control, event, value) => {
  if (!host) return;
  if (control === "history-versions" && event === "select") {
    const row = JSON.parse(value);
    // The list keeps its own highlight; drawing anew would lose it.
    chosen = Number.isInteger(row) ? row : -1;
    return;
  }
  if (event !== "click") return;
  if (control === "history-open") openChosen();
  else if (control === "history-revert") revertChosen();
  else if (control === "history-refresh") { status = ""; load(); }
  draw();
});
// A document that comes to the front, or a save that adds a version, shows when the panel is next asked to look.
tessary.onCommand(() => refresh());
if (host) Promise.resolve(host.promise(kThemePromise)).then(() => draw(), () => draw());
