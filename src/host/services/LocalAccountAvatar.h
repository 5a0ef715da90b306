#pragma once

/// The account avatar as this machine knows it: the feature is on, as the maker's flags would have it, and the
/// session's account-avatar service shows the signed-in user's initial, or an empty figure while nobody is signed in.
void SwitchOnLocalAccountAvatar();
/// The user signed in or out: the avatar shows who it is now.
void RefreshLocalAccountAvatar();
