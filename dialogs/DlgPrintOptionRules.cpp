/*
 * Stateless rules for the print option dialog: caption lookups, how a date type is coerced by the
 * sender direction, the era radio states, text size ranges, picture size derivation within limits,
 * and the messages for picture load errors. The only state is the function-local static tables and
 * empty strings.
 */
#include "dialogs/DlgPrintOptionRules.h"

#include <QStringList>

#include <algorithm>

namespace morvik::printoption {

const QString& dateFormatCaption(int index)
{
    static const QStringList captions = {
        QStringLiteral("令和y年m月d日"), QStringLiteral("y年m月d日"),   QStringLiteral("y/m/d"),
        QStringLiteral("y.m.d"),        QStringLiteral("m月d日"),      QStringLiteral("m/d"),
        QStringLiteral("m.d"),          QStringLiteral("m(英語) d, y"), QStringLiteral("m(英語) d"),
        QStringLiteral("d m(英語), y"), QStringLiteral("d m(英語)"),   QStringLiteral("yyyy-mm-dd (ISO8601)"),
    };
    static const QString none;
    // An out-of-range index returns a static empty string, so the returned reference is always
    // valid.
    return index >= 0 && index < captions.size() ? captions[index] : none;
}

const QString& barcodeKindCaption(int index)
{
    static const QStringList captions = {
        QStringLiteral("通常の場合"),
        QStringLiteral("大口事業所で個別番号の場合"),
        QStringLiteral("私書箱で個別番号の場合"),
        QStringLiteral("私書箱で包括番号の場合"),
        QStringLiteral("料金受取人払で個別番号の場合"),
        QStringLiteral("料金受取人払で包括番号の場合"),
        QStringLiteral("同上で整理番号指定の場合"),
    };
    static const QString none;
    return index >= 0 && index < captions.size() ? captions[index] : none;
}

int coerceDateType(int dateType, int senderDirection)
{
    // With a nonzero direction every type passes unchanged. With 0, types 2, 3, 7 and 9 become 1,
    // and 5, 6, 8 and 10 become 4; for example 7 gives 1.
    if (senderDirection != 0)
        return dateType;
    switch (dateType) {
    case 2: case 3: case 7: case 9:
        return 1;
    case 5: case 6: case 8: case 10:
        return 4;
    default:
        return dateType;
    }
}

EraRadios eraRule(int dateType, int era, bool datePrinted)
{
    EraRadios r;
    r.era = era;
    // Type 0 forces era 0 with Reiwa checked. Types 1–3 keep the given era and check its radio.
    // Types 7–11 force era 1 with western checked. Types 4–6 keep the era and check neither radio.
    if (dateType == 0) {
        r.era = 0;
        r.reiwaChecked = true;
    } else if (dateType >= 1 && dateType <= 3) {
        r.reiwaChecked = era == 0;
        r.westernChecked = era == 1;
    } else if (dateType >= 7 && dateType <= 11) {
        r.era = 1;
        r.westernChecked = true;
    }
    r.enabled = datePrinted && dateType >= 1 && dateType <= 3;
    return r;
}

int clampTextSize(int points, int side)
{
    // Side 0 allows 12–128 points and other sides 8–64; for example 10 on side 0 becomes 12.
    return side == 0 ? std::clamp(points, 12, 128) : std::clamp(points, 8, 64);
}

PictureLimits pictureLimits(bool labelMode, int envelopeWidthMm, int envelopeLengthMm,
                            int cellWidthTenths, int cellHeightTenths)
{
    if (labelMode)
        return {cellWidthTenths / 10 - 2, cellHeightTenths / 10 - 2};
    return {envelopeWidthMm, envelopeLengthMm};
}

std::optional<PictureSize> derivePictureSize(int pixelWidth, int pixelHeight, PictureSize given,
                                             bool widthSetLast, bool heightSetLast,
                                             PictureLimits limits)
{
    if (!widthSetLast && !heightSetLast)
        return std::nullopt;
    if (pixelWidth <= 0 || pixelHeight <= 0)
        return std::nullopt;
    // These are widened so that pixel-by-millimetre products cannot overflow int.
    const qint64 w = pixelWidth;
    const qint64 h = pixelHeight;
    qint64 width = given.width;
    qint64 height = given.height;
    // With 400×300 pixels, width 80 set last and limits 100×50: height = 300·80/400 = 60 > 50. So
    // height becomes 50 and width becomes 50·400/300 = 66.
    if (widthSetLast && !heightSetLast)
        height = h * width / w;
    if (height > limits.height) {
        height = limits.height;
        width = qint64(limits.height) * w / h;
    }
    // When both were set last, neither side is derived and only the two limit checks apply.
    if (!widthSetLast && heightSetLast)
        width = w * height / h;
    if (width > limits.width) {
        width = limits.width;
        height = qint64(limits.width) * h / w;
    }
    // Both now lie within the limits, which are ints.
    return PictureSize{int(width), int(height)};
}

QString pictureLoadMessage(platform::PictureError error)
{
    using platform::PictureError;
    switch (error) {
    case PictureError::None:
        return {};
    case PictureError::NotFound:
    case PictureError::NotRegular:
        return QStringLiteral("画像ファイルが見つかりません");
    case PictureError::TooLarge:
        return QStringLiteral("メモリが確保できないので\n画像の表示・印刷を中止します");
    case PictureError::ReadFailed:
        return QStringLiteral("読み込めないので\n画像の表示・印刷を中止します");
    case PictureError::NotPicture:
    case PictureError::Unreadable:
        break;
    }
    // NotPicture, Unreadable and any unlisted value end up with the load-failure message.
    return pictureZeroSizeMessage();
}

QString pictureZeroSizeMessage()
{
    return QStringLiteral("画像ロード失敗のため\n画像の表示・印刷を中止します");
}

} // namespace morvik::printoption
