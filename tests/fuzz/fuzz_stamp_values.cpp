// The stamp values of "Ukebarai" as a settings store may hold them (edited
// by hand, or imported from another machine): read as the layout loader
// reads them, then laid out as the paper and the preview lay them out, the
// postage-paid stamp, the business reply and its international card, at
// several preview scales. The size read is one the stamp dialog allows; an
// era year gives a western year of 2018 or later; the stamp's frame is its
// size about its centre on paper and on the screen; and the layouts' int
// arithmetic stays defined (the sanitizers check that).

#include "platform/registry/Registry.h"
#include "preview_render/PostageMarkScreen.h"
#include "print/PostageMarks.h"
#include "print/PostageStampLayout.h"
#include "print/StampTexts.h"
#include "settings/StampSettings.h"

#include "tests/fuzz/FuzzSupport.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <limits>

namespace {

using namespace morvik;

// A text extent of the kind the layouts get from a device: an advance of
// the font's width (or height) per character, saturated as GDI's int.
int extentOf(const QString& text, const platform::LogFont& font)
{
    const qint64 advance = std::max(1, std::abs(font.width != 0 ? font.width : font.height));
    return int(std::min<qint64>(text.size() * advance, std::numeric_limits<int>::max()));
}

// The frame of a stamp of half size r: r about the centre across its
// height, r (circle) or 0.8 r (square) across.
void checkStampFrame(const MarkItems& items, int r, bool square, bool quarterTurned)
{
    FUZZ_CHECK(!items.empty());
    const MarkItem& frame = items.front();
    FUZZ_CHECK(frame.kind == (square ? MarkItem::Kind::Frame : MarkItem::Kind::Ellipse));
    FUZZ_CHECK(frame.points.size() == 2);
    const QPoint c = postageStampCentre(r);
    const QPoint a = frame.points[0] - c;
    const QPoint b = frame.points[1] - c;
    const int across = square ? int(0.8 * r) : r;
    const QPoint half = quarterTurned && square ? QPoint(r, across) : QPoint(across, r);
    FUZZ_CHECK(a == -half && b == half);
}

QString textOf(FuzzedDataProvider& in)
{
    const std::string bytes = in.ConsumeRandomLengthString(256);
    return QString::fromUtf8(bytes.data(), qsizetype(bytes.size()));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FuzzedDataProvider in(data, size);
    platform::Registry store;  // in memory
    const bool international = in.ConsumeBool();
    const bool senderBoth = in.ConsumeBool();
    const int orientation = in.ConsumeIntegralInRange(0, 2);
    const bool turnedPreview = in.ConsumeBool();

    // Each value stored or left out (its default then).
    for (const IntSetting* s : {&stamp::StampPrint, &stamp::RyokinShurui, &stamp::Seiribango, &stamp::RyokinKono,
                                &stamp::YukokigenYearType, &stamp::Yukokigen, &stamp::Sotatsuyoyu,
                                &stamp::StampKatachi, &stamp::StampSize, &stamp::CharSetStamp}) {
        if (in.ConsumeBool())
            s->write(in.ConsumeIntegral<int>(), store);
    }
    for (const TextSetting* s : {&stamp::Yubinkyoku, &stamp::YubinkyokuRomaji, &stamp::ShoninBango,
                                 &stamp::YukokigenReiwa, &stamp::YukokigenSeireki, &stamp::YukokigenMonth,
                                 &stamp::YukokigenDay, &stamp::TsuikiKotoba, &stamp::Sashidashikyoku,
                                 &stamp::Hyokimoji, &stamp::HyokimojiWakugai, &stamp::FontStamp,
                                 &stamp::FontStampKokusai}) {
        if (in.ConsumeBool())
            s->write(textOf(in), store);
    }

    StampMarks marks = stamp::readMarks(international, senderBoth, QDate(2026, 12, 13), store);
    FUZZ_CHECK(marks.size >= (international ? stamp::kMinInternationalSizeMm : stamp::kMinSizeMm));
    FUZZ_CHECK(marks.size <= stamp::kMaxSizeMm);
    if (marks.yearType == 1 && marks.year != QStringLiteral("元")) {
        bool ok = false;
        const int western = validityWesternYear(1, marks.year).toInt(&ok);
        FUZZ_CHECK(ok && western >= 2018);
    }
    const bool square = marks.shape != 0;
    const bool quarterTurned = orientation == 1;

    // Paper: a 120 × 235 mm envelope.
    PaperMarksInput paper;
    paper.marks = marks;
    paper.international = international ? 1 : 0;
    paper.orientation = orientation;
    paper.envelopeWidthMm = 120;
    paper.sheetLength = 925;
    const MarkItems printed = layoutPostageMarksOnPaper(paper, extentOf);
    if (marks.feeKind != 0)
        checkStampFrame(printed, paperStampHalf(marks.size), square, quarterTurned);

    // The preview, as its renderer lays the marks out.
    marks.addedWords = addedWordsCut(marks.addedWords);
    for (const double scale : {0.25, 0.6, 1.0, 2.5}) {
        ScreenMarksPage page;
        page.scale = scale;
        page.width = int(473 * scale);
        page.height = int(925 * scale);
        page.wideEnvelope = true;
        page.turned = turnedPreview && orientation != 0;
        if (marks.feeKind != 0) {
            PostageStampInput stamp;
            stamp.marks = marks;
            stamp.r = screenStampHalf(marks.size, scale);
            FUZZ_CHECK(stamp.r >= 1);
            stamp.quarterTurned = quarterTurned;
            stamp.international = international;
            stamp.squeezedOfficeKeepsHeight = true;
            stamp.opaqueTexts = true;
            stamp.turnedView = page.turned;
            stamp.viewUp = orientation == 1 ? QPoint(-1, 0) : QPoint(1, 0);
            checkStampFrame(layoutPostageStamp(stamp, extentOf), stamp.r, square, quarterTurned);
        } else if (international) {
            layoutInternationalReplyOnScreen(marks, page, int(48 * scale + 0.7), extentOf);
        } else {
            layoutBusinessReplyOnScreen(marks, page, extentOf);
        }
    }
    return 0;
}
