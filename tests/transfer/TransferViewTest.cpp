/*
 * Drives CMorvikView3 through its controls and command ids against a platform::Registry. A
 * MessageBoxRecorder catches every message box and gives the answers a test sets. The Form helper
 * starts a view through onInitialUpdate and ends it through onDestroy, and closing is what writes
 * the form back to the store, so tests that check written values scope the Form in a block.
 * Covered are start-up from stored values, the field rules and their messages, Clear, requester
 * printing over a sender file, data file commands, file association, settings export and import,
 * and print jobs written to a PDF.
 */
#include "transfer/TransferView.h"

#include "data/DataFileFormat.h"
#include "platform/gdi/DeviceCaps.h"
#include "platform/gdi/RecordingDc.h"
#include "platform/print/PrintInfo.h"
#include "platform/print/PrintLoop.h"
#include "platform/print/PrinterDefaults.h"
#include "platform/registry/Registry.h"
#include "platform/ui/CommandUi.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "platform/ui/UpDown.h"
#include "preview/CDlgPreview.h"
#include "preview/PreviewState.h"
#include "tests/support/TestSupport.h"
#include "tests/support/TransferSlips.h"
#include "transfer/TransferDataFile.h"
#include "transfer/TransferFieldRules.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QApplication>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace morvik {
namespace {

using namespace Qt::StringLiterals;

// kSection holds the form's own values; kSender holds the sender file's path and page.
const QString kSection = u"YFurikae"_s;
const QString kSender = u"FileSashidas"_s;

// Creates or overwrites the named scratch file and returns its path. A failed open is only
// reported through EXPECT, and the path is still returned.
QString scratchFile(const QString& name, const QByteArray& bytes)
{
    const QString path = QDir(test::scratchDir()).filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    return path;
}

// Keys typed into a widget, one character each, as the keyboard sends them.
void typeKeys(QWidget* w, const QString& text)
{
    for (QChar ch : text) {
        // Key code 0 with only the text set, so the widget receives the character as text rather
        // than as a named key.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(w, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(ch));
        QCoreApplication::sendEvent(w, &release);
    }
}

// Empty when the file cannot be opened, so a comparison with expected bytes fails instead of
// stopping the test.
QByteArray fileBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Three requesters: their own amount, none (the form's), and not a number.
const QByteArray kThree = "a,100-0001,addr1,,,,,name1,tel1,\"12,000\"\r\n"
                          "b,100-0002,addr2,,,,,name2,tel2,\r\n"
                          "c,100-0003,addr3,,,,,name3,tel3,x\r\n";

// A transfer form started on a store, as the frame starts it; the recent
// list the program keeps is recorded.
struct Form {
    // pushRecentFile records "section|path" in pushed, so a test can check what the view adds to
    // the recent list, and how often.
    explicit Form(platform::Registry& store)
    {
        TransferViewServices services;
        services.pushRecentFile = [this](const QString& section, const QString& path) {
            pushed << section + u'|' + path;
        };
        view = std::make_unique<CMorvikView3>(store, services);
        view->onInitialUpdate();
    }
    // onDestroy runs only when a view was built; it is the step that writes the form's values back
    // to the store.
    ~Form()
    {
        if (view)
            view->onDestroy();
    }
    const TransferFormControls& c() const { return view->controls(); }
    // What a user's paste or typing leaves in a multi-line edit.
    static void userText(QPlainTextEdit* edit, const QString& lfText) { edit->setPlainText(lfText); }

    QStringList pushed;
    // Held by pointer, so the destructor body can call onDestroy before the member itself frees
    // the view.
    std::unique_ptr<CMorvikView3> view;
};

TEST(TransferView, FreshStoreStartsEmptyWithTheFormsDefaults)
{
    platform::Registry store;
    platform::MessageBoxRecorder boxes;
    Form f(store);
    const TransferFormControls& c = f.c();
    for (QLineEdit* e : {c.Kouzabangou, c.Kingaku, c.Yubinbango, c.Denwabango, c.FilePath})
        EXPECT_TRUE(e->text().isEmpty());
    for (QPlainTextEdit* e : {c.Kanyushamei, c.Tsushinran, c.Haraikominin, c.Haraikominin2})
        EXPECT_TRUE(e->toPlainText().isEmpty());
    EXPECT_TRUE(c.AsIs->isChecked());
    EXPECT_FALSE(c.Yenmark->isChecked());
    EXPECT_FALSE(c.PrintJusho->isChecked());
    EXPECT_EQ(c.FontName->text(), u"ＭＳ ゴシック"_s);
    EXPECT_EQ(f.view->State.charSet, 128);
    EXPECT_FALSE(c.SashidasFile->isChecked());
    // The page controls stay disabled until requester printing is on.
    for (QWidget* w : std::initializer_list<QWidget*>{c.PageLabel, c.Page, c.PageSpin, c.PagePrev, c.PageNext})
        EXPECT_FALSE(w->isEnabled());
    // The Unicode control is hidden unless Common Unicode is 1 in the store, which the next test
    // sets.
    EXPECT_FALSE(c.Unicode->isVisibleTo(f.view.get()));
    // Starting a view writes Common Version3 even on a fresh store.
    EXPECT_EQ(store.readInt(u"Common"_s, u"Version3"_s, 0), 2203);
    EXPECT_NE(f.view->preview(), nullptr);
    EXPECT_TRUE(f.pushed.isEmpty());
    EXPECT_EQ(boxes.count(), 0) << boxes.texts().join(u'|').toStdString();
}

TEST(TransferView, StoredValuesShowAndClosingWritesThemBackRemovingEmptyOnes)
{
    platform::Registry store;
    platform::MessageBoxRecorder boxes;
    store.writeString(kSection, u"Kouzabangou"_s, u"00120-3-45678"_s);
    store.writeString(kSection, u"Kanyushamei"_s, u"振替商会\r\n通販部"_s);
    store.writeString(kSection, u"Kingaku"_s, u"1500"_s);
    store.writeString(kSection, u"Tsushinran"_s, u"通信"_s);
    store.writeInt(kSection, u"Yoshimuki"_s, 7);  // neither 0 nor 1: as is
    store.writeInt(kSection, u"Yenmark"_s, 1);
    store.writeInt(u"Common"_s, u"Unicode"_s, 1);
    {
        Form f(store);
        const TransferFormControls& c = f.c();
        EXPECT_EQ(c.Kouzabangou->text(), u"00120-3-45678"_s);
        // The account number shown with hyphens is held in State as digits only. The stored CR LF
        // in Kanyushamei shows as LF in the edit and is split into kanyushameiLine.
        EXPECT_EQ(f.view->State.kouzabangouDigits, u"00120345678"_s);
        EXPECT_EQ(c.Kanyushamei->toPlainText(), u"振替商会\n通販部"_s);
        EXPECT_EQ(f.view->State.kanyushameiLine[1], u"通販部"_s);
        EXPECT_EQ(c.Kingaku->text(), u"1500"_s);
        EXPECT_TRUE(c.AsIs->isChecked());
        EXPECT_TRUE(c.Yenmark->isChecked());
        EXPECT_TRUE(c.Unicode->isVisibleTo(f.view.get()));
        // With Unicode on, that control's text is drawn in red.
        EXPECT_EQ(c.Unicode->palette().color(QPalette::WindowText), QColor(255, 0, 0));
        // The preview has the form's texts at once.
        ASSERT_NE(f.view->preview(), nullptr);
        // The preview is filled at start-up, before any edit.
        EXPECT_EQ(f.view->preview()->State.TransferCopies.m_strYfKingaku, u"1500"_s);

        c.Tsushinran->setPlainText(QString());
        c.Kingaku->setText(QString());
        c.Yubinbango->setText(u"123-4567"_s);
        // Rotated replaces the stored 7, so Yoshimuki is written as 1 on close.
        c.Rotated->click();
    }
    // Fields left empty are removed from the store, not written as empty strings. Font, never
    // shown in an edit, is written with its default.
    EXPECT_FALSE(store.hasValue(kSection, u"Tsushinran"_s));
    EXPECT_FALSE(store.hasValue(kSection, u"Kingaku"_s));
    EXPECT_EQ(store.readString(kSection, u"Kanyushamei"_s, QString()), u"振替商会\r\n通販部"_s);
    EXPECT_EQ(store.readString(kSection, u"Yubinbango"_s, QString()), u"123-4567"_s);
    EXPECT_EQ(store.readInt(kSection, u"Yoshimuki"_s, -1), 1);
    EXPECT_EQ(store.readString(kSection, u"Font"_s, QString()), u"ＭＳ ゴシック"_s);
    // Requester printing was off, so SashidasFile is written as 0 and no sender page is stored.
    EXPECT_EQ(store.readInt(kSection, u"SashidasFile"_s, -1), 0);
    EXPECT_FALSE(store.hasValue(kSender, u"Page"_s));
    EXPECT_EQ(boxes.count(), 0) << boxes.texts().join(u'|').toStdString();
}

// The form commands: the form's values and the window's place written, the
// preview gone, then the other form asked for.
TEST(TransferView, FormSwitchesWriteTheFormAndAskForTheOtherForm)
{
    // command is the id sent, form the number passed to switchForm, and label the Common Label
    // read back afterwards, with -1 as the read default.
    struct Case { int command; int form; int label; };
    const Case cases[] = {{3225, 1, 0}, {3226, 1, 1}, {3227, 2, -1}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.command);
        platform::Registry store;
        platform::MessageBoxRecorder boxes;
        Form f(store);
        int asked = 0;
        // Replacing switchForm after start-up keeps the frame out of the test; returning true lets
        // the view carry on as if the other form had opened.
        f.view->services().switchForm = [&asked](int form) {
            asked = form;
            return true;
        };
        f.c().Denwabango->setText(u"03-1234-5678"_s);
        // onCommand returns true for each of these ids.
        ASSERT_TRUE(f.view->onCommand(k.command));
        EXPECT_EQ(asked, k.form);
        // The preview is gone, and its blocks and the window's place were stored along with the
        // form's values.
        EXPECT_EQ(f.view->preview(), nullptr);
        EXPECT_EQ(store.readString(kSection, u"Denwabango"_s, QString()), u"03-1234-5678"_s);
        EXPECT_TRUE(store.hasValue(kSection, u"Window Left"_s));
        EXPECT_TRUE(store.hasValue(kSection, u"Right Side Preview"_s));
        EXPECT_TRUE(store.hasValue(kSection, u"CYF WakuACenterX"_s));  // the preview stored its blocks
        EXPECT_EQ(store.readInt(u"Common"_s, u"Label"_s, -1), k.label);
        EXPECT_EQ(boxes.count(), 0);
    }
}

// The one-line edits: what a typed or pasted text leaves, with the messages.
TEST(TransferView, AccountAndAmountEditsKeepWhatTheirRulesAllow)
{
    platform::Registry store;
    platform::MessageBoxRecorder boxes;
    Form f(store);
    const TransferFormControls& c = f.c();
    struct Case {
        const char* name;
        bool amount;
        QString previous;
        QString pasted;
        QString kept;
        QStringList messages;
    };
    const QString tooLong = TransferFieldMessages::amountTooLong();
    const QString notDigits = TransferFieldMessages::amountNotDigits();
    // previous is set before the recorder is cleared, pasted replaces it whole, and kept is what
    // remains. An account number that is too long or has a wrong character is refused whole, and
    // the previous text stays. An amount keeps its digits up to the first non-digit, at most
    // eight. More than eight characters gives amountTooLong, and any non-digit, full-width digits
    // included, gives amountNotDigits. A leading 0 is not kept, but later zeros are.
    const Case cases[] = {
        {"twelve digits, two hyphens", false, u""_s, u"0012-345678-90"_s, u"0012-345678-90"_s, {}},
        {"fourteen full-width digits", false, u"1"_s, u"０１２３４５６ー７８９０１２３"_s, u"1"_s,
         {TransferFieldMessages::accountTooLong()}},
        {"a letter", false, u"12"_s, u"12a"_s, u"12"_s, {TransferFieldMessages::invalidAccountCharacter()}},
        {"digits, a letter, digits", true, u""_s, u"12a34"_s, u"12"_s, {notDigits}},
        {"leading zero", true, u""_s, u"0"_s, u""_s, {}},
        {"zeros later", true, u""_s, u"1005"_s, u"1005"_s, {}},
        {"nine digits", true, u""_s, u"123456789"_s, u"12345678"_s, {tooLong}},
        {"seven digits, a letter, a digit", true, u""_s, u"1234567a9"_s, u"1234567"_s, {tooLong, notDigits}},
        {"full-width digit", true, u""_s, u"1２"_s, u"1"_s, {notDigits}},
    };
    // Clearing the recorder between the two setText calls keeps only the paste's messages in the
    // comparison.
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        QLineEdit* edit = k.amount ? c.Kingaku : c.Kouzabangou;
        edit->setText(k.previous);
        boxes.clear();
        edit->setText(k.pasted);
        EXPECT_EQ(edit->text(), k.kept);
        EXPECT_EQ(boxes.texts(), k.messages);
        // Either way the cursor ends after the kept text.
        EXPECT_EQ(edit->cursorPosition(), k.kept.size());
        if (k.amount) {
            EXPECT_EQ(f.view->State.kingaku, k.kept);
            EXPECT_EQ(f.view->State.ownKingaku, k.kept);  // typed: the form's own
            EXPECT_EQ(f.view->preview()->State.TransferCopies.m_strYfKingaku, k.kept);
        } else {
            EXPECT_EQ(f.view->State.kouzabangou, k.kept);
            // State and the preview hold the account with its hyphens folded out by
            // foldAccountNumber.
            EXPECT_EQ(f.view->State.kouzabangouDigits, TransferFieldRules::foldAccountNumber(k.kept));
            EXPECT_EQ(f.view->preview()->State.TransferCopies.m_strYfKouzabangou,
                      TransferFieldRules::foldAccountNumber(k.kept));
        }
        // Every field-rule message uses the exclamation icon.
        for (const platform::MessageBoxRequest& box : boxes.boxes())
            EXPECT_EQ(box.icon, platform::MbIcon::Exclamation);
    }
    // The keyboard brings only digits into the amount.
    c.Kingaku->clear();
    boxes.clear();
    typeKeys(c.Kingaku, u"1a2３"_s);
    EXPECT_EQ(c.Kingaku->text(), u"12"_s);
    // Keys dropped while typing give no message, unlike a pasted non-digit.
    EXPECT_EQ(boxes.count(), 0);
}

