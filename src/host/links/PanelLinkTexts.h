#pragma once

#include <string>
#include <vector>

/// The link texts that panels handed to the host's link utility, oldest first, as the program's state shows them.
[[nodiscard]] std::vector<std::string>& PanelLinkTexts();
