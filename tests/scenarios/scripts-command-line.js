// Run by `tessary --script`: it tells how many documents are open, then fails on its third line.
alert("Open documents: " + app.documents.length);
var missing = null;
missing.frames.length;
