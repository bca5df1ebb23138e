/*
 * Assembles an EnvelopeLayout from the settings store in a fixed order. The free-size order comes
 * first, because the size number is clamped against it and the section, dimensions and size
 * captions all depend on it. Then come the window place, the section's values, the slots of the
 * side being edited, the side note and stamps, the line attributes and the data-file paths.
 * Out-of-range values are replaced by fallbacks, not rejected.
 */
#include "app/EnvelopeLayoutLoader.h"

#include "platform/registry/Registry.h"
#include "settings/CheckedSettings.h"
#include "settings/CommonWindowPlace.h"
#include "settings/FileSettings.h"
#include "settings/FreeSizeOrder.h"
#include "settings/LayoutSection.h"
#include "settings/LineAttributeFamily.h"
#include "settings/StampSettings.h"

#include <algorithm>
#include <cmath>

namespace morvik {

namespace {

const QString Common = QStringLiteral("Common");

using namespace EnvelopeLimits;

// Keeps a value only when it lies between low and high inclusive. For example, a flap of 350 with
// limits 0 to 300 becomes the fallback 0.
int inRangeOr(int value, int low, int high, int fallback)
{
    return value < low || value > high ? fallback : value;
}

} // namespace

QString EnvelopeLayoutLoader::readFreeSizeOrder(const platform::Registry& store)
{
    // A missing entry reads as "!" before it is parsed; the parsed order's text is what callers
    // keep.
    return FreeSizeOrder::parse(store.readString(Common, QStringLiteral("FreeSizeOrder"), QStringLiteral("!")))
        .text();
}

QStringList EnvelopeLayoutLoader::sizeCaptions(const platform::Registry& store, const QString& freeSizeOrder)
{
    QStringList captions;
    for (const StandardSize& standard : LayoutSection::standardSizes())
        captions << QString::fromUtf16(standard.caption);
    // Character 0 of the order is skipped, and each later character names one registered free size
    // whose "SizeName" becomes a caption. An order "!ab" adds two captions; an order "!" adds
    // none.
    for (int i = 1; i < freeSizeOrder.size(); ++i)
        captions << store.readString(LayoutSection::freeSizeSection(freeSizeOrder.at(i)), QStringLiteral("SizeName"),
                                     QString());
    // The register-a-free-size entry always comes last, after every standard and free caption.
    captions << QStringLiteral("自由サイズ登録");
    return captions;
}

void EnvelopeLayoutLoader::resolveSize(const platform::Registry& store, int sizeNumber, const QString& freeSizeOrder,
                                       QString& section, int& widthMm, int& lengthMm)
{
    section = LayoutSection::envelopeSection(sizeNumber, freeSizeOrder);
    if (!LayoutSection::isFreeSize(sizeNumber)) {
        // A standard size indexes standardSizes() directly, so a non-free size number must be a
        // valid index there.
        const StandardSize& s = LayoutSection::standardSizes().at(static_cast<std::size_t>(sizeNumber));
        widthMm = s.widthMm;
        lengthMm = s.lengthMm;
        return;
    }
    // A stored free width below 90 or above 999 falls back to 90, and a missing one reads as 90.
    // The length falls back to 140 in the same way.
    widthMm = inRangeOr(store.readInt(section, QStringLiteral("FutoHaba"), MinFreeWidth), MinFreeWidth,
                        MaxFreeDimension, MinFreeWidth);
    lengthMm = inRangeOr(store.readInt(section, QStringLiteral("FutoNagasa"), MinFreeLength), MinFreeLength,
                         MaxFreeDimension, MinFreeLength);
}

EnvelopeLayout EnvelopeLayoutLoader::load(const platform::Registry& store, const Input& in)
{
    EnvelopeLayout out;

    // Size.
    out.freeSizeOrder = readFreeSizeOrder(store);
    // Clamped against the order just read, so a number beyond the registered free sizes cannot
    // select an unregistered section.
    out.sizeNumber =
        CheckedSettings::clampFutoSize(store.readInt(Common, QStringLiteral("FutoSize"), 0), out.freeSizeOrder);
    out.freeSize = LayoutSection::isFreeSize(out.sizeNumber);
    out.postcard = LayoutSection::isPostcard(out.sizeNumber);
    resolveSize(store, out.sizeNumber, out.freeSizeOrder, out.section, out.widthMm, out.lengthMm);
    out.sizeCaptions = sizeCaptions(store, out.freeSizeOrder);

    // Window: the section's own position, else the Common one kept on its
    // screen.
    const platform::WindowPlace commonPlace =
        commonWindowPlace(store, in.screens, static_cast<int>(std::trunc(in.baseScale * 500)));
    LayoutValueDefaults defaults;
    // The Common position is the section's default window position.
    defaults.windowLeft = commonPlace.at.x();
    defaults.windowTop = commonPlace.at.y();
    defaults.rightSidePreview = store.readInt(Common, QStringLiteral("Right Side Preview"), 0);
    out.values = LayoutValues::load(out.section, defaults, store);
    const LayoutValues& v = out.values;
    out.window = layoutWindowPlace(store, out.section, commonPlace);
    out.previewTurned = store.readInt(Common, QStringLiteral("PreviewYoko"), 0);

    // Postcards never have a flap; an envelope's flap outside 0 to 300 reads as 0.
    out.futa = out.postcard ? 0 : inRangeOr(v.futa, 0, MaxFlap, 0);
    out.printerMarginLeftList = store.readInt(Common, QStringLiteral("PrinterMarginLeftList"), 0);
    out.printerMarginTopList = store.readInt(Common, QStringLiteral("PrinterMarginTopList"), 0);
    out.printerMarginAutoGetList = store.readInt(Common, QStringLiteral("PrinterMarginAutoGetList"), 1);
    out.senderFrame = v.senderFrameInUse();
    out.aMojiMuki = v.aMojiMuki;
    out.sMojiMuki = v.sMojiMuki;
    // While both sides print on one envelope, the addressee's settings win where the two sides
    // differ.
    const bool both = v.asDojiPrint != 0;

    if (in.mode == 0) {
        out.upsideDown = v.aUpSideDown;
        out.mibun = v.aMibun;
        out.ikkenPrint = store.readInt(Common, QStringLiteral("Ikken Print"), 1);
        out.orientation = v.aFutoMuki;
        out.centring = v.aYokoCenter;
        out.international = v.aKokusai;
        out.picture = v.aPicture;
        // A horizontal addressee forces a horizontal sender. A vertical addressee takes the
        // sender's centring instead of its own.
        if (both) {
            if (v.aMojiMuki == 1)
                out.sMojiMuki = 1;
            else if (v.aMojiMuki == 0)
                out.centring = v.sYokoCenter;
        }
    } else {
        out.upsideDown = v.sUpSideDown;
        out.orientation = v.sFutoMuki;
        out.centring = v.sYokoCenter;
        out.international = v.sKokusai;
        // With both sides printing, sender mode still takes the addressee's picture, flip,
        // orientation, mibun and international settings.
        out.picture = both ? v.aPicture : v.sPicture;
        if (both) {
            out.upsideDown = v.aUpSideDown;
            out.mibun = v.aMibun;
            out.orientation = v.aFutoMuki;
            if (v.aMojiMuki == 1) {
                out.centring = v.aYokoCenter;
                // A horizontal addressee takes the sender beside it along.
                out.sMojiMuki = 1;
            }
            out.international = v.aKokusai;
        }
    }

    // Side note and stamp marks, which print with the addressee.
    if (in.mode == 0 || both) {
        const QString preset = waki::presetSection(v.aWakiIndex);
        SideNotePreset& n = out.sideNote;
        n.text = waki::WakiMoji.readIn(preset, store);
        n.frame = waki::WakiWaku.readIn(preset, store);
        n.size = waki::WakiSize.readIn(preset, store);
        n.charSet = waki::WakiCharSet.readIn(preset, store);
        n.face = waki::WakiFont.readIn(preset, store);
        n.colour = waki::WakiColor.readIn(preset, store);
        n.direction = waki::WakiMuki.readIn(preset, store);
        out.sideNotePrints = v.aWaki != 0 && !n.text.isEmpty();

        // In sender mode the slots hold the addressee's values here.
        const bool international = (in.mode == 0 ? v.aKokusai : out.international) != 0;
        out.stamps = stamp::readMarks(international, in.mode == 1, in.today, store);
    }

    // Line attributes of the styles in force.
    auto styleFor = [](int international, int mojiMuki, WritingStyle& style) {
        if (international == 1)
            style = WritingStyle::Kokusai;
        else if (mojiMuki == 1)
            style = WritingStyle::Yokogaki;
        else if (mojiMuki == 0)
            style = WritingStyle::Tategaki;
        else
            return false;
        return true;
    };
    const bool addresseePrints = in.mode == 0 || both;
    const bool senderPrints = in.mode == 1 || both;
    WritingStyle style = WritingStyle::Tategaki;
    if (addresseePrints && styleFor(in.mode == 0 ? v.aKokusai : out.international, out.aMojiMuki, style)) {
        LineAttributeFamily::load(store, out.section, Party::Addressee, style, out.sizeNumber, false,
                                  out.addresseeAttributes);
        out.addresseeAttributesLoaded = true;
    }
    if (senderPrints && styleFor(in.mode == 0 ? v.aKokusai : out.international, out.sMojiMuki, style)) {
        LineAttributeFamily::load(store, out.section, Party::Sender, style, out.sizeNumber, false,
                                  out.senderAttributes);
        out.senderAttributesLoaded = true;
    }

    // Data files.
    const QString noFile = QString::fromUtf16(kNoFileText);
    // A missing path reads as the no-file text, and a page below 1, whether stored or missing,
    // becomes 1.
    out.senderPath = store.readString(QStringLiteral("FileSashidas"), QStringLiteral("Path"), noFile);
    out.senderPage = std::max(1, store.readInt(QStringLiteral("FileSashidas"), QStringLiteral("Page"), 1));
    out.addressPath = store.readString(QStringLiteral("FileAtesaki"), QStringLiteral("Path"), noFile);
    out.addressPage = std::max(1, store.readInt(QStringLiteral("FileAtesaki"), QStringLiteral("Page"), 1));
    return out;
}

} // namespace morvik
