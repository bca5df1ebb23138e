// A form's list opened with Alt+Down, moved in with the arrows and closed
// with Alt+Up or Alt+Down, in the program as it starts, keys sent as X sends
// them (to the open list's window while it is open): the entry moved to is
// the box's choice and everything a pick does follows (the envelope size
// changes, the noshi size changes, the honorific is taken into the form);
// Escape closes the list on the old choice, and a list closed on the choice
// it opened on changes nothing.

#include "ModalWatch.h"
#include "SeenForm.h"
#include "StartedProgram.h"

#include "app/AddressFormIds.h"
#include "app/MorvikView1.h"
#include "noshi/NoshiView.h"
#include "tests/support/WindowKeys.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace morvik {
namespace {

using namespace Qt::StringLiterals;
using test::ModalWatch;
using test::Seen;
using test::StartedProgram;
namespace ids = AddressFormIds;

using test::HeldKey;
const HeldKey AltDown{Qt::Key_Down, Qt::AltModifier};
const HeldKey AltUp{Qt::Key_Up, Qt::AltModifier};
const HeldKey Down{Qt::Key_Down, Qt::NoModifier};
const HeldKey Up{Qt::Key_Up, Qt::NoModifier};
const HeldKey Escape{Qt::Key_Escape, Qt::NoModifier};

// What the form took as its choice: the address form's size number, the
// honorific it holds, the noshi form's size number.
QString choiceOf(platform::FormView& view, int field)
{
    if (auto* address = dynamic_cast<CMorvikView1*>(&view))
        return field == ids::SizeList ? QString::number(address->FormFields.FutoSize) : address->FormFields.Keisho;
    if (auto* noshi = dynamic_cast<CMorvikView2*>(&view))
        return QString::number(noshi->State.sizeNumber);
    return {};
}

struct ListCase {
    const char* name;
    int form;
    int field;
    std::vector<HeldKey> keys;
    int entry;       // the box's entry after the keys
    QString choice;  // what the form holds as its choice then
};

void PrintTo(const ListCase& c, std::ostream* os) { *os << c.name; }

// The address form opens on 長３号 with 様 as the honorific (its second
// entry, 殿 the third); the noshi form on のし袋 (0), のし紙 next.
const ListCase kCases[] = {
    {"SizeAltUpAfterDown", 1, ids::SizeList, {AltDown, Down, AltUp}, 1, u"1"_s},
    {"SizeAltDownAfterTwoDowns", 1, ids::SizeList, {AltDown, Down, Down, AltDown}, 2, u"2"_s},
    {"SizeEscapeAfterDown", 1, ids::SizeList, {AltDown, Down, Escape}, 0, u"0"_s},
    {"SizeClosedWhereItOpened", 1, ids::SizeList, {AltDown, Down, Up, AltUp}, 0, u"0"_s},
    {"HonorificAltUpAfterDown", 1, ids::Keisho, {AltDown, Down, AltUp}, 2, {}},
    {"NoshiSizeAltUpAfterDown", 2, 16232, {AltDown, Down, AltUp}, 1, u"1"_s},
    {"NoshiSizeEscapeAfterDown", 2, 16232, {AltDown, Down, Escape}, 0, u"0"_s},
};

class ListClosedWithAltInTheFrame : public ::testing::TestWithParam<ListCase> {};

TEST_P(ListClosedWithAltInTheFrame, TakesTheEntryMovedTo)
{
    const ListCase& c = GetParam();
    StartedProgram program(c.form);
    ASSERT_TRUE(program.cameUp());
    auto* box = qobject_cast<QComboBox*>(program.view().control(c.field));
    ASSERT_NE(box, nullptr);
    if (c.field == ids::Keisho) {
        box->setCurrentIndex(1);
        program.view().updateData(true);
    }
    box->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_TRUE(box->hasFocus());
    const int opened = box->currentIndex();
    const Seen before(program);

    ModalWatch dialogs;
    test::pressInTurn(program.frame->windowHandle(), c.keys);
    // A new size makes the preview again once the size checks ran.
    ASSERT_TRUE(program.settled());

    EXPECT_FALSE(box->view()->isVisible());
    EXPECT_EQ(box->currentIndex(), c.entry) << box->currentText().toStdString();
    const QString choice = c.choice.isNull() ? box->itemText(c.entry) : c.choice;
    EXPECT_EQ(choiceOf(program.view(), c.field).toStdString(), choice.toStdString());
    EXPECT_TRUE(dialogs.titles.isEmpty()) << dialogs.titles.join(u", "_s).toStdString();
    EXPECT_TRUE(program.boxes.texts().isEmpty()) << program.boxes.texts().join(u", "_s).toStdString();
    EXPECT_EQ(QApplication::focusWidget(), box);
    if (c.entry == opened) {
        const std::string changed = Seen(program).differences(before);
        EXPECT_TRUE(changed.empty()) << "changed:" << changed;
    }
}

INSTANTIATE_TEST_SUITE_P(EachList, ListClosedWithAltInTheFrame, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace morvik
