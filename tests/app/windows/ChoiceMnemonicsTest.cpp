// The mnemonic of a group box, or of a label that heads a radio group, in
// the forms and the dialogs: Alt with its letter moves the focus to the
// checked choice of the group it heads, whichever that is, and changes no
// choice. The radio buttons are the heading's siblings, as in the templates.
// Keys go in as the window system hands them in, with their text.

#include "StartedProgram.h"
#include "dialogs/DlgPrintOption.h"
#include "dialogs/DlgSosaOption.h"
#include "dialogs/DlgStamp.h"
#include "dialogs/DlgZipFileGetSet.h"
#include "platform/registry/Registry.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "tests/support/Settling.h"
#include "tests/support/WindowKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QRadioButton>
#include <QTest>
#include <QWindow>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace morvik {
namespace {

using namespace Qt::StringLiterals;

// A window showing a heading, with the buttons of the group it heads in
// their order, and what must live while the keys go in.
struct Opened {
    std::shared_ptr<void> keep;
    QWidget* window = nullptr;
    std::vector<QAbstractButton*> choices;
};

struct Heading {
    const char* name;  // of the test
    const char* what;
    size_t choices;
    Qt::Key key;
    const char* letter;
    std::function<Opened()> open;
};

std::vector<QAbstractButton*> buttonsOf(const std::function<QWidget*(int)>& control, std::initializer_list<int> ids)
{
    std::vector<QAbstractButton*> out;
    for (int id : ids)
        out.push_back(qobject_cast<QAbstractButton*>(control(id)));
    return out;
}

Opened transferForm()
{
    auto program = std::make_shared<test::StartedProgram>(3);
    EXPECT_TRUE(program->cameUp());
    platform::FormView* view = &program->view();
    return {program, program->frame.get(), buttonsOf([view](int id) { return view->control(id); }, {53332, 53331})};
}

Opened postcodeFileSettings()
{
    auto dlg = std::make_shared<CDlgZipFileGetSet>();
    dlg->show();
    return {dlg, dlg.get(),
            {dlg->radio(CDlgZipFileGetSet::IdAddressTable), dlg->radio(CDlgZipFileGetSet::IdBusinessTable)}};
}

struct OperationOptions {
    platform::Registry store{QString()};
    DlgSosaOption dlg;
    OperationOptions()
    {
        store.writeInt(u"Common"_s, u"TorokumeiTensha"_s, 1);
        dlg.setRegistry(&store);
    }
};

Opened operationOptions(bool addressee)
{
    auto options = std::make_shared<OperationOptions>();
    options->dlg.show();
    std::vector<QAbstractButton*> choices;
    for (int i = 0; i < 7; ++i)
        choices.push_back(options->dlg.radio(addressee, i));
    return {options, &options->dlg, choices};
}

struct Stamp {
    platform::Registry store{QString()};
    platform::MessageBoxRecorder boxes;
    CDlgPrintOption options;
    CDlgStamp dlg;
    Stamp()
    {
        options.setRegistry(&store);
        options.Apply = [] {};
        dlg.setRegistry(&store);
        dlg.m_LayoutSection = u"SizeCho3"_s;
        dlg.PrintOptions = &options;
        dlg.TakeStamp = [](const stampdlg::Values&, bool) {};
        dlg.MoveInternationalFrame = [] {};
    }
};

// The stamp dialog on `kind` (0 business reply, 1 postage paid).
Opened stamp(int kind, std::initializer_list<int> ids)
{
    auto s = std::make_shared<Stamp>();
    s->store.writeInt(u"Ukebarai"_s, u"RyokinShurui"_s, kind);
    s->dlg.show();
    CDlgStamp* dlg = &s->dlg;
    return {s, dlg, buttonsOf([dlg](int id) { return dlg->control(id); }, ids)};
}

const Heading kHeadings[] = {
    {"TransferFormPaperFeed", "transfer form 用紙の向き(&M)", 2, Qt::Key_M, "m", transferForm},
    {"PostcodeFileChoice", "検索ファイル取得・設定 検索ファイルの選択(&F)", 2, Qt::Key_F, "f", postcodeFileSettings},
    {"OperationOptionsAddressee", "操作オプション 宛先入力の場合(&A)", 7, Qt::Key_A, "a",
     [] { return operationOptions(true); }},
    {"OperationOptionsSender", "操作オプション 差出人入力の場合(&S)", 7, Qt::Key_S, "s",
     [] { return operationOptions(false); }},
    {"StampKindFromBusinessReply", "stamp 料金扱いの種類(&R) opened on kind 0", 2, Qt::Key_R, "r",
     [] { return stamp(0, {53131, 51121}); }},
    {"StampKindFromPostagePaid", "stamp 料金扱いの種類(&R) opened on kind 1", 2, Qt::Key_R, "r",
     [] { return stamp(1, {53131, 51121}); }},
    {"StampYearCounting", "stamp 差出有効期間(&K)", 2, Qt::Key_K, "k", [] { return stamp(0, {53472, 53471}); }},
    {"StampDeliveryDelay", "stamp 送達余裕承諾(&U)", 3, Qt::Key_U, "u", [] { return stamp(1, {52163, 52162, 52161}); }},
    {"StampShape", "stamp スタンプの形(&Q)", 2, Qt::Key_Q, "q", [] { return stamp(1, {51321, 51322}); }},
};

void PrintTo(const Heading& h, std::ostream* os) { *os << h.name; }

class ChoiceMnemonics : public ::testing::TestWithParam<Heading> {};

std::string nameOf(const QWidget* w)
{
    if (!w)
        return "nothing";
    if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        return b->text().toStdString();
    return w->metaObject()->className() + (" " + w->objectName().toStdString());
}

// The first control of the window outside the group that Tab reaches: the
// focus starts there.
QWidget* elsewhere(QWidget* window, const std::vector<QAbstractButton*>& choices)
{
    for (QWidget* w = window->nextInFocusChain(); w != window; w = w->nextInFocusChain())
        if (window->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && w->isEnabled() && w->isVisible() &&
            std::find(choices.begin(), choices.end(), w) == choices.end())
            return w;
    return nullptr;
}

TEST_P(ChoiceMnemonics, AltWithTheLetterFocusesTheCheckedChoiceAndChangesNone)
{
    const Heading& heading = GetParam();
    for (size_t checked = 0; checked < heading.choices; ++checked) {
        SCOPED_TRACE(std::string(heading.what) + ", choice " + std::to_string(checked) + " checked");
        const Opened opened = heading.open();
        ASSERT_EQ(opened.choices.size(), heading.choices);
        QWidget* window = opened.window;
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window, test::kPatienceMs));
        for (QAbstractButton* b : opened.choices)
            ASSERT_TRUE(b && b->isVisible() && b->isEnabled());
        // Chosen as the user chooses, with what the dialog does on the click.
        opened.choices[checked]->click();
        QApplication::processEvents();
        QWidget* start = elsewhere(window, opened.choices);
        ASSERT_TRUE(start);
        start->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), start);
        std::vector<bool> before;
        for (QAbstractButton* b : opened.choices)
            before.push_back(b->isChecked());
        ASSERT_TRUE(before[checked]);

        test::altWithKey(window->windowHandle(), heading.key, QString::fromLatin1(heading.letter));
        // A label clicks its buddy a moment after the key: a click the key
        // started has run before the choices are read.
        ASSERT_TRUE(test::buttonClicksDone(*window));

        EXPECT_EQ(QApplication::focusWidget(), opened.choices[checked])
            << "the focus is on " << nameOf(QApplication::focusWidget());
        std::vector<bool> after;
        for (QAbstractButton* b : opened.choices)
            after.push_back(b->isChecked());
        EXPECT_EQ(after, before) << "a choice changed";
        window->close();
    }
}

INSTANTIATE_TEST_SUITE_P(Headings, ChoiceMnemonics, ::testing::ValuesIn(kHeadings),
                         [](const ::testing::TestParamInfo<Heading>& info) { return std::string(info.param.name); });

} // namespace
} // namespace morvik
