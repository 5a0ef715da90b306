// Translate Styles: Edit > Translate Styles hands it the signed-in user's token, then asks for its dialog, which is
// this panel. It says what it is; the token is kept only to tell whether one came, and never shown.
"use strict";

const panel = tessary.panel("main");
let signedIn = false;

function draw() {
  panel.setView({
    type: "column", spacing: 2, padding: 2, fill: true, children: [
      { type: "label", id: "translate-title", text: "Translate Styles" },
      { type: "label", id: "translate-about", secondary: true, wrap: 230,
        text: "Translate the names of the document's paragraph and character styles into another language." },
      { type: "label", id: "translate-account", secondary: true,
        text: signedIn ? "Signed in." : "Sign in to translate styles." },
    ],
  });
}

panel.onShow(draw);
tessary.onCommand((command, payload) => {
  if (command === "SetAuthTokenForPlugin") signedIn = !!payload;
  if (command === "ShowTranslateDialog") panel.show();
  draw();
});
