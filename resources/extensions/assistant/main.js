// The Assistant panel: a conversation about the front document. A prompt typed here goes to the host, which asks the
// prediction service and answers with the reply; a reply may be copied and rated, and a script that the service
// wants to run waits here for the person's approval. New Chat starts the conversation again.
"use strict";

const panel = tessary.panel("main");

// The host's functions for the assistant, by their numbers.
const kAskAssistant = 19;
const kClearConversation = 20;
const kApproveScript = 21;
const kRejectScript = 22;
const kSendFeedback = 43;
const kPromptEvent = 45;
const kPanelClick = 46;
const kFeedbackShown = 47;

// A view holds a few hundred controls and texts of a few thousand bytes: the panel shows the latest turns, each cut
// to what a label takes.
const kTurnsShown = 6;
const kLongestShown = 3800;
const kWrap = 236;
const kApprovalQuestion = "This action may delete some content. Are you sure you want to proceed?";

/// Each turn: {prompt, reply, copy, feedback, approval}; `approval` holds the script's question while it waits.
let turns = [];
let prompt = "";
let busy = false;
let copied = -1;

function hostFunctions() {
  return globalThis.host;
}

function shorten(text) {
  if (text.length <= kLongestShown) return text;
  return text.slice(0, kLongestShown - 1) + "\u2026";
}

/// The panel's reading of the host's answer: a reply, an approval request, or a failure said plainly.
function readReply(answer) {
  if (typeof answer !== "string" || answer === "")
    return { reply: "The assistant gave no answer.", copy: false };
  let parsed;
  try {
    parsed = JSON.parse(answer);
  } catch (error) {
    return { reply: answer, copy: false };
  }
  if (!parsed || typeof parsed !== "object")
    return { reply: answer, copy: false };
  if (parsed.status === "approval_required")
    return { reply: "", copy: false, approval: String(parsed.content || kApprovalQuestion) };
  if (typeof parsed.content === "string")
    return { reply: parsed.content, copy: parsed.show_copy_button === "true" };
  // A tool's result: what it did, or why it did not.
  if (typeof parsed.success === "boolean")
    return parsed.success ? { reply: String(parsed.result), copy: false }
                          : { reply: String(parsed.result || parsed.error), copy: false, failed: true };
  if (typeof parsed.error === "string")
    return { reply: parsed.error, copy: false, failed: true };
  if (typeof parsed.message === "string")
    return { reply: parsed.message, copy: false };
  return { reply: answer, copy: false };
}

function turnControls(turn, index) {
  const controls = [];
  if (turn.prompt)
    controls.push({ type: "label", id: "assistant-prompt-" + index, wrap: kWrap, secondary: true,
                    text: shorten(turn.prompt) });
  if (turn.waiting) {
    controls.push({ type: "label", id: "assistant-reply-" + index, secondary: true, text: "Thinking\u2026" });
    return controls;
  }
  if (turn.approval) {
    controls.push({ type: "label", id: "assistant-approval-" + index, wrap: kWrap, text: shorten(turn.approval) });
    controls.push({ type: "row", spacing: 2, children: [
      { type: "button", id: "assistant-approve-" + index, text: "Run Script", default: true, disabled: busy },
      { type: "button", id: "assistant-reject-" + index, text: "Don\u2019t Run", disabled: busy },
    ] });
    return controls;
  }
  controls.push({ type: "label", id: "assistant-reply-" + index, wrap: kWrap, secondary: !!turn.failed,
                  text: shorten(turn.reply) });
  if (turn.failed) return controls;
  const actions = [];
  if (turn.copy)
    actions.push({ type: "button", id: "assistant-copy-" + index, text: copied === index ? "Copied" : "Copy" });
  if (turn.feedback) {
    actions.push({ type: "label", id: "assistant-thanks-" + index, secondary: true,
                   text: "Thanks for your feedback." });
  } else {
    actions.push({ type: "button", id: "assistant-like-" + index, text: "Like" });
    actions.push({ type: "button", id: "assistant-dislike-" + index, text: "Dislike" });
  }
  controls.push({ type: "row", spacing: 2, children: actions });
  return controls;
}

