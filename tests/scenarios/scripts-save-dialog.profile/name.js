// Asks where a PDF would be saved, and writes what was chosen into the document's first story.
var file = File.saveDialog("Save Merged PDF As:", "PDF Files:*.pdf");
var story = app.activeDocument.stories[0];
story.contents = file ? file.name + (file.exists ? " exists" : " is new") : "cancelled";
