#pragma once

/// The feature cookies that the maker's services would deliver: here those that `Cookies.txt` in the profile lists,
/// one number a line ("#" begins a comment). Without the file no cookie is present.
void ReadFeatureCookies();

/// The feature flags that the maker's services would deliver: here those that `Features.txt` in the profile names, one
/// a line ("#" begins a comment), each switched on; after a blank a line may give the flag's settings, as
/// "ENABLE_CREATIVE_ASSISTANT 20,100" gives the assistant's prompt limits. Without the file no flag is switched on.
void ReadFeatureFlags();

/// Where the generative service's text-to-copy control stands: here the first number that `TextToCopy.txt` in the
/// profile holds ("#" begins a comment). Without the file, or without a number in it, 0: the control is inert.
void ReadTextToCopyState();
