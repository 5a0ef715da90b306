#pragma once

/// The extension that runs the generative features in its panel; native code sends it the requests.
inline constexpr char kGenAIPanelExtension[] = "com.corvane.tessary.genaipanel";