TEST(TransferView, MultiLineEditsRefuseTheLineAfterTheirLimit)
{
    platform::Registry store;
    platform::MessageBoxRecorder boxes;
    Form f(store);
    const TransferFormControls& c = f.c();
    struct Limit {
        const char* name;
        QPlainTextEdit* edit;
        QString* member;
        int lines;
        QString message;
        platform::MbIcon icon;
    };
    TransferFormState& s = f.view->State;
    // member is the State string the edit feeds and lines its line limit. Kanyushamei's message
    // has no icon, the other three an exclamation, and the two requester edits share one message.
    const Limit limits[] = {
        {"subscriber", c.Kanyushamei, &s.kanyushamei, 2, TransferFieldMessages::subscriberTooManyLines(),
         platform::MbIcon::None},
        {"message", c.Tsushinran, &s.tsushinran, 8, TransferFieldMessages::messageTooManyLines(),
         platform::MbIcon::Exclamation},
        {"address", c.Haraikominin, &s.haraikominin, 4, TransferFieldMessages::requesterTooManyLines(),
         platform::MbIcon::Exclamation},
        {"name", c.Haraikominin2, &s.haraikominin2, 4, TransferFieldMessages::requesterTooManyLines(),
         platform::MbIcon::Exclamation},
    };
    // At the limit the text passes silently and is stored with CR LF. One line more gives one
    // message, and both the edit and State go back to the text at the limit.
    for (const Limit& l : limits) {
        SCOPED_TRACE(l.name);
        QStringList lines;
        for (int i = 1; i <= l.lines; ++i)
            lines << u"行%1"_s.arg(i);
        boxes.clear();
        Form::userText(l.edit, lines.join(u'\n'));
        EXPECT_EQ(boxes.count(), 0);
        EXPECT_EQ(*l.member, lines.join(u"\r\n"_s));
        // The same lines plus one more line, pasted at once.
        Form::userText(l.edit, lines.join(u'\n') + u"\n次"_s);
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.boxes()[0].text, l.message);
        EXPECT_EQ(boxes.boxes()[0].icon, l.icon);
        EXPECT_EQ(l.edit->toPlainText(), lines.join(u'\n'));
        EXPECT_EQ(*l.member, lines.join(u"\r\n"_s));
    }
    // The last Kanyushamei text kept was its two-line limit, split into lines for State and the
    // preview.
    EXPECT_EQ(s.kanyushameiLine[0], u"行1"_s);
    EXPECT_EQ(s.kanyushameiLine[1], u"行2"_s);
    EXPECT_EQ(f.view->preview()->State.TransferCopies.m_strYfKanyushamei[1], u"行2"_s);
}

