/*
 * Checks the widget-free layer behind the stamp dialog: sd::read turns a Registry and a layout
 * section into an Opening of values plus international flags, and sd::write stores a Values back
 * into "Ukebarai", touching only the names of the kind shown. Around these sit pure helpers:
 * numberOf reads a leading number held to the int range, and the 令和 conversions move between list
 * entries, text and western years. The remaining helpers cover the size clamp, the mark and
 * Latin-name rules and the geometry of the international reply frame. Tests call them directly
 * with fixed dates and literal stores.
 */
#include "dialogs/DlgStampValues.h"
#include "platform/registry/Registry.h"
#include "settings/StampSettings.h"

#include <gtest/gtest.h>

#include <QSet>

#include <limits>
#include <utility>

namespace {

namespace sd = morvik::stampdlg;

// Section holding the stamp's own values; kLayout is the layout section that carries the
// international flag and the reply history.
const QString kUkebarai = QStringLiteral("Ukebarai");
const QString kLayout = QStringLiteral("SizeCho3");

TEST(StampDialogValues, AnEmptyStoreOpensOnTheBusinessReplyWithTheDialogsDefaults)
{
    platform::Registry store{QString()};
    // A fixed date makes the years certain: 2026 gives 令和 2026 − 2018 = 8, held in half-width
    // digits, unlike the list's full-width text.
    const sd::Opening o = sd::read(store, kLayout, QDate(2026, 12, 13));
    const sd::Values& v = o.values;
    EXPECT_FALSE(o.international);
    EXPECT_FALSE(o.usedInternationalReply);
    EXPECT_EQ(v.kind, 0);
    EXPECT_EQ(v.office, QStringLiteral("局"));
    EXPECT_TRUE(v.approval.isEmpty());
    EXPECT_EQ(v.yearType, 1);
    EXPECT_EQ(v.reiwaYear, QStringLiteral("8"));
    EXPECT_EQ(v.westernYear, QStringLiteral("2026"));
    EXPECT_EQ(v.month, QStringLiteral("12"));
    EXPECT_EQ(v.day, QStringLiteral("31"));
    EXPECT_EQ(v.addedWords, QStringLiteral("切手を貼らずに\r\nご投函ください"));
    EXPECT_EQ(v.mark, QStringLiteral("料金別納郵便"));
    EXPECT_EQ(v.markOutside, QStringLiteral("なし"));
    EXPECT_EQ(v.shape, 0);
    EXPECT_EQ(v.size, 25);
    EXPECT_EQ(v.face, QStringLiteral("ＭＳ 明朝"));
    EXPECT_EQ(v.charSet, 128);
    // Reading wrote nothing.
    EXPECT_FALSE(store.hasKey(kUkebarai));

    // Both flags come from the layout section and the Latin office name from Ukebarai; an
    // international opening also switches the default face.
    store.writeInt(kLayout, QStringLiteral("A Kokusai"), 1);
    store.writeInt(kLayout, QStringLiteral("KokusaiUkebaraiStampRireki"), 1);
    store.writeString(kUkebarai, QStringLiteral("Yubinkyoku Romaji"), QStringLiteral("CHUO"));
    const sd::Opening intl = sd::read(store, kLayout, QDate(2026, 12, 13));
    EXPECT_TRUE(intl.international);
    EXPECT_TRUE(intl.usedInternationalReply);
    EXPECT_EQ(intl.values.face, QStringLiteral("MS UI Gothic"));
    EXPECT_EQ(intl.values.officeLatin, QStringLiteral("CHUO"));
    // The history is the layout's, not the stamp section's.
    EXPECT_FALSE(sd::read(store, QStringLiteral("SizeKaku2")).usedInternationalReply);
}

TEST(StampDialogValues, StoredChoicesAboveOneCountAsOne)
{
    platform::Registry store{QString()};
    // Values above 1 for kind and year type are read as 1, so 2 gives 1 and 5 gives 1.
    store.writeInt(kUkebarai, QStringLiteral("RyokinShurui"), 2);
    store.writeInt(kUkebarai, QStringLiteral("YukokigenYearType"), 5);
    const sd::Values v = sd::read(store, kLayout).values;
    EXPECT_EQ(v.kind, 1);
    EXPECT_EQ(v.yearType, 1);
}

TEST(StampDialogValues, YearsConvertBetweenTheFieldAndTheList)
{
    // Entry n shows 令和 n + 3 in full-width digits, so 0 is ３ and the last entry, 22, is ２５.
    EXPECT_EQ(sd::reiwaEntryText(0), QStringLiteral("３"));
    EXPECT_EQ(sd::reiwaEntryText(22), QStringLiteral("２５"));
    struct Western {
        int year;
        QString shown;
    };
    // Western years are held to the list: 2019, 2021 and even 0 give the first entry, 2043 (令和25)
    // and 2050 give the last, and 2030 gives 令和12.
    for (const Western& c : {Western{2030, "１２"}, Western{2019, "３"}, Western{2021, "３"},
                             Western{2050, "２５"}, Western{2043, "２５"}, Western{0, "３"}}) {
        EXPECT_EQ(sd::reiwaEntryText(sd::reiwaEntryOfWesternYear(c.year)), c.shown) << c.year;
    }
    // ８ is entry 5, and entry 5 maps back to 2018 + 8 = 2026.
    EXPECT_EQ(sd::westernYearOfReiwaEntry(sd::reiwaEntryOfText(QStringLiteral("８"))), 2026);
    struct Stored {
        QString text;
        int entry;
    };
    // Stored text is read by its leading number in either digit width, so ２２年 is 22 − 3 = 19;
    // unlike western years, numbers outside 3 to 25, such as 2 or 26, and unreadable text fall
    // back to entry 0.
    for (const Stored& c : {Stored{"２２", 19}, Stored{"22", 19}, Stored{"3", 0}, Stored{"2", 0},
                            Stored{"26", 0}, Stored{"", 0}, Stored{"x", 0}, Stored{"２２年", 19},
                            Stored{"99999999999", 0}, Stored{"-99999999999", 0}}) {
        EXPECT_EQ(sd::reiwaEntryOfText(c.text), c.entry) << c.text.toStdString();
    }
}

TEST(StampDialogValues, NumbersAreReadByTheirLeadingDigitsAndHeldToTheIntsRange)
{
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    // Leading spaces and full-width signs and digits are accepted, and text after the number is
    // ignored, but text before it gives 0, as does a bare sign; anything past the int's range is
    // held at the nearer end.
    const std::pair<const char*, int> cases[] = {
        {"13abc", 13},        {"2030年", 2030},     {"１２月", 12},          {" ７ ", 7},
        {"＋１２", 12},        {"－５", -5},          {"-0", 0},               {"", 0},
        {"abc", 0},           {"-", 0},             {"年2030", 0},           {"2147483647", kMax},
        {"2147483648", kMax}, {"99999999999", kMax}, {"-2147483648", kMin}, {"-2147483649", kMin},
        {"－９９９９９９９９９９９９９９９９９９９９", kMin},
        // Past what even 64 bits hold while the digits are read.
        {"9999999999999999999", kMax}, {"-9999999999999999999", kMin},
        {"123456789012345678901234567890", kMax}, {"-123456789012345678901234567890", kMin},
    };
    for (const auto& [text, number] : cases)
        EXPECT_EQ(sd::numberOf(QString::fromUtf8(text)), number) << text;
}

TEST(StampDialogValues, SizesAndWordingsFollowTheLayout)
{
    namespace stamp = morvik::stamp;
    // With false, sizes are held between 20 and 30; with true, both 10 and 22 become 25.
    EXPECT_EQ(stamp::clampSize(35, false), 30);
    EXPECT_EQ(stamp::clampSize(10, false), 20);
    EXPECT_EQ(stamp::clampSize(22, false), 22);
    EXPECT_EQ(stamp::clampSize(10, true), 25);
    EXPECT_EQ(stamp::clampSize(22, true), 25);
    // Both special marks take no outside words, while 料金後納郵便 does take them.
    EXPECT_TRUE(sd::markTakesNoOutsideWords(QStringLiteral("市内特別郵便")));
    EXPECT_TRUE(sd::markTakesNoOutsideWords(QStringLiteral("郵便区内特別郵便")));
    EXPECT_FALSE(sd::markTakesNoOutsideWords(QStringLiteral("料金後納郵便")));
}

TEST(StampDialogValues, AnInternationalReplyNeedsTheOfficesLatinName)
{
    struct Case {
        int kind;
        bool international;
        QString office, latin;
        bool refused;
    };
    // Of these cases, only kind 0 in the international variant with office 中央局 and no Latin name
    // is refused; 局 and 局局 pass, as do kind 1 and the domestic variant.
    const Case cases[] = {
        {0, true, "中央局", "", true},  {0, true, "局", "", false},   {0, true, "局局", "", false},
        {0, true, "中央局", "CHUO", false}, {1, true, "中央局", "", false}, {0, false, "中央局", "", false},
    };
    for (const Case& c : cases) {
        sd::Values v;
        v.kind = c.kind;
        v.office = c.office;
        v.officeLatin = c.latin;
        EXPECT_EQ(sd::needsLatinOfficeName(v, c.international), c.refused) << c.office.toStdString();
    }
    EXPECT_EQ(sd::latinOfficeNameMessage(), QStringLiteral("郵便局名のローマ字も入力してください"));
}

// Every value of section "Ukebarai" with a marker, so that a write shows
// exactly which names it touched.
QSet<QString> changedNames(int kind, bool international)
{
    // Every name starts as "marker", so after one sd::write of a default Values of the given kind,
    // any name whose text differs is one the write touched; a write that stored exactly "marker"
    // would go unseen.
    platform::Registry store{QString()};
    const QStringList names = {"RyokinShurui", "FontStamp", "CharSetStamp", "FontStamp Kokusai",
                               "CharSetStamp Kokusai", "Seiribango", "RyokinKono", "Yubinkyoku",
                               "Yubinkyoku Romaji", "ShoninBango", "YukokigenYearType", "YukokigenSeireki",
                               "YukokigenReiwa", "YukokigenMonth", "YukokigenDay", "Yukokigen",
                               "TsuikiKotoba", "Sashidashikyoku", "Hyokimoji", "HyokimojiWakugai",
                               "Sotatsuyoyu", "StampKatachi", "StampSize", "StampPrint"};
    for (const QString& n : names)
        store.writeString(kUkebarai, n, QStringLiteral("marker"));
    sd::Values v;
    v.kind = kind;
    sd::write(store, v, international);
    QSet<QString> changed;
    for (const QString& n : names) {
        if (store.readString(kUkebarai, n) != QStringLiteral("marker"))
            changed.insert(n);
    }
    return changed;
}

TEST(StampDialogValues, OkWritesOnlyTheValuesOfTheKindShown)
{
    // Kind 0 in the domestic variant writes exactly these 14 names.
    const QSet<QString> kind0 = {"RyokinShurui", "FontStamp", "CharSetStamp", "Seiribango", "RyokinKono",
                                 "Yubinkyoku", "ShoninBango", "YukokigenYearType", "YukokigenSeireki",
                                 "YukokigenReiwa", "YukokigenMonth", "YukokigenDay", "Yukokigen", "TsuikiKotoba"};
    EXPECT_EQ(changedNames(0, false), kind0);
    // The international kind 0 trades the two font names for their Kokusai forms, adds the Latin
    // office name and leaves TsuikiKotoba untouched.
    QSet<QString> kind0Intl = kind0;
    kind0Intl.remove("TsuikiKotoba");
    kind0Intl.remove("FontStamp");
    kind0Intl.remove("CharSetStamp");
    kind0Intl += {"FontStamp Kokusai", "CharSetStamp Kokusai", "Yubinkyoku Romaji"};
    EXPECT_EQ(changedNames(0, true), kind0Intl);
    // Kind 1 writes its own nine names; StampPrint is in none of the three sets, so no write shown
    // here touches it.
    const QSet<QString> kind1 = {"RyokinShurui", "FontStamp", "CharSetStamp", "Sashidashikyoku", "Hyokimoji",
                                 "HyokimojiWakugai", "Sotatsuyoyu", "StampKatachi", "StampSize"};
    EXPECT_EQ(changedNames(1, false), kind1);
}

TEST(StampDialogValues, WrittenValuesReadBackUnchanged)
{
    // Starts from the defaults read off an empty store and changes kind-0 fields, including a
    // full-width 令和 year and CRLF words, then expects read to give back an equal Values.
    platform::Registry store{QString()};
    sd::Values v = sd::read(store, kLayout).values;
    v.office = QStringLiteral("中央局");
    v.approval = QStringLiteral("1234");
    v.yearType = 1;
    v.reiwaYear = QStringLiteral("１２");
    v.month = QStringLiteral("3");
    v.day = QStringLiteral("1");
    v.addedWords = QStringLiteral("一\r\n二\r\n三");
    sd::write(store, v, false);
    EXPECT_EQ(sd::read(store, kLayout).values, v);
}

TEST(StampDialogValues, TheInternationalReplyFrameSitsBesideTheMark)
{
    // Upright, the frame runs in x from 217 to 1000 − 24, where 24 = 48 × 0.5, and in y from 52 to
    // 208; the turned frame takes its x from 2000 instead.
    const auto upright = sd::internationalReplyFrame(1000, 2000, 0.5, false);
    EXPECT_EQ(upright[0], QPoint(100 + 117, 52));
    EXPECT_EQ(upright[1], QPoint(1000 - 24, 52));
    EXPECT_EQ(upright[2], QPoint(1000 - 24, 208));
    EXPECT_EQ(upright[3], QPoint(217, 208));
    const auto turned = sd::internationalReplyFrame(1000, 2000, 0.5, true);
    EXPECT_EQ(turned[0], QPoint(2000 - 208, 217 + 48));
    EXPECT_EQ(turned[2], QPoint(2000 - 52, 976 + 48));
    // Truncation, not rounding: 234 × 0.33 = 77.22, 48 × 0.33 = 15.84.
    EXPECT_EQ(sd::internationalReplyFrame(999, 0, 0.33, false)[1], QPoint(999 - 15, 34));
}

} // namespace
