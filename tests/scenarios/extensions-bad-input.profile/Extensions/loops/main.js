// A panel whose script never ends once it is shown.
"use strict";
tessary.panel("main").onShow(() => { for (;;) {} });