TEST(TransferView, YenMarkAsksWhenTurnedOnAndClearKeepsFaceAndFeed)
{
    platform::Registry store;
    platform::MessageBoxRecorder boxes;
    Form f(store);
    const TransferFormControls& c = f.c();
    // The recorder answers the next boxes with No. Turning the yen mark on asks, and No leaves it
    // off in both the control and State.
    boxes.answer(platform::MbResult::No);
    c.Yenmark->click();
    EXPECT_FALSE(c.Yenmark->isChecked());
    EXPECT_FALSE(f.view->State.yenmark);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.boxes()[0].caption, TransferFieldMessages::yenMarkCaption());
    boxes.answer(platform::MbResult::Yes);
    c.Yenmark->click();
    EXPECT_TRUE(c.Yenmark->isChecked());
    // m_bYfYenmark holds 1 while the mark is on.
    EXPECT_EQ(f.view->preview()->State.TransferCopies.m_bYfYenmark, 1);
    c.Yenmark->click();
    EXPECT_FALSE(f.view->State.yenmark);
    EXPECT_EQ(boxes.count(), 2);  // turning it off asks nothing

    // Rotated is set before Clear to show that Clear empties the text fields but keeps yoshimuki
    // (1 after Rotated) and the font.
    c.Rotated->click();
    c.Kouzabangou->setText(u"123"_s);
    Form::userText(c.Kanyushamei, u"上\n下"_s);
    c.Kingaku->setText(u"900"_s);
    c.Yubinbango->setText(u"100-0001"_s);
    Form::userText(c.Haraikominin2, u"太郎"_s);
    c.Clear->click();
    for (QLineEdit* e : {c.Kouzabangou, c.Kingaku, c.Yubinbango, c.Denwabango})
        EXPECT_TRUE(e->text().isEmpty());
    for (QPlainTextEdit* e : {c.Kanyushamei, c.Tsushinran, c.Haraikominin, c.Haraikominin2})
        EXPECT_TRUE(e->toPlainText().isEmpty());
    EXPECT_EQ(f.view->State.yoshimuki, 1);
    EXPECT_EQ(f.view->State.font, u"ＭＳ ゴシック"_s);
    // No file in use: what was typed was the form's own, and is cleared.
    for (const QString* own : {&f.view->State.ownKingaku, &f.view->State.ownYubinbango,
                               &f.view->State.ownHaraikominin2})
        EXPECT_TRUE(own->isEmpty()) << own->toStdString();
    const TransferPreviewCopies& copies = f.view->preview()->State.TransferCopies;
    EXPECT_TRUE(copies.m_strYfKanyushamei[0].isEmpty());
    EXPECT_TRUE(copies.m_strYfKouzabangou.isEmpty());
    EXPECT_TRUE(copies.m_strYfHaraikominin2.isEmpty());
}

