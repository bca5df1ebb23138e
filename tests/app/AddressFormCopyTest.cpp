/*
 * Checks how AddressFormCopy::take moves form fields into an address record. In addressee mode
 * (SwitchNumber 0) seventeen fields fill places 0 to 16 in order and place 17 is left alone. In
 * sender mode only places 7 to 9 change.
 */
#include "app/AddressFormCopy.h"

#include <QStringList>

#include <gtest/gtest.h>

namespace morvik {
namespace {

// Fills every field take() can read, including Sonota1 and Sonota2, which the sender test expects
// in places 8 and 9.
AddressFormFields filledFields(int switchNumber)
{
    AddressFormFields f;
    f.SwitchNumber = switchNumber;
    f.Torokumei = "登録";
    f.Yubin = "100-0001";
    f.Jusho1 = "東京都千代田区";
    f.Jusho2 = "千代田１－１";
    f.Kaisha1 = "会社";
    f.Kaisha2 = "部署";
    f.Mibun = "部長";
    f.Namae = "山田太郎";
    f.Keisho = "様";
    f.Renmei1 = "花子";
    f.Keisho1 = "様";
    f.Renmei2 = "一郎";
    f.Keisho2 = "君";
    f.Renmei3 = "次郎";
    f.Keisho3 = "くん";
    f.Bikou1 = "備考1";
    f.Bikou2 = "備考2";
    f.Sonota1 = "その他1";
    f.Sonota2 = "その他2";
    return f;
}

TEST(AddressFormCopy, AddresseeModeTakesTheWholeAddresseeRecord)
{
    AddressRecord buffer;
    buffer[17] = "#C";
    AddressFormCopy::take(filledFields(0), buffer);
    const QStringList expected = {"登録", "100-0001", "東京都千代田区", "千代田１－１", "会社", "部署", "部長",
                                  "山田太郎", "様", "花子", "様", "一郎", "君", "次郎", "くん", "備考1", "備考2"};
    for (int i = 0; i < expected.size(); ++i)
        EXPECT_EQ(buffer[static_cast<size_t>(i)], expected[i]) << "place " << i;
    EXPECT_EQ(buffer[17], "#C") << "the check-mark place is never taken from the form";
}

TEST(AddressFormCopy, SenderModeTakesTheOtherLinesAndKeepsTheRest)
{
    AddressRecord buffer;
    // Each place is first marked old followed by its index, so the loop below can tell which
    // places take() left untouched.
    for (int i = 0; i < AddressRecord::FieldCount; ++i)
        buffer[i] = QStringLiteral("old%1").arg(i);
    AddressFormCopy::take(filledFields(1), buffer);
    EXPECT_EQ(buffer[7], "山田太郎");
    EXPECT_EQ(buffer[8], "その他1");
    EXPECT_EQ(buffer[9], "その他2");
    for (int i = 10; i < AddressRecord::FieldCount; ++i)
        EXPECT_EQ(buffer[i], QStringLiteral("old%1").arg(i)) << "place " << i << " keeps what it held";
}

} // namespace
} // namespace morvik
