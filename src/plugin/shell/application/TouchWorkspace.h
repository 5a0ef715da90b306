#pragma once

/// Whether the touch workspace replaces the classic one, as the touch workspace's utility tells; no where there is
/// none.
[[nodiscard]] bool IsTouchWorkspaceActive();