// The pixels of two pictures of one control that differ plainly, by more
// than a shade of grey.
int plainlyDifferentPixels(const QImage& a, const QImage& b)
{
    const QImage one = a.convertToFormat(QImage::Format_RGB32);
    const QImage two = b.convertToFormat(QImage::Format_RGB32);
    // -1 for pictures of different sizes; every caller's check against 0 or against mark then
    // fails.
    if (one.size() != two.size())
        return -1;
    int count = 0;
    for (int y = 0; y < one.height(); ++y)
        for (int x = 0; x < one.width(); ++x) {
            const QRgb p = one.pixel(x, y);
            const QRgb q = two.pixel(x, y);
            // A pixel counts only when its largest channel difference exceeds 40 of 255. For
            // example, (200,200,200) against (170,170,170) differs by 30 and is not counted.
            const int most = std::max({std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                       std::abs(qBlue(p) - qBlue(q))});
            count += most > 40 ? 1 : 0;
        }
    return count;
}

// The flat すべての入力欄をクリア(R), the Tab stop after ファイルパス, shows
// the focus Tab brings to it as a plain button shows it: the focus changes
// its picture at least as much as the style's focus mark changes a plain
// button's (without the mark the focus seemed gone, and Space then emptied
// every field). Without the focus it is drawn as a flat button, caption and
// all.
TEST(TransferView, TheFlatClearButtonShowsTheFocusTabBringsToIt)
{
    platform::Registry store;
    platform::MessageBoxRecorder boxes;
    Form f(store);
    const TransferFormControls& c = f.c();
    f.view->show();
    // The window must be shown and active for the Tab key press to move the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(f.view.get()));
    c.FilePath->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    const QImage unfocused = c.Clear->grab().toImage();
    // Tab from FilePath must land on Clear; the ASSERT stops the test when the tab order differs.
    QTest::keyClick(f.view->windowHandle(), Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), c.Clear);
    const QImage focused = c.Clear->grab().toImage();

    // A plain button of the same size and caption in the same window, with
    // and without the focus, once the keyboard has moved it there.
    QPushButton plain(c.Clear->text(), f.view.get());
    plain.setFont(c.Clear->font());
    plain.setGeometry(c.Clear->geometry());
    plain.show();
    QApplication::processEvents();
    const QImage plainUnfocused = plain.grab().toImage();
    plain.setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    // mark is the number of pixels the style's focus mark changes on a plain button; the flat
    // button's focus must change at least as many.
    const int mark = plainlyDifferentPixels(plainUnfocused, plain.grab().toImage());
    ASSERT_GT(mark, 0) << "the style shows no focus on a plain button";

    EXPECT_GE(plainlyDifferentPixels(unfocused, focused), mark);
    // Without the focus, the button must still look different from a plain button.
    EXPECT_GT(plainlyDifferentPixels(unfocused, plainUnfocused), 0) << "the button without the focus is not flat";

    // A flat button of the same size and caption without the focus, and one
    // without a caption: the button looks like the first, not like the second.
    const auto flatPicture = [&](const QString& caption) {
        // A temporary flat button, built and grabbed for each caption and destroyed when the
        // lambda returns.
        QPushButton flat(caption, f.view.get());
        flat.setFlat(true);
        flat.setFont(c.Clear->font());
        flat.setGeometry(c.Clear->geometry());
        flat.show();
        QApplication::processEvents();
        return flat.grab().toImage();
    };
    EXPECT_EQ(plainlyDifferentPixels(unfocused, flatPicture(c.Clear->text())), 0)
        << "without the focus the button is not drawn as a flat button";
    EXPECT_GT(plainlyDifferentPixels(unfocused, flatPicture(QString())), 0)
        << "without the focus the button's caption is not drawn";
}

TEST(TransferView, RequesterPrintingPagesThroughTheSenderFileAndRestoresOwnValues)
{
    platform::Registry store;
    platform::MessageBoxRecorder boxes;
    store.writeString(kSection, u"Kingaku"_s, u"800"_s);
    store.writeString(kSection, u"Yubinbango"_s, u"999-9999"_s);
    Form f(store);
    const TransferFormControls& c = f.c();

    // No sender file chosen: the long message, and it stays off.
    store.writeString(kSender, u"Path"_s, NoFileText);
    c.SashidasFile->click();
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.boxes()[0].text, TransferRequesters::noSenderFileMessage().text);
    EXPECT_FALSE(c.SashidasFile->isChecked());
    EXPECT_FALSE(c.Page->isEnabled());
    boxes.clear();

    store.writeString(kSender, u"Path"_s, scratchFile(u"view-sender.csv"_s, kThree));
    // Page 1 is stored, so the first requester is shown first.
    store.writeInt(kSender, u"Page"_s, 1);
    c.SashidasFile->click();
    EXPECT_EQ(boxes.count(), 0) << boxes.texts().join(u'|').toStdString();
    EXPECT_TRUE(c.SashidasFile->isChecked());
    EXPECT_TRUE(c.Page->isEnabled());
    // PageSpin's maximum follows the number of requesters read.
    EXPECT_EQ(c.PageSpin->maximum(), 3);

    struct Step {
        const char* name;
        std::function<void()> act;
        const char* postcode;
        const char* amount;
        bool amountReadOnly;
        bool paleRed;
        const char* page;
    };
    // A typed page clamps into 1..3: "0" gives 1 and "99" gives 3. >> shows the last requester and
    // << the first, as >> from 2 and << from 3 show. The amount is read-only only for a requester
    // with its own amount. The NotANumber requester shows an empty amount on pale red with
    // InvalidKingaku 1.
    const Step steps[] = {
        {"first", [] {}, "100-0001", "12000", true, false, "1"},
        {"typed 2", [&] { c.Page->setText(u"2"_s); }, "100-0002", "800", false, false, "2"},
        {">>", [&] { c.PageNext->click(); }, "100-0003", "", false, true, "3"},
        {"typed 0", [&] { c.Page->setText(u"0"_s); }, "100-0001", "12000", true, false, "1"},
        {"typed 99", [&] { c.Page->setText(u"99"_s); }, "100-0003", "", false, true, "3"},
        {"<<", [&] { c.PagePrev->click(); }, "100-0001", "12000", true, false, "1"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        s.act();
        EXPECT_EQ(c.Yubinbango->text(), QString::fromUtf8(s.postcode));
        EXPECT_EQ(c.Kingaku->text(), QString::fromUtf8(s.amount));
        EXPECT_EQ(c.Kingaku->isReadOnly(), s.amountReadOnly);
        EXPECT_TRUE(c.Yubinbango->isReadOnly());
        // The postcode is read-only and blue on every page, and the preview follows each page
        // shown.
        EXPECT_EQ(c.Yubinbango->palette().color(QPalette::Text), QColor(0, 0, 255));
        EXPECT_EQ(f.view->InvalidKingaku, s.paleRed ? 1 : 0);
        EXPECT_EQ(c.Kingaku->palette().color(QPalette::Base) == QColor(255, 223, 223), s.paleRed);
        EXPECT_EQ(c.Page->text(), QString::fromUtf8(s.page));
        EXPECT_EQ(f.view->preview()->State.TransferCopies.m_strYfYubinbango, QString::fromUtf8(s.postcode));
    }
    EXPECT_EQ(boxes.count(), 0) << boxes.texts().join(u'|').toStdString();

    // >> from page 1 goes to 3, and switching off stores that page, gives the own values back and
    // lifts the read-only state.
    c.PageNext->click();
    c.SashidasFile->click();
    EXPECT_FALSE(c.Page->isEnabled());
    EXPECT_EQ(c.Kingaku->text(), u"800"_s);
    EXPECT_EQ(c.Yubinbango->text(), u"999-9999"_s);
    EXPECT_FALSE(c.Yubinbango->isReadOnly());
    EXPECT_FALSE(c.Kingaku->isReadOnly());
    EXPECT_EQ(f.view->InvalidKingaku, 0);
    EXPECT_EQ(store.readInt(kSender, u"Page"_s, 0), 3);
}

