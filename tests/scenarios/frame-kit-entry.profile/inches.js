// Measures the front document in inches.
app.activeDocument.viewPreferences.horizontalMeasurementUnits = MeasurementUnits.INCHES;
