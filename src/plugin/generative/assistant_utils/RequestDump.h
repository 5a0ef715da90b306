#pragma once

#include <map>
#include <string>

class ConversationLog;

/// Writes a request to the conversation log as the lines of an equivalent command-line client call, so that a
/// developer can replay it; the bearer token and the API key become "[REPLACE_WITH_YOUR_TOKEN]". `storedToken`, the
/// user's token kept from an earlier prompt, is masked wherever it appears as well, since tool responses carry it.
void DumpRequestAsCurl(ConversationLog& log, const std::string& method, const std::string& url,
                       const std::map<std::string, std::string>& headers, const std::string& body,
                       const std::string& json, const std::string& storedToken = {});