TEST(TransferView, TypedAmountAndAddressWithAFileOpenStayThroughRequesterPrinting)
{
    platform::Registry store;
    platform::MessageBoxRecorder boxes;
    Form f(store);
    const TransferFormControls& c = f.c();
    QString chosen = QDir(test::scratchDir()).filePath(u"typed-own.yf"_s);
    QFile::remove(chosen);
    // ChooseFile answers every file dialog with chosen and ignores its int argument.
    f.view->ChooseFile = [&chosen](int) { return chosen; };
    c.Kingaku->setText(u"1500"_s);
    c.Yubinbango->setText(u"100-0001"_s);
    f.view->onCommand(3262);  // a new file, now open
    ASSERT_EQ(c.FilePath->text(), chosen);
    boxes.clear();

    // Typed after the new file was written with 1500 and 100-0001, so these differ from the file.
    // Switching requester printing on and off must bring back these typed values, not the file's.
    c.Kingaku->setText(u"2500"_s);
    c.Yubinbango->setText(u"200-0002"_s);
    Form::userText(c.Haraikominin, u"大阪府"_s);
    store.writeString(kSender, u"Path"_s, scratchFile(u"typed-own-sender.csv"_s, kThree));
    store.writeInt(kSender, u"Page"_s, 1);
    c.SashidasFile->click();
    ASSERT_TRUE(c.SashidasFile->isChecked());
    EXPECT_EQ(c.Kingaku->text(), u"12000"_s);  // the requester's own
    c.SashidasFile->click();
    ASSERT_FALSE(c.SashidasFile->isChecked());
    EXPECT_EQ(c.Kingaku->text(), u"2500"_s);
    EXPECT_EQ(c.Yubinbango->text(), u"200-0002"_s);
    EXPECT_EQ(c.Haraikominin->toPlainText(), u"大阪府"_s);
    EXPECT_EQ(boxes.count(), 0) << boxes.texts().join(u'|').toStdString();
}

using test::PrintedAmount;
using test::printSlips;

