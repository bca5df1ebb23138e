/*
 * Loads and stores a layout section's values through tables that pair each declaration with a
 * pointer to the member it fills, so load and store walk the same lists and a value added to a
 * table is both read and written. The window values are handled first and apart, because their
 * fallbacks come from the caller's LayoutValueDefaults rather than from the declarations. The
 * frame table fills the addressee and sender designs in one pass, and the two pictures share one
 * reader and one writer.
 */
#include "settings/LayoutValues.h"

#include "settings/CommonSettings.h"

#include <array>

namespace morvik {

namespace {

// Pairs a declaration with the LayoutValues int it fills; v.*member selects that field on a given
// object.
struct IntField {
    const IntSetting* setting;
    int LayoutValues::*member;
};

// Every int value of a layout section that maps to one member; the window
// values with their Common defaults are handled apart.
const std::array<IntField, 42> kIntFields = {{
    {&layout::PreviewLeft, &LayoutValues::previewLeft},
    {&layout::PreviewTop, &LayoutValues::previewTop},
    {&layout::PreviewYokoLeft, &LayoutValues::previewYokoLeft},
    {&layout::PreviewYokoTop, &LayoutValues::previewYokoTop},
    {&layout::PrinterMarginAutoGet, &LayoutValues::printerMarginAutoGet},
    {&layout::PrinterMarginLeft, &LayoutValues::printerMarginLeft},
    {&layout::PrinterMarginTop, &LayoutValues::printerMarginTop},
    {&layout::PositionAdjustYoko, &LayoutValues::positionAdjustYoko},
    {&layout::PositionAdjustTate, &LayoutValues::positionAdjustTate},
    {&layout::ASDojiPrint, &LayoutValues::asDojiPrint},
    {&layout::Futa, &LayoutValues::futa},
    {&layout::Shikirisen, &LayoutValues::shikirisen},
    {&layout::AUpSideDown, &LayoutValues::aUpSideDown},
    {&layout::SUpSideDown, &LayoutValues::sUpSideDown},
    {&layout::AMibun, &LayoutValues::aMibun},
    {&layout::AFutoMuki, &LayoutValues::aFutoMuki},
    {&layout::SFutoMuki, &LayoutValues::sFutoMuki},
    {&layout::AMojiMuki, &LayoutValues::aMojiMuki},
    {&layout::SMojiMuki, &LayoutValues::sMojiMuki},
    {&layout::AYokoCenter, &LayoutValues::aYokoCenter},
    {&layout::SYokoCenter, &LayoutValues::sYokoCenter},
    {&layout::AYubinIchi, &LayoutValues::aYubinIchi},
    {&layout::SYubinIchi, &LayoutValues::sYubinIchi},
    {&layout::AZipSmall, &LayoutValues::aZipSmall},
    {&layout::SZipSmall, &LayoutValues::sZipSmall},
    {&layout::SZipYokoStyle, &LayoutValues::sZipYokoStyle},
    {&layout::AYubinWakuLarge, &LayoutValues::aYubinWakuLarge},
    {&layout::AYubinWakuPrint, &LayoutValues::aYubinWakuPrint},
    {&layout::SYubinWakuPrint, &LayoutValues::sYubinWakuPrint},
    {&layout::SZipLine, &LayoutValues::sZipLine},
    {&layout::AKokusai, &LayoutValues::aKokusai},
    {&layout::SKokusai, &LayoutValues::sKokusai},
    {&layout::ASokutatsuPrint, &LayoutValues::aSokutatsuPrint},
    {&layout::ASokutatsuStamp, &LayoutValues::aSokutatsuStamp},
    {&layout::AYubinHagakiPrint, &LayoutValues::aYubinHagakiPrint},
    {&layout::ASashidasOnaji, &LayoutValues::aSashidasOnaji},
    {&layout::AWaki, &LayoutValues::aWaki},
    {&layout::AWakiIndex, &LayoutValues::aWakiIndex},
    {&layout::AWakiBanmen, &LayoutValues::aWakiBanmen},
    {&layout::ABarcode, &LayoutValues::aBarcode},
    {&layout::ABarcodeType, &LayoutValues::aBarcodeType},
    {&layout::SDate, &LayoutValues::sDate},
}};

// Read and written right after kIntFields with the same loop body. As in kIntFields, the array
// size must equal the entry count, because surplus slots would hold null pointers that load and
// store dereference.
const std::array<IntField, 5> kDateFields = {{
    {&layout::SDateType, &LayoutValues::sDateType},
    {&layout::SDateTypeNen, &LayoutValues::sDateTypeNen},
    {&layout::SDateSize, &LayoutValues::sDateSize},
    {&layout::SDateCharSet, &LayoutValues::sDateCharSet},
    {&layout::SDateColor, &LayoutValues::sDateColor},
}};

// One FrameDesign field with its addressee ("A") and sender ("S") declarations, so each entry
// fills aFrame and sFrame alike.
struct FrameField {
    const IntSetting* a;
    const IntSetting* s;
    int FrameDesign::*member;
};
const std::array<FrameField, 6> kFrameFields = {{
    {&layout::AYubinwakuShape, &layout::SYubinwakuShape, &FrameDesign::shape},
    {&layout::AYubinwakuColor, &layout::SYubinwakuColor, &FrameDesign::colorChoice},
    {&layout::AYubinwakuIro, &layout::SYubinwakuIro, &FrameDesign::color},
    {&layout::AYubinwakuBG, &layout::SYubinwakuBG, &FrameDesign::background},
    {&layout::AYubinwakuNuritsubushi, &layout::SYubinwakuNuritsubushi, &FrameDesign::fill},
    {&layout::AYubinwakuWakunashi, &layout::SYubinwakuWakunashi, &FrameDesign::noFrame},
}};

// The five declarations behind one side's PictureOptions; kAPicture and kSPicture differ only in
// their "A " or "S " names.
struct PictureNames {
    const IntSetting* on;
    const TextSetting* file;
    const IntSetting* givenSize;
    const IntSetting* width;
    const IntSetting* height;
};
constexpr PictureNames kAPicture{&layout::ABitmap, &layout::ABitmapFile, &layout::ABitmapSize,
                                 &layout::ABitmapWidth, &layout::ABitmapHeight};
constexpr PictureNames kSPicture{&layout::SBitmap, &layout::SBitmapFile, &layout::SBitmapSize,
                                 &layout::SBitmapWidth, &layout::SBitmapHeight};

// The braced values fill PictureOptions in member order (on, file, givenSize, widthMm, heightMm),
// so this list must follow that order.
PictureOptions loadPicture(const PictureNames& n, const QString& section, const platform::Registry& r)
{
    return {n.on->readIn(section, r), n.file->readIn(section, r), n.givenSize->readIn(section, r),
            n.width->readIn(section, r), n.height->readIn(section, r)};
}

// Writes all five values even when they equal their defaults.
void storePicture(const PictureNames& n, const PictureOptions& p, const QString& section,
                  platform::Registry& r)
{
    n.on->writeIn(section, p.on, r);
    n.file->writeIn(section, p.file, r);
    n.givenSize->writeIn(section, p.givenSize, r);
    n.width->writeIn(section, p.widthMm, r);
    n.height->writeIn(section, p.heightMm, r);
}

} // namespace

// Common "Window Left" and "Window Top" fall back to the caller's computed position, while "Right
// Side Preview" uses its declared default.
LayoutValueDefaults LayoutValueDefaults::fromCommon(int computedLeft, int computedTop,
                                                    const platform::Registry& r)
{
    return {common::WindowLeft.readOr(computedLeft, r), common::WindowTop.readOr(computedTop, r),
            common::RightSidePreview.read(r)};
}

LayoutValues LayoutValues::load(const QString& section, const LayoutValueDefaults& defaults,
                                const platform::Registry& r)
{
    LayoutValues v;
    // A section without its own window values inherits the Common ones. With no "Window Left" here
    // and Common's at 200, windowLeft becomes 200.
    v.windowLeft = layout::WindowLeft.readInOr(section, defaults.windowLeft, r);
    v.windowTop = layout::WindowTop.readInOr(section, defaults.windowTop, r);
    v.rightSidePreview = layout::RightSidePreview.readInOr(section, defaults.rightSidePreview, r);
    // Each remaining value falls back to its declaration's default when missing.
    for (const IntField& f : kIntFields)
        v.*f.member = f.setting->readIn(section, r);
    for (const IntField& f : kDateFields)
        v.*f.member = f.setting->readIn(section, r);
    for (const FrameField& f : kFrameFields) {
        v.aFrame.*f.member = f.a->readIn(section, r);
        v.sFrame.*f.member = f.s->readIn(section, r);
    }
    v.aPicture = loadPicture(kAPicture, section, r);
    v.sPicture = loadPicture(kSPicture, section, r);
    // The two text values sit outside the int tables and are read one by one.
    v.sDateMoji = layout::SDateMoji.readIn(section, r);
    v.sDateFont = layout::SDateFont.readIn(section, r);
    return v;
}

void LayoutValues::store(const QString& section, platform::Registry& r) const
{
    // The window values go to this section, never to Common, so from then on this section no
    // longer inherits Common's position.
    layout::WindowLeft.writeIn(section, windowLeft, r);
    layout::WindowTop.writeIn(section, windowTop, r);
    layout::RightSidePreview.writeIn(section, rightSidePreview, r);
    // Every value is written, defaults included, so after a successful store every read of this
    // section finds a stored value.
    for (const IntField& f : kIntFields)
        f.setting->writeIn(section, this->*f.member, r);
    for (const IntField& f : kDateFields)
        f.setting->writeIn(section, this->*f.member, r);
    for (const FrameField& f : kFrameFields) {
        f.a->writeIn(section, aFrame.*f.member, r);
        f.s->writeIn(section, sFrame.*f.member, r);
    }
    storePicture(kAPicture, aPicture, section, r);
    storePicture(kSPicture, sPicture, section, r);
    layout::SDateMoji.writeIn(section, sDateMoji, r);
    layout::SDateFont.writeIn(section, sDateFont, r);
}

} // namespace morvik
