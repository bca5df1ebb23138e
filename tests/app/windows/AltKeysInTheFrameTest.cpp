// Alt with a key no shortcut takes types nothing, in every form and dialog
// of the program as it starts: X hands Alt+W on with its text ("w"), and
// the keys here come in the same way, to the window, with the text and Alt
// held. A letter that names no mnemonic, or names one of a disabled control,
// leaves every field, list and preview as it was, the form unedited and the
// focus where it was; a live mnemonic still moves the focus and types
// nothing, and AltGr characters and plain letters still type.

#include "SeenForm.h"
#include "StartedProgram.h"

#include "app/AddressFormIds.h"
#include "dialogs/DlgFutoSizeFree.h"
#include "tests/support/WindowKeys.h"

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
using test::Seen;
using test::StartedProgram;
namespace ids = AddressFormIds;

// One key with the text X gives it.
struct Key {
    Qt::Key key;
    QString text;
};
std::vector<Key> letters(const char* typed)
{
    std::vector<Key> keys;
    for (const char* c = typed; *c; ++c)
        keys.push_back({Qt::Key(Qt::Key_A + (*c - 'a')), QString(QChar::fromLatin1(*c))});
    return keys;
}

// The noshi size list with a size of the user's own, "Wide", after the
// standard ones: a list that searches for a typed letter would pick it.
void wideNoshiSize(platform::Registry& store)
{
    store.writeString(u"SizeNoshi"_s, u"FreeSizeOrder"_s, u"!1"_s);
    store.writeString(u"SizeNoshi\\NoshiFreeSize1"_s, u"Namae"_s, u"Wide"_s);
    store.writeInt(u"SizeNoshi\\NoshiFreeSize1"_s, u"Haba"_s, 200);
    store.writeInt(u"SizeNoshi\\NoshiFreeSize1"_s, u"Nagasa"_s, 300);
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
};

const Qt::KeyboardModifiers Alt = Qt::AltModifier;
const Qt::KeyboardModifiers AltGr = Qt::GroupSwitchModifier;

const AltCase kCases[] = {
    // Letters that name no live mnemonic: nothing changes.
    {"AddressJushoAltPOfTheDisabledPage", 1, InTheForm, ids::Jusho1, letters("p"), Alt, Stays, u""_s, nullptr},
    {"AddressJushoAltW", 1, InTheForm, ids::Jusho1, letters("w"), Alt, Stays, u""_s, nullptr},
    {"AddressTorokumeiComboEdit", 1, InTheForm, ids::Torokumei, letters("wv"), Alt, Stays, u""_s, nullptr},
    {"TransferKouzabangouAltBOfTheDisabledPage", 3, InTheForm, 21277, letters("bw"), Alt, Stays, u""_s, nullptr},
    {"TransferKanyushamei", 3, InTheForm, 21273, letters("wvbea"), Alt, Stays, u""_s, nullptr},
    {"TransferKingaku", 3, InTheForm, 21275, letters("wb"), Alt, Stays, u""_s, nullptr},
    {"NoshiFrameText", 2, InTheForm, 21352, letters("wvea"), Alt, Stays, u""_s, nullptr},
    {"NoshiSizeListSearchesNothing", 2, InTheForm, 16232, letters("w"), Alt, Stays, u""_s, wideNoshiSize},
    {"DialogNameField", 1, InTheDialog, DlgFutoSizeFree::IdName, letters("xv"), Alt, Stays, u""_s, nullptr},
    // A live mnemonic moves the focus and types nothing.
    {"AddressMnemonicOfTheFlap", 1, InTheForm, ids::Jusho1, letters("g"), Alt, ids::Flap, u""_s, nullptr},
    {"TransferMnemonicOfTheAmount", 3, InTheForm, 21277, letters("q"), Alt, 21275, u""_s, nullptr},
    {"DialogMnemonicOfTheWidth", 1, InTheDialog, DlgFutoSizeFree::IdName, letters("w"), Alt,
     DlgFutoSizeFree::IdHaba, u""_s, nullptr},
    // AltGr characters, with Alt held too, and plain letters type.
    {"AddressJushoAltGr", 1, InTheForm, ids::Jusho1, {{Qt::Key_At, u"@"_s}}, AltGr, Stays, u"@"_s, nullptr},
    {"AddressJushoAltAndAltGr", 1, InTheForm, ids::Jusho1, {{Qt::Key_At, u"@"_s}}, Alt | AltGr, Stays, u"@"_s, nullptr},
    {"AddressJushoPlainLetters", 1, InTheForm, ids::Jusho1, letters("wv"), Qt::NoModifier, Stays, u"wv"_s, nullptr},
    {"TransferKanyushameiPlainLetters", 3, InTheForm, 21273, letters("wv"), Qt::NoModifier, Stays, u"wv"_s, nullptr},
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
        if (GetParam().inDialog) {
            dialog = std::make_unique<DlgFutoSizeFree>(program->frame.get());
            dialog->setRegistry(&program->store);
            dialog->open();
            ASSERT_TRUE(QTest::qWaitForWindowActive(dialog.get()));
        }
        field = control(GetParam().field);
        ASSERT_NE(field, nullptr);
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
    if (k.prepare) {
        ASSERT_NE(qobject_cast<QComboBox*>(field)->findText(u"Wide"_s), -1);
    }
    const Seen before(*program);
    const QString text = textOf(field);
    const auto dialogFields = [this] {
        return dialog ? QStringList{dialog->nameEdit()->text(), dialog->habaEdit()->text(),
                                    dialog->nagasaEdit()->text()}.join(u" | "_s).toStdString()
                      : std::string();
    };
    const std::string inTheDialog = dialogFields();

    for (const Key& key : k.keys)
        test::pressKey(window(), key.key, k.modifiers, key.text);
    QTest::qWait(20);  // what the keys started on a timer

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
