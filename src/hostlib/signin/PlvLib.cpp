/*
 * Gathers the texts and settings of an about box behind an opaque pointer and hands them to a
 * presenter callback. The presenter has to be set before PlvCreateAboutBox can succeed; the
 * setters then fill the box in any order, and PlvShowAbout uses it up. Setters given a null box do
 * nothing.
 */
#include "hostlib/signin/PlvLib.h"

#include <memory>
#include <utility>

struct PlvAboutBox {
    PlvAboutBoxContent content;
};

namespace {

// A static inside a function is made on first use, so a presenter can be set even while other
// files' globals are still being initialised.
PlvAboutBoxPresenter& Presenter()
{
    static PlvAboutBoxPresenter presenter;
    return presenter;
}

std::u16string Text(const char16_t* text, uint16_t length)
{
    // A null text becomes an empty string whatever its length says. Otherwise the length, in
    // UTF-16 units, decides, and no terminating zero is needed.
    return text ? std::u16string(text, length) : std::u16string();
}

} // namespace

void PlvSetAboutBoxPresenter(PlvAboutBoxPresenter presenter)
{
    Presenter() = std::move(presenter);
}

int32_t PlvCreateAboutBox(HWND owner, PlvAboutBoxRef* box)
{
    // On failure nothing is allocated and the caller's pointer keeps its old value.
    if (!box || !Presenter())
        return 1;
    *box = new PlvAboutBox{};
    (*box)->content.owner = owner;
    return 0;
}

void PlvSetAppInfo(PlvAboutBoxRef box, int32_t kind, const char16_t* name, uint16_t length)
{
    if (!box)
        return;
    box->content.appKind = kind;
    box->content.appName = Text(name, length);
}

void PlvSetBuild(PlvAboutBoxRef box, const char16_t* text, uint16_t length)
{
    if (box)
        box->content.build = Text(text, length);
}

// The last argument is accepted and ignored.
void PlvSetArtworkCreditsLine1(PlvAboutBoxRef box, const char16_t* text, uint16_t length, int32_t)
{
    if (box)
        box->content.artworkCredits = Text(text, length);
}

void PlvSetDialogScale(PlvAboutBoxRef box, double scale)
{
    if (box)
        box->content.dialogScale = scale;
}

void PlvSetGraphic(PlvAboutBoxRef box, const char16_t* number, uint16_t length)
{
    if (box)
        box->content.graphic = Text(number, length);
}

void PlvSetCredits(PlvAboutBoxRef box, const char16_t* name, uint16_t length)
{
    if (box)
        box->content.credits = Text(name, length);
}

void PlvSetLegal(PlvAboutBoxRef box, const char16_t* name, uint16_t length)
{
    if (box)
        box->content.legal = Text(name, length);
}

void PlvSetButtonsName(PlvAboutBoxRef box, const char16_t* legal, uint16_t legalLength, const char16_t* credits,
                       uint16_t creditsLength, const char16_t* pause, uint16_t pauseLength)
{
    if (!box)
        return;
    // The three labels are replaced together, so a null one clears its label and does not keep the
    // earlier one.
    box->content.legalButton = Text(legal, legalLength);
    box->content.creditsButton = Text(credits, creditsLength);
    box->content.pauseButton = Text(pause, pauseLength);
}

void PlvSetCopyrightDescString(PlvAboutBoxRef box, const char16_t* text, uint16_t length)
{
    if (box)
        box->content.copyright = Text(text, length);
}

void PlvSetSplashProgressString(PlvAboutBoxRef box, const char16_t* text, uint16_t length)
{
    if (box)
        box->content.progress = Text(text, length);
}

void PlvShowAbout(PlvAboutBoxRef box)
{
    if (!box)
        return;
    // Takes ownership, so the box is deleted on return even if the presenter throws or has been
    // unset since the box was made. The caller's pointer must not be used again.
    const std::unique_ptr<PlvAboutBox> owned(box);
    // Copied, so that a presenter that replaces itself while it shows the box stays alive.
    if (const PlvAboutBoxPresenter presenter = Presenter())
        presenter(owned->content);
}
