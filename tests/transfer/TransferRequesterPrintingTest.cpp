/*
 * Checks the requester-printing switch, which sits between the form state, the requester table and
 * the stored settings. switchOn and resume read the sender file named under the sender section,
 * keep the stored "Page" within the requesters read and show that requester in the form. switchOff
 * puts the form's own values back and stores the page last shown. Each case builds a fresh
 * platform::Registry, TransferFormState and table, so only the scratch sender file carries over
 * between cases.
 */
#include "transfer/TransferRequesterPrinting.h"

#include "platform/registry/Registry.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

using morvik::AmountState;
using morvik::DataEncoding;
using morvik::NoFileText;
using morvik::TransferFormState;
using morvik::TransferRequesterPrinting;
using morvik::TransferRequesters;

namespace {

// The registry section that holds both the sender file's "Path" and its "Page", read on switching
// on and written on switching off.
const QString kSender = QStringLiteral("FileSashidas");

// Every call writes to the same scratch name and returns its path, so each call replaces what an
// earlier call wrote. The emptied-file case relies on this: the stored path stays the same while
// the file under it changes.
QString senderFile(const QByteArray& bytes)
{
    const QString path = QDir(morvik::test::scratchDir()).filePath(QStringLiteral("sender.csv"));
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    return path;
}

// Three requesters: their own amount, none (the form's), and not a number.
const QByteArray kThree = "a,100-0001,addr1,,,,,name1,tel1,\"12,000\"\r\n"
                          "b,100-0002,addr2,,,,,name2,tel2,\r\n"
                          "c,100-0003,addr3,,,,,name3,tel3,x\r\n";

// The shown values and the own copies start out equal. A test can then see a requester replace the
// shown values while the own copies, which the form falls back to, stay as they were.
TransferFormState ownForm()
{
    TransferFormState f;
    f.kingaku = f.ownKingaku = QStringLiteral("800");
    f.yubinbango = f.ownYubinbango = QStringLiteral("999-9999");
    f.haraikominin2 = f.ownHaraikominin2 = QStringLiteral("own");
    return f;
}

TEST(TransferRequesterPrinting, StoredPageIsKeptWithinTheRequesters)
{
    // stored is the page written to the store and shown is the page expected after clamping into
    // 1..3: 0 and -7 give 1, and 3001 gives 3. Requester 2 has no amount and takes the form's 800.
    // Requester 3's "x" gives an empty amount and NotANumber.
    struct Case { int stored; int shown; const char* postcode; const char* amount; AmountState state; };
    const Case cases[] = {
        {1, 1, "100-0001", "12000", AmountState::Own},
        {2, 2, "100-0002", "800", AmountState::FormAmount},
        {3, 3, "100-0003", "", AmountState::NotANumber},
        {0, 1, "100-0001", "12000", AmountState::Own},
        {-7, 1, "100-0001", "12000", AmountState::Own},
        {3001, 3, "100-0003", "", AmountState::NotANumber},
    };
    const QString path = senderFile(kThree);
    // resume, the start-up path, and switchOn, the click path, must clamp and show the same way.
    for (bool atStartUp : {false, true}) {
        for (const Case& c : cases) {
            platform::Registry store;
            store.writeString(kSender, QStringLiteral("Path"), path);
            store.writeInt(kSender, QStringLiteral("Page"), c.stored);
            TransferFormState form = ownForm();
            TransferRequesters table;
            const auto result = atStartUp
                ? TransferRequesterPrinting::resume(form, table, store, DataEncoding::ShiftJis)
                : TransferRequesterPrinting::switchOn(form, table, store, DataEncoding::ShiftJis);
            EXPECT_TRUE(result.on);
            EXPECT_TRUE(form.sashidasFile);
            EXPECT_TRUE(result.messages.empty());
            EXPECT_EQ(result.shownPage, c.shown) << c.stored;
            EXPECT_EQ(form.page, c.shown) << c.stored;
            EXPECT_EQ(form.yubinbango, QLatin1String(c.postcode)) << c.stored;
            EXPECT_EQ(form.kingaku, QLatin1String(c.amount)) << c.stored;
            EXPECT_EQ(form.amountState, c.state) << c.stored;
            // Showing a requester writes only the shown fields; the own postcode the form falls
            // back to is untouched.
            EXPECT_EQ(form.ownYubinbango, QLatin1String("999-9999"));
        }
    }
}

TEST(TransferRequesterPrinting, SwitchingOffGivesTheFormItsOwnValuesAndStoresThePage)
{
    platform::Registry store;
    store.writeString(kSender, QStringLiteral("Path"), senderFile(kThree));
    store.writeInt(kSender, QStringLiteral("Page"), 1);
    TransferFormState form = ownForm();
    TransferRequesters table;
    TransferRequesterPrinting::switchOn(form, table, store, DataEncoding::ShiftJis);
    // Page 3 is the requester whose amount is not a number, so switching off must also reset
    // amountState from NotANumber.
    table.showPage(3, form);
    ASSERT_EQ(form.amountState, AmountState::NotANumber);

    TransferRequesterPrinting::switchOff(form, store);
    EXPECT_FALSE(form.sashidasFile);
    EXPECT_EQ(form.kingaku, QLatin1String("800"));
    EXPECT_EQ(form.yubinbango, QLatin1String("999-9999"));
    EXPECT_EQ(form.haraikominin2, QLatin1String("own"));
    EXPECT_EQ(form.amountState, AmountState::FormAmount);
    // switchOff stores the page last shown (3), not the page stored before switching on (1).
    EXPECT_EQ(store.readInt(kSender, QStringLiteral("Page"), 0), 3);
}

TEST(TransferRequesterPrinting, NoSenderFileRefusesAndShowsTheFormsOwnValues)
{
    platform::Registry store;
    store.writeString(kSender, QStringLiteral("Path"), NoFileText);
    for (bool atStartUp : {false, true}) {
        TransferFormState form = ownForm();
        // Set beforehand, so the test proves that a refusal clears the flag rather than merely
        // leaving it off.
        form.sashidasFile = true;
        TransferRequesters table;
        const auto result = atStartUp ? TransferRequesterPrinting::resume(form, table, store, DataEncoding::ShiftJis)
                                      : TransferRequesterPrinting::switchOn(form, table, store, DataEncoding::ShiftJis);
        EXPECT_FALSE(result.on);
        EXPECT_FALSE(form.sashidasFile);
        // Exactly one message, the no-sender-file text, and the form keeps its own amount.
        ASSERT_EQ(result.messages.size(), 1u);
        EXPECT_EQ(result.messages[0].text, TransferRequesters::noSenderFileMessage().text);
        EXPECT_EQ(form.kingaku, QLatin1String("800"));
    }

    // Nothing stored at all: switching on converts the (missing) older list
    // to no file and refuses; starting up reads nothing and stays on.
    platform::Registry fresh;
    TransferFormState form = ownForm();
    TransferRequesters table;
    // switchOn writes the converted no-file path into the store it is given. resume therefore gets
    // its own empty store, where nothing is converted, and stays on with page 0 and no message.
    EXPECT_FALSE(TransferRequesterPrinting::switchOn(form, table, fresh, DataEncoding::ShiftJis).on);
    platform::Registry fresh2;
    const auto resumed = TransferRequesterPrinting::resume(form, table, fresh2, DataEncoding::ShiftJis);
    EXPECT_TRUE(resumed.on);
    EXPECT_EQ(resumed.shownPage, 0);
    EXPECT_TRUE(resumed.messages.empty());
}

TEST(TransferRequesterPrinting, MissingOrEmptySenderFile)
{
    platform::Registry store;
    // While no requesters have been read, the stored page 2 cannot be shown, so shownPage is 0 and
    // the form keeps its own postcode.
    store.writeInt(kSender, QStringLiteral("Page"), 2);
    TransferRequesters table;
    TransferFormState form = ownForm();

    // Missing: told, still on, the previous table (none yet) stays.
    store.writeString(kSender, QStringLiteral("Path"),
                      QDir(morvik::test::scratchDir()).filePath(QStringLiteral("gone.csv")));
    auto result = TransferRequesterPrinting::switchOn(form, table, store, DataEncoding::ShiftJis);
    EXPECT_TRUE(result.on);
    ASSERT_EQ(result.messages.size(), 1u);
    EXPECT_EQ(result.messages[0].text, TransferRequesters::notFoundMessage().text);
    EXPECT_EQ(result.shownPage, 0);
    EXPECT_EQ(form.yubinbango, QLatin1String("999-9999"));

    // A table read before, then the file emptied: no requester of the old
    // file stays to be shown or printed.
    store.writeString(kSender, QStringLiteral("Path"), senderFile(kThree));
    TransferRequesterPrinting::switchOn(form, table, store, DataEncoding::ShiftJis);
    // The earlier read filled the table with the three requesters of kThree.
    ASSERT_EQ(table.count(), 3);
    // The same scratch name is rewritten empty. An empty file is a successful read that empties
    // the table, unlike the missing file above, which left the table as it was.
    store.writeString(kSender, QStringLiteral("Path"), senderFile(QByteArray()));
    result = TransferRequesterPrinting::switchOn(form, table, store, DataEncoding::ShiftJis);
    EXPECT_EQ(table.count(), 0);
    EXPECT_EQ(result.shownPage, 0);
    EXPECT_EQ(form.yubinbango, QLatin1String("999-9999"));
    EXPECT_EQ(form.kingaku, QLatin1String("800"));
}

} // namespace
