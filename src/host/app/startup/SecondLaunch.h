#pragma once

#include <string>
#include <string_view>
#include <vector>

/// What a launch does when a program already runs on its profile: it hands that program its documents and URIs
/// through named shared memory, each announced to the program's frame with a number of this launch, and ends.
/// The program drops them, with a beep, while a blocking dialog is up.
namespace second_launch {

/// Answers the exit code: 0 once the running program has had everything, 1 when it has no frame to hand it to.
/// `openFilesBase` is the plug-in's name for its open-files mappings before the number.
[[nodiscard]] int HandOver(const std::vector<std::string>& documents, std::u16string_view openFilesBase);

/// What a mapping of this launch is called: the plug-in's base name (the product, the major version and
/// "_ZqOPENFILES") and the number; or "UriInvocation" and the number.
[[nodiscard]] std::u16string OpenFilesMappingName(std::u16string_view openFilesBase, long number);
[[nodiscard]] std::u16string UriMappingName(long number);

} // namespace second_launch
