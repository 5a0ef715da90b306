// Adds a menu of its own to the menu bar, with commands that answer in the script's dialogs.
var menu = new MenuElement('menu', 'Script Menu', 'at the end of menubar');

var say = new MenuElement('command', 'Say ' + menu.id, 'at the end of ' + menu.id);
say.onSelect = function () {
    Window.alert('Chosen from the menu.');
};

var ask = new MenuElement('command', 'Ask', 'at the end of ' + menu.id);
ask.onSelect = function () {
    var answer = Window.prompt('Name of the new layer:', 'Layer 2');
    if (answer === null)
        Window.alert('No name was given.', 'Cancelled');
    else
        Window.alert('The layer is called ' + answer + '.', 'Named ' + answer);
};

// A command cannot stand in the menu bar itself.
var code = 0;
try {
    new MenuElement('command', 'Lost', 'at the end of menubar');
} catch (e) {
    code = e.number;
}
new MenuElement('command', 'Refused with ' + code, '-at the end of ' + menu.id);
