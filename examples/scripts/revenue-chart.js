// Shows a small bar chart of quarterly revenue in a palette, drawn by the script in a custom element.
// Run it with File > Scripts > Run Script... or `tessary --script revenue-chart.js`.

var quarters = [
    {label: "Q1", value: 42},
    {label: "Q2", value: 58},
    {label: "Q3", value: 35},
    {label: "Q4", value: 71},
];
var maximum = 80;

var palette = new Window("palette", "Quarterly Revenue");
palette.margins = 12;
palette.add("statictext", undefined, "Revenue by quarter, in thousands");
var chart = palette.add("customView");
chart.preferredSize = [320, 180];

chart.onDraw = function () {
    var g = this.graphics;
    var width = this.size.width;
    var height = this.size.height;
    var left = 36, top = 8, right = width - 8, bottom = height - 24;

    // Theme colours follow the dark and the light look.
    var paper = g.newBrush(g.BrushType.THEME_COLOR, "recessedFill");
    var grid = g.newPen(g.PenType.THEME_COLOR, "disabledText", 1);
    var ink = g.newPen(g.PenType.THEME_COLOR, "text", 1);
    var bar = g.newBrush(g.BrushType.THEME_COLOR, "accent");
    var font = Velt.newFont("dialog:11");

    g.rectPath(0, 0, width, height);
    g.fillPath(paper);

    // Grid lines and their values, every 20.
    for (var v = 0; v <= maximum; v += 20) {
        var y = Math.round(bottom - (bottom - top) * v / maximum);
        g.newPath();
        g.moveTo(left, y);
        g.lineTo(right, y);
        g.strokePath(grid);
        var label = String(v);
        var size = g.measureString(label, font);
        g.drawString(label, ink, left - 6 - size.width, y - size.height / 2, font);
    }

    // One bar a quarter, with its name below it.
    var slot = (right - left) / quarters.length;
    for (var i = 0; i < quarters.length; ++i) {
        var q = quarters[i];
        var x = Math.round(left + slot * i + slot * 0.2);
        var barWidth = Math.round(slot * 0.6);
        var barTop = Math.round(bottom - (bottom - top) * q.value / maximum);
        g.newPath();
        g.rectPath(x, barTop, barWidth, bottom - barTop);
        g.fillPath(bar);
        var name = g.measureString(q.label, font);
        g.drawString(q.label, ink, x + (barWidth - name.width) / 2, bottom + 6, font);
    }

    // The axis, over the bars' feet.
    g.newPath();
    g.moveTo(left, bottom);
    g.lineTo(right, bottom);
    g.strokePath(ink);
};

palette.show();
