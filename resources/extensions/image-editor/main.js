// The Image Editor panel: it opens the image that the host sends it, shows it, offers an edit (inverted colours or
// greyscale), and answers the host with the edited image, or that it closed without one. The host does the pixel
// work and keeps the files; the panel holds only what the user chose.
"use strict";

const panel = tessary.panel("main");
const kEditorEvent = "com.corvane.tessary.events.EditImageBrio";
const kApplyEdit = 41;
const kEditorClosed = 42;
const kEdits = [
  { id: "none", label: "Original", shown: "as it is" },
  { id: "invert", label: "Invert", shown: "inverted" },
  { id: "greyscale", label: "Greyscale", shown: "in greyscale" },
];

/// The image being edited: {imagePath, metadata, applyLabel}, or null while there is none.
let editing = null;
let edit = "none";
let edits = 0;
let openedAt = 0;
let preview = null;
let status = "";
let busy = false;

function hostFunctions() {
  return globalThis.host;
}

function report(number, value) {
  const functions = hostFunctions();
  if (!functions) return;
  try {
    functions.action(number, JSON.stringify(value));
  } catch (error) {
    tessary.log("the editor's answer " + number + " was not taken: " + error.message);
  }
}

function fileName(path) {
  const parts = String(path).split(/[\\/]/);
  return parts[parts.length - 1];
}

function seconds() {
  return (Date.now() - openedAt) / 1000;
}

function flags() {
  const metadata = editing && editing.metadata && typeof editing.metadata === "object" ? editing.metadata : {};
  return { isEmbedded: metadata.isEmbedded === true, isFlattened: metadata.isFlattened === true };
}

function askPreview() {
  if (!editing) return;
  tessary.dispatchEvent(kEditorEvent + ".preview", { imagePath: editing.imagePath, edit: edit });
}

function close(reason) {
  if (!editing) return;
  report(kEditorClosed, Object.assign({ originalImagePath: editing.imagePath, editTime: seconds(), endReason: reason },
                                      flags()));
  editing = null;
  preview = null;
  status = "Closed without changes.";
  draw();
}

function apply() {
  if (!editing || busy) return;
  busy = true;
  status = "Saving the edit\u2026";
  draw();
  tessary.dispatchEvent(kEditorEvent + ".render", { imagePath: editing.imagePath, edit: edit });
}

function draw() {
  const children = [{ type: "label", id: "editor-title", text: editing ? fileName(editing.imagePath) : "Image Editor" }];
  if (!editing) {
    children.push({ type: "label", id: "editor-about", secondary: true, wrap: 250,
      text: status || "Choose Edit > Edit With > Online Image Editor with an image selected to edit it here." });
    panel.setView({ type: "column", spacing: 2, padding: 2, fill: true, children });
    return;
  }
  if (preview && preview.argb) {
    children.push({ type: "image", id: "editor-preview",
      pixels: { width: preview.width, height: preview.height, argb: preview.argb } });
    children.push({ type: "label", id: "editor-size", secondary: true,
      text: preview.pixelWidth + " \u00d7 " + preview.pixelHeight + " pixels, "
            + kEdits.find((choice) => choice.id === edit).shown });
  } else {
    children.push({ type: "label", id: "editor-loading", secondary: true,
      text: preview && preview.error ? preview.error : "Opening the image\u2026" });
  }
  children.push({ type: "row", spacing: 1, children: kEdits.map((choice) => (
    { type: "button", id: "editor-edit-" + choice.id, text: (edit === choice.id ? "\u2713 " : "") + choice.label,
      disabled: busy }
  )) });
  children.push({ type: "separator" });
  children.push({ type: "row", spacing: 1, children: [
    { type: "button", id: "editor-apply", text: editing.applyLabel || "Apply", default: true,
      disabled: busy || edit === "none" },
    { type: "button", id: "editor-cancel", text: "Cancel", disabled: busy },
  ] });
  if (status) children.push({ type: "label", id: "editor-status", secondary: true, wrap: 250, text: status });
  panel.setView({ type: "column", spacing: 2, padding: 2, fill: true, children });
}

tessary.addEventListener(kEditorEvent, (event) => {
  let message = event && event.data;
  try {
    if (typeof message === "string") message = JSON.parse(message);
  } catch (error) {
    message = null;
  }
  if (!message || message.type !== "Load Component" || typeof message.imagePath !== "string") return;
  if (editing) close("replaced");
  editing = { imagePath: message.imagePath, metadata: message.metadata, applyLabel: message.applyButtonLabel };
  edit = "none";
  edits = 0;
  openedAt = Date.now();
  preview = null;
  status = "";
  busy = false;
  draw();
  askPreview();
});

tessary.onCommand((command, payload) => {
  let answer = null;
  try {
    answer = typeof payload === "string" ? JSON.parse(payload) : payload;
  } catch (error) {
    answer = null;
  }
  if (!answer || typeof answer !== "object" || !editing) return;
  if (command === "preview") {
    preview = answer;
    draw();
  } else if (command === "rendered") {
    busy = false;
    if (typeof answer.tempImagePath !== "string") {
      status = answer.error || "The edit could not be saved.";
      draw();
      return;
    }
    const result = Object.assign({ tempImagePath: answer.tempImagePath, originalImagePath: editing.imagePath,
                                   editCount: edits, editTime: seconds() }, flags());
    editing = null;
    preview = null;
    status = "The edited image went back to the layout.";
    draw();
    report(kApplyEdit, result);
  }
});

panel.onShow(draw);
panel.onControl((control, event) => {
  if (event !== "click") return;
  if (control.startsWith("editor-edit-")) {
    const chosen = control.slice("editor-edit-".length);
    if (chosen !== edit) {
      edit = chosen;
      if (chosen !== "none") edits += 1;
      preview = null;
      draw();
      askPreview();
    }
  } else if (control === "editor-apply") {
    apply();
  } else if (control === "editor-cancel") {
    close("cancel");
  }
});

// The host sends the image that opened the panel again once the panel listens.
tessary.dispatchEvent(kEditorEvent + ".ready", {});
