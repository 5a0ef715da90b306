/*
 * Finds and makes colour swatches, which are objects of the document's database listed by UID on
 * its root object. FindOrMakeSwatch looks through the list by colour and falls back on MakeSwatch,
 * which creates the object, gives it its colour and enters it in the list. NewColourCmd wraps
 * MakeSwatch as a command: the colour comes in and the new swatch goes out through the
 * INewColourData on the command itself. The setters of stored state call PreDirty before they
 * change it.
 */
#include "host/documents/DocumentSwatches.h"

#include "hostlib/commands/Command.h"
#include "hostlib/commands/ErrorUtils.h"
#include "hostlib/database/IDataBase.h"
#include "hostlib/document/INewColourData.h"
#include "hostlib/object_model/InterfacePtr.h"

#include <algorithm>

UIDRef DocumentSwatches::FindSwatch(const SwatchColour& colour) const
{
    IDataBase* dataBase = GetDataBase(this);
    if (!dataBase)
        return {};
    for (const UID swatch : swatches_) {
        // A swatch of a damaged file that names no swatch object is passed over.
        if (!dataBase->IsValidUID(swatch))
            continue;
        if (const InterfacePtr<ISwatchColour> stored(UIDRef(dataBase, swatch)); stored && stored->GetColour() == colour)
            return {dataBase, swatch};
    }
    return {};
}

void DocumentSwatches::AddSwatch(UID swatch)
{
    // The invalid UID and a swatch already listed are ignored, so a repeated call adds no
    // duplicate and marks no change.
    if (swatch == kInvalidUID || std::ranges::find(swatches_, swatch) != swatches_.end())
        return;
    PreDirty();
    swatches_.push_back(swatch);
}

void DocumentColourMode::SetRGBMode(bool rgb)
{
    PreDirty();
    rgb_ = rgb;
}

void SwatchColourData::SetColour(const SwatchColour& colour)
{
    PreDirty();
    colour_ = colour;
}

UIDRef MakeSwatch(IDataBase& dataBase, const SwatchColour& colour)
{
    const InterfacePtr<ISwatchLookup> swatches(UIDRef(&dataBase, dataBase.GetRootUID()));
    double screen[3];
    // Tested before anything is created, so a refused colour leaves no object behind. The screen
    // values themselves are not used; what counts is that the conversion succeeds.
    if (!swatches || !colour.ToScreenRGB(screen))
        return {};
    const auto swatch = dataBase.NewObject<ISwatchColour>(kSwatchBoss);
    swatch->SetColour(colour);
    swatches->AddSwatch(GetUID(swatch));
    return {&dataBase, GetUID(swatch)};
}

UIDRef FindOrMakeSwatch(IDataBase& dataBase, const SwatchColour& colour)
{
    // Where the root object keeps no swatches the search is skipped, and MakeSwatch then returns
    // the invalid reference for the same reason.
    if (const InterfacePtr<ISwatchLookup> swatches(UIDRef(&dataBase, dataBase.GetRootUID())); swatches)
        if (const UIDRef found = swatches->FindSwatch(colour))
            return found;
    return MakeSwatch(dataBase, colour);
}

namespace {

class NewColourData final : public CZqUnknown<INewColourData> {
public:
    using CZqUnknown::CZqUnknown;

    void SetColour(const SwatchColour& colour) override { colour_ = colour; }
    [[nodiscard]] const SwatchColour& GetColour() const override { return colour_; }
    [[nodiscard]] UIDRef GetNewSwatch() const override { return made_; }
    void SetNewSwatch(const UIDRef& swatch) override { made_ = swatch; }

private:
    SwatchColour colour_;
    UIDRef made_;
};

/// Makes the swatch in the document of its item list. A colour that the screen cannot show (an unknown space, or
/// the wrong count of components) makes none and fails the command.
class NewColourCmd final : public Command {
public:
    explicit NewColourCmd(IZqUnknown* boss)
        : Command(boss)
    {
    }

private:
    void Do() override
    {
        const InterfacePtr<INewColourData> data(this);
        IDataBase* dataBase = GetItemList().GetDataBase();
        // Goes straight to MakeSwatch, so a colour the document already has gets a second swatch.
        const UIDRef swatch = data && dataBase ? MakeSwatch(*dataBase, data->GetColour()) : UIDRef();
        if (!swatch) {
            ErrorUtils::ZqSetGlobalErrorCode(kFailure);
            return;
        }
        data->SetNewSwatch(swatch);
    }
    [[nodiscard]] ZqString CreateName() override { return ZqString::Literal("New Color Swatch"); }
};

const BossClass kSwatch{kSwatchBoss, {Implementation<SwatchColourData>()}};
const BossClass kNewColourCmd{kNewColourCmdBoss, {Implementation<NewColourCmd>(), Implementation<NewColourData>()}};

} // namespace
