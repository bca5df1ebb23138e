/*
 * These tests move values between a FormView's controls and its member fields through
 * doDataExchange: updateData(false) fills the controls and updateData(true) reads them back. The
 * radio buttons and list map to an index, with -1 for none. Texts carry a length limit and numbers
 * are parsed strictly. A refused value shows one exclamation box, stops the pass, and leaves focus
 * and selection on that control. Filling emits no user signals. FormView also finds controls by id
 * and places them in dialog units.
 */
#include "platform/ui/DataExchange.h"
#include "platform/ui/FormView.h"
#include "platform/ui/MessageBoxRecorder.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

using namespace platform;

namespace {

// A small form in the shape of the address form: texts with limits, a combo
// box with an edit, a number edit, a check box, a radio group and a
// drop-down list.
class SampleForm : public FormView {
public:
    // The size and every place() rectangle are in dialog units and are turned into pixels by
    // units().toPixels, as checked at the end of this file.
    SampleForm() : FormView(QSize(247, 300))
    {
        address = place(new QLineEdit(this), 50, 10, 150, 12);
        honorific = place(new QComboBox(this), 50, 26, 40, 60);
        honorific->setEditable(true);
        honorific->addItems({QStringLiteral("様"), QStringLiteral("殿"), QStringLiteral("御中")});
        width = place(new QLineEdit(this), 50, 42, 30, 12);
        both = place(new QCheckBox(QStringLiteral("宛先と差出人同時印刷(&C)"), this), 10, 58, 120, 10);
        addressee = place(new QRadioButton(QStringLiteral("宛先(&A)"), this), 10, 72, 50, 10);
        sender = place(new QRadioButton(QStringLiteral("差出人(&B)"), this), 70, 72, 50, 10);
        size = place(new QComboBox(this), 50, 86, 80, 60);
        size->addItems({QStringLiteral("長形3号"), QStringLiteral("長形40号"), QStringLiteral("長形4号")});
        // These ids are what control(), controlAs() and controlId() look up in the FormView test.
        setControlId(address, 21241);
        setControlId(width, 21193);
    }

    // The order of the calls matters on reading. The number comes before address, so a bad number
    // leaves jusho1 unwritten. The address comes before honorific, so a refused address leaves
    // keisho as it was.
    void doDataExchange(DataExchange& dx) override
    {
        // switchNumber is the index into this list: 0 checks addressee, 1 checks sender, and -1
        // checks neither.
        dx.radio({addressee, sender}, switchNumber);
        dx.check(both, asDoji);
        dx.listIndex(size, futoSize);
        dx.number(width, futoHaba);
        // The limit 100 becomes the edit's maxLength and is checked again when the text is read
        // back.
        dx.text(address, jusho1, 100);
        dx.text(honorific, keisho, 20);
    }

    QLineEdit* address = nullptr;
    QComboBox* honorific = nullptr;
    QLineEdit* width = nullptr;
    QCheckBox* both = nullptr;
    QRadioButton* addressee = nullptr;
    QRadioButton* sender = nullptr;
    QComboBox* size = nullptr;

    int switchNumber = 0;
    int asDoji = 0;
    int futoSize = 0;
    int futoHaba = 0;
    QString jusho1;
    QString keisho;
};

} // namespace

TEST(DataExchange, RoundTripOfEveryKind)
{
    SampleForm f;
    f.switchNumber = 1;
    f.asDoji = 1;
    f.futoSize = 2;
    f.futoHaba = -90;
    f.jusho1 = QStringLiteral("東京都千代田区千代田1-1");
    // The edit takes a value missing from the items, and currentText returns it.
    f.keisho = QStringLiteral("先生");  // not in the list: goes into the edit
    ASSERT_TRUE(f.updateData(false));
    EXPECT_TRUE(f.sender->isChecked());
    EXPECT_FALSE(f.addressee->isChecked());
    EXPECT_EQ(f.size->currentText(), QStringLiteral("長形4号"));
    EXPECT_EQ(f.width->text(), QStringLiteral("-90"));
    EXPECT_EQ(f.honorific->currentText(), QStringLiteral("先生"));

    // Fields get stray values before reading, so the asserts prove the read overwrote each one.
    f.switchNumber = f.asDoji = f.futoSize = f.futoHaba = 7;
    f.jusho1.clear();
    f.keisho.clear();
    ASSERT_TRUE(f.updateData(true));
    EXPECT_EQ(f.switchNumber, 1);
    EXPECT_EQ(f.asDoji, 1);
    EXPECT_EQ(f.futoSize, 2);
    EXPECT_EQ(f.futoHaba, -90);
    EXPECT_EQ(f.jusho1, QStringLiteral("東京都千代田区千代田1-1"));
    EXPECT_EQ(f.keisho, QStringLiteral("先生"));
}