// Amount and requester typed, 全てクリア, requester printing on, a job, off.
// Without a file what was typed was only the form's, and the user cleared
// it: a requester without an amount of its own prints none, and nothing
// typed comes back. With a file in use the file's values are the form's own
// and come back as they always have.
TEST(TransferView, ClearedEntriesStayClearedThroughARequesterJob)
{
    struct Case {
        const char* name;
        bool withFile;
        const char* ownAmount;    // printed for the requester without one, shown after
        const char* ownPostcode;  // shown after
        const char* ownAddress;
    };
    // With no file, the own values were typed and then cleared. With a file, the own values are
    // the file's 500, 500-0005 and address, and they come back after Clear and after the job.
    const Case cases[] = {
        {"no file", false, "", "", ""},
        {"a file in use", true, "500", "500-0005", "ファイルの住所"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        platform::Registry store;
        platform::MessageBoxRecorder boxes;
        Form f(store);
        const TransferFormControls& c = f.c();
        if (k.withFile) {
            TransferFileData d;
            d.kingaku = 500;
            d.yubinbango = u"500-0005"_s;
            d.haraikominin = u"ファイルの住所"_s;
            const QString path = QDir(test::scratchDir()).filePath(u"cleared-own.yf"_s);
            ASSERT_TRUE(TransferDataFile::write(path, d).ok);
            f.view->ChooseFile = [path](int) { return path; };
            // Command 3263 opens the file ChooseFile returns and shows its values.
            f.view->onCommand(3263);
            ASSERT_EQ(c.FilePath->text(), path);
            ASSERT_EQ(c.Kingaku->text(), u"500"_s);
        } else {
            c.Kingaku->clear();
            // Typed key by key, so the amount takes the keyboard path that sets ownKingaku, as the
            // ASSERT below checks.
            typeKeys(c.Kingaku, u"900"_s);
            typeKeys(c.Yubinbango, u"100-0009"_s);
            Form::userText(c.Haraikominin, u"東京都千代田区"_s);
            Form::userText(c.Haraikominin2, u"振替太郎"_s);
            ASSERT_EQ(f.view->State.ownKingaku, u"900"_s);
        }
        c.Clear->click();
        ASSERT_TRUE(c.Kingaku->text().isEmpty());
        ASSERT_TRUE(c.Yubinbango->text().isEmpty());

        store.writeString(kSender, u"Path"_s, scratchFile(u"cleared-sender.csv"_s, kThree));
        // Page 2 is the requester with no amount, so the shown amount is the own one.
        store.writeInt(kSender, u"Page"_s, 2);
        c.SashidasFile->click();
        ASSERT_TRUE(c.SashidasFile->isChecked());
        EXPECT_EQ(c.Kingaku->text(), QString::fromUtf8(k.ownAmount));  // requester 2 has none of its own

        const QString own = QString::fromUtf8(k.ownAmount);
        // One entry per requester printed. Requester 1 prints 12000 in both of PrintedAmount's
        // values, requester 2 prints the own amount in both, and requester 3, not a number, gives
        // an empty PrintedAmount.
        const std::vector<PrintedAmount> expected{{u"12000"_s, u"12000"_s}, {own, own}, {}};
        EXPECT_EQ(printSlips(*f.view), expected);

        c.SashidasFile->click();
        ASSERT_FALSE(c.SashidasFile->isChecked());
        EXPECT_EQ(c.Kingaku->text(), own);
        EXPECT_EQ(c.Yubinbango->text(), QString::fromUtf8(k.ownPostcode));
        EXPECT_EQ(c.Haraikominin->toPlainText(), QString::fromUtf8(k.ownAddress));
        EXPECT_TRUE(c.Haraikominin2->toPlainText().isEmpty());
        EXPECT_TRUE(c.Denwabango->text().isEmpty());
        EXPECT_EQ(f.view->preview()->State.TransferCopies.m_strYfKingaku, own);
        // The cleared form's single slip.
        EXPECT_EQ(printSlips(*f.view), (std::vector<PrintedAmount>{{own, own}}));
        EXPECT_EQ(boxes.count(), 0) << boxes.texts().join(u'|').toStdString();
    }
}

TEST(TransferView, StartUpWithRequesterPrintingOnKeepsTheStoredPageWithinTheRequesters)
{
    struct Case { int stored; const char* postcode; int page; };
    // The stored page, then the requester postcode and page expected after start-up.
    const Case cases[] = {{3001, "100-0003", 3}, {0, "100-0001", 1}, {-5, "100-0001", 1}, {2, "100-0002", 2}};
    const QString sender = scratchFile(u"view-sender-start.csv"_s, kThree);
    for (const Case& k : cases) {
        SCOPED_TRACE(k.stored);
        platform::Registry store;
        platform::MessageBoxRecorder boxes;
        // SashidasFile 1 makes the form start with requester printing on and the stored page
        // clamped.
        store.writeInt(kSection, u"SashidasFile"_s, 1);
        store.writeString(kSender, u"Path"_s, sender);
        store.writeInt(kSender, u"Page"_s, k.stored);
        {
            Form f(store);
            EXPECT_TRUE(f.c().SashidasFile->isChecked());
            EXPECT_EQ(f.c().Yubinbango->text(), QString::fromUtf8(k.postcode));
            EXPECT_EQ(f.c().Page->text(), QString::number(k.page));
            EXPECT_EQ(f.view->preview()->State.TransferCopies.m_strYfYubinbango, QString::fromUtf8(k.postcode));
        }
        // Closing writes the clamped page, not the stored one: 3001 comes back as 3 and -5 as 1.
        EXPECT_EQ(store.readInt(kSender, u"Page"_s, 0), k.page);
        EXPECT_EQ(boxes.count(), 0) << boxes.texts().join(u'|').toStdString();
    }
}

TEST(TransferView, FileCommandsRecordThePathOnlyAfterSuccessAndABadFileChangesNothing)
{
    platform::Registry store;
    platform::MessageBoxRecorder boxes;
    Form f(store);
    const TransferFormControls& c = f.c();
    const QDir dir(test::scratchDir());
    QString chosen;
    f.view->ChooseFile = [&chosen](int) { return chosen; };
    c.Kouzabangou->setText(u"00120-3-45678"_s);
    c.Kingaku->setText(u"1500"_s);
    Form::userText(c.Tsushinran, u"一\n二"_s);

    // A file that cannot be written: told, nothing recorded.
    chosen = dir.filePath(u"no-such-folder/form.yf"_s);
    f.view->onCommand(3262);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.boxes()[0].icon, platform::MbIcon::Exclamation);
    EXPECT_FALSE(store.hasValue(u"FileYF"_s, u"Path"_s));
    EXPECT_TRUE(f.pushed.isEmpty());
    EXPECT_TRUE(c.FilePath->text().isEmpty());
    boxes.clear();

    chosen = dir.filePath(u"view-form.yf"_s);
    QFile::remove(chosen);
    // After success there is one message, FileYF Path is set, and the path is pushed once to
    // Common\RecentYF and shown. The multi-line field is written with CR LF.
    f.view->onCommand(3262);
    EXPECT_EQ(boxes.texts(), QStringList{u"新しいファイルを作成し、現在のデータを保存しました。"_s});
    EXPECT_EQ(store.readString(u"FileYF"_s, u"Path"_s, QString()), chosen);
    EXPECT_EQ(f.pushed, QStringList{u"Common\\RecentYF|"_s + chosen});
    EXPECT_EQ(c.FilePath->text(), chosen);
    const TransferReadResult written = TransferDataFile::read(chosen);
    ASSERT_TRUE(written.ok());
    EXPECT_EQ(written.data.tsushinran, u"一\r\n二"_s);
    boxes.clear();

    // A damaged file: one message naming it, the form and the store as they were.
    const QByteArray good = fileBytes(chosen);
    // A file holding only the first half of a valid file's bytes, which must fail to read.
    const QString bad = scratchFile(u"view-bad.yf"_s, good.left(good.size() / 2));
    // A copy of State taken before the failing open, to compare with afterwards.
    const TransferFormState before = f.view->State;
    chosen = bad;
    f.view->onCommand(3263);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_TRUE(boxes.boxes()[0].text.contains(u"view-bad.yf"_s)) << boxes.boxes()[0].text.toStdString();
    EXPECT_EQ(f.view->State.kouzabangou, before.kouzabangou);
    EXPECT_EQ(c.Tsushinran->toPlainText(), u"一\n二"_s);
    EXPECT_NE(f.view->preview(), nullptr);
    boxes.clear();

    // Close empties the form, then the written file reads back into it.
    f.view->onCommand(3261);
    EXPECT_EQ(c.FilePath->text(), NoFileText);
    EXPECT_TRUE(c.Kouzabangou->text().isEmpty());
    EXPECT_TRUE(c.Yenmark->isChecked());
    platform::CommandUi overwrite(3234);
    // onUpdateCommand returns true for an id it handles and sets the enabled state on the
    // CommandUi.
    EXPECT_TRUE(f.view->onUpdateCommand(overwrite));
    EXPECT_FALSE(overwrite.isEnabled());
    chosen = dir.filePath(u"view-form.yf"_s);
    f.view->onCommand(3263);
    EXPECT_EQ(boxes.count(), 0) << boxes.texts().join(u'|').toStdString();
    EXPECT_EQ(c.Kouzabangou->text(), u"00120-3-45678"_s);
    EXPECT_EQ(c.Kingaku->text(), u"1500"_s);
    EXPECT_EQ(c.Tsushinran->toPlainText(), u"一\n二"_s);
    EXPECT_EQ(f.view->preview()->State.TransferCopies.m_strYfKouzabangou, u"00120345678"_s);

    // Overwrite keeps the previous content as .bak.
    c.Kingaku->setText(u"2500"_s);
    // Overwrite asks first, and the Ok answer lets it go on. The previous bytes, still those of
    // the creation, move to .bak.
    boxes.answer(platform::MbResult::Ok);
    f.view->onCommand(3234);
    EXPECT_EQ(fileBytes(chosen + u".bak"_s), good);
    EXPECT_EQ(TransferDataFile::read(chosen).data.kingaku, 2500);
}

