// The transfer form exactly as the program builds it: through the form
// factory with the program's own services and preview window, not with
// stand-ins. What is typed and then cleared stays cleared through requester
// printing, the form's own values follow one rule in every order of
// clearing, typing, opening and closing around requester printing, and the
// settings export runs on the form as the ribbon runs it.

#include "app/FormFactory.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "preview/CDlgPreview.h"
#include "tests/support/RecordedPrintJob.h"
#include "tests/support/TestSupport.h"
#include "tests/support/TransferSlips.h"
#include "tests/support/Typing.h"
#include "transfer/TransferDataFile.h"
#include "transfer/TransferView.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace morvik {
namespace {

using namespace Qt::StringLiterals;

// The transfer form the factory builds on a store, in a frame of its own,
// started as the program starts it.
CMorvikView3* buildTransferForm(platform::Registry& store, QWidget& frame)
{
    FormContext context;
    context.parent = &frame;
    context.store = &store;
    std::unique_ptr<platform::FormView> view = FormFactory::create(3, context);
    auto* form = dynamic_cast<CMorvikView3*>(view.get());
    if (!form)
        return nullptr;
    view.release();
    form->onInitialUpdate();
    return form;
}

void closeTransferForm(CMorvikView3* form)
{
    if (form)
        form->onDestroy();
    delete form;
}

class TransferFormAsBuilt : public testing::Test {
protected:
    void SetUp() override
    {
        form = buildTransferForm(store, frame);
        ASSERT_NE(form, nullptr);
    }
    void TearDown() override { closeTransferForm(form); }

    // The texts of every page of the job 印刷 starts.
    std::vector<QStringList> printedTexts()
    {
        std::vector<QStringList> pages;
        test::recordPrintJob(*form, QSize(4252, 2717), [&pages](const platform::RecordingDc& dc) {
            QStringList texts;
            for (const auto& run : dc.texts())
                texts << run.text;
            pages.push_back(texts);
        });
        return pages;
    }

