// A key pressed with Alt reaches no control, in every form and dialog of the
// program as it starts: X hands Alt+W on with its text ("w"), and the keys
// here come in the same way, to the window, with the text and Alt held. A
// letter or digit that names no mnemonic, or names one of a disabled
// control, types nothing; Alt+Space presses no button and ticks no box;
// Alt with PageDown, PageUp, Home, End or Up chooses no entry of a closed
// list; Alt with Backspace deletes nothing. Every field, list and preview
// stays as it was, the form unedited, no message or dialog comes up and the
// focus stays. A live mnemonic still moves the focus, whatever Shift;
// Alt+Down and Alt+Up open a combo box's list and close it; AltGr characters
// and plain letters still type.

#include "ModalWatch.h"
#include "SeenForm.h"
#include "StartedProgram.h"

#include "app/AddressFormIds.h"
#include "dialogs/DlgFutoSizeFree.h"
#include "tests/support/WindowKeys.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace morvik {
namespace {

using namespace Qt::StringLiterals;
using test::ModalWatch;
using test::Seen;
using test::StartedProgram;
namespace ids = AddressFormIds;

// One key with the text X gives it.
struct Key {
    Qt::Key key;
    QString text;
};
// Lower-case letters and digits.
std::vector<Key> characters(const char* typed)
{
    std::vector<Key> keys;
    for (const char* c = typed; *c; ++c) {
        const Qt::Key key =
            *c >= '0' && *c <= '9' ? Qt::Key(Qt::Key_0 + (*c - '0')) : Qt::Key(Qt::Key_A + (*c - 'a'));
        keys.push_back({key, QString(QChar::fromLatin1(*c))});
    }
    return keys;
}
const Key Space{Qt::Key_Space, u" "_s};
const Key PageDown{Qt::Key_PageDown, {}};
const Key PageUp{Qt::Key_PageUp, {}};
const Key End{Qt::Key_End, {}};
const Key Home{Qt::Key_Home, {}};
const Key Up{Qt::Key_Up, {}};
const Key Down{Qt::Key_Down, {}};
const Key Backspace{Qt::Key_Backspace, u"\b"_s};

// The noshi size list with a size of the user's own, "Wide", after the
// standard ones: a list that searches for a typed letter would pick it.
void wideNoshiSize(platform::Registry& store)
{
    store.writeString(u"SizeNoshi"_s, u"FreeSizeOrder"_s, u"!1"_s);
    store.writeString(u"SizeNoshi\\NoshiFreeSize1"_s, u"Namae"_s, u"Wide"_s);
    store.writeInt(u"SizeNoshi\\NoshiFreeSize1"_s, u"Haba"_s, 200);
    store.writeInt(u"SizeNoshi\\NoshiFreeSize1"_s, u"Nagasa"_s, 300);
}

// The transfer form with an account number and a holder.
void transferAccount(platform::Registry& store)
{
    store.writeString(u"YFurikae"_s, u"Kouzabangou"_s, u"00120-3-456789"_s);
    store.writeString(u"YFurikae"_s, u"Kanyushamei"_s, u"山田商店"_s);
}
using test::threeRecords;  // the address form on 山田太郎 様

// The address form on 長４号, an envelope size in the middle of the list:
// a key that moved to the first entry, or one up, would show.
void middleSize(platform::Registry& store)
{
    store.writeInt(u"Common"_s, u"FutoSize"_s, 2);
}

// The honorific 様 picked from the list (its second entry), not typed.
void samaPicked(QWidget& field)
{
    qobject_cast<QComboBox*>(&field)->setCurrentIndex(1);
}
// A letter typed after the field's text, which an undo would take back.
void letterTyped(QWidget& field)
{
    qobject_cast<QLineEdit*>(&field)->insert(u"x"_s);
}

constexpr bool InTheForm = false;
constexpr bool InTheDialog = true;  // 自由サイズの登録, opened over the form
constexpr int Stays = 0;

struct AltCase {
    const char* name;
    int form;
    bool inDialog;
    int field;       // the control id of the field with the focus
    std::vector<Key> keys;
    Qt::KeyboardModifiers modifiers;
    int focusTo;     // the control a live mnemonic moves the focus to
    QString typed;   // what the field gains
    void (*prepare)(platform::Registry&);
    bool listOpen = false;  // the field's list is open after the keys
    void (*before)(QWidget& field) = nullptr;  // what the field holds before them
};

const Qt::KeyboardModifiers Alt = Qt::AltModifier;
const Qt::KeyboardModifiers AltGr = Qt::GroupSwitchModifier;
const Qt::KeyboardModifiers ShiftAlt = Qt::ShiftModifier | Qt::AltModifier;
constexpr bool Open = true;
constexpr bool Closed = false;

const AltCase kCases[] = {
    // Letters and digits that name no live mnemonic, with Shift or without,
    // and Backspace: nothing changes.
    {"AddressJushoAltPOfTheDisabledPage", 1, InTheForm, ids::Jusho1, characters("p"), Alt, Stays, u""_s, nullptr},
    {"AddressJushoAltW", 1, InTheForm, ids::Jusho1, characters("w"), Alt, Stays, u""_s, nullptr},
    {"AddressTorokumeiComboEdit", 1, InTheForm, ids::Torokumei, characters("wv"), Alt, Stays, u""_s, nullptr},
    {"TransferKouzabangouAltBOfTheDisabledPage", 3, InTheForm, 21277, characters("bw"), Alt, Stays, u""_s, nullptr},
    {"TransferKanyushamei", 3, InTheForm, 21273, characters("wvbea"), Alt, Stays, u""_s, nullptr},
    {"TransferKingaku", 3, InTheForm, 21275, characters("wb"), Alt, Stays, u""_s, nullptr},
    {"NoshiFrameText", 2, InTheForm, 21352, characters("wvea"), Alt, Stays, u""_s, nullptr},
    {"NoshiSizeListSearchesNothing", 2, InTheForm, 16232, characters("w"), Alt, Stays, u""_s, wideNoshiSize},
    {"DialogNameField", 1, InTheDialog, DlgFutoSizeFree::IdName, characters("xv"), Alt, Stays, u""_s, nullptr},
    {"AddressJushoShiftAltW", 1, InTheForm, ids::Jusho1, {{Qt::Key_W, u"W"_s}}, ShiftAlt, Stays, u""_s, nullptr},
    {"AddressJushoAltDigits", 1, InTheForm, ids::Jusho1, characters("15"), Alt, Stays, u""_s, nullptr},
    {"AddressNameAltBackspace", 1, InTheForm, ids::Namae, {Backspace}, Alt, Stays, u""_s, threeRecords, Closed,
     letterTyped},
    // Alt+Space presses nothing: すべての入力欄をクリア(R) leaves 口座番号 and
    // 加入者名, 新規入力(&N) keeps the mode and the honorifics, the yen mark box
    // stays unticked without its question, a noshi frame's font and colour
    // buttons open no dialog.
    {"TransferClearAllAltSpace", 3, InTheForm, 12331, {Space}, Alt, Stays, u""_s, transferAccount},
    {"AddressNewEntryAltSpace", 1, InTheForm, ids::NewEntry, {Space}, Alt, Stays, u""_s, threeRecords},
    {"TransferYenMarkAltSpace", 3, InTheForm, 14411, {Space}, Alt, Stays, u""_s, nullptr},
    {"NoshiFrameFontAltSpace", 2, InTheForm, 12214, {Space}, Alt, Stays, u""_s, nullptr},
    {"NoshiFrameColourAltSpace", 2, InTheForm, 12173, {Space}, Alt, Stays, u""_s, nullptr},
    // Alt with a list key chooses nothing (長３号 stays, no free size is
    // asked for, the honorific stays); Alt+Up and Alt+Down open the list and
    // close it again.
    {"AddressSizeAltPageDown", 1, InTheForm, ids::SizeList, {PageDown}, Alt, Stays, u""_s, nullptr},
    {"AddressSizeAltEnd", 1, InTheForm, ids::SizeList, {End}, Alt, Stays, u""_s, nullptr},
    {"AddressMiddleSizeAltHome", 1, InTheForm, ids::SizeList, {Home}, Alt, Stays, u""_s, middleSize},
    {"AddressMiddleSizeAltPageUp", 1, InTheForm, ids::SizeList, {PageUp}, Alt, Stays, u""_s, middleSize},
    {"AddressMiddleSizeAltPageDown", 1, InTheForm, ids::SizeList, {PageDown}, Alt, Stays, u""_s, middleSize},
    {"AddressSizeAltDownOpens", 1, InTheForm, ids::SizeList, {Down}, Alt, Stays, u""_s, nullptr, Open},
    {"AddressSizeAltUpOpens", 1, InTheForm, ids::SizeList, {Up}, Alt, Stays, u""_s, nullptr, Open},
    {"AddressSizeAltUpTwiceCloses", 1, InTheForm, ids::SizeList, {Up, Up}, Alt, Stays, u""_s, nullptr, Closed},
    {"AddressSizeAltDownThenUpCloses", 1, InTheForm, ids::SizeList, {Down, Up}, Alt, Stays, u""_s, nullptr, Closed},
    {"AddressSizeAltUpThenDownCloses", 1, InTheForm, ids::SizeList, {Up, Down}, Alt, Stays, u""_s, nullptr, Closed},
    {"AddressHonorificAltUpOpens", 1, InTheForm, ids::Keisho, {Up}, Alt, Stays, u""_s, nullptr, Open, samaPicked},
    {"AddressHonorificAltUpTwiceCloses", 1, InTheForm, ids::Keisho, {Up, Up}, Alt, Stays, u""_s, nullptr, Closed,
     samaPicked},
    // A live mnemonic moves the focus and types nothing.
    {"AddressMnemonicOfTheFlap", 1, InTheForm, ids::Jusho1, characters("g"), Alt, ids::Flap, u""_s, nullptr},
    {"TransferMnemonicOfTheAmount", 3, InTheForm, 21277, characters("q"), Alt, 21275, u""_s, nullptr},
    {"DialogMnemonicOfTheWidth", 1, InTheDialog, DlgFutoSizeFree::IdName, characters("w"), Alt,
     DlgFutoSizeFree::IdHaba, u""_s, nullptr},
    // Whatever Shift.
    {"AddressMnemonicOfTheFlapWithShift", 1, InTheForm, ids::Jusho1, {{Qt::Key_G, u"G"_s}}, ShiftAlt, ids::Flap,
     u""_s, nullptr},
    // AltGr characters, with Alt held too, and plain letters type.
    {"AddressJushoAltGr", 1, InTheForm, ids::Jusho1, {{Qt::Key_At, u"@"_s}}, AltGr, Stays, u"@"_s, nullptr},
    {"AddressJushoAltAndAltGr", 1, InTheForm, ids::Jusho1, {{Qt::Key_At, u"@"_s}}, Alt | AltGr, Stays, u"@"_s, nullptr},
    {"AddressJushoPlainLetters", 1, InTheForm, ids::Jusho1, characters("wv"), Qt::NoModifier, Stays, u"wv"_s, nullptr},
    {"TransferKanyushameiPlainLetters", 3, InTheForm, 21273, characters("wv"), Qt::NoModifier, Stays, u"wv"_s, nullptr},
};

QString textOf(const QWidget* field)
{
    if (auto* edit = qobject_cast<const QLineEdit*>(field))
        return edit->text();
    if (auto* text = qobject_cast<const QPlainTextEdit*>(field))
        return text->toPlainText();
    if (auto* combo = qobject_cast<const QComboBox*>(field))
        return combo->currentText();
    return {};
}

class AltKeysInTheFrame : public ::testing::TestWithParam<AltCase> {
protected:
    void SetUp() override
    {
        program = std::make_unique<StartedProgram>(GetParam().form, GetParam().prepare);
        ASSERT_TRUE(program->cameUp());
        // A row on a record acts on it, not on the empty form before the
        // book is read.
        if (GetParam().prepare == threeRecords) {
            ASSERT_TRUE(test::showsFirstOfThreeRecords(program->view()));
        }
        if (GetParam().inDialog) {
            dialog = std::make_unique<DlgFutoSizeFree>(program->frame.get());
            dialog->setRegistry(&program->store);
            dialog->open();
            ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get(), test::kPatienceMs));
        }
        field = control(GetParam().field);
        ASSERT_NE(field, nullptr);
        if (GetParam().before)
            GetParam().before(*field);
        field->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        ASSERT_TRUE(field->hasFocus());
    }
    void TearDown() override
    {
        if (dialog)
            dialog->reject();
    }
    QWidget* control(int id) const
    {
        if (dialog)
            return dialog->findChild<QWidget*>(QString::number(id));
        return program->view().control(id);
    }
    QWindow* window() const
    {
        return dialog ? dialog->windowHandle() : program->frame->windowHandle();
    }
    QWindow* keyWindow() const { return test::keyWindow(window()); }

    std::unique_ptr<StartedProgram> program;
    std::unique_ptr<DlgFutoSizeFree> dialog;
    QWidget* field = nullptr;
};

