// The touch help's pages: the step that the query asks for (startpage=1 without a document, 2 with one), the
// texts in the user's language, and the buttons that call the application through window.touchHelp.
"use strict";

function host() {
    return typeof window.touchHelp === "object" || typeof window.touchHelp === "function" ? window.touchHelp : null;
}

function call(method, ...args) {
    const application = host();
    if (!application)
        return undefined;
    try {
        return application[method](...args);
    } catch (error) {
        return undefined; // an older application without that method
    }
}

function translate() {
    for (const element of document.querySelectorAll("[data-key]")) {
        const text = call("hostAppGetTranslatedString", element.dataset.key);
        if (typeof text === "string" && text.length > 0 && text !== element.dataset.key)
            element.textContent = text;
    }
}

function showStep(number) {
    const steps = document.querySelectorAll(".step");
    const index = Math.min(Math.max(number, 1), steps.length) - 1;
    steps.forEach((step, at) => step.classList.toggle("shown", at === index));
}

function start() {
    const query = new URLSearchParams(location.search);
    showStep(parseInt(query.get("startpage") || "1", 10) || 1);
    translate();
    for (const button of document.querySelectorAll("[data-call]"))
        button.addEventListener("click", () => call(button.dataset.call));
    for (const button of document.querySelectorAll("[data-step]"))
        button.addEventListener("click", () => showStep(parseInt(button.dataset.step, 10)));
    document.querySelectorAll("[data-played]").forEach((element) =>
        element.addEventListener("click", () => call("hostAppTWSGestureHelpPlayed", element.dataset.played)));
}

document.addEventListener("DOMContentLoaded", start);
