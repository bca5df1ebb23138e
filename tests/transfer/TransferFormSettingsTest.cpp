/*
 * Tests how TransferFormSettings saves a TransferFormState into a platform::Registry and loads it
 * back. Form values live in the "YFurikae" section, and the requester page lives in the
 * "FileSashidas" section. The tests check the defaults from an empty store and a full round trip,
 * including values that load derives. They also check that empty texts and a zero amount delete
 * their keys, and that stored values the form cannot hold load as defaults.
 */
#include "transfer/TransferFormSettings.h"

#include "platform/registry/Registry.h"

#include <gtest/gtest.h>

using morvik::TransferFormSettings;
using morvik::TransferFormState;

namespace {

QString u(const char16_t* s) { return QString::fromUtf16(s); }

// The registry section where save writes the form's values and load reads them.
const QString kSection = QStringLiteral("YFurikae");

TEST(TransferFormSettings, FreshStoreGivesTheEmptyForm)
{
    platform::Registry store;
    const TransferFormState f = TransferFormSettings::load(store);
    EXPECT_EQ(f, TransferFormState{});
    EXPECT_EQ(f.font, u(u"ＭＳ ゴシック"));
    EXPECT_EQ(f.charSet, 128);
    EXPECT_EQ(f.page, 1);
    EXPECT_EQ(f.printerMarginAutoGet, 1);
}

TEST(TransferFormSettings, ClosingAndStartingAgainKeepsTheForm)
{
    TransferFormState f;
    f.yoshimuki = 1;
    f.kouzabangou = u(u"００１２０－３－４５");
    f.kanyushamei = u(u"振替商会\r\n会計係");
    f.kingaku = QStringLiteral("1500");
    f.yenmark = true;
    f.tsushinran = u(u"一\r\n二");
    f.yubinbango = QStringLiteral("100-0001");
    f.haraikominin = u(u"東京都");
    f.haraikominin2 = u(u"振替太郎");
    f.denwabango = QStringLiteral("03-1234-5678");
    // Requester printing shows requester 12 over the form's own values; the
    // own values are what is kept.
    f.setOwnValues(f.shownRequester());
    f.showRequester({QStringLiteral("12000"), QStringLiteral("100-0012"), u(u"依頼人の住所"), u(u"依頼人"), QString()});
    f.printJusho = true;
    f.font = QStringLiteral("IPAGothic");
    f.charSet = 1;
    f.sashidasFile = true;
    f.page = 12;
    f.printerMarginLeft = 3;
    f.printerMarginTop = 4;
    f.positionAdjustTate = -8;
    f.positionAdjustYoko = 40;

    platform::Registry store;
    TransferFormSettings::save(f, store);
    const TransferFormState back = TransferFormSettings::load(store);
    EXPECT_EQ(back.yoshimuki, 1);
    EXPECT_EQ(back.kouzabangou, f.kouzabangou);
    EXPECT_EQ(back.kouzabangouDigits, u"00120345");
    // load splits kanyushamei at CRLF into kanyushameiLine.
    EXPECT_EQ(back.kanyushameiLine[1], u"会計係");
    // The shown requester's amount of 12000 is not saved, so the own amount of 1500 comes back.
    EXPECT_EQ(back.kingaku, u"1500");
    EXPECT_EQ(back.ownKingaku, u"1500");
    EXPECT_EQ(back.yubinbango, u"100-0001");
    EXPECT_EQ(back.ownHaraikominin2, u"振替太郎");  // switching requester printing off gives it back
    EXPECT_EQ(back.ownDenwabango, u"03-1234-5678");
    EXPECT_TRUE(back.yenmark);
    EXPECT_TRUE(back.printJusho);
    EXPECT_EQ(back.font, u"IPAGothic");
    EXPECT_EQ(back.charSet, 1);
    EXPECT_TRUE(back.sashidasFile);
    EXPECT_EQ(back.page, 12);
    EXPECT_EQ(back.printerMarginLeft, 3);
    EXPECT_EQ(back.printerMarginTop, 4);
    EXPECT_EQ(back.positionAdjustTate, -8);
    EXPECT_EQ(back.positionAdjustYoko, 40);
}

TEST(TransferFormSettings, EmptyTextsAndAZeroAmountRemoveTheirValues)
{
    platform::Registry store;
    // Seeds every text key with a stale value, so the test only passes if save actively removes
    // each key.
    for (const char* name : {"Kouzabangou", "Kanyushamei", "Kingaku", "Tsushinran", "Yubinbango", "Haraikominin",
                             "Haraikominin2", "Denwabango"})
        store.writeString(kSection, QString::fromLatin1(name), QStringLiteral("old"));
    store.writeInt(QStringLiteral("FileSashidas"), QStringLiteral("Page"), 5);

    TransferFormState f;
    // An amount of "0" counts as no amount, so Kingaku is removed like the empty texts.
    f.kingaku = QStringLiteral("0");
    f.page = 9;  // requester printing off: the address form's page stays
    TransferFormSettings::save(f, store);
    for (const char* name : {"Kouzabangou", "Kanyushamei", "Kingaku", "Tsushinran", "Yubinbango", "Haraikominin",
                             "Haraikominin2", "Denwabango"})
        EXPECT_FALSE(store.hasValue(kSection, QString::fromLatin1(name))) << name;
    EXPECT_EQ(store.readInt(QStringLiteral("FileSashidas"), QStringLiteral("Page"), 0), 5);
    // Font is written even from a default form, so the default font face lands in the store.
    EXPECT_EQ(store.readString(kSection, QStringLiteral("Font"), QString()), u"ＭＳ ゴシック");
}

TEST(TransferFormSettings, StoredValuesTheFormCannotHoldReadAsItsDefaults)
{
    struct Case { int yoshimuki; const char16_t* kingaku; int expectedYoshimuki; const char16_t* expectedKingaku; };
    // A Yoshimuki outside 0 and 1 loads as 0. An amount longer than eight digits, or one holding a
    // non-ASCII-digit character, loads as empty.
    const Case cases[] = {
        {0, u"1500", 0, u"1500"},
        {1, u"99999999", 1, u"99999999"},
        {2, u"123456789", 0, u""},   // cut to eight digits it would be another amount
        {-1, u"0500", 0, u""},
        {7, u"１２００", 0, u""},
        {1, u"12a", 1, u""},
    };
    for (const Case& c : cases) {
        platform::Registry store;
        store.writeInt(kSection, QStringLiteral("Yoshimuki"), c.yoshimuki);
        store.writeString(kSection, QStringLiteral("Kingaku"), u(c.kingaku));
        const TransferFormState f = TransferFormSettings::load(store);
        EXPECT_EQ(f.yoshimuki, c.expectedYoshimuki) << c.yoshimuki;
        EXPECT_EQ(f.kingaku, u(c.expectedKingaku)) << u(c.kingaku).toStdString();
        // load sets ownKingaku to the same value as kingaku in every case, including the emptied
        // ones.
        EXPECT_EQ(f.ownKingaku, f.kingaku);
    }
}

} // namespace
