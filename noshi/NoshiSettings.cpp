/*
 * Reads and writes the noshi form's values in the settings store. load reads the free-size order
 * first, since the size number's keys depend on it, then checks each value or falls back to its
 * default. sizePlace resolves a list position to the section and value names that hold its width
 * and length, which readSize, storeSize and writeOnClose share. The close and the form switch
 * differ only in where the size goes; both then write the frames and picture in one shared order.
 * writeGeometry stores frame geometry under the data file's value names, and writeDefaultGeometry
 * reuses it.
 */
#include "noshi/NoshiSettings.h"

#include "noshi/NoshiDataFile.h"
#include "noshi/NoshiPaperSize.h"
#include "platform/registry/Registry.h"
#include "settings/FreeSizeOrder.h"

namespace morvik {

namespace {

// Value-name suffixes, indexed like the form's frames from 0 green to 3 red.
const char* const kFrameNames[NoshiFormState::kFrameCount] = {"Green", "Yellow", "Blue", "Red"};

// For example, prefix "Moji" and frame 2 give "MojiBlue".
QString frameValue(const char* prefix, int frame)
{
    return QLatin1String(prefix) + QLatin1String(kFrameNames[frame]);
}

// Any nonzero stored value reads as 1; for example, 5 and −1 both give 1.
int flag(int stored)
{
    return stored != 0 ? 1 : 0;
}

// The frames and the picture, in the order both the close and the switch
// write them.
void writeFramesAndPicture(const NoshiFormState& s, platform::Registry& store)
{
    const QString sec = NoshiSettings::section();
    store.writeInt(sec, QStringLiteral("Futa"), s.futa);
    store.writeInt(sec, QStringLiteral("NoshiMuki"), s.muki);
    for (int i = 0; i < NoshiFormState::kFrameCount; ++i)
        store.writeString(sec, frameValue("Moji", i), s.frames[size_t(i)].text);
    for (int i = 0; i < NoshiFormState::kFrameCount; ++i)
        store.writeInt(sec, frameValue("Centering", i), s.frames[size_t(i)].centering);
    for (int i = 0; i < NoshiFormState::kFrameCount; ++i)
        store.writeInt(sec, frameValue("CharSet", i), s.frames[size_t(i)].charSet & 0xFF);
    for (int i = 0; i < NoshiFormState::kFrameCount; ++i)
        store.writeString(sec, frameValue("Font", i), s.frames[size_t(i)].face);
    for (int i = 0; i < NoshiFormState::kFrameCount; ++i)
        store.writeInt(sec, frameValue("Color", i), s.frames[size_t(i)].color);
    for (int i = 0; i < NoshiFormState::kFrameCount; ++i)
        store.writeInt(sec, frameValue("Kotei", i), s.frames[size_t(i)].kotei);
    store.writeInt(sec, QStringLiteral("RendoLeft"), s.rendoLeft);
    store.writeInt(sec, QStringLiteral("BitmapNoshi"), s.bitmapOn);
    store.writeString(sec, QStringLiteral("BitmapFileNoshi"), s.bitmapFile);
    store.writeInt(sec, QStringLiteral("BitmapNoshiSize"), s.bitmapSizeOn);
    store.writeInt(sec, QStringLiteral("BitmapNoshiWidth"), s.bitmapWidth);
    store.writeInt(sec, QStringLiteral("BitmapNoshiHeight"), s.bitmapHeight);
}

} // namespace

QString NoshiSettings::readFreeSizeOrder(const platform::Registry& store)
{
    // A missing order reads as "!" and goes through the parser, so the returned text is the
    // repaired form.
    return FreeSizeOrder::parse(store.readString(section(), QStringLiteral("FreeSizeOrder"), QStringLiteral("!")))
        .text();
}

QString NoshiSettings::freeSizeName(const platform::Registry& store, QChar key)
{
    // Empty when the free size has no stored name.
    return store.readString(NoshiPaperSize::freeSizeSection(key), QStringLiteral("Namae"), QString());
}

NoshiSettings::SizePlace NoshiSettings::sizePlace(int sizeNumber, const QString& freeSizeOrder)
{
    SizePlace place;
    const std::optional<NoshiSizeEntry> entry = NoshiPaperSize::entryAt(sizeNumber, freeSizeOrder);
    // A register entry has no size of its own, so it falls through to the bare key, like a number
    // that has no entry.
    if (entry && entry->kind != NoshiSizeEntry::Kind::Register) {
        place.section = entry->section;
        place.widthValue = entry->widthValue;
        place.lengthValue = entry->lengthValue;
        place.defaultWidthMm = entry->defaultWidthMm;
        place.defaultLengthMm = entry->defaultLengthMm;
        return place;
    }
    // Past the free sizes: the key with nothing appended.
    place.section = QStringLiteral("SizeNoshi\\NoshiFreeSize");
    place.widthValue = QStringLiteral("Haba");
    place.lengthValue = QStringLiteral("Nagasa");
    place.defaultWidthMm = NoshiPaperSize::kFreeDefaultWidthMm;
    place.defaultLengthMm = NoshiPaperSize::kFreeDefaultLengthMm;
    return place;
}

void NoshiSettings::readSize(const platform::Registry& store, int sizeNumber, const QString& freeSizeOrder,
                             int& habaMm, int& nagasaMm)
{
    const SizePlace p = sizePlace(sizeNumber, freeSizeOrder);
    // storedSizeMm swaps an out-of-range value for the default of the same place.
    habaMm = NoshiPaperSize::storedSizeMm(store.readInt(p.section, p.widthValue, p.defaultWidthMm), p.defaultWidthMm);
    nagasaMm = NoshiPaperSize::storedSizeMm(store.readInt(p.section, p.lengthValue, p.defaultLengthMm),
                                            p.defaultLengthMm);
}

void NoshiSettings::storeSize(platform::Registry& store, int sizeNumber, const QString& freeSizeOrder, int habaMm,
                              int nagasaMm)
{
    const SizePlace p = sizePlace(sizeNumber, freeSizeOrder);
    // Written as given, with no range check; an out-of-range value reads back as the default.
    store.writeInt(p.section, p.widthValue, habaMm);
    store.writeInt(p.section, p.lengthValue, nagasaMm);
}

NoshiFormState NoshiSettings::load(const platform::Registry& store)
{
    const QString sec = section();
    NoshiFormState s;
    // The order comes first because readSize needs it to find the chosen size's keys.
    s.freeSizeOrder = readFreeSizeOrder(store);
    // The stored number is checked before it picks the keys.
    s.sizeNumber = NoshiPaperSize::storedSizeNumber(store.readInt(sec, QStringLiteral("NoshiSizeNumber"), 0));
    readSize(store, s.sizeNumber, s.freeSizeOrder, s.haba, s.nagasa);

    s.bitmapOn = flag(store.readInt(sec, QStringLiteral("BitmapNoshi"), 0));
    s.bitmapSizeOn = flag(store.readInt(sec, QStringLiteral("BitmapNoshiSize"), 0));
    // The picture size defaults to 30 × 20 mm, also where the stored value is out of range.
    s.bitmapWidth = NoshiPaperSize::storedSizeMm(store.readInt(sec, QStringLiteral("BitmapNoshiWidth"), 30), 30);
    s.bitmapHeight = NoshiPaperSize::storedSizeMm(store.readInt(sec, QStringLiteral("BitmapNoshiHeight"), 20), 20);

    s.futa = NoshiPaperSize::clampedFuta(store.readInt(sec, QStringLiteral("Futa"), 0));
    s.muki = int(NoshiPaperSize::storedMuki(store.readInt(sec, QStringLiteral("NoshiMuki"), 0)));
    for (int i = 0; i < NoshiFormState::kFrameCount; ++i) {
        NoshiFrameState& f = s.frames[size_t(i)];
        f.text = store.readString(sec, frameValue("Moji", i), QString());
        f.centering = flag(store.readInt(sec, frameValue("Centering", i), 0));
        // The character set defaults to 128 and keeps only its low byte.
        f.charSet = store.readInt(sec, frameValue("CharSet", i), 128) & 0xFF;
        f.face = store.readString(sec, frameValue("Font", i), QStringLiteral("ＭＳ ゴシック"));
        f.color = store.readInt(sec, frameValue("Color", i), 0);
        // The 1:1 aspect defaults to on.
        f.kotei = flag(store.readInt(sec, frameValue("Kotei", i), 1));
    }
    s.rendoLeft = flag(store.readInt(sec, QStringLiteral("RendoLeft"), 0));
    s.bitmapFile = store.readString(sec, QStringLiteral("BitmapFileNoshi"), QString());
    s.printerMarginLeft = store.readInt(sec, QStringLiteral("PrinterMarginLeft"), 0);
    s.printerMarginTop = store.readInt(sec, QStringLiteral("PrinterMarginTop"), 0);
    // Automatic margin measurement defaults to on, so a print job's start measures the printer's
    // offsets until it is turned off.
    s.printerMarginAutoGet = flag(store.readInt(sec, QStringLiteral("PrinterMarginAutoGet"), 1));
    s.positionAdjustYoko = store.readInt(sec, QStringLiteral("PositionAdjustYoko"), 0);
    s.positionAdjustTate = store.readInt(sec, QStringLiteral("PositionAdjustTate"), 0);
    return s;
}

void NoshiSettings::writeOnClose(const NoshiFormState& s, platform::Registry& store)
{
    store.writeInt(section(), QStringLiteral("NoshiSizeNumber"), s.sizeNumber);
    // Number 0 and the free sizes at or past kNamedCount write their size under sizePlace's key;
    // the named sizes in between leave their own values untouched.
    if (s.sizeNumber == 0 || s.sizeNumber >= NoshiPaperSize::kNamedCount) {
        const SizePlace p = sizePlace(s.sizeNumber, s.freeSizeOrder);
        store.writeInt(p.section, p.widthValue, s.haba);
        store.writeInt(p.section, p.lengthValue, s.nagasa);
    }
    writeFramesAndPicture(s, store);
}

void NoshiSettings::writeOnSwitch(const NoshiFormState& s, platform::Registry& store)
{
    // The switch keeps the width and length in fixed values, whatever size is chosen, and does not
    // write the size number.
    store.writeInt(section(), QStringLiteral("NoshiHaba"), s.haba);
    store.writeInt(section(), QStringLiteral("NoshiNagasa"), s.nagasa);
    writeFramesAndPicture(s, store);
}

void NoshiSettings::writeGeometry(const NoshiFileData& data, platform::Registry& store)
{
    const auto& names = NoshiDataFile::geometryValueNames();
    for (int f = 0; f < NoshiFileData::kFrameCount; ++f) {
        const NoshiFrameGeometry& g = data.geometry[size_t(f)];
        // Frame f's four values go to names 4f to 4f+3; for example, the blue frame (2) writes its
        // half width under names[10].
        const int values[4] = {g.centreX, g.centreY, g.halfWidth, g.halfHeight};
        for (int i = 0; i < 4; ++i)
            store.writeInt(section(), names[size_t(4 * f + i)], values[i]);
    }
    store.writeInt(section(), NoshiDataFile::pictureXValueName(), data.bitmapX);
    store.writeInt(section(), NoshiDataFile::pictureYValueName(), data.bitmapY);
}

void NoshiSettings::writeDefaultGeometry(platform::Registry& store)
{
    NoshiFileData d;
    // Each frame's defaults are listed as centre X, centre Y, half width and half height, in the
    // order writeGeometry writes them.
    d.geometry = {{{50, 25, 6, 9}, {65, 20, 4, 8}, {50, 75, 6, 12}, {65, 70, 4, 10}}};
    d.bitmapX = 0;
    d.bitmapY = 0;
    writeGeometry(d, store);
}

} // namespace morvik