TEST_P(AltKeysInTheFrame, TypesOnlyWhatTheKeyNames)
{
    const AltCase& k = GetParam();
    if (k.form == 1 && k.field == ids::Jusho1) {
        ASSERT_FALSE(program->view().control(ids::LabelPage)->isEnabled()) << "ページ番号(&P) is live";
    }
    if (k.form == 3 && k.field == 21277) {
        ASSERT_FALSE(program->view().control(56352)->isEnabled()) << "ページ番号(&B) is live";
    }
    if (k.prepare == wideNoshiSize) {
        ASSERT_NE(qobject_cast<QComboBox*>(field)->findText(u"Wide"_s), -1);
    }
    if (k.prepare == middleSize) {
        ASSERT_EQ(qobject_cast<QComboBox*>(field)->currentText(), u"長４号"_s);
    }
    const Seen before(*program);
    const QString text = textOf(field);
    const auto dialogFields = [this] {
        return dialog ? QStringList{dialog->nameEdit()->text(), dialog->habaEdit()->text(),
                                    dialog->nagasaEdit()->text()}.join(u" | "_s).toStdString()
                      : std::string();
    };
    const std::string inTheDialog = dialogFields();

    ModalWatch dialogs;
    for (const Key& key : k.keys)
        test::pressKey(keyWindow(), key.key, k.modifiers, key.text);
    ASSERT_TRUE(program->settled()) << "what the keys started never ended";

    if (auto* combo = qobject_cast<QComboBox*>(field)) {
        EXPECT_EQ(combo->view()->isVisible(), k.listOpen);
        combo->hidePopup();
        QApplication::processEvents();
    }
    EXPECT_TRUE(dialogs.titles.isEmpty()) << dialogs.titles.join(u", "_s).toStdString();
    QWidget* focus = QApplication::focusWidget();
    EXPECT_EQ(focus, k.focusTo == Stays ? field : control(k.focusTo))
        << "the focus is on " << program->nameOf(focus).toStdString();
    EXPECT_EQ(textOf(field).toStdString(), (text + k.typed).toStdString());
    EXPECT_TRUE(program->boxes.texts().isEmpty()) << program->boxes.texts().join(u", "_s).toStdString();
    EXPECT_EQ(dialogFields(), inTheDialog);
    if (k.typed.isEmpty()) {
        const std::string changed = Seen(*program).differences(before);
        EXPECT_TRUE(changed.empty()) << "changed:" << changed;
    }
}

INSTANTIATE_TEST_SUITE_P(EachField, AltKeysInTheFrame, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<AltCase>& info) { return std::string(info.param.name); });

} // namespace
} // namespace morvik
