/*
 * Tests the operation options dialog and its three small confirmation dialogs against the Common
 * section of a registry store that each test owns. The options dialog reads nine values when it
 * opens, shows them in check boxes and in two groups of seven radio buttons, and writes all nine
 * only on OK. Each confirmation dialog instead writes its one value at every click of its box and
 * keeps the box's state in a member that can be read after it closes. A MessageBoxRecorder
 * captures message boxes, so the help messages can be counted and compared.
 */
#include "dialogs/DlgSosaOption.h"
#include "dialogs/DlgSosaOptionDirty.h"
#include "dialogs/DlgSosaOptionKakunin.h"
#include "dialogs/DlgSosaOptionShinki.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "tests/support/TestSupport.h"

#include <QCoreApplication>
#include <QKeyEvent>

#include <QCheckBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

namespace morvik
{
namespace
{

const QString kCommon = QStringLiteral("Common");

// The nine option values with their check box (0 for the radio groups).
struct OptionRow {
    // For the radio rows the default is the index of the checked button, 6 out of 0 to 6.
    const char* name;
    int defaultValue;
    int box;
};
const OptionRow kOptions[] = {
    {"TsuikaGoShinki", 0, DlgSosaOption::IdTsuikaGoShinki},
    {"DirtyWarning", 1, DlgSosaOption::IdDirtyWarning},
    {"TsuikaMessage", 1, DlgSosaOption::IdTsuikaMessage},
    {"UwagakiMessage", 1, DlgSosaOption::IdUwagakiMessage},
    {"SakujoMessage", 1, DlgSosaOption::IdSakujoMessage},
    {"TorokumeiTensha", 1, DlgSosaOption::IdTorokumeiTensha},
    {"A TorokumeiTensha", 6, 0},
    {"S TorokumeiTensha", 6, 0},
    {"FileBackup", 1, DlgSosaOption::IdFileBackup},
};

int checkedIndex(const DlgSosaOption& dlg, bool addressee)
{
    // Scans the seven buttons of one group and returns the first checked index, or -1 when none is
    // checked.
    for (int i = 0; i < 7; ++i) {
        if (dlg.radio(addressee, i)->isChecked())
            return i;
    }
    return -1;
}

TEST(DlgSosaOption, FirstStartShowsTheDefaultsAndWritesNothing)
{
    platform::Registry reg{QString()};
    DlgSosaOption dlg;
    dlg.setRegistry(&reg);
    // open() reads the store; with nothing stored, every control shows its row's default.
    dlg.open();

    for (const OptionRow& row : kOptions) {
        if (row.box) {
            EXPECT_EQ(dlg.checkBox(row.box)->isChecked(), row.defaultValue == 1) << row.name;
        }
    }
    // Index 6 is the 名前 button in both groups.
    EXPECT_EQ(checkedIndex(dlg, true), 6);
    EXPECT_EQ(checkedIndex(dlg, false), 6);
    EXPECT_EQ(dlg.radio(true, 6)->text(), QStringLiteral("名前"));
    EXPECT_TRUE(dlg.groupBox(true)->isEnabled());

    dlg.cancelButton()->click();
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_TRUE(reg.valueNames(kCommon).isEmpty());
}

TEST(DlgSosaOption, NineValuesRoundTripThroughOk)
{
    // Each row flips one value away from its default; OK must write back
    // exactly what was read, and all nine values.
    for (const OptionRow& changed : kOptions) {
        platform::Registry reg{QString()};
        // A box row flips 0/1, and a radio row picks 2 instead of the default 6, so each stored
        // value differs from its default and a dropped or swapped value would show.
        const int stored = changed.box ? 1 - changed.defaultValue : 2;
        reg.writeInt(kCommon, QString::fromLatin1(changed.name), stored);

        DlgSosaOption dlg;
        dlg.setRegistry(&reg);
        dlg.open();
        dlg.okButton()->click();
        ASSERT_EQ(dlg.result(), QDialog::Accepted);

        for (const OptionRow& row : kOptions) {
            const QString name = QString::fromLatin1(row.name);
            // OK writes all nine values, the unchanged defaults too.
            ASSERT_TRUE(reg.hasValue(kCommon, name)) << row.name;
            const int expected = &row == &changed ? stored : row.defaultValue;
            EXPECT_EQ(reg.readInt(kCommon, name, -99), expected)
                << row.name << " after changing " << changed.name;
        }
    }
}

TEST(DlgSosaOption, UserChoicesAreWrittenOnOkAndNotOnCancel)
{
    platform::Registry reg{QString()};
    DlgSosaOption dlg;
    dlg.setRegistry(&reg);

    dlg.open();
    dlg.checkBox(DlgSosaOption::IdSakujoMessage)->click();
    dlg.checkBox(DlgSosaOption::IdTsuikaGoShinki)->click();
    dlg.radio(true, 1)->click();
    dlg.radio(false, 5)->click();
    dlg.cancelButton()->click();
    EXPECT_TRUE(reg.valueNames(kCommon).isEmpty());

    // The next opening starts from the store again, not from the last state.
    dlg.open();
    EXPECT_TRUE(dlg.checkBox(DlgSosaOption::IdSakujoMessage)->isChecked());
    // The cancelled radio choice is gone, and the group shows 6 again.
    EXPECT_EQ(checkedIndex(dlg, true), 6);
    dlg.checkBox(DlgSosaOption::IdSakujoMessage)->click();
    dlg.checkBox(DlgSosaOption::IdTsuikaGoShinki)->click();
    dlg.radio(true, 1)->click();
    dlg.radio(false, 5)->click();
    dlg.okButton()->click();

    EXPECT_EQ(reg.readInt(kCommon, QStringLiteral("SakujoMessage"), -1), 0);
    EXPECT_EQ(reg.readInt(kCommon, QStringLiteral("TsuikaGoShinki"), -1), 1);
    EXPECT_EQ(reg.readInt(kCommon, QStringLiteral("A TorokumeiTensha"), -1), 1);
    EXPECT_EQ(reg.readInt(kCommon, QStringLiteral("S TorokumeiTensha"), -1), 5);
    // OK also leaves the chosen values in the dialog's members.
    EXPECT_EQ(dlg.m_nATorokumeiTensha, 1);
    EXPECT_EQ(dlg.m_nSTorokumeiTensha, 5);
    EXPECT_EQ(dlg.m_nSakujoMessage, 0);
}

TEST(DlgSosaOption, ClearingTheCopyBoxGreysBothGroupsAndKeepsTheChoices)
{
    platform::Registry reg{QString()};
    reg.writeInt(kCommon, QStringLiteral("A TorokumeiTensha"), 2);
    reg.writeInt(kCommon, QStringLiteral("S TorokumeiTensha"), 4);
    DlgSosaOption dlg;
    dlg.setRegistry(&reg);
    dlg.open();

    // Unticking the copy box disables both groups and all fourteen buttons, but their checked
    // buttons stay and are written unchanged.
    dlg.checkBox(DlgSosaOption::IdTorokumeiTensha)->click();
    for (bool addressee : {true, false}) {
        EXPECT_FALSE(dlg.groupBox(addressee)->isEnabled());
        for (int i = 0; i < 7; ++i)
            EXPECT_FALSE(dlg.radio(addressee, i)->isEnabled());
    }
    dlg.okButton()->click();
    EXPECT_EQ(reg.readInt(kCommon, QStringLiteral("TorokumeiTensha"), -1), 0);
    EXPECT_EQ(reg.readInt(kCommon, QStringLiteral("A TorokumeiTensha"), -1), 2);
    EXPECT_EQ(reg.readInt(kCommon, QStringLiteral("S TorokumeiTensha"), -1), 4);

    // Opened again with the box clear, the groups start greyed; ticking it
    // brings them back.
    dlg.open();
    // Greyed but still checked at 4, as stored.
    EXPECT_FALSE(dlg.radio(false, 4)->isEnabled());
    EXPECT_TRUE(dlg.radio(false, 4)->isChecked());
    dlg.checkBox(DlgSosaOption::IdTorokumeiTensha)->click();
    EXPECT_TRUE(dlg.radio(false, 4)->isEnabled());
    EXPECT_TRUE(dlg.groupBox(true)->isEnabled());
}

TEST(DlgSosaOption, StoredChoiceOutsideTheFieldsShowsTheDefault)
{
    platform::Registry reg{QString()};
    // Both stored values lie outside 0 to 6, so each group falls back to button 6, and OK writes 6
    // over them.
    reg.writeInt(kCommon, QStringLiteral("A TorokumeiTensha"), 9);
    reg.writeInt(kCommon, QStringLiteral("S TorokumeiTensha"), -1);
    DlgSosaOption dlg;
    dlg.setRegistry(&reg);
    dlg.open();
    EXPECT_EQ(checkedIndex(dlg, true), 6);
    EXPECT_EQ(checkedIndex(dlg, false), 6);
    dlg.okButton()->click();
    EXPECT_EQ(reg.readInt(kCommon, QStringLiteral("A TorokumeiTensha"), -1), 6);
    EXPECT_EQ(reg.readInt(kCommon, QStringLiteral("S TorokumeiTensha"), -1), 6);
}

TEST(DlgSosaOption, HelpWithoutInstalledPagesSaysSo)
{
    platform::Registry reg{QString()};
    platform::MessageBoxRecorder boxes;
    DlgSosaOption dlg;
    dlg.setRegistry(&reg);
    // The scratch folder, used as the program folder, holds no help pages, so help reports this in
    // a message box.
    dlg.m_strProgramFolder = morvik::test::scratchDir();
    dlg.open();

    // The help button and F1 on a control give the same message; neither closes the dialog nor
    // writes a value.
    dlg.helpButton()->click();
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QCoreApplication::sendEvent(dlg.checkBox(DlgSosaOption::IdFileBackup), &f1);

    ASSERT_EQ(boxes.count(), 2);
    EXPECT_FALSE(boxes.texts().at(0).isEmpty());
    EXPECT_EQ(boxes.texts().at(0), boxes.texts().at(1));
    EXPECT_TRUE(dlg.isVisible());
    EXPECT_TRUE(reg.valueNames(kCommon).isEmpty());
}

TEST(DlgSosaOptionDirty, BoxWritesDirtyWarningAtEachClick)
{
    platform::Registry reg{QString()};
    DlgSosaOptionDirty dlg;
    dlg.setRegistry(&reg);
    // The question is set before open and shown in the label.
    dlg.m_strQuestion = QStringLiteral("このままファイルを閉じていいですか？");
    dlg.open();

    EXPECT_EQ(dlg.questionLabel()->text(), dlg.m_strQuestion);
    EXPECT_FALSE(dlg.noShowBox()->isChecked());
    EXPECT_FALSE(reg.hasValue(kCommon, QStringLiteral("DirtyWarning")));

    // Each click writes at once: ticked writes 0 and unticked writes 1.
    dlg.noShowBox()->click();
    EXPECT_EQ(reg.readInt(kCommon, QStringLiteral("DirtyWarning"), -1), 0);
    dlg.noShowBox()->click();
    EXPECT_EQ(reg.readInt(kCommon, QStringLiteral("DirtyWarning"), -1), 1);
    dlg.noShowBox()->click();
    EXPECT_EQ(reg.readInt(kCommon, QStringLiteral("DirtyWarning"), -1), 0);

    // Three clicks leave the box ticked, so m_nNoShow is 1 even though No closed the dialog.
    dlg.noButton()->click();
    EXPECT_EQ(dlg.result(), QDialog::Rejected);
    EXPECT_EQ(dlg.m_nNoShow, 1); // readable after the dialog closed

    // Each run starts unticked, with the new question.
    dlg.m_strQuestion = QStringLiteral("このままファイルを切り替えてもいいですか？");
    // Reopening resets the box and the member to unticked; the store keeps the 0 written earlier,
    // since no click rewrote it.
    dlg.open();
    EXPECT_FALSE(dlg.noShowBox()->isChecked());
    EXPECT_EQ(dlg.m_nNoShow, 0);
    EXPECT_EQ(dlg.questionLabel()->text(), dlg.m_strQuestion);
    dlg.yesButton()->click();
    EXPECT_EQ(dlg.result(), QDialog::Accepted);
    EXPECT_EQ(reg.readInt(kCommon, QStringLiteral("DirtyWarning"), -1), 0);
}

TEST(DlgSosaOptionKakunin, BoxWritesTheValueOfTheMessageShown)
{
    // Each message selects the value its box writes; any other message, even an empty one, falls
    // to DirtyWarning.
    struct Case {
        const char* message;
        const char* value;
    } cases[] = {
        {"追加しました。", "TsuikaMessage"},
        {"上書きしました。", "UwagakiMessage"},
        {"削除しました。", "SakujoMessage"},
        {"ほかの知らせ", "DirtyWarning"},
        {"", "DirtyWarning"},
    };
    const QStringList all = {QStringLiteral("TsuikaMessage"), QStringLiteral("UwagakiMessage"),
                             QStringLiteral("SakujoMessage"), QStringLiteral("DirtyWarning")};
    for (const Case& c : cases) {
        platform::Registry reg{QString()};
        DlgSosaOptionKakunin dlg;
        dlg.setRegistry(&reg);
        dlg.m_strMessage = QString::fromUtf8(c.message);
        dlg.open();
        EXPECT_FALSE(dlg.noShowBox()->isChecked());

        dlg.noShowBox()->click();
        const QString value = QString::fromLatin1(c.value);
        EXPECT_EQ(reg.readInt(kCommon, value, -1), 0) << c.message;
        // Only the selected value is written, never one of the others.
        for (const QString& other : all) {
            if (other != value) {
                EXPECT_FALSE(reg.hasValue(kCommon, other))
                    << c.message << " wrote " << other.toStdString();
            }
        }
        dlg.noShowBox()->click();
        EXPECT_EQ(reg.readInt(kCommon, value, -1), 1) << c.message;
        dlg.okButton()->click();
        // Two clicks leave the box unticked, so m_nNoShow ends at 0.
        EXPECT_EQ(dlg.m_nNoShow, 0);
    }
}

TEST(DlgSosaOptionKakunin, MessageIsPaintedOnAWhitePatch)
{
    // For 300 × 200 the patch starts at 0.35 × 300 = 105 across.
    EXPECT_EQ(DlgSosaOptionKakunin::messagePatch(QSize(300, 200)),
              QRect(QPoint(105, 12), QPoint(239, 59)));
    EXPECT_EQ(DlgSosaOptionKakunin::messageOrigin(QSize(300, 200)), QPoint(120, 28));
    // Truncated, not rounded: 0.35 × 299 = 104.65.
    EXPECT_EQ(DlgSosaOptionKakunin::messagePatch(QSize(299, 199)).topLeft(), QPoint(104, 11));

    platform::Registry reg{QString()};
    DlgSosaOptionKakunin dlg;
    dlg.setRegistry(&reg);
    dlg.m_strMessage = QStringLiteral("削除しました。");
    dlg.open();
    QImage image(dlg.size(), QImage::Format_RGB32);
    // The image is filled gray first, so white inside the patch can only come from the dialog's
    // own painting.
    image.fill(Qt::gray);
    dlg.render(&image);

    const QRect patch = DlgSosaOptionKakunin::messagePatch(dlg.size());
    // Checked one pixel inside the top-left and bottom-right corners.
    EXPECT_EQ(image.pixelColor(patch.topLeft() + QPoint(1, 1)), QColor(Qt::white));
    EXPECT_EQ(image.pixelColor(patch.bottomRight() - QPoint(1, 1)), QColor(Qt::white));
    // Some ink of the message inside the patch, right of the origin.
    const QPoint origin = DlgSosaOptionKakunin::messageOrigin(dlg.size());
    int dark = 0;
    // Counts dark pixels (gray below 128) in up to 16 rows from the origin, stopping at the
    // patch's right and bottom edges; more than 20 means text was drawn.
    for (int y = origin.y(); y < origin.y() + 16 && y <= patch.bottom(); ++y) {
        for (int x = origin.x(); x <= patch.right(); ++x)
            dark += qGray(image.pixel(x, y)) < 128 ? 1 : 0;
    }
    EXPECT_GT(dark, 20);
}

TEST(DlgSosaOptionShinki, BoxStartsFromTheFormAndWritesEachClick)
{
    for (int preset : {0, 1}) {
        platform::Registry reg{QString()};
        DlgSosaOptionShinki dlg;
        dlg.setRegistry(&reg);
        dlg.m_nTsuikaGoShinki = preset;
        // The box starts from the member the form sets, and opening writes nothing.
        dlg.open();
        EXPECT_EQ(dlg.newEntryBox()->isChecked(), preset == 1);
        EXPECT_FALSE(reg.hasValue(kCommon, QStringLiteral("TsuikaGoShinki")));

        // Each click writes the box state directly: ticked writes 1.
        dlg.newEntryBox()->click();
        EXPECT_EQ(reg.readInt(kCommon, QStringLiteral("TsuikaGoShinki"), -1), 1 - preset);
        dlg.newEntryBox()->click();
        EXPECT_EQ(reg.readInt(kCommon, QStringLiteral("TsuikaGoShinki"), -1), preset);
        dlg.newEntryBox()->click();
        // Three clicks leave the box flipped from the preset, and after OK the member and the
        // store both hold that flipped value.
        dlg.okButton()->click();
        EXPECT_EQ(dlg.m_nTsuikaGoShinki, 1 - preset);
        EXPECT_EQ(reg.readInt(kCommon, QStringLiteral("TsuikaGoShinki"), -1), 1 - preset);
    }
}

TEST(DlgSosaOptionConfirmations, HaveNoCloseBoxAndTheirCaptions)
{
    DlgSosaOptionDirty dirty;
    DlgSosaOptionKakunin kakunin;
    DlgSosaOptionShinki shinki;
    const std::pair<QDialog*, const char*> dialogs[] = {
        {&dirty, "編集未保存警告"}, {&kakunin, "保存確認"}, {&shinki, "データ追加後「新規入力」"}};
    // Each of the three has its caption and has neither a close button nor a system menu.
    for (const auto& [dlg, caption] : dialogs) {
        EXPECT_EQ(dlg->windowTitle(), QString::fromUtf8(caption));
        EXPECT_FALSE(dlg->windowFlags() & Qt::WindowCloseButtonHint) << caption;
        EXPECT_FALSE(dlg->windowFlags() & Qt::WindowSystemMenuHint) << caption;
    }
    EXPECT_EQ(shinki.newEntryBox()->text(), QStringLiteral("データ追加後「新規入力」を ON にする(&A)"));
}

} // namespace
} // namespace morvik
