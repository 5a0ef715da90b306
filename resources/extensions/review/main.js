// The Review panel: the front document's pages and the comments that reviewers left on them. It asks the host for
// the document as a reviewable asset, the review configuration, the signed-in user and the interface theme, reports
// when it shows or is put away and which comment is chosen, and hands a new comment, pinned to the chosen page, to the
// host to apply. It follows a change of the theme.
"use strict";

const panel = tessary.panel("main");
// The host functions, by the numbers under which the host offers them.
const kArtifact = 7, kAsset = 8, kConfiguration = 9, kIdentity = 10, kTheme = 11;
const kVisibility = 18, kSelect = 19, kCounts = 22, kApply = 27;

let asset = null;
let artifact = null;
let configuration = null;
let identity = null;
let theme = "";
let comments = [];
let page = 0;
let chosen = -1;
let status = "";
// What the user is writing; the field is not drawn again while they type.
let draft = "";

// The host settles its promises before it hands them over; a refusal reads as nothing.
async function ask(number) {
  try {
    return await host.promise(number);
  } catch (refused) {
    return null;
  }
}

function nodeOf(comment) {
  const node = comment && comment.target && comment.target.selector && comment.target.selector.node;
  return node && Number.isInteger(node.index) ? node.index : 0;
}

function onPage() {
  return comments.filter((comment) => nodeOf(comment) === page);
}

async function load() {
  configuration = await ask(kConfiguration);
  asset = await ask(kAsset);
  artifact = await ask(kArtifact);
  identity = await ask(kIdentity);
  theme = (await ask(kTheme)) || "";
  const pages = asset && Array.isArray(asset.validNodes) ? asset.validNodes.length : 0;
  if (page >= pages) page = 0;
}

function reportCounts(reason, added) {
  host.info(kCounts, {
    reason: reason, showAnnotations: true,
    data: { new: added || [], visibleComments: onPage(), modified: [], deleted: [] },
    commentCounts: { total: { total: comments.length, resolved: 0, unresolved: comments.length } },
  });
}

function pinComment() {
  if (!asset || !asset.validNodes.length) return;
  const text = draft.trim();
  if (!text) {
    status = "Write the comment first.";
    return;
  }
  const node = asset.validNodes[page];
  const annotation = {
    type: "Annotation", motivation: "commenting", status: "unresolved", annotationType: "pin",
    bodyValue: text, created: new Date(0).toISOString(),
    creator: { name: identity && identity.id ? "You" : "Guest", type: "Person" },
    target: { source: asset.documentId || asset.name, selector: {
      type: "pin", subtype: "note", noteX: 36, noteY: 36, boundingBox: [36, 36, 16, 16],
      node: { index: page, id: Number(node.id), clientAdjustedIndexToId: false, indices: [] } } },
  };
  host.info(kApply, [annotation]);
  draft = "";
  status = "Comment added to " + node.title;
  reportCounts("add", [annotation]);
}

function pageRows() {
  if (!asset || !asset.validNodes.length) return ["No pages"];
  return asset.validNodes.map((node, index) => {
    const count = comments.filter((comment) => nodeOf(comment) === index).length;
    return node.title + (count ? "  (" + count + ")" : "");
  });
}

function commentRows() {
  const list = onPage();
  if (!list.length) return ["No comments on this page"];
  return list.map((comment) => {
    const author = comment.creator && comment.creator.name ? comment.creator.name + ": " : "";
    return author + (comment.bodyValue || "");
  });
}

function about() {
  if (!configuration) return "The host did not answer.";
  if (configuration.documentState !== "documentOpen" || !asset || !asset.name) return "Open a document to review it.";
  const who = identity ? "signed in" : "not signed in";
  const kind = artifact && artifact.mimeType === "application/pdf" ? "shared for review" : "not yet shared for review";
  return asset.name + ", " + kind + " (" + configuration.environment + ", " + who + ")";
}

function draw() {
  const hasPages = !!(asset && asset.validNodes.length);
  const list = onPage();
  panel.setView({
    type: "column", spacing: 2, padding: 2, fill: true, children: [
      { type: "label", id: "review-title", text: "Review" },
      { type: "label", id: "review-about", secondary: true, wrap: 230, text: about() },
      { type: "label", id: "review-theme", secondary: true, text: "Theme: " + (theme || "unknown") },
      { type: "label", id: "review-pages-title", text: "Pages" },
      { type: "list", id: "review-pages", rows: 4, items: pageRows(), disabled: !hasPages },
      { type: "label", id: "review-comments-title", text: "Comments" },
      { type: "list", id: "review-comments", rows: 5, disabled: !list.length,
        items: commentRows().map((row, index) => (index === chosen && list.length ? "\u25b8 " : "  ") + row) },
      { type: "textfield", id: "review-comment", placeholder: "Write a comment", value: draft,
        commitOnFocusLoss: false, disabled: !hasPages },
      { type: "row", spacing: 1, children: [
        { type: "button", id: "review-pin", text: "Pin Comment", default: true, disabled: !hasPages },
        { type: "button", id: "review-refresh", text: "Refresh" },
      ] },
      { type: "label", id: "review-status", secondary: true, wrap: 230,
        text: status || comments.length + (comments.length === 1 ? " comment" : " comments") },
    ],
  });
}

panel.onShow((state) => {
  if (state === "hidden") {
    host.info(kVisibility, { visibility: false });
    return;
  }
  draw();
  load().then(() => {
    if (state === "shown") host.info(kVisibility, { visibility: true });
    draw();
  });
});

// The host tells of a new theme by its name; the panel asks again, as the host answers it at the moment of asking.
tessary.addEventListener("themeChanged", async () => {
  theme = (await ask(kTheme)) || "";
  draw();
});

panel.onControl((control, event, value) => {
  if (control === "review-comment") {
    if (typeof value === "string") draft = value;
    if (event === "commit") {
      pinComment();
      draw();
    }
    return;
  }
  if (control === "review-pages" && event === "select") {
    const row = Number(value);
    if (asset && row >= 0 && row < asset.validNodes.length) page = row;
    chosen = -1;
    status = "";
    draw();
  } else if (control === "review-comments" && event === "select") {
    const row = Number(value);
    const list = onPage();
    if (row >= 0 && row < list.length) {
      chosen = row;
      host.info(kSelect, { payload: { id: list[row].id, trigger: "select", hasAnnotation: true } });
      status = "";
    }
    draw();
  } else if (control === "review-pin") {
    pinComment();
    draw();
  } else if (control === "review-refresh") {
    status = "";
    load().then(() => {
      host.info(kVisibility, { visibility: true });
      draw();
    });
  }
});

// The review service's comments on the front document, as annotations.
tessary.onCommand((command, payload) => {
  if (command !== "comments") return;
  try {
    const parsed = typeof payload === "string" ? JSON.parse(payload) : payload;
    comments = Array.isArray(parsed) ? parsed.filter((comment) => comment && typeof comment === "object") : [];
  } catch (error) {
    comments = [];
  }
  chosen = -1;
  draw();
});
