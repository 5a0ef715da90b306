#pragma once

/// The whole program: reads its command line, loads the plug-in into a session kept in the profile, shows its window
/// on the desktop or offscreen, and runs until the user (or the driver's script) quits. Answers the exit code.
int RunTessary(int argc, char** argv);