function draw() {
  const first = Math.max(0, turns.length - kTurnsShown);
  const conversation = [];
  turns.slice(first).forEach((turn, offset) => {
    if (offset > 0) conversation.push({ type: "separator" });
    conversation.push(...turnControls(turn, first + offset));
  });
  if (!turns.length) {
    conversation.push({ type: "label", id: "assistant-about", secondary: true, wrap: kWrap,
      text: "Ask about the document in your own words, and the assistant answers or does it for you." });
  }
  panel.setView({
    type: "column", spacing: 2, padding: 2, fill: true, children: [
      { type: "row", spacing: 2, children: [
        { type: "label", id: "assistant-title", text: "Assistant" },
        { type: "button", id: "assistant-new-chat", text: "New Chat", disabled: busy || !turns.length },
      ] },
      { type: "separator" },
      ...conversation,
      { type: "separator" },
      // The view is declared anew at each change: the field keeps the keyboard and what is typed in it.
      { type: "textfield", id: "assistant-prompt", placeholder: "Ask the assistant", value: prompt,
        disabled: busy, focus: !busy, commitOnFocusLoss: false },
      { type: "row", spacing: 2, children: [
        { type: "button", id: "assistant-send", text: "Send", default: true, disabled: busy },
      ] },
    ],
  });
}

function callHost(number, argument) {
  const functions = hostFunctions();
  if (!functions) return "";
  try {
    return argument === undefined ? functions.text(number) : functions.text(number, argument);
  } catch (error) {
    return JSON.stringify({ error: error.message });
  }
}

function report(number, value) {
  const functions = hostFunctions();
  if (!functions) return;
  try {
    functions.action(number, JSON.stringify(value));
  } catch (error) {
    tessary.log("the assistant's event " + number + " was not taken: " + error.message);
  }
}

/// Asks with the prompt, or with the answer to an approval, and shows what comes back in `turn`.
function answer(turn, ask) {
  busy = true;
  turn.waiting = true;
  draw();
  const reply = readReply(ask());
  busy = false;
  turn.waiting = false;
  Object.assign(turn, { reply: reply.reply, copy: reply.copy, failed: !!reply.failed, approval: reply.approval });
  if (reply.approval) report(kPromptEvent, { eventName: "needs_approval_render", approvalMsg: reply.approval });
  draw();
}

function send() {
  const text = prompt.trim();
  if (!text || busy) return;
  prompt = "";
  const turn = { prompt: text };
  turns.push(turn);
  // The assistant reports the prompt's usage event itself, as it sends it.
  answer(turn, () => callHost(kAskAssistant, text));
}

function decide(index, approve) {
  const turn = turns[index];
  if (!turn || !turn.approval || busy) return;
  report(kPromptEvent, { eventName: "needs_approval_click", action: approve ? "approve" : "reject",
                         approvalMsg: turn.approval });
  const next = { prompt: "" };
  turn.approval = undefined;
  turn.reply = approve ? "Running the script." : "Not run.";
  turn.failed = true;
  turns.push(next);
  answer(next, () => callHost(approve ? kApproveScript : kRejectScript));
}

function rate(index, liked) {
  const turn = turns[index];
  if (!turn || turn.feedback) return;
  turn.feedback = liked ? "like" : "dislike";
  report(kSendFeedback, {
    feedbackType: turn.feedback, optionsString: "", textFeedback: "",
    userPrompt: turn.prompt || "", aiResponse: turn.reply || "", closeKind: "submit",
  });
  report(kFeedbackShown, { renderedDialogType: turn.feedback });
  draw();
}

function copy(index) {
  const turn = turns[index];
  if (!turn || !turn.copy) return;
  tessary.copyText(turn.reply);
  report(kPanelClick, { clickValue: "Copy" });
  copied = index;
  draw();
}

function clear() {
  if (busy) return;
  report(kPanelClick, { clickValue: "New Chat" });
  callHost(kClearConversation);
  turns = [];
  copied = -1;
  draw();
}

function indexOf(control, prefix) {
  return Number(control.slice(prefix.length));
}

panel.onShow(draw);
panel.onControl((control, event, value) => {
  if (control === "assistant-prompt") {
    // Not drawn again while typing: that would build the field anew under the keys.
    if (event === "change" && typeof value === "string") {
      prompt = value;
    } else if (event === "commit") {
      if (typeof value === "string") prompt = value;
      send();
    }
    return;
  }
  if (event !== "click") return;
  if (control === "assistant-send") send();
  else if (control === "assistant-new-chat") clear();
  else if (control.startsWith("assistant-approve-")) decide(indexOf(control, "assistant-approve-"), true);
  else if (control.startsWith("assistant-reject-")) decide(indexOf(control, "assistant-reject-"), false);
  else if (control.startsWith("assistant-copy-")) copy(indexOf(control, "assistant-copy-"));
  else if (control.startsWith("assistant-like-")) rate(indexOf(control, "assistant-like-"), true);
  else if (control.startsWith("assistant-dislike-")) rate(indexOf(control, "assistant-dislike-"), false);
});
tessary.onCommand((command) => {
  if (command === "openAssistant") panel.show();
});
