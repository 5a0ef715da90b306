// The Share sheet: it shows the document as the host describes it for sharing, in the mode the host opened it in,
// and tells the host what the user does: invite people to edit the document, save it to the cloud first, share it
// for review, or invite others to edit a copy. The invitation service lies outside this machine; the sheet answers
// for it here: an address of the right form is invited, any other is turned down.
"use strict";

const panel = tessary.panel("main");
const host = globalThis.host;

const kPromise = { artifact: 0, asset: 1, configuration: 2, signIn: 3, inviteDialog: 4, theme: 5 };
const kInfo = { dismiss: 1, inviteResult: 3, inviteSent: 5, save: 12 };
const kAction = { openedDialog: 5, copyCollaboration: 38, shareForReview: 39 };
const kTitles = { share: "Invite to Edit", artifact: "Share for Review", inviteToEditCopy: "Invite to Edit a Copy" };

let records = null;
let loading = false;
let addresses = "";
let status = "";
/// The addresses of the last invitation that were not addresses at all.
let refusedNote = "";
/// What the field was left holding after the last invitation: the addresses that were turned down.
let lastRefused = "";

function settle(promise) {
  return Promise.resolve(promise).then((value) => ({ value }), () => ({ value: null }));
}

function load() {
  if (!host || loading) return;
  loading = true;
  const asked = [kPromise.asset, kPromise.configuration, kPromise.inviteDialog, kPromise.artifact, kPromise.signIn]
    .map((number) => settle(host.promise(number)));
  Promise.all(asked).then(([asset, configuration, invite, artifact, signIn]) => {
    loading = false;
    records = { asset: asset.value || {}, configuration: configuration.value || {}, invite: invite.value || {},
                artifact: artifact.value || {}, signedIn: signIn.value !== null };
    draw();
  });
}

function mode() {
  // The configuration names "share" for both ways of inviting: the asset of a copy has its web link, or, for a
  // document that is not live, the members of one shared for review.
  const opened = records ? records.configuration.openedDialog : "artifact";
  if (opened === "share" && ("targetUrl" in records.asset || "documentId" in records.asset)) return "inviteToEditCopy";
  return opened || "artifact";
}

/// The addresses typed, each as the user typed it between commas or semicolons, and whether it is one.
function recipients(text) {
  return text.split(/[,;]/).map((part) => part.trim()).filter((part) => part.length > 0)
    .map((email) => ({ email, valid: /^[^\s@]+@[^\s@]+\.[^\s@]+$/.test(email) }));
}

function invite() {
  const typed = recipients(addresses);
  if (!typed.length) {
    status = "Type the e-mail addresses of the people to invite.";
    return draw();
  }
  const result = { recipients: typed.map((r) => ({ statusCode: r.valid ? 201 : 400, email: r.email })) };
  host.info(kInfo.inviteResult, JSON.stringify(result));
  const refused = typed.filter((r) => !r.valid).map((r) => r.email);
  refusedNote = refused.length ? "Not an e-mail address: " + refused.join(", ") : "";
  status = refused.length < typed.length ? "Sending invitations…" : refusedNote;
  addresses = refused.join(", ");
  lastRefused = addresses;
  if (refused.length < typed.length) host.info(kInfo.inviteSent);
  draw();
}

function inCloud(asset) {
  return !!asset.resourceId;
}

/// Whether there is a document to share: a document that is not in the cloud yet has no name in the asset, but its
/// artifact tells that it is there.
function hasDocument() {
  return !!(records.asset.name || records.artifact.status === "success");
}

function documentRows(asset) {
  const name = asset.name || (hasDocument() ? "The front document" : "No document is open.");
  const rows = [{ type: "label", id: "share-document", text: name }];
  if (asset.isSaving) {
    rows.push({ type: "label", id: "share-saving", secondary: true, text: "Saving to the cloud…" });
  } else if (hasDocument() && !inCloud(asset)) {
    rows.push({ type: "label", id: "share-local", secondary: true, wrap: 230,
      text: "This document is on this computer only. Save it to the cloud to invite others to it." });
  } else if (inCloud(asset)) {
    rows.push({ type: "label", id: "share-link", secondary: true, wrap: 230, text: asset.targetUrl || asset.resourceId });
  }
  if (asset.team && asset.team.name) rows.push({ type: "label", id: "share-team", secondary: true, text: "Team: " + asset.team.name });
  return rows;
}