TEST(TransferView, AFileNamedOnTheCommandLineOpensOnceAndGoesToTheRecentList)
{
    platform::Registry store;
    platform::MessageBoxRecorder boxes;
    TransferFileData d;
    d.kouzabangou = u"98765"_s;
    d.tsushinran = u"コマンドライン"_s;
    const QString path = QDir(test::scratchDir()).filePath(u"view-clicked.yf"_s);
    ASSERT_TRUE(TransferDataFile::write(path, d).ok);
    store.writeString(u"FileYF"_s, u"Path"_s, u"/elsewhere/old.yf"_s);
    // DblClickedFilePath names a file to open at start-up. It wins over FileYF Path, which is
    // rewritten to it, and it is then emptied rather than removed, so it opens only once.
    store.writeString(u"Common"_s, u"DblClickedFilePath"_s, path);
    Form f(store);
    EXPECT_EQ(f.c().Kouzabangou->text(), u"98765"_s);
    EXPECT_EQ(f.c().Tsushinran->toPlainText(), u"コマンドライン"_s);
    EXPECT_EQ(f.c().FilePath->text(), path);
    EXPECT_EQ(store.readString(u"FileYF"_s, u"Path"_s, QString()), path);
    EXPECT_TRUE(store.hasValue(u"Common"_s, u"DblClickedFilePath"_s));
    EXPECT_TRUE(store.readString(u"Common"_s, u"DblClickedFilePath"_s, u"x"_s).isEmpty());
    // The file opened at start-up is pushed to the recent list exactly once.
    EXPECT_EQ(f.pushed, QStringList{u"Common\\RecentYF|"_s + path});
    EXPECT_EQ(boxes.count(), 0) << boxes.texts().join(u'|').toStdString();
}

TEST(TransferView, AssociationOfYfFilesAsksRegistersAndRemoves)
{
    platform::Registry store;
    platform::MessageBoxRecorder boxes;
    Form f(store);
    // The association is written under a scratch data home without running the desktop tools, and
    // with a fixed program path.
    const QString home = test::scratchDir() + u"/xdg"_s;
    f.view->services().associationDataHome = home;
    f.view->services().associationRunsTools = false;
    f.view->services().programPath = [] { return u"/usr/bin/morvik"_s; };
    // Yes answers the confirmation. The first run registers; the second, on the same home, removes
    // the registration.
    boxes.answer(platform::MbResult::Yes);
    ASSERT_TRUE(f.view->onCommand(3521));
    ASSERT_EQ(boxes.count(), 2);
    EXPECT_EQ(boxes.boxes()[0].caption, u"Morvikの関連付け設定"_s);
    EXPECT_TRUE(boxes.texts()[0].contains(u".yf"_s)) << boxes.texts()[0].toStdString();
    EXPECT_EQ(boxes.texts()[1], u"関連付けができました"_s);
    // Registering leaves files under applications in the data home, and removing leaves none.
    EXPECT_FALSE(QDir(home + u"/applications"_s).isEmpty());

    boxes.clear();
    boxes.answer(platform::MbResult::Yes);
    f.view->onCommand(3521);
    EXPECT_EQ(boxes.boxes()[0].caption, u"Morvikの関連付け解除"_s);
    EXPECT_EQ(boxes.texts().value(1), u"関連付けを解除しました"_s);
    EXPECT_TRUE(QDir(home + u"/applications"_s).isEmpty());
}

// 設定のエキスポート writes the form first, then the whole store; 設定のインポート
// of that file asks, flags the form so that its close writes nothing, and
// the file's values hold from the next start.
TEST(TransferView, SettingsExportAndImportRunOnTheTransferForm)
{
    const QDir dir(QDir(test::scratchDir()).filePath(u"transfer-settings"_s));
    ASSERT_TRUE(dir.mkpath(u"."_s));
    const QString storePath = dir.filePath(u"store.reg"_s);
    const QString exported = dir.filePath(u"RegistryOfMorvik.reg"_s);
    QFile::remove(storePath);
    QFile::remove(exported);
    {
        // A file-backed store, so the import can be applied when it goes away and read back by a
        // new Registry on the same path.
        platform::Registry store(storePath);
        platform::MessageBoxRecorder boxes;
        Form f(store);
        const TransferFormControls& c = f.c();
        Form::userText(c.Tsushinran, u"書き出す通信"_s);
        c.Kingaku->setText(u"1200"_s);

        // Cancelled: nothing written, nothing asked.
        f.view->AskExportFolder = [] { return std::optional<QString>(); };
        ASSERT_TRUE(f.view->onCommand(3511));
        EXPECT_FALSE(QFile::exists(exported));
        f.view->AskExportFolder = [&dir] { return std::optional<QString>(dir.path()); };
        ASSERT_TRUE(f.view->onCommand(3511));
        EXPECT_EQ(boxes.texts(), QStringList{u"エキスポート完了！"_s});
        // Export first writes the form and View Number 3 to the store, so the exported file holds
        // the typed values.
        EXPECT_EQ(store.readInt(u"Common"_s, u"View Number"_s, -1), 3);
        EXPECT_EQ(store.readString(kSection, u"Tsushinran"_s, QString()), u"書き出す通信"_s);
        ASSERT_TRUE(QFile::exists(exported));
        EXPECT_NE(f.view->preview(), nullptr) << "the preview comes back after the export";

        // Changed after the export, then the export brought back.
        boxes.clear();
        Form::userText(c.Tsushinran, u"変更"_s);
        c.Kingaku->setText(u"3400"_s);
        f.view->AskImportFile = [] { return std::optional<QString>(); };
        ASSERT_TRUE(f.view->onCommand(3512));
        EXPECT_EQ(boxes.count(), 0);
        // A cancelled import asks nothing and leaves ImportedFlag at 0.
        EXPECT_EQ(f.view->ImportedFlag, 0);
        f.view->AskImportFile = [&exported] { return std::optional<QString>(exported); };
        boxes.answer(platform::MbResult::Yes);
        ASSERT_TRUE(f.view->onCommand(3512));
        ASSERT_EQ(boxes.count(), 1);
        EXPECT_EQ(boxes.boxes()[0].buttons, platform::MbButtons::YesNo);
        EXPECT_TRUE(boxes.texts()[0].contains(QDir::toNativeSeparators(exported))) << boxes.texts()[0].toStdString();
        EXPECT_EQ(f.view->ImportedFlag, 1);
        // ImportedFlag 1 makes the close write nothing, so the changes made after the export never
        // reach the store before the pending import is applied.
        EXPECT_TRUE(store.hasPendingImport());
    }  // the form closes, then the store applies the import as the program ends

    platform::Registry next(storePath);
    // The next start sees the exported values, not the changes made after the export.
    EXPECT_EQ(next.readString(kSection, u"Tsushinran"_s, QString()), u"書き出す通信"_s);
    EXPECT_EQ(next.readString(kSection, u"Kingaku"_s, QString()), u"1200"_s);
    platform::MessageBoxRecorder boxes;
    Form again(next);
    EXPECT_EQ(again.c().Tsushinran->toPlainText(), u"書き出す通信"_s);
    EXPECT_EQ(again.c().Kingaku->text(), u"1200"_s);
}