    platform::Registry store;
    platform::MessageBoxRecorder boxes;
    QWidget frame;
    CMorvikView3* form = nullptr;
};

TEST_F(TransferFormAsBuilt, WhatWasTypedAndClearedStaysClearedThroughRequesterPrinting)
{
    const TransferFormControls& c = form->controls();
    ASSERT_NE(form->preview(), nullptr);
    test::retype(c.Kingaku, u"900"_s);
    test::retype(c.Yubinbango, u"100-0009"_s);
    ASSERT_EQ(form->State.ownKingaku, u"900"_s);
    c.Clear->click();
    ASSERT_TRUE(c.Kingaku->text().isEmpty());

    // Requester 2 has no amount of its own: the form's, now none.
    const QString sender = QDir(test::scratchDir()).filePath(u"as-built-sender.csv"_s);
    QFile file(sender);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("a,100-0001,addr1,,,,,name1,tel1,\"12,000\"\r\n"
               "b,100-0002,addr2,,,,,name2,tel2,\r\n");
    file.close();
    store.writeString(u"FileSashidas"_s, u"Path"_s, sender);
    store.writeInt(u"FileSashidas"_s, u"Page"_s, 2);
    c.SashidasFile->click();
    ASSERT_TRUE(c.SashidasFile->isChecked());
    EXPECT_TRUE(c.Kingaku->text().isEmpty());

    const std::vector<QStringList> pages = printedTexts();
    ASSERT_EQ(pages.size(), 2u);
    // The amount is drawn a digit a cell: 12000 on the first slip, no 9 on
    // either (none of the requesters' texts holds one).
    EXPECT_TRUE(pages[0].contains(u"1"_s) && pages[0].contains(u"2"_s));
    for (const QStringList& page : pages)
        for (const QString& text : page)
            EXPECT_FALSE(text.contains(u'9')) << text.toStdString();

    c.SashidasFile->click();
    ASSERT_FALSE(c.SashidasFile->isChecked());
    EXPECT_TRUE(c.Kingaku->text().isEmpty());
    EXPECT_TRUE(c.Yubinbango->text().isEmpty());
    EXPECT_EQ(boxes.count(), 0) << boxes.texts().join(u'|').toStdString();
}

TEST_F(TransferFormAsBuilt, SettingsExportWritesTheFileWithTheFormsValues)
{
    const QDir dir(QDir(test::scratchDir()).filePath(u"as-built-export"_s));
    ASSERT_TRUE(dir.mkpath(u"."_s));
    form->controls().Tsushinran->setPlainText(u"書き出す通信"_s);
    form->AskExportFolder = [&dir] { return std::optional<QString>(dir.path()); };
    ASSERT_TRUE(form->onCommand(3511));
    EXPECT_EQ(boxes.texts(), QStringList{u"エキスポート完了！"_s});
    EXPECT_EQ(store.readString(u"YFurikae"_s, u"Tsushinran"_s, QString()), u"書き出す通信"_s);
    EXPECT_TRUE(QFile::exists(dir.filePath(u"RegistryOfMorvik.reg"_s)));
    EXPECT_NE(form->preview(), nullptr) << "the preview comes back after the export";
}


// The form's own amount and requester under one rule. The journeys start
// on a fresh store with a sender file whose requester 1 has 12,000,
// requester 2 no amount and requester 3 "x", stored on page 2, and two .yf
// files, A and B, each with its own amount and requester.
struct Requester {
    const char16_t* amount;
    const char16_t* postcode;
    const char16_t* address;
    const char16_t* name;
};

const Requester kTyped{u"900", u"100-0009", u"東京都千代田区", u""};
const Requester kFileA{u"500", u"500-0005", u"ファイルの住所", u"ファイル太郎"};
const Requester kFileB{u"300", u"300-0003", u"別の住所", u"別の太郎"};
const Requester kEmpty{u"", u"", u"", u""};

QString yfFile(const QString& name, const Requester& r)
{
    TransferFileData d;
    d.kingaku = QString::fromUtf16(r.amount).toInt();
    d.yubinbango = QString::fromUtf16(r.postcode);
    d.haraikominin = QString::fromUtf16(r.address);
    d.haraikominin2 = QString::fromUtf16(r.name);
    d.denwabango = u"05-5555-5555"_s;
    const QString path = QDir(test::scratchDir()).filePath(name);
    EXPECT_TRUE(TransferDataFile::write(path, d).ok);
    return path;
}

class OwnValuesJourney {
public:
    OwnValuesJourney()
    {
        const QString sender = QDir(test::scratchDir()).filePath(u"own-values-sender.csv"_s);
        QFile file(sender);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write("a,100-0001,addr1,,,,,name1,tel1,\"12,000\"\r\n"
                   "b,100-0002,addr2,,,,,name2,tel2,\r\n"
                   "c,100-0003,addr3,,,,,name3,tel3,x\r\n");
        file.close();
        store.writeString(u"FileSashidas"_s, u"Path"_s, sender);
        store.writeInt(u"FileSashidas"_s, u"Page"_s, 2);
        fileA = yfFile(u"own-values-a.yf"_s, kFileA);
        fileB = yfFile(u"own-values-b.yf"_s, kFileB);
        newFile = QDir(test::scratchDir()).filePath(u"own-values-new.yf"_s);
        QFile::remove(newFile);
        form = buildTransferForm(store, frame);
        if (form)
            form->ChooseFile = [this](int) { return chosen; };
    }
    ~OwnValuesJourney() { closeTransferForm(form); }

    const TransferFormControls& c() const { return form->controls(); }
    void open(const QString& path)
    {
        chosen = path;
        ASSERT_TRUE(form->onCommand(3263));
        ASSERT_EQ(c().FilePath->text(), path);
    }
    void switchRequesterPrinting(bool on)
    {
        c().SashidasFile->click();
        ASSERT_EQ(c().SashidasFile->isChecked(), on);
    }
    void type(const Requester& r)
    {
        test::retype(c().Kingaku, QString::fromUtf16(r.amount));
        test::retype(c().Yubinbango, QString::fromUtf16(r.postcode));
        c().Haraikominin->selectAll();
        test::typeInto(c().Haraikominin, QString::fromUtf16(r.address));
    }
    // データ上書き with a file in use, else 新規作成 into a new file; the
    // file written, read back.
    TransferFileData write()
    {
        const bool inUse = CMorvikView3::fileInUse(form->FilePath);
        boxes.clear();
        if (inUse) {
            boxes.answer(platform::MbResult::Ok);
            form->onCommand(3234);
        } else {
            chosen = newFile;
            form->onCommand(3262);
        }
        const QString done = inUse ? u"上書きしました。"_s : u"新しいファイルを作成し、現在のデータを保存しました。"_s;
        EXPECT_EQ(boxes.texts().value(boxes.count() - 1), done);
        const TransferReadResult file = TransferDataFile::read(inUse ? form->FilePath : newFile);
        EXPECT_TRUE(file.ok());
        return file.data;
    }
    // The form's requester as shown, and as a file holds it.
    void expectShown(const Requester& r) const
    {
        EXPECT_EQ(c().Kingaku->text(), QString::fromUtf16(r.amount));
        EXPECT_EQ(c().Yubinbango->text(), QString::fromUtf16(r.postcode));
        EXPECT_EQ(c().Haraikominin->toPlainText(), QString::fromUtf16(r.address));
        EXPECT_EQ(c().Haraikominin2->toPlainText(), QString::fromUtf16(r.name));
    }
    static void expectHolds(const TransferFileData& file, const Requester& r)
    {
        EXPECT_EQ(file.kingaku, QString::fromUtf16(r.amount).toInt());
        EXPECT_EQ(file.yubinbango, QString::fromUtf16(r.postcode));
        EXPECT_EQ(file.haraikominin, QString::fromUtf16(r.address));
        EXPECT_EQ(file.haraikominin2, QString::fromUtf16(r.name));
    }