function inviteRows(asset, invite) {
  if (!hasDocument()) return [];
  if (mode() === "inviteToEditCopy" && !("targetUrl" in asset)) {
    return [{ type: "label", id: "share-copy-live", secondary: true, wrap: 230,
      text: "Others can edit a copy of a live document in the cloud." }];
  }
  if (!inCloud(asset)) {
    return [{ type: "button", id: "share-save", text: "Save to Cloud", default: true, focus: true,
      disabled: asset.isSaving }];
  }
  const role = asset.roles && asset.roles.length ? asset.roles[0].label : "";
  return [
    { type: "label", id: "share-role", secondary: true, text: role === "EDIT_COPY" ? "They edit a copy." : "They can edit." },
    { type: "textfield", id: "share-addresses", placeholder: "name@example.com, …", value: addresses, focus: true,
      commitOnFocusLoss: false },
    { type: "button", id: "share-invite", text: "Invite", default: true, disabled: invite.inviteEnabled === false },
  ];
}

function reviewRows(asset, artifact) {
  const rows = [{ type: "label", id: "share-document", text: asset.name || artifact.name || "No document is open." }];
  rows.push({ type: "label", id: "share-review", secondary: true, wrap: 230,
    text: artifact.status === "success" ? "Reviewers comment on a copy; the document stays yours."
                                        : "Open a document to share it for review." });
  if (artifact.status === "success")
    rows.push({ type: "button", id: "share-review-start", text: "Share for Review", default: true, focus: true,
      disabled: asset.isShareForReviewDisabled === true });
  return rows;
}

function draw() {
  const children = [{ type: "label", id: "share-title", text: kTitles[mode()] || "Share" }];
  if (!records) {
    children.push({ type: "label", id: "share-status", secondary: true, text: loading ? "Loading…" : "" });
  } else if (!records.signedIn) {
    children.push({ type: "label", id: "share-signed-out", secondary: true, wrap: 230, text: "Sign in to share documents." });
  } else if (mode() === "artifact") {
    children.push(...reviewRows(records.asset, records.artifact));
  } else {
    children.push(...documentRows(records.asset), ...inviteRows(records.asset, records.invite));
  }
  if (status) children.push({ type: "label", id: "share-status", secondary: true, wrap: 230, text: status });
  children.push({ type: "separator" });
  children.push({ type: "row", spacing: 1, children: [
    { type: "button", id: "share-mode-invite", text: "Edit", disabled: mode() === "share" },
    { type: "button", id: "share-mode-review", text: "Review", disabled: mode() === "artifact" },
    { type: "button", id: "share-mode-copy", text: "Copy", disabled: mode() === "inviteToEditCopy" },
  ] });
  // Without anything else to do, the keyboard starts at Close.
  const focusElsewhere = JSON.stringify(children).includes('"focus":true');
  children.push({ type: "button", id: "share-close", text: "Close", focus: !focusElsewhere });
  panel.setView({ type: "column", spacing: 2, padding: 2, fill: true, children });
}

function switchMode(opened) {
  status = "";
  addresses = "";
  if (opened === "artifact") host.action(kAction.shareForReview);
  else if (opened === "inviteToEditCopy") host.action(kAction.copyCollaboration);
  else host.action(kAction.openedDialog, JSON.stringify({ openedDialog: opened }));
}

if (host) {
  host.addCallback("SHARESHEETCALLBACK", (message) => {
    let parsed = null;
    try { parsed = JSON.parse(message); } catch (error) { parsed = null; }
    if (parsed && parsed.callback === "inviteSent") {
      status = refusedNote ? "Invitations sent. " + refusedNote : "Invitations sent.";
      draw();
    }
  });
}

// Each opening, and each time the host asks the sheet to look again, shows the host's records of the moment.
panel.onShow(() => { status = ""; load(); draw(); });
panel.onControl((control, event, value) => {
  if (!host) return;
  if (control === "share-addresses" && event === "change") addresses = value;
  // Tab commits the field too: only what is new is sent.
  else if (control === "share-addresses" && event === "commit") { const fresh = value !== lastRefused; addresses = value; if (fresh) invite(); }
  else if (event !== "click") return;
  else if (control === "share-invite") invite();
  else if (control === "share-save") { status = "Saving to the cloud first…"; host.info(kInfo.save, JSON.stringify({ enableLCE: false })); draw(); }
  else if (control === "share-review-start") { status = "Saving the document for review…"; host.info(kInfo.save, JSON.stringify({ enableLCE: false })); draw(); }
  else if (control === "share-mode-invite") switchMode("share");
  else if (control === "share-mode-review") switchMode("artifact");
  else if (control === "share-mode-copy") switchMode("inviteToEditCopy");
  else if (control === "share-close") { status = ""; host.info(kInfo.dismiss); }
});
