/*
 * Moves the stamp dialog's values between the "Ukebarai" settings and a Values record, and turns
 * stored texts into list entries and back. read fills an Opening from the store and the layout
 * section. write stores the face and then only the keys of the kind shown. The entry helpers all
 * go through numberOf, so a stored year, month or day in ASCII or full-width digits always lands
 * on a valid list entry. The rest give the fixed wordings, the Latin office-name check and the
 * corners of the preview frame.
 */
#include "dialogs/DlgStampValues.h"

#include "platform/registry/Registry.h"
#include "settings/LayoutValues.h"
#include "settings/StampSettings.h"

#include <algorithm>
#include <limits>

namespace morvik::stampdlg {

namespace {
const TextSetting kDialogHyokimoji{stamp::kSection, "Hyokimoji", u"料金別納郵便"};
}

Opening read(const platform::Registry& store, const QString& layoutSection, const QDate& today)
{
    Opening o;
    o.international = layout::AKokusai.readIn(layoutSection, store) != 0;
    o.usedInternationalReply = stamp::KokusaiUkebaraiStampRireki.readIn(layoutSection, store) != 0;
    Values& v = o.values;
    // Any stored kind above 1 opens as kind 1; a negative one is not raised.
    v.kind = std::min(stamp::RyokinShurui.read(store), 1);
    v.feesLater = stamp::RyokinKono.read(store);
    v.reference = stamp::Seiribango.read(store);
    v.office = stamp::Yubinkyoku.read(store);
    // The Latin office name is read only for an international layout, so elsewhere it stays empty.
    if (o.international)
        v.officeLatin = stamp::YubinkyokuRomaji.read(store);
    v.approval = stamp::ShoninBango.read(store);
    v.yearType = stamp::readYearType(store);
    // With nothing stored, the western year opens on today's year and the 令和 year on its default
    // for today.
    v.westernYear = stamp::YukokigenSeireki.readOr(QString::number(today.year()), store);
    v.reiwaYear = stamp::YukokigenReiwa.readOr(stamp::defaultReiwaYear(today), store);
    v.month = stamp::YukokigenMonth.read(store);
    v.day = stamp::YukokigenDay.read(store);
    v.validityWord = stamp::Yukokigen.read(store);
    v.addedWords = stamp::TsuikiKotoba.read(store);
    v.postingOffice = stamp::Sashidashikyoku.read(store);
    v.mark = kDialogHyokimoji.read(store);
    v.markOutside = stamp::HyokimojiWakugai.read(store);
    v.deliveryDelay = stamp::Sotatsuyoyu.read(store);
    v.shape = stamp::StampKatachi.read(store);
    // Held as the layouts hold it: the preview reckons with it in ints.
    v.size = stamp::clampSize(stamp::StampSize.read(store), o.international);
    // The international layout and the domestic one keep separate face and script keys, and write
    // picks the same pair.
    if (o.international) {
        v.face = stamp::FontStampKokusai.read(store);
        v.charSet = stamp::CharSetStampKokusai.read(store);
    } else {
        v.face = stamp::FontStamp.read(store);
        v.charSet = stamp::CharSetStamp.read(store);
    }
    return o;
}

void write(platform::Registry& store, const Values& v, bool international)
{
    stamp::RyokinShurui.write(v.kind, store);
    if (international) {
        stamp::FontStampKokusai.write(v.face, store);
        // Only the low byte of the script is stored, so 0x1A0 is written as 0xA0.
        stamp::CharSetStampKokusai.write(v.charSet & 0xFF, store);
    } else {
        stamp::FontStamp.write(v.face, store);
        stamp::CharSetStamp.write(v.charSet & 0xFF, store);
    }
    // Only the shown kind's keys are written, so switching kinds and pressing OK leaves the other
    // kind's stored values as they were.
    if (v.kind == 0) {
        stamp::Seiribango.write(v.reference, store);
        stamp::RyokinKono.write(v.feesLater, store);
        stamp::Yubinkyoku.write(v.office, store);
        if (international)
            stamp::YubinkyokuRomaji.write(v.officeLatin, store);
        stamp::ShoninBango.write(v.approval, store);
        stamp::YukokigenYearType.write(v.yearType, store);
        stamp::YukokigenSeireki.write(v.westernYear, store);
        stamp::YukokigenReiwa.write(v.reiwaYear, store);
        stamp::YukokigenMonth.write(v.month, store);
        stamp::YukokigenDay.write(v.day, store);
        stamp::Yukokigen.write(v.validityWord, store);
        if (!international)
            stamp::TsuikiKotoba.write(v.addedWords, store);
    } else {
        stamp::Sashidashikyoku.write(v.postingOffice, store);
        stamp::Hyokimoji.write(v.mark, store);
        stamp::HyokimojiWakugai.write(v.markOutside, store);
        stamp::Sotatsuyoyu.write(v.deliveryDelay, store);
        stamp::StampKatachi.write(v.shape, store);
        stamp::StampSize.write(v.size, store);
    }
}

// Each ASCII digit of the year is moved to its full-width form. Entry 0 gives "３" and entry 10
// gives "１３".
QString reiwaEntryText(int entry)
{
    QString text;
    for (const QChar c : QString::number(entry + kFirstReiwaYear))
        text.append(QChar(char16_t(0xFF10 + (c.unicode() - u'0'))));
    return text;
}

int numberOf(const QString& text)
{
    // The leading number: an optional sign, then digits, ASCII or full-width;
    // whatever follows is not read. Past the int's range it stays at the
    // nearest end, so the lists open on their nearest end too.
    const QString t = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    if (i < t.size()) {
        const char16_t c = t[i].unicode();
        // An ASCII or full-width minus or plus is taken as the sign. Either minus makes the result
        // negative.
        if (c == u'-' || c == 0xFF0D || c == u'+' || c == 0xFF0B) {
            negative = c == u'-' || c == 0xFF0D;
            ++i;
        }
    }
    long long n = 0;
    for (; i < t.size(); ++i) {
        const char16_t c = t[i].unicode();
        int digit = -1;
        if (c >= u'0' && c <= u'9')
            digit = c - u'0';
        else if (c >= 0xFF10 && c <= 0xFF19)
            digit = c - 0xFF10;
        if (digit < 0)
            break;
        // Past 2^31 the value only needs to stay past the range.
        n = std::min<long long>(n * 10 + digit, 1LL << 32);
    }
    const long long signedN = negative ? -n : n;
    return int(std::clamp<long long>(signedN, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int reiwaEntryOfText(const QString& year)
{
    const int n = numberOf(year);
    // "７" gives 7 and entry 4. "２" is below the list and "30" is above it, so both give entry 0.
    return n >= kFirstReiwaYear && n <= kLastReiwaYear ? n - kFirstReiwaYear : 0;
}

int reiwaEntryOfWesternYear(int year)
{
    // Held to the list's years before the era's start is taken off, so that a
    // year near the int's end cannot wrap round to the other end of the list.
    constexpr int kBeforeReiwa = 2018;
    const int held = std::clamp(year, kBeforeReiwa + kFirstReiwaYear, kBeforeReiwa + kLastReiwaYear);
    // 2024 gives 2024 − 2018 − 3 = 3, which is the entry for 令和6. 1990 is first held to 2021 and
    // gives entry 0.
    return held - kBeforeReiwa - kFirstReiwaYear;
}

int monthEntryOfText(const QString& month)
{
    return std::clamp(numberOf(month), 1, 12) - 1;
}

int dayEntryOfText(const QString& day)
{
    // Days run backwards in the list: "31" is entry 0 and "1" is entry 30. "0" is held to 1, so it
    // also gives entry 30.
    return 31 - std::clamp(numberOf(day), 1, 31);
}

int westernYearOfReiwaEntry(int entry)
{
    // This is the inverse of reiwaEntryOfWesternYear inside the list: entry 3 gives 3 + 3 + 2018 =
    // 2024.
    return entry + kFirstReiwaYear + 2018;
}

const std::array<QString, 4>& markWordings()
{
    static const std::array<QString, 4> w = {QStringLiteral("料金別納郵便"), QStringLiteral("料金後納郵便"),
                                             QStringLiteral("郵便区内特別郵便"), QStringLiteral("市内特別郵便")};
    return w;
}

const std::array<QString, 3>& outsideWordings()
{
    static const std::array<QString, 3> w = {QStringLiteral("なし"), QStringLiteral("郵便区内特別"),
                                             QStringLiteral("市内特別郵便")};
    return w;
}

bool markTakesNoOutsideWords(const QString& mark)
{
    // These are the two local-delivery wordings, entries 2 and 3 of the mark list.
    return mark == markWordings()[2] || mark == markWordings()[3];
}

bool needsLatinOfficeName(const Values& v, bool international)
{
    if (!international || v.kind != 0 || !v.officeLatin.isEmpty())
        return false;
    QString office = v.office;
    // Every "局" is removed before the test. "局" alone asks for nothing, while "中央局" still needs a
    // Latin name.
    office.remove(QStringLiteral("局"));
    return !office.isEmpty();
}

QString latinOfficeNameMessage()
{
    return QStringLiteral("郵便局名のローマ字も入力してください");
}

QString latinOfficeNameTitle()
{
    return QStringLiteral("国際郵便の料金受取人払");
}

std::array<QPoint, 4> internationalReplyFrame(int W, int H, double z, bool turned)
{
    // Only the offsets are scaled by the zoom. The W/10 margin and the +48 in the turned case are
    // not.
    const auto t = [z](int v) { return int(v * z); };
    const int left = W / 10 + t(234);
    const int right = W - t(48);
    if (!turned)
        return {QPoint(left, t(104)), QPoint(right, t(104)), QPoint(right, t(416)), QPoint(left, t(416))};
    // When turned, the axes swap. x counts back from the page height and y is the unturned left or
    // right edge plus 48. For example, W = 1000 and z = 1 give y = 382 and y = 1000.
    return {QPoint(H - t(416), left + 48), QPoint(H - t(104), left + 48), QPoint(H - t(104), right + 48),
            QPoint(H - t(416), right + 48)};
}

} // namespace morvik::stampdlg