// The file in use at start-up: gone, it is named in one message and stays in
// use (閉じる lets it go); NoFileText reads nothing and shows nothing.
TEST(TransferView, StartUpWithAMissingFileOrNoFileKeepsTheFormsValues)
{
    // messages is the expected box count and shown the expected FilePath text; the stored path is
    // kept in both cases.
    struct Case { const char* name; QString path; int messages; QString shown; };
    const QString gone = QDir(test::scratchDir()).filePath(u"gone.yf"_s);
    const Case cases[] = {{"missing", gone, 1, gone}, {"no file", NoFileText, 0, QString()}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        platform::Registry store;
        platform::MessageBoxRecorder boxes;
        store.writeString(u"FileYF"_s, u"Path"_s, k.path);
        store.writeString(kSection, u"Tsushinran"_s, u"前の通信"_s);
        Form f(store);
        EXPECT_EQ(boxes.count(), k.messages) << boxes.texts().join(u'|').toStdString();
        EXPECT_EQ(f.c().FilePath->text(), k.shown);
        EXPECT_EQ(f.c().Tsushinran->toPlainText(), u"前の通信"_s);
        // A missing file is not dropped from FileYF Path at start-up.
        EXPECT_EQ(store.readString(u"FileYF"_s, u"Path"_s, QString()), k.path);
        EXPECT_NE(f.view->preview(), nullptr);
    }
}

// A requester job into a PDF: one page per requester, each with its own
// postcode, and the form shows the last one printed afterwards.
TEST(TransferView, ARequesterJobPrintsOnePagePerRequester)
{
    platform::Registry store;
    platform::MessageBoxRecorder boxes;
    store.writeInt(kSection, u"SashidasFile"_s, 1);
    store.writeString(kSender, u"Path"_s, scratchFile(u"view-sender-job.csv"_s, kThree));
    store.writeInt(kSender, u"Page"_s, 1);
    Form f(store);
    const QString pdf = QDir(test::scratchDir()).filePath(u"view-requesters.pdf"_s);
    QFile::remove(pdf);
    // PrinterSettings points at local defaults and the loop's printer is set to write a PDF, so
    // the job needs no printer.
    platform::PrinterDefaults defaults;
    f.view->PrinterSettings = &defaults;
    f.view->SetUpPrintLoop = [&pdf](platform::PrintLoop& loop) {
        loop.setPrinterConfig([&pdf](QPrinter& printer) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
        });
    };
    // With requester printing on, the job prints one page per requester and leaves the form on the
    // last one, page 3.
    f.view->runPrintLoop(57608);
    EXPECT_EQ(boxes.count(), 0) << boxes.texts().join(u'|').toStdString();
    EXPECT_EQ(f.c().Yubinbango->text(), u"100-0003"_s);
    EXPECT_EQ(f.c().Page->text(), u"3"_s);

    QProcess info;
    // Relies on the pdfinfo and pdftotext tools being on the path.
    info.start(u"pdfinfo"_s, {pdf});
    ASSERT_TRUE(info.waitForFinished(20000));
    EXPECT_TRUE(QString::fromUtf8(info.readAllStandardOutput()).contains(QRegularExpression(u"Pages:\\s+3\\b"_s)));
    for (int page = 1; page <= 3; ++page) {
        QProcess text;
        text.start(u"pdftotext"_s, {u"-f"_s, QString::number(page), u"-l"_s, QString::number(page), pdf, u"-"_s});
        ASSERT_TRUE(text.waitForFinished(20000));
        // Whitespace is removed, so each page's text must contain its requester's postcode digits,
        // such as 0001 for 100-0001.
        const QString found = QString::fromUtf8(text.readAllStandardOutput()).remove(QRegularExpression(u"\\s"_s));
        EXPECT_TRUE(found.contains(u"000%1"_s.arg(page))) << page << ": " << found.toStdString();
    }
}

TEST(TransferView, AJobIsRefusedWithoutAPreviewOrWithoutRequesters)
{
    platform::Registry store;
    platform::MessageBoxRecorder boxes;
    store.writeInt(kSection, u"SashidasFile"_s, 1);
    // An empty sender file leaves requester printing on with no requesters, so the job is refused
    // with an exclamation.
    store.writeString(kSender, u"Path"_s, scratchFile(u"view-sender-empty.csv"_s, QByteArray()));
    Form f(store);
    platform::PrinterDefaults defaults;
    f.view->PrinterSettings = &defaults;
    f.view->runPrintLoop(57608);
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.boxes()[0].icon, platform::MbIcon::Exclamation);
    boxes.clear();

    f.c().SashidasFile->click();  // off: one page of the form's own values
    // With requester printing off there is a page to print, but without the preview the job is
    // still refused, with its own message.
    f.view->destroyPreview();
    f.view->runPrintLoop(57608);
    EXPECT_EQ(boxes.texts(), QStringList{u"プレビューが表示されていないと\n印刷できません"_s});
}

} // namespace
} // namespace morvik
