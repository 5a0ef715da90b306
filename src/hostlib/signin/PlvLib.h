#pragma once

#include "platform/windows/core/Types.h"

#include <cstdint>
#include <functional>
#include <string>

/// The about box of the sign-in kit: made, given every text it shows, shown once, and then gone. Texts pass as
/// UTF-16 with their length.
struct PlvAboutBox;
using PlvAboutBoxRef = PlvAboutBox*;

/// What an about box shows, as its caller gave it.
struct PlvAboutBoxContent {
    HWND owner = nullptr;
    int32_t appKind = 0;
    std::u16string appName;
    std::u16string build;
    std::u16string artworkCredits;
    /// Set only when the caller asks for a scale of its own.
    double dialogScale = 0;
    std::u16string graphic;
    /// The names of the texts that the kit holds, not the texts themselves.
    std::u16string credits;
    std::u16string legal;
    std::u16string legalButton;
    std::u16string creditsButton;
    std::u16string pauseButton;
    std::u16string copyright;
    std::u16string progress;
};

/// Who shows the boxes; without one no box can be made.
using PlvAboutBoxPresenter = std::function<void(const PlvAboutBoxContent&)>;
void PlvSetAboutBoxPresenter(PlvAboutBoxPresenter presenter);

/// 0 and a new box in `box`, or non-zero when the kit cannot show one.
int32_t PlvCreateAboutBox(HWND owner, PlvAboutBoxRef* box);
void PlvSetAppInfo(PlvAboutBoxRef box, int32_t kind, const char16_t* name, uint16_t length);
void PlvSetBuild(PlvAboutBoxRef box, const char16_t* text, uint16_t length);
void PlvSetArtworkCreditsLine1(PlvAboutBoxRef box, const char16_t* text, uint16_t length, int32_t reserved);
void PlvSetDialogScale(PlvAboutBoxRef box, double scale);
void PlvSetGraphic(PlvAboutBoxRef box, const char16_t* number, uint16_t length);
void PlvSetCredits(PlvAboutBoxRef box, const char16_t* name, uint16_t length);
void PlvSetLegal(PlvAboutBoxRef box, const char16_t* name, uint16_t length);
void PlvSetButtonsName(PlvAboutBoxRef box, const char16_t* legal, uint16_t legalLength, const char16_t* credits,
                       uint16_t creditsLength, const char16_t* pause, uint16_t pauseLength);
void PlvSetCopyrightDescString(PlvAboutBoxRef box, const char16_t* text, uint16_t length);
void PlvSetSplashProgressString(PlvAboutBoxRef box, const char16_t* text, uint16_t length);
/// Shows the box until the user closes it; the box is gone afterwards.
void PlvShowAbout(PlvAboutBoxRef box);
