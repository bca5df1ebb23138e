/*
 * Exercises the commands that move the transfer form between a .yf file, a TransferFormState and
 * the registry store that holds the block values. Each test uses a fresh platform::Registry and
 * writes its files into morvik::test::scratchDir(). save and overwrite write a file that
 * TransferDataFile::read reads back, readInto fills a form and the store from a file, and close
 * resets a form and writes fixed blocks to the store. The tests check that failed reads leave the
 * form, the store and the file untouched, and that overwrite keeps the previous bytes in a ".bak"
 * copy.
 */
#include "transfer/TransferFileCommands.h"

#include "platform/registry/Registry.h"
#include "tests/support/TestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

using morvik::RequesterValues;
using morvik::TransferBlockValues;
using morvik::TransferDataFile;
using morvik::TransferFileCommands;
using morvik::TransferFileData;
using morvik::TransferFormState;

namespace {

// Builds a QString from a UTF-16 literal so Japanese text can be compared with the form's QString
// fields.
QString u(const char16_t* s) { return QString::fromUtf16(s); }

// A file that cannot be opened gives an empty array, so a missing ".bak" fails the comparison
// instead of stopping the test.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Sets every field a saved file carries, with kouzabangouDigits as the account number without
// dashes and each own* field equal to its shown field. It also sets the non-default options
// yoshimuki, charSet and printJusho, so the tests can see which of them a command keeps or resets.
TransferFormState filledForm()
{
    TransferFormState f;
    f.kouzabangou = QStringLiteral("00120-3-45678");
    f.kouzabangouDigits = QStringLiteral("00120345678");
    f.kanyushamei = u(u"振替商会");
    f.kanyushameiLine = {u(u"振替商会"), QString()};
    f.kingaku = f.ownKingaku = QStringLiteral("1500");
    f.tsushinran = u(u"通信");
    f.yubinbango = f.ownYubinbango = QStringLiteral("100-0001");
    f.haraikominin2 = f.ownHaraikominin2 = u(u"振替太郎");
    f.font = QStringLiteral("IPAGothic");
    f.charSet = 1;
    f.yoshimuki = 1;
    f.printJusho = true;
    return f;
}

TEST(TransferFileCommands, SavedWithoutAPreviewTheFileCarriesTheStoredBlocks)
{
    platform::Registry store;
    const TransferBlockValues stored{40, 41, 20, 5, 30, 70, 15, 10};
    TransferDataFile::storeBlocks(stored, store);
    const QString path = QDir(morvik::test::scratchDir()).filePath(QStringLiteral("a.yf"));

    ASSERT_TRUE(TransferFileCommands::save(path, filledForm(), std::nullopt, store).ok);
    EXPECT_EQ(TransferDataFile::read(path).data.blocks, stored);

    const TransferBlockValues live{50, 50, 10, 10, 20, 80, 10, 5};
    ASSERT_TRUE(TransferFileCommands::save(path, filledForm(), live, store).ok);
    EXPECT_EQ(TransferDataFile::read(path).data.blocks, live);
}

TEST(TransferFileCommands, ReadingPutsTheFileIntoTheFormAndItsBlocksIntoTheStore)
{
    platform::Registry store;
    const QString path = QDir(morvik::test::scratchDir()).filePath(QStringLiteral("b.yf"));
    const TransferBlockValues blocks{40, 41, 20, 5, 30, 70, 15, 10};
    ASSERT_TRUE(TransferFileCommands::save(path, filledForm(), blocks, store).ok);

    TransferFormState form;
    const auto outcome = TransferFileCommands::readInto(path, form, store);
    EXPECT_TRUE(outcome.read);
    EXPECT_TRUE(outcome.messages.empty());
    EXPECT_EQ(form.kouzabangouDigits, u"00120345678");
    EXPECT_EQ(form.kingaku, u"1500");
    EXPECT_EQ(form.haraikominin2, u"振替太郎");
    EXPECT_EQ(form.font, u"IPAGothic");
    EXPECT_EQ(form.yoshimuki, 0);  // not in the file
    // readInto copies the file's blocks into the store as well as filling the form.
    EXPECT_EQ(TransferDataFile::storedBlocks(store), blocks);
}

TEST(TransferFileCommands, AFileThatCannotBeReadChangesNothing)
{
    platform::Registry store;
    const TransferBlockValues stored{40, 41, 20, 5, 30, 70, 15, 10};
    TransferDataFile::storeBlocks(stored, store);
    const QString dir = morvik::test::scratchDir();

    // Encoding an empty TransferFileData and dropping its last byte gives a truncated file that
    // readInto must reject.
    QByteArray cut = TransferDataFile::encode(TransferFileData{});
    cut.chop(1);
    const QString damaged = QDir(dir).filePath(QStringLiteral("damaged.yf"));
    {
        QFile f(damaged);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(cut);
    }
    struct Case { QString path; QString expected; };
    // Only the missing file has a fixed message text. For the damaged file and the folder the
    // message only has to contain the path.
    const Case cases[] = {
        {QDir(dir).filePath(QStringLiteral("missing.yf")), TransferFileCommands::notFound().text},
        {damaged, QString()},
        {dir, QString()},  // a folder
    };
    for (const Case& c : cases) {
        TransferFormState form = filledForm();
        const TransferFormState before = form;
        const auto outcome = TransferFileCommands::readInto(c.path, form, store);
        EXPECT_FALSE(outcome.read) << c.path.toStdString();
        ASSERT_EQ(outcome.messages.size(), 1u) << c.path.toStdString();
        if (!c.expected.isEmpty())
            EXPECT_EQ(outcome.messages[0].text, c.expected);
        else
            EXPECT_TRUE(outcome.messages[0].text.contains(c.path)) << outcome.messages[0].text.toStdString();
        EXPECT_EQ(outcome.messages[0].caption, u"郵便振替用紙ファイルの読み込み");
        EXPECT_EQ(form, before);
        EXPECT_EQ(TransferDataFile::storedBlocks(store), stored);
    }
    EXPECT_EQ(fileBytes(damaged), cut);
}

TEST(TransferFileCommands, OverwriteKeepsThePreviousContentAsBak)
{
    platform::Registry store;
    const QString path = QDir(morvik::test::scratchDir()).filePath(QStringLiteral("c.yf"));
    TransferFormState form = filledForm();
    ASSERT_TRUE(TransferFileCommands::save(path, form, std::nullopt, store).ok);
    const QByteArray first = fileBytes(path);

    form.kingaku = QStringLiteral("2000");
    ASSERT_TRUE(TransferFileCommands::overwrite(path, form, std::nullopt, store).ok);
    // The ".bak" holds the bytes from before this overwrite, not the bytes from the first save.
    EXPECT_EQ(fileBytes(path + QStringLiteral(".bak")), first);
    const QByteArray second = fileBytes(path);
    EXPECT_NE(second, first);

    // Each overwrite replaces the copy with the content before it.
    form.kingaku = QStringLiteral("3000");
    ASSERT_TRUE(TransferFileCommands::overwrite(path, form, std::nullopt, store).ok);
    EXPECT_EQ(fileBytes(path + QStringLiteral(".bak")), second);
    // The file stores the amount as a number, so the text "3000" reads back as 3000.
    EXPECT_EQ(TransferDataFile::read(path).data.kingaku, 3000);
}

TEST(TransferFileCommands, CloseEmptiesTheFormButKeepsItsSettings)
{
    platform::Registry store;
    TransferDataFile::storeBlocks(TransferBlockValues{1, 2, 3, 4, 5, 6, 7, 8}, store);

    // Runs once with requester printing off and once with it on.
    for (bool requesters : {false, true}) {
        TransferFormState form = filledForm();
        form.sashidasFile = requesters;
        form.blocks = TransferBlockValues{1, 2, 3, 4, 5, 6, 7, 8};
        TransferFileCommands::close(form, store);
        EXPECT_TRUE(form.kouzabangou.isEmpty());
        EXPECT_TRUE(form.kouzabangouDigits.isEmpty());
        EXPECT_TRUE(form.kanyushameiLine[0].isEmpty());
        EXPECT_TRUE(form.tsushinran.isEmpty());
        // yenmark, font and charSet come back as the defaults of an empty TransferFormState, while
        // yoshimuki and printJusho keep filledForm's values.
        EXPECT_TRUE(form.yenmark);
        EXPECT_EQ(form.font, u"ＭＳ ゴシック");
        EXPECT_EQ(form.charSet, 128);
        EXPECT_EQ(form.yoshimuki, 1);
        EXPECT_TRUE(form.printJusho);
        EXPECT_EQ(form.sashidasFile, requesters);
        // The requester shown stays while requester printing is on; the
        // form's own values and the file's go either way.
        EXPECT_EQ(form.kingaku.isEmpty(), !requesters);
        EXPECT_EQ(form.haraikominin2.isEmpty(), !requesters);
        EXPECT_EQ(form.ownValues(), RequesterValues{});
        EXPECT_EQ(form.fileOwn, RequesterValues{});
        // close puts the same fixed block values into the form and the store, whatever they held
        // before.
        EXPECT_EQ(form.blocks, (TransferBlockValues{36, 40, 29, 8, 26, 65, 17, 9}));
        EXPECT_EQ(TransferDataFile::storedBlocks(store), (TransferBlockValues{36, 40, 29, 8, 26, 65, 17, 9}));
    }
}

} // namespace
