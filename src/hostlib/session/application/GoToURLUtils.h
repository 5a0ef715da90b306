#pragma once

#include <functional>
#include <string>

/// Opens web pages for the user, as the host opens them. Until the host says how, nothing is opened.
namespace GoToURLUtils {

/// `external` opens it in the user's own browser rather than in a window of the application.
using Opener = std::function<void(const std::string& url, bool external)>;

void GoToURL(const std::string& url, bool external);
/// Answers the opener before.
Opener SetOpener(Opener opener);

} // namespace GoToURLUtils