    platform::Registry store;
    platform::MessageBoxRecorder boxes;
    QWidget frame;
    CMorvikView3* form = nullptr;
    QString chosen;
    QString fileA;
    QString fileB;
    QString newFile;
};

// Order by order, with no file and with file A in use: typed 900, 100-0009
// and an address, then requester printing on. Judged by what page 2 shows,
// every slip of the job (payment part and receipt), the form after
// requester printing is off, its single slip, and the file that データ上書き
// (or, with no file in use, 新規作成) writes then.
enum class Order { ClearBeforeOn, ClearWhileOn, TypingOnFormAmountPage, OpeningWhileOn, ClosingWhileOn };

struct OrderCase {
    const char* name;
    bool withFile;           // file A in use from the start, typed over
    Order order;
    const char16_t* page2;   // requester 2's amount: shown, then printed
    Requester after;         // the form once requester printing is off, and the file written then
    const char* fileAfter;   // "A", "B" or "" (none in use)
};

void runOrder(const OrderCase& k)
{
    OwnValuesJourney j;
    ASSERT_NE(j.form, nullptr);
    const TransferFormControls& c = j.c();
    if (k.withFile) {
        j.open(j.fileA);
        ASSERT_EQ(c.Kingaku->text(), u"500"_s);
    }
    j.type(kTyped);

    const QString page2 = QString::fromUtf16(k.page2);
    switch (k.order) {
    case Order::ClearBeforeOn:
        c.Clear->click();
        for (QLineEdit* e : {c.Kingaku, c.Yubinbango, c.Denwabango})
            EXPECT_TRUE(e->text().isEmpty());
        j.switchRequesterPrinting(true);
        break;
    case Order::ClearWhileOn:
        j.switchRequesterPrinting(true);
        ASSERT_EQ(c.Kingaku->text(), u"900"_s);
        c.Clear->click();
        break;
    case Order::TypingOnFormAmountPage:
        j.switchRequesterPrinting(true);
        ASSERT_FALSE(c.Kingaku->isReadOnly());
        test::retype(c.Kingaku, u"700"_s);
        break;
    case Order::OpeningWhileOn:
        j.switchRequesterPrinting(true);
        j.open(j.fileB);
        EXPECT_EQ(c.Kingaku->text(), page2) << "page 2 shown again with the file's amount";
        EXPECT_EQ(j.form->preview()->State.TransferCopies.m_strYfKingaku, page2);
        c.PageNext->click();
        c.PagePrev->click();
        c.Page->setText(u"2"_s);
        break;
    case Order::ClosingWhileOn:
        j.switchRequesterPrinting(true);
        ASSERT_TRUE(j.form->onCommand(3261));
        break;
    }
    ASSERT_TRUE(c.SashidasFile->isChecked());

    // Page 2 on screen: the requester's own fields, the form's amount.
    ASSERT_EQ(c.Page->text(), u"2"_s);
    EXPECT_EQ(c.Kingaku->text(), page2);
    EXPECT_EQ(c.Yubinbango->text(), u"100-0002"_s);
    ASSERT_NE(j.form->preview(), nullptr);
    EXPECT_EQ(j.form->preview()->State.TransferCopies.m_strYfKingaku, page2);
    EXPECT_EQ(j.form->preview()->State.TransferCopies.m_strYfYubinbango, u"1000002"_s);

    // Each slip is the page the preview showed. 閉じる turns the yen mark
    // on, which an empty amount does not print.
    const bool closed = k.order == Order::ClosingWhileOn;
    auto printed = [closed](const QString& amount) {
        const QString cells = closed && !amount.isEmpty() ? u"￥"_s + amount : amount;
        return test::PrintedAmount{cells, cells};
    };
    const std::vector<test::PrintedAmount> job{printed(u"12000"_s), printed(page2), {}};
    EXPECT_EQ(test::printSlips(*j.form), job);
    c.Page->setText(u"2"_s);
    EXPECT_EQ(c.Kingaku->text(), page2) << "the job changed the form's amount";

    j.switchRequesterPrinting(false);
    j.expectShown(k.after);
    const QString inUse = QByteArray(k.fileAfter) == "A"   ? j.fileA
                          : QByteArray(k.fileAfter) == "B" ? j.fileB
                                                           : QString();
    EXPECT_EQ(CMorvikView3::fileInUse(j.form->FilePath) ? j.form->FilePath : QString(), inUse);
    const QString amount = QString::fromUtf16(k.after.amount);
    EXPECT_EQ(test::printSlips(*j.form), std::vector<test::PrintedAmount>{printed(amount)});
    EXPECT_EQ(j.boxes.count(), 0) << j.boxes.texts().join(u'|').toStdString();

    OwnValuesJourney::expectHolds(j.write(), k.after);
}

TEST(TransferFormOwnValues, EveryOrderPrintsWhatThePreviewShowedAndKeepsWhatTheUserLeft)
{
    const Requester typedOverA{u"700", u"100-0009", u"東京都千代田区", u"ファイル太郎"};
    const Requester typed700{u"700", u"100-0009", u"東京都千代田区", u""};
    const OrderCase cases[] = {
        {"no file, clear before on", false, Order::ClearBeforeOn, u"", kEmpty, ""},
        {"file, clear before on", true, Order::ClearBeforeOn, u"500", kFileA, "A"},
        {"no file, clear while on", false, Order::ClearWhileOn, u"", kEmpty, ""},
        {"file, clear while on", true, Order::ClearWhileOn, u"500", kFileA, "A"},
        {"no file, typing on page 2", false, Order::TypingOnFormAmountPage, u"700", typed700, ""},
        {"file, typing on page 2", true, Order::TypingOnFormAmountPage, u"700", typedOverA, "A"},
        {"no file, opening while on", false, Order::OpeningWhileOn, u"300", kFileB, "B"},
        {"file, opening while on", true, Order::OpeningWhileOn, u"300", kFileB, "B"},
        {"no file, closing while on", false, Order::ClosingWhileOn, u"", kEmpty, ""},
        {"file, closing while on", true, Order::ClosingWhileOn, u"", kEmpty, ""},
    };
    for (const OrderCase& k : cases) {
        SCOPED_TRACE(k.name);
        runOrder(k);
    }
}

// With a file in use, 全てクリア goes back to the file's own values: those
// the form last wrote into it while requester printing was off, else those
// read when it was opened. A form written while requester printing is on
// holds the requester shown, and changes neither.
TEST(TransferFormOwnValues, ClearGoesBackToWhatTheFileInUseHoldsAsItsOwn)
{
    struct Case {
        const char* name;
        bool writtenWhileOn;
        Requester written;   // what データ上書き puts into file A
        Requester cleared;   // the form after 全てクリア, on and off
    };
    const Requester requester1{u"12000", u"100-0001", u"addr1", u"name1"};
    const Requester typedOverA{u"900", u"100-0009", u"東京都千代田区", u"ファイル太郎"};
    const Case cases[] = {
        {"written while off", false, typedOverA, typedOverA},
        {"written while on", true, requester1, kFileA},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        OwnValuesJourney j;
        ASSERT_NE(j.form, nullptr);
        const TransferFormControls& c = j.c();
        j.open(j.fileA);
        j.type(kTyped);
        if (k.writtenWhileOn) {
            j.store.writeInt(u"FileSashidas"_s, u"Page"_s, 1);
            j.switchRequesterPrinting(true);
        }
        OwnValuesJourney::expectHolds(j.write(), k.written);
        if (k.writtenWhileOn) {
            j.switchRequesterPrinting(false);
            j.expectShown(typedOverA);  // the write changed no own value
        }
        c.Clear->click();
        j.expectShown(kEmpty);
        j.switchRequesterPrinting(true);
        j.switchRequesterPrinting(false);
        j.expectShown(k.cleared);
    }
}
// File A (500) in use, then a path that gives the form nothing: a damaged
// .yf chosen with 開く, or a recent entry whose file has gone. The path is
// the file in use, the form still shows A's values, and 全てクリア, before
// or while requester printing is on, leaves nothing of A to come back: not
// on requester 2 (no amount of its own), not after requester printing is
// off, not on a slip, not in what データ上書き writes to the new path.
TEST(TransferFormOwnValues, APathThatGaveNothingLendsClearNoValuesOfTheFileBefore)
{
    struct Case {
        const char* name;
        bool fromRecentList; // else 開く of a damaged file
        bool clearWhileOn;
    };
    const Case cases[] = {
        {"damaged file, clear before on", false, false},
        {"damaged file, clear while on", false, true},
        {"recent file gone, clear before on", true, false},
        {"recent file gone, clear while on", true, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        OwnValuesJourney j;
        ASSERT_NE(j.form, nullptr);
        const TransferFormControls& c = j.c();
        QString unread;
        if (k.fromRecentList) {
            unread = yfFile(u"own-values-gone.yf"_s, kFileB);
            j.open(unread);
            j.open(j.fileA);
            ASSERT_TRUE(QFile::remove(unread));
            ASSERT_EQ(j.store.readString(u"Common\\RecentYF"_s, u"FilePath1"_s, QString()), unread);
            ASSERT_TRUE(j.form->onCommand(3402));
            ASSERT_EQ(c.FilePath->text(), unread);
        } else {
            j.open(j.fileA);
            unread = QDir(test::scratchDir()).filePath(u"own-values-damaged.yf"_s);
            QByteArray cut = TransferDataFile::encode(TransferFileData{});
            cut.chop(1);
            QFile file(unread);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(cut);
            file.close();
            j.open(unread);
        }
        EXPECT_EQ(j.boxes.count(), 1) << "the one message of the failed read";
        j.boxes.clear();
        j.expectShown(kFileA);

        if (k.clearWhileOn) {
            j.switchRequesterPrinting(true);
            ASSERT_EQ(c.Kingaku->text(), u"500"_s);
            c.Clear->click();
        } else {
            c.Clear->click();
            j.switchRequesterPrinting(true);
        }
        ASSERT_EQ(c.Page->text(), u"2"_s);
        EXPECT_TRUE(c.Kingaku->text().isEmpty());
        EXPECT_TRUE(j.form->preview()->State.TransferCopies.m_strYfKingaku.isEmpty());
        EXPECT_EQ(test::printSlips(*j.form),
                  (std::vector<test::PrintedAmount>{{u"12000"_s, u"12000"_s}, {}, {}}));

        j.switchRequesterPrinting(false);
        j.expectShown(kEmpty);
        EXPECT_TRUE(c.Denwabango->text().isEmpty());
        EXPECT_TRUE(j.form->preview()->State.TransferCopies.m_strYfKingaku.isEmpty());
        EXPECT_EQ(test::printSlips(*j.form), std::vector<test::PrintedAmount>{{}});
        EXPECT_EQ(j.boxes.count(), 0) << j.boxes.texts().join(u'|').toStdString();

        ASSERT_EQ(j.form->FilePath, unread);
        const TransferFileData written = j.write();
        OwnValuesJourney::expectHolds(written, kEmpty);
        EXPECT_TRUE(written.denwabango.isEmpty());
    }
}

// 全てクリア while requester printing shows page p, with no file in use and
// with file A: the requester comes back whole, whatever its amount, because
// clearing does not touch the sender file its slip prints from. The fields,
// the preview, page p's slip and the file written all hold it. On page 3,
// whose amount is not a number, an amount typed before clearing shows in
// the preview and prints blank.
TEST(TransferFormOwnValues, ClearOnARequesterPageShowsTheRequesterItsSlipPrints)
{
    struct Case {
        const char* name;
        bool withFile;
        int page;
        const char16_t* amount; // the page's amount after 全てクリア
        bool readOnly;
    };
    const Case cases[] = {
        {"no file, own amount", false, 1, u"12000", true},
        {"no file, form's amount", false, 2, u"", false},
        {"no file, not a number", false, 3, u"", false},
        {"file, own amount", true, 1, u"12000", true},
        {"file, form's amount", true, 2, u"500", false},
        {"file, not a number", true, 3, u"", false},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        OwnValuesJourney j;
        ASSERT_NE(j.form, nullptr);
        const TransferFormControls& c = j.c();
        if (k.withFile)
            j.open(j.fileA);
        j.type(kTyped);
        j.store.writeInt(u"FileSashidas"_s, u"Page"_s, k.page);
        j.switchRequesterPrinting(true);
        const QString page = QString::number(k.page);
        ASSERT_EQ(c.Page->text(), page);
        const CDlgPreview& preview = *j.form->preview();
        if (k.page == 3) {
            test::retype(c.Kingaku, u"700"_s);
            EXPECT_EQ(c.Kingaku->text(), u"700"_s);
            EXPECT_EQ(preview.State.TransferCopies.m_strYfKingaku, u"700"_s);
            EXPECT_EQ(test::printSlips(*j.form).at(2), test::PrintedAmount{});
            c.Page->setText(page);
        }

        c.Clear->click();
        const QString n = QString::number(k.page);
        const QString amount = QString::fromUtf16(k.amount);
        const QString address = u"addr"_s + n;
        const QString name = u"name"_s + n;
        EXPECT_EQ(c.Kingaku->text(), amount);
        EXPECT_EQ(c.Kingaku->isReadOnly(), k.readOnly);
        EXPECT_EQ(c.Yubinbango->text(), u"100-000"_s + n);
        EXPECT_EQ(c.Haraikominin->toPlainText(), address);
        EXPECT_EQ(c.Haraikominin2->toPlainText(), name);
        EXPECT_EQ(c.Denwabango->text(), u"tel"_s + n);
        EXPECT_TRUE(c.Kouzabangou->text().isEmpty());
        const TransferPreviewCopies& copies = preview.State.TransferCopies;
        EXPECT_EQ(copies.m_strYfKingaku, amount);
        EXPECT_EQ(copies.m_strYfHaraikominin, address);
        EXPECT_EQ(copies.m_strYfHaraikominin2, name);
        EXPECT_EQ(copies.m_strYfDenwabango, u"tel"_s + n);

        // The slip of the page on screen prints the amount on screen.
        const std::vector<test::PrintedAmount> slips = test::printSlips(*j.form);
        ASSERT_EQ(slips.size(), 3u);
        EXPECT_EQ(slips[size_t(k.page - 1)], (test::PrintedAmount{amount, amount}));
        c.Page->setText(page);
        EXPECT_EQ(c.Kingaku->text(), amount);
        EXPECT_EQ(j.boxes.count(), 0) << j.boxes.texts().join(u'|').toStdString();

        const TransferFileData written = j.write();
        EXPECT_EQ(written.kingaku, amount.toInt());
        EXPECT_EQ(written.yubinbango, u"100-000"_s + n);
        EXPECT_EQ(written.haraikominin, address);
        EXPECT_EQ(written.haraikominin2, name);
        EXPECT_EQ(written.denwabango, u"tel"_s + n);
    }
}

// The form closed while requester printing shows a requester (a form
// switch, the program's end) and built again on the same store: it shows
// the requester again, and requester printing off gives back what the user
// typed, not the requester that was on screen when it closed.
TEST(TransferFormOwnValues, ClosingWhileARequesterIsShownKeepsTheFormsOwnValues)
{
    OwnValuesJourney j;
    ASSERT_NE(j.form, nullptr);
    j.type(kTyped);
    j.switchRequesterPrinting(true);
    ASSERT_EQ(j.c().Yubinbango->text(), u"100-0002"_s);

    closeTransferForm(j.form);
    j.form = buildTransferForm(j.store, j.frame);
    ASSERT_NE(j.form, nullptr);
    ASSERT_TRUE(j.c().SashidasFile->isChecked());
    EXPECT_EQ(j.c().Page->text(), u"2"_s);
    EXPECT_EQ(j.c().Yubinbango->text(), u"100-0002"_s);
    EXPECT_EQ(j.c().Kingaku->text(), u"900"_s);

    j.switchRequesterPrinting(false);
    j.expectShown(kTyped);
    EXPECT_EQ(j.boxes.count(), 0) << j.boxes.texts().join(u'|').toStdString();
}
} // namespace
} // namespace morvik
