#pragma once

/// The usage events that bracket a run of the program: how the interface and the screen are set up once the frame is
/// up, and the interface scale as the user leaves.
namespace session_usage {

/// Once the frame is shown and before the loop runs.
void LogLaunch();
/// Once the loop has ended, before the interface shuts down; the shutdown that follows is no hang.
void LogExit();

} // namespace session_usage
