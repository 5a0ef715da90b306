#pragma once

/// The feature cookies that the maker's services would deliver: here those that `Cookies.txt` in the profile lists,
/// one number a line ("#" begins a comment). Without the file no cookie is present.
void ReadFeatureCookies();
