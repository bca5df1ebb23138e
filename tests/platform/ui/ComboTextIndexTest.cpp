/*
 * Checks that ComboTextIndex::find gives, for every probe text, the row that QComboBox::findText
 * gives with an exact, case-sensitive match. The check runs after each change a combo's list and
 * model go through. One table of steps changes a single combo in turn, and every probe is compared
 * after each step, so later steps act on the list earlier ones left. Two more tests load a text
 * through DataExchange into boxes with and without an edit. They check that the first of equal
 * entries becomes current and shows, and that typing still completes.
 */
#include "platform/ui/ComboTextIndex.h"
#include "platform/ui/DataExchange.h"

#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QLineEdit>
#include <QStandardItemModel>
#include <QStringList>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

using namespace platform;

namespace {

// Every text the steps below put into a list, and some they never do.
const QStringList Probes{u"山田"_qs, u"鈴木"_qs, u"yamada"_qs, u"Yamada"_qs, u"山田 "_qs, QString(),
                         u"佐藤"_qs, u"比嘉"_qs, u"登録3"_qs, u"なし"_qs, u"7"_qs, u"07"_qs, u"7.0"_qs,
                         u"2.5"_qs, u"よみ鈴木"_qs};

// A list whose edit text is not the text it shows: a reading in front.
class ReadingModel : public QStandardItemModel {
public:
    using QStandardItemModel::QStandardItemModel;
    QVariant data(const QModelIndex& index, int role) const override
    {
        // Only the edit role is altered, so findText, which searches the display role, still
        // matches the shown text. The entry shown as よみ鈴木 has the edit text よみよみ鈴木.
        if (role == Qt::EditRole)
            return u"よみ"_qs + QStandardItemModel::data(index, Qt::DisplayRole).toString();
        return QStandardItemModel::data(index, role);
    }
};

void expectSameAsFindText(QComboBox& combo, const char* step)
{
    // Probes include texts no step adds, a null string, a trailing space and number-like texts, so
    // misses and conversions are compared too.
    for (const QString& text : Probes) {
        SCOPED_TRACE(std::string(step) + " / \"" + text.toStdString() + "\"");
        EXPECT_EQ(ComboTextIndex::find(&combo, text),
                  combo.findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    }
}

// The index finds what a search through the list finds, the first of equal
// entries, after every kind of change the list and its model go through
// between two look-ups.
TEST(ComboTextIndex, FindsTheFirstEqualEntryAfterEveryChangeOfTheList)
{
    QComboBox combo;
    combo.setEditable(true);
    struct Step {
        const char* what;
        std::function<void()> change;
    };
    // Steps run in order on one combo. Each row number in a step refers to the list the earlier
    // steps left.
    const Step steps[] = {
        {"empty list", [] {}},
        {"filled", [&] { combo.addItems({u"山田"_qs, u"鈴木"_qs, u"山田"_qs, u"yamada"_qs, u"Yamada"_qs, u""_qs}); }},
        {"an equal entry put in front", [&] { combo.insertItem(0, u"鈴木"_qs); }},
        {"the first of two equal entries removed", [&] { combo.removeItem(0); }},
        {"an entry renamed", [&] { combo.setItemText(1, u"佐藤"_qs); }},
        {"an entry renamed to an earlier one's text", [&] { combo.setItemText(4, u"山田"_qs); }},
        {"a later entry renamed away", [&] { combo.setItemText(0, u"比嘉"_qs); }},
        {"cleared", [&] { combo.clear(); }},
        {"a book of 3000", [&] {
             QStringList names;
             // i % 7 gives 登録0 to 登録6, each repeated. 登録3 first appears at i = 3, row 2, the first
             // of 429 equal rows.
             for (int i = 1; i <= 3000; ++i)
                 names << QStringLiteral("登録%1").arg(i % 7);
             combo.addItems(names);
         }},
        {"another model", [&] {
             auto* model = new QStandardItemModel(&combo);
             for (const QString& t : {u"鈴木"_qs, u"鈴木"_qs, u"山田 "_qs})
                 model->appendRow(new QStandardItem(t));
             // The combo now reads a model the index has not seen, with rows 鈴木, 鈴木 and 山田
             // followed by a space.
             combo.setModel(model);
         }},
        {"that model's rows moved", [&] {
             auto* model = static_cast<QStandardItemModel*>(combo.model());
             // A move made of a removal and an insertion leaves 山田 with its space, 鈴木, 鈴木.
             model->insertRow(0, model->takeRow(2));
         }},
        {"that model sorted", [&] { combo.model()->sort(0, Qt::DescendingOrder); }},
        {"an entry showing a number", [&] { combo.setItemData(1, 7, Qt::DisplayRole); }},
        {"an entry showing nothing", [&] { combo.setItemData(2, QVariant(), Qt::DisplayRole); }},
        {"an entry showing a fraction", [&] { combo.setItemData(0, 2.5, Qt::DisplayRole); }},
        {"a text after the number it equals", [&] { combo.addItem(u"7"_qs); }},
        {"a column the model does not have", [&] { combo.setModelColumn(1); }},
        {"the model's column again", [&] { combo.setModelColumn(0); }},
        {"a model whose edit text is not the text shown", [&] {
             auto* model = new ReadingModel(&combo);
             for (const QString& t : {u"山田"_qs, u"鈴木"_qs, u"よみ鈴木"_qs, u"鈴木"_qs})
                 model->appendRow(new QStandardItem(t));
             combo.setModel(model);
         }},
        {"that box no longer editable", [&] { combo.setEditable(false); }},
        {"that box editable again", [&] { combo.setEditable(true); }},
    };
    for (const Step& step : steps) {
        step.change();
        expectSameAsFindText(combo, step.what);
    }
}

// Loading a text into a combo box with an edit selects its entry and shows it;
// the completer still completes what is typed afterwards.
TEST(ComboTextIndex, ALoadedEntryIsSelectedAndTypingStillCompletes)
{
    QComboBox combo;
    combo.setEditable(true);
    combo.addItems({u"山田太郎"_qs, u"鈴木花子"_qs, u"鈴木花子"_qs, u"佐藤一郎"_qs, u"Higa Jiro"_qs});
    combo.show();
    QApplication::setActiveWindow(&combo);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&combo));
    // 鈴木花子 stands at rows 1 and 2. Loading it must make row 1 current, the first of the equal
    // entries.
    for (const auto& [text, row] : {std::pair{u"鈴木花子"_qs, 1}, std::pair{u"佐藤一郎"_qs, 3},
                                    std::pair{u"山田太郎"_qs, 0}}) {
        QString value = text;
        DataExchange load(false, nullptr);
        load.text(&combo, value);
        EXPECT_EQ(combo.currentIndex(), row) << text.toStdString();
        EXPECT_EQ(combo.lineEdit()->text(), text);
    }
    // With the edit cleared, typing Hi must be completed to Higa Jiro, the only entry beginning
    // with it.
    ASSERT_NE(combo.completer(), nullptr);
    combo.lineEdit()->clear();
    combo.lineEdit()->setFocus();
    QTest::keyClicks(combo.lineEdit(), "Hi");
    EXPECT_EQ(combo.lineEdit()->text(), u"Higa Jiro"_qs);
}

