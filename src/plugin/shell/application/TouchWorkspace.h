#pragma once

/// Whether the touch workspace replaces the classic one. This build has no touch workspace, so the answer is no;
/// the touch workspace's own utility answers here once it exists.
[[nodiscard]] bool IsTouchWorkspaceActive();
