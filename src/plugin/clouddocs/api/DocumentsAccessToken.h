#pragma once

#include <string>

namespace cloudclient {

/// The token with which the cloud-document client and the version history speak to the cloud-document service, asked
/// of the identity service for the cloud-document client, with the secret of the installation's environment. The
/// identity service's reply is JSON: its "access_token" when that is a text, the empty text when it is anything
/// else, and the placeholder of the settings when the reply is no JSON object or names no token. No "Bearer " is put
/// before it.
[[nodiscard]] std::string RequestDocumentsAccessToken();

/// The answer for a reply of the identity service, as above.
[[nodiscard]] std::string TokenOfReply(const std::string& reply, const std::string& placeholder);

} // namespace cloudclient
