// The generative panel: a prompt makes images for the selected frame. Its requests go to the generative service
// through the host, which shows their progress and places the variations in the frame; the requests that the native
// interface sends (the context bar's Generate, its options and feedback) arrive here as commands and are shown as
// they come. The first time it opens it says what it does and offers a sample to try.
"use strict";

const panel = tessary.panel("main");

// The host's functions for the panel, by their numbers.
const kGenerativeRequest = 1;
const kShowMessage = 21;
const kDeleteVariation = 26;
const kLogUsage = 28;
const kOpenSample = 6;

const kWrap = 236;
/// The requests that make images, and what the panel says while each runs.
const kRequests = {
  textToImageGenerate: "Generating images",
  expandImage: "Expanding the image",
  generateEffect: "Generating the effect",
};

let prompt = "";
let onboarding = true;
let dialog = false;
let status = "";
let busy = false;
/// The variations of the panel's last request: {uri, prompt, number}.
let variations = [];

function hostFunctions() {
  return globalThis.host;
}

function logUsage(type, subtype, extra) {
  const functions = hostFunctions();
  if (!functions) return;
  const event = Object.assign({ "event.workflow": "Creation", "event.subcategory": "Text To Image",
                                "event.type": type, "event.subtype": subtype }, extra || {});
  functions.action(kLogUsage, JSON.stringify(event));
}

function promptControls(prefix) {
  return [
    // Only its own dialog takes the keyboard: the panel coming up beside the document leaves it where it was.
    { type: "textfield", id: prefix + "-prompt", placeholder: "Describe the image", value: prompt,
      disabled: busy, focus: prefix === "dialog" && !busy, commitOnFocusLoss: false },
    { type: "row", spacing: 2, children: [
      { type: "button", id: prefix + "-generate", text: "Generate", default: true, disabled: busy },
      ...(prefix === "dialog" ? [{ type: "button", id: "dialog-cancel", text: "Cancel" }] : []),
    ] },
  ];
}

function draw() {
  const children = [{ type: "label", id: "generate-title", text: "Text to Image" }];
  if (onboarding) {
    children.push(
      { type: "separator" },
      { type: "label", id: "onboarding-about", wrap: kWrap,
        text: "Describe a picture in a few words, and three variations are made for the selected frame. " +
              "Step through them on the context bar." },
      { type: "row", spacing: 2, children: [
        { type: "button", id: "onboarding-sample", text: "Try a Sample" },
        { type: "button", id: "onboarding-done", text: "Got It" },
      ] });
  }
  children.push({ type: "separator" });
  if (dialog) {
    children.push({ type: "label", id: "dialog-title", text: "Generate an Image" },
                  { type: "label", id: "dialog-about", secondary: true, wrap: kWrap,
                    text: "Select a frame, then say what it should show." },
                  ...promptControls("dialog"));
  } else {
    children.push(...promptControls("generate"));
  }
  if (status) children.push({ type: "label", id: "generate-status", secondary: !busy, wrap: kWrap, text: status });
  if (variations.length) {
    children.push({ type: "separator" },
                  { type: "label", id: "variations-title", text: "Variations of \u201c" + variations[0].prompt + "\u201d" });
    variations.forEach((variation, index) => {
      children.push({ type: "row", spacing: 2, children: [
        { type: "label", id: "variation-name-" + index, text: "Variation " + variation.number },
        { type: "button", id: "variation-delete-" + index, text: "Delete" },
      ] });
    });
  }
  panel.setView({ type: "column", spacing: 2, padding: 2, fill: true, children: children });
}

function say(text) {
  const functions = hostFunctions();
  if (functions) functions.action(kShowMessage, text);
}

/// Asks the generative service for the request; the host's progress dialog follows it from here.
function request(command, payload) {
  const functions = hostFunctions();
  if (!functions) return;
  busy = true;
  status = kRequests[command] + "\u2026";
  draw();
  functions.promise(kGenerativeRequest, JSON.stringify({ command: command, payload: payload })).then(
    (answer) => {
      busy = false;
      status = "The frame shows the first variation when they are made.";
      variations = imagesOf(answer).map((uri, index) => ({ uri: uri, prompt: payload.prompt, number: index + 1 }));
      draw();
    },
    (why) => { busy = false; status = String(why || "The request was not taken."); draw(); });
}

/// The URIs of the pictures that the service is making, from its answer.
function imagesOf(answer) {
  try {
    const parsed = JSON.parse(String(answer));
    return parsed && Array.isArray(parsed.images) ? parsed.images.filter((uri) => typeof uri === "string") : [];
  } catch (error) {
    return [];
  }
}

/// The host asks first when the document shows the variation, and deletes it only when told to.
function deleteVariation(index) {
  const variation = variations[index];
  const functions = hostFunctions();
  if (!variation || !functions) return;
  logUsage("click", "delete-variation");
  functions.action(kDeleteVariation, variation.uri);
}

function generate() {
  if (busy) return;
  if (!prompt.trim()) {
    say("Type a description of the image first.");
    return;
  }
  dialog = false;
  logUsage("click", "generate", { "content.name": "with_prompt" });
  request("textToImageGenerate", { prompt: prompt, workflowType: "generateImage" });
}

// Whoever brings the panel up reports its coming up; the panel reports what is done in it.
panel.onShow(draw);

panel.onControl((control, event, value) => {
  if (control === "generate-prompt" || control === "dialog-prompt") {
    if (event === "change" && typeof value === "string") {
      prompt = value;
    } else if (event === "commit") {
      if (typeof value === "string") prompt = value;
      generate();
    }
    return;
  }
  if (event !== "click") return;
  if (control === "generate-generate" || control === "dialog-generate") {
    generate();
  } else if (control === "dialog-cancel") {
    dialog = false;
    draw();
  } else if (control === "onboarding-done") {
    onboarding = false;
    draw();
  } else if (control.startsWith("variation-delete-")) {
    deleteVariation(Number(control.slice("variation-delete-".length)));
  } else if (control === "onboarding-sample") {
    onboarding = false;
    const functions = hostFunctions();
    if (functions && functions.general) functions.general.action(kOpenSample, "TryGenEffect");
    draw();
  }
});

/// What the native interface sends: requests it has already handed to the service, and the panel's own commands.
function readPayload(payload) {
  if (typeof payload !== "string" || payload === "") return {};
  try {
    const parsed = JSON.parse(payload);
    return parsed && typeof parsed === "object" && !Array.isArray(parsed) ? parsed : {};
  } catch (error) {
    return {};
  }
}

tessary.onCommand((command, payload) => {
  const data = readPayload(payload);
  if (Object.prototype.hasOwnProperty.call(kRequests, command)) {
    if (typeof data.prompt === "string") prompt = data.prompt;
    status = kRequests[command] + (prompt ? " for \u201c" + prompt + "\u201d" : "") + "\u2026";
  } else if (command === "invokeT2IModal") {
    dialog = true;
    panel.show();
  } else if (command === "abortOperation") {
    busy = false;
    status = "Cancelled.";
  } else if (command === "deleteVariation" && typeof data.imageUri === "string") {
    variations = variations.filter((variation) => variation.uri !== data.imageUri);
    status = "A variation was deleted.";
  } else {
    return;
  }
  draw();
});

// The selection observer's news: a new selection ends what the panel said about the last one.
// Drawn again only when that changes what it shows: a view declared anew takes no click meant for the one before.
tessary.addEventListener("refreshPanel", () => {
  if (!busy) return;
  busy = false;
  draw();
});
tessary.addEventListener("clearPanel", () => {
  if (!busy && !status) return;
  busy = false;
  status = "";
  draw();
});
