/*
 * Holds the JavaScript that runs in an extension's context ahead of its own script and gives it
 * the global `tessary`. Both sides talk in JSON text: calls on `tessary` leave through the native
 * __frontisPost, and the host hands messages in through __frontisDeliver, which picks the handlers
 * by `kind`. The host must set __frontisPost and __frontisExtension before it evaluates the text,
 * which reads both at its start and deletes them.
 */
#include "plugin/extensions/ScriptPrelude.h"

namespace {

// request() files a promise's two functions under a token, from 1 up, before it sends; the
// response with token 1 takes them out, so a second one finds nothing and is dropped. Each
// delivered message is echoed as `received` before its handlers run. Command and event handlers
// are walked over a slice() copy, so a listener that removes itself does not make the loop skip
// the next. `heard` is set before the control handlers, so a view set while handling sequence 7
// names 7. The text must not contain the raw string's closing mark.
constexpr std::string_view kPrelude = R"js(
(function (global) {
  "use strict";
  const post = global.__frontisPost;
  delete global.__frontisPost;
  const about = global.__frontisExtension || {};
  delete global.__frontisExtension;

  const commandHandlers = [];
  const eventListeners = new Map();
  const panels = new Map();
  const pending = new Map();
  let nextToken = 1;

  function send(message) {
    post(JSON.stringify(message));
  }

  function panel(id) {
    let found = panels.get(id);
    if (!found) {
      const showHandlers = [];
      const controlHandlers = [];
      // The last control event taken in, which each view names: keys typed after it are the host's to keep.
      let heard = 0;
      found = {
        id: id,
        setView(view) { send({ kind: "view", panel: id, view: view, heard: heard }); },
        show() { send({ kind: "show", panel: id }); },
        onShow(handler) { showHandlers.push(handler); },
        onControl(handler) { controlHandlers.push(handler); },
        _shown(state) { for (const handler of showHandlers) handler(state); },
        _control(message) {
          if (typeof message.sequence === "number") heard = message.sequence;
          for (const handler of controlHandlers) handler(message.control, message.event, message.value);
        }
      };
      panels.set(id, found);
    }
    return found;
  }

  const tessary = Object.freeze({
    extension: Object.freeze({ id: about.id, name: about.name, version: about.version }),
    onCommand(handler) { commandHandlers.push(handler); },
    addEventListener(type, listener) {
      if (!eventListeners.has(type)) eventListeners.set(type, []);
      eventListeners.get(type).push(listener);
    },
    removeEventListener(type, listener) {
      const list = eventListeners.get(type) || [];
      const at = list.indexOf(listener);
      if (at >= 0) list.splice(at, 1);
    },
    dispatchEvent(type, data) {
      send({ kind: "raise", type: String(type), data: typeof data === "string" ? data : JSON.stringify(data) });
    },
    panel: panel,
    request(description) {
      const token = nextToken++;
      return new Promise(function (resolve, reject) {
        pending.set(token, { resolve: resolve, reject: reject });
        send({ kind: "request", token: token, description: description });
      });
    },
    cancelRequest(requestId) { send({ kind: "cancel", requestId: String(requestId) }); },
    log(text) { send({ kind: "log", text: String(text) }); },
    copyText(text) { send({ kind: "copy", text: String(text) }); }
  });
  Object.defineProperty(global, "tessary", { value: tessary });

  function received(message) {
    switch (message.kind) {
      case "command": return { command: message.command, payload: message.payload };
      case "event": return { event: message.type };
      case "panel": return { panel: message.panel, state: message.state };
      case "control": return { panel: message.panel, control: message.control, event: message.event, value: message.value };
      case "response": return { response: message.outcome && message.outcome.requestId, resolved: message.resolved };
      default: return { kind: message.kind };
    }
  }

  global.__frontisDeliver = function (text) {
    const message = JSON.parse(text);
    send({ kind: "received", message: received(message) });
    switch (message.kind) {
      case "command":
        for (const handler of commandHandlers.slice()) handler(message.command, message.payload);
        break;
      case "event":
        for (const listener of (eventListeners.get(message.type) || []).slice()) listener(message.event);
        break;
      case "panel":
        panel(message.panel)._shown(message.state);
        break;
      case "control":
        panel(message.panel)._control(message);
        break;
      case "response": {
        const waiting = pending.get(message.token);
        if (!waiting) break;
        pending.delete(message.token);
        if (message.resolved) waiting.resolve(message.outcome); else waiting.reject(message.outcome);
        break;
      }
    }
  };
})(globalThis);
)js";

} // namespace

// The view points at a literal, so it stays valid for the whole run and needs no copy. The text is
// the same for every extension; id, name and version reach it through __frontisExtension.
std::string_view ScriptPrelude()
{
    return kPrelude;
}