TEST(DataExchange, NoneCheckedAndNoneSelectedRoundTripAsMinusOne)
{
    SampleForm f;
    // With an exclusive group, -1 can uncheck both buttons only if the exclusivity is lifted
    // during the fill. The last line checks that it is restored.
    auto* group = new QButtonGroup(&f);  // exclusive groups too
    group->addButton(f.addressee);
    group->addButton(f.sender);
    f.switchNumber = 0;
    f.updateData(false);
    EXPECT_TRUE(f.addressee->isChecked());
    f.switchNumber = -1;
    // An index past the three items leaves no selection, so it reads back as -1.
    f.futoSize = 99;  // past the list
    f.updateData(false);
    EXPECT_FALSE(f.addressee->isChecked());
    EXPECT_FALSE(f.sender->isChecked());
    EXPECT_EQ(f.size->currentIndex(), -1);
    f.switchNumber = f.futoSize = 5;
    f.updateData(true);
    EXPECT_EQ(f.switchNumber, -1);
    EXPECT_EQ(f.futoSize, -1);
    EXPECT_TRUE(group->exclusive()) << "exclusivity comes back after the fill";
}

TEST(DataExchange, FillingTheControlsEmitsNoUserSignals)
{
    SampleForm f;
    // textEdited, activated and clicked come only from user action, so each spy must stay at 0
    // after the fill.
    QSignalSpy edited(f.address, &QLineEdit::textEdited);
    QSignalSpy activated(f.size, &QComboBox::activated);
    QSignalSpy comboEdited(f.honorific->lineEdit(), &QLineEdit::textEdited);
    QSignalSpy comboActivated(f.honorific, &QComboBox::activated);
    QSignalSpy clicked(f.both, &QCheckBox::clicked);
    QSignalSpy radioClicked(f.sender, &QRadioButton::clicked);
    f.jusho1 = QStringLiteral("a");
    f.keisho = QStringLiteral("殿");
    f.futoSize = 1;
    f.asDoji = 1;
    f.switchNumber = 1;
    f.updateData(false);
    for (QSignalSpy* s : {&edited, &activated, &comboEdited, &comboActivated, &clicked, &radioClicked})
        EXPECT_EQ(s->count(), 0);
    // The user typing is seen.
    QTest::keyClicks(f.address, QStringLiteral("b"));
    EXPECT_EQ(edited.count(), 1);
}

TEST(DataExchange, TheLimitStopsTypingPastIt)
{
    SampleForm f;
    // This is 99 characters against a limit of 100. Typing "xy" at the end admits only the x, and
    // the honorific's 19 of 20 behave the same way.
    f.jusho1 = QString(99, QChar(0x3042));
    f.keisho = QString(19, QChar(0x69D8));
    f.updateData(false);
    EXPECT_EQ(f.address->maxLength(), 100);
    f.address->end(false);
    QTest::keyClicks(f.address, QStringLiteral("xy"));
    EXPECT_EQ(f.address->text().size(), 100) << "the 101st character is refused";
    f.honorific->lineEdit()->end(false);
    QTest::keyClicks(f.honorific->lineEdit(), QStringLiteral("xy"));
    EXPECT_EQ(f.honorific->currentText().size(), 20);
}