// Loading a text selects its entry whatever the box showed before: an edit
// that already shows the text, another entry current, or no edit at all.
TEST(ComboTextIndex, ALoadedEntryIsSelectedWhenTheEditAlreadyShowsItOrThereIsNoEdit)
{
    struct Case {
        const char* what;
        bool editable;
        int currentBefore;
        QString shownBefore; // typed into the edit; none when null
        QString loaded;
        int row;
    };
    const Case cases[] = {
        {"the edit shows the text, another entry current", true, 0, u"鈴木花子"_qs, u"鈴木花子"_qs, 1},
        {"the edit shows the text, no entry current", true, -1, u"佐藤一郎"_qs, u"佐藤一郎"_qs, 3},
        {"no edit, another entry current", false, 0, QString(), u"佐藤一郎"_qs, 3},
        {"no edit, no entry current", false, -1, QString(), u"鈴木花子"_qs, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QComboBox combo;
        combo.setEditable(c.editable);
        combo.addItems({u"山田太郎"_qs, u"鈴木花子"_qs, u"鈴木花子"_qs, u"佐藤一郎"_qs});
        combo.setCurrentIndex(c.currentBefore);
        // A null shownBefore marks the cases without an edit, where no text is put into the edit.
        if (!c.shownBefore.isNull())
            combo.setEditText(c.shownBefore);
        // Confirms that putting the text into the edit made no other entry current, so the row
        // checked afterwards comes from the load.
        ASSERT_EQ(combo.currentIndex(), c.currentBefore);
        QString value = c.loaded;
        DataExchange load(false, nullptr);
        load.text(&combo, value);
        EXPECT_EQ(combo.currentIndex(), c.row);
        EXPECT_EQ(combo.currentText(), c.loaded);
    }
}

} // namespace
