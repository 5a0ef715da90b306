#pragma once

// Put into every page before its own scripts: the host's script object, and the refusals that the page reports.
// The engine puts the object's name in place of @OBJECT@.
inline constexpr char kPageBridge[] = R"js(
(() => {
    const ask = window.prompt.bind(window);
    const mark = "\u0001host-call\u0001";
    const encode = (value) => {
        try {
            return encodeURIComponent(value);
        } catch (error) {
            return ""; // a lone surrogate
        }
    };
    const argument = (value) => {
        if (typeof value === "string")
            return "s" + encode(value);
        if (typeof value === "boolean")
            return value ? "b1" : "b0";
        return "o";
    };
    const call = (object, method, args) => {
        const answer = ask(mark + [encode(object), encode(method), ...Array.from(args, argument)].join(","), "");
        if (answer === null || answer.length === 0)
            return undefined;
        switch (answer[0]) {
        case "0":
            return answer.slice(1);
        case "3":
            return undefined;
        case "1":
            throw new TypeError(String(method) + " is not a method of " + object);
        default:
            throw new Error(String(method) + " cannot be called so");
        }
    };
    const make = (object) => new Proxy(Object.create(null), {
        get: (target, method) => (typeof method === "string" ? (...args) => call(object, method, args) : undefined),
        set: () => false,
    });
    const report = (what, text) => call("@", what, [String(text)]);
    Object.defineProperty(window, "__hostBridge", {
        value: Object.freeze({
            install(name) {
                if (name in window)
                    return false;
                window[name] = make(name);
                return true;
            },
        }),
    });
    // The engine hears whether the page's global name now holds the object, or was taken already.
    const name = "@OBJECT@";
    report("installed", name.length > 0 && window.__hostBridge.install(name) ? "1" : "0");
    document.addEventListener("click", (event) => {
        const link = event.target instanceof Element ? event.target.closest("a[href]") : null;
        if (link && /^\s*javascript:/i.test(link.getAttribute("href"))) {
            event.preventDefault();
            event.stopImmediatePropagation();
            report("refused", link.getAttribute("href"));
        }
    }, true);
    // What the page uses and cannot load: the engine tells the program of those that were not allowed.
    window.addEventListener("error", (event) => {
        const element = event.target;
        if (element instanceof Element)
            report("failed", element.currentSrc || element.src || element.href || "");
    }, true);
    document.addEventListener("securitypolicyviolation", (event) => {
        report("refused", (event.blockedURI || "inline") + " (" + event.violatedDirective + ")");
    });
})();
)js";