TEST(DataExchange, ALongerTextFromElsewhereShowsWholeAndIsRefusedOnSave)
{
    // The recorder collects message boxes instead of showing them, so their count, text, icon and
    // caption can be checked.
    MessageBoxRecorder boxes;
    SampleForm f;
    const QString longText(150, QLatin1Char('x'));
    f.jusho1 = longText;
    f.keisho = QStringLiteral("様");
    f.updateData(false);
    EXPECT_EQ(f.address->text(), longText) << "nothing is cut silently";

    f.futoHaba = 1;
    f.keisho = QStringLiteral("old");
    // The 150-character address passes its limit of 100, so reading fails with a single box that
    // names the limit and carries the program's caption.
    EXPECT_FALSE(f.updateData(true));
    ASSERT_EQ(boxes.count(), 1);
    EXPECT_EQ(boxes.texts().front(), QStringLiteral("100 文字以内で入力してください。"));
    EXPECT_EQ(boxes.boxes().front().icon, MbIcon::Exclamation);
    EXPECT_EQ(boxes.boxes().front().caption, QStringLiteral("Morvik"));
    EXPECT_EQ(f.keisho, QStringLiteral("old")) << "fields after the refused one keep their values";
}

TEST(DataExchange, NumberParsing)
{
    // The cases accept an optional sign and surrounding spaces around ASCII digits within int
    // range. They reject an empty text, a lone sign, letters, inner spaces, full-width digits,
    // 2147483648 (one past the int maximum) and decimals.
    struct Case {
        const char* text;
        bool ok;
        int value;
    };
    const Case cases[] = {
        {"120", true, 120},         {" 42 ", true, 42},
        {"-5", true, -5},           {"+7", true, 7},
        {"0", true, 0},             {"2147483647", true, 2147483647},
        {"", false, 0},             {"-", false, 0},
        {"12a", false, 0},          {"1 2", false, 0},
        {"１２", false, 0},          {"2147483648", false, 0},
        {"1.5", false, 0},
    };
    for (const Case& c : cases) {
        MessageBoxRecorder boxes;
        SampleForm f;
        // The fill runs first, so jusho1's empty text sits in the address edit. If the pass went
        // on past the number, "keep" would be overwritten with an empty string.
        f.updateData(false);
        f.width->setText(QString::fromUtf8(c.text));
        f.futoHaba = -1;
        f.jusho1 = QStringLiteral("keep");
        const bool ok = f.updateData(true);
        EXPECT_EQ(ok, c.ok) << c.text;
        if (c.ok) {
            EXPECT_EQ(f.futoHaba, c.value) << c.text;
            EXPECT_EQ(boxes.count(), 0);
        } else {
            EXPECT_EQ(f.futoHaba, -1) << c.text;
            EXPECT_EQ(f.jusho1, QStringLiteral("keep")) << "the pass stops at the bad number";
            ASSERT_EQ(boxes.count(), 1) << c.text;
            EXPECT_EQ(boxes.texts().front(), QStringLiteral("整数を入力してください。"));
        }
    }
}

TEST(DataExchange, FocusGoesToTheRefusedControl)
{
    MessageBoxRecorder boxes;
    SampleForm f;
    // Only a shown, active window gives its widgets real focus, so hasFocus can be trusted below.
    f.show();
    f.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    f.updateData(false);
    f.width->setText(QStringLiteral("abc"));
    f.address->setFocus();
    EXPECT_FALSE(f.updateData(true));
    EXPECT_TRUE(f.width->hasFocus());
    // The refused text is selected whole so the user can retype it at once.
    EXPECT_EQ(f.width->selectedText(), QStringLiteral("abc"));
}

TEST(FormView, ControlsAreKnownByIdAndPlacedInDialogUnits)
{
    SampleForm f;
    EXPECT_EQ(f.control(21241), f.address);
    EXPECT_EQ(f.controlAs<QLineEdit>(21193), f.width);
    // controlAs returns null when the id's widget is of another type, and an unknown id gives null
    // as well.
    EXPECT_EQ(f.controlAs<QComboBox>(21193), nullptr);
    EXPECT_EQ(f.control(1), nullptr);
    EXPECT_EQ(f.controlId(f.width), 21193);
    EXPECT_EQ(f.address->geometry(), f.units().toPixels(50, 10, 150, 12));
    // QWidget:: is spelled out because SampleForm's member `size` hides QWidget::size().
    EXPECT_EQ(f.QWidget::size(), f.units().toPixels(QSize(247, 300)));
    delete f.width;
    EXPECT_EQ(f.control(21193), nullptr) << "a deleted control is forgotten";
}
