// The wheel over a form's combo and spin boxes: taken only by the box that
// has the focus, never giving a box the focus, otherwise passed on to the
// scroll area the form sits in. Boxes in a dialog keep Qt's ways.

#include "platform/ui/FormBoxWheel.h"
#include "platform/ui/FormScrollArea.h"
#include "platform/ui/FormView.h"

#include "tests/support/Wheel.h"

#include <QComboBox>
#include <QDialog>
#include <QLineEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <memory>

namespace {

using morvik::test::rollWheelOver;
using namespace Qt::StringLiterals;

// A form taller than its window: an edit holding the focus, an honorific
// box with an edit, a size list and a spin box, one below the other.
class TallForm : public platform::FormView {
public:
    TallForm() : FormView(QSize(200, 400))
    {
        name = place(new QLineEdit(this), 10, 10, 100, 12);
        honorific = place(new QComboBox(this), 10, 40, 60, 12);
        honorific->setEditable(true);
        honorific->addItems({u"様"_s, u"殿"_s, u"御中"_s});
        size = place(new QComboBox(this), 10, 70, 80, 12);
        size->addItems({u"長３号"_s, u"長４０号"_s, u"角２号"_s});
        count = place(new QSpinBox(this), 10, 100, 40, 12);
        count->setRange(1, 99);
        count->setValue(5);
    }
    QLineEdit* name;
    QComboBox* honorific;
    QComboBox* size;
    QSpinBox* count;
};

struct Frame {
    Frame()
    {
        window.resize(300, 200);
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        area = new platform::FormScrollArea(&window);
        form = new TallForm;
        area->setWidget(form);
        layout->addWidget(area);
        window.show();
    }
    bool cameUp() { return QTest::qWaitForWindowExposed(&window) && QTest::qWaitForWindowActive(&window); }
    QScrollBar& bar() const { return *area->verticalScrollBar(); }

    QWidget window;
    platform::FormScrollArea* area;
    TallForm* form;
};

std::string valueOf(const QWidget* box)
{
    if (auto* combo = qobject_cast<const QComboBox*>(box))
        return combo->currentText().toStdString();
    return qobject_cast<const QAbstractSpinBox*>(box)->text().toStdString();
}

// Without the focus a notch over each box leaves it as it is, leaves the
// focus where it is and scrolls the form; a box made after the form was
// shown does the same.
TEST(FormBoxWheel, AnUnfocusedBoxLetsTheWheelScrollTheForm)
{
    Frame f;
    ASSERT_TRUE(f.cameUp());
    auto* later = new QComboBox(f.form);
    later->addItems({u"一"_s, u"二"_s});
    f.form->placeWidget(later, QRect(10, 130, 60, 12));
    later->show();
    f.form->name->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    ASSERT_GT(f.bar().maximum(), 0) << "the form fits its window";

    for (QWidget* box : std::initializer_list<QWidget*>{f.form->honorific, f.form->size, f.form->count, later}) {
        SCOPED_TRACE(box->metaObject()->className() + (" at " + std::to_string(box->y())));
        f.area->ensureWidgetVisible(box, 0, 0);
        QCoreApplication::processEvents();
        const int scrolled = f.bar().value();
        ASSERT_LT(scrolled, f.bar().maximum());
        const std::string value = valueOf(box);
        rollWheelOver(*box, -1);
        EXPECT_EQ(valueOf(box), value);
        EXPECT_EQ(QApplication::focusWidget(), f.form->name);
        EXPECT_GT(f.bar().value(), scrolled) << "the form did not scroll";
    }
}

// With the focus the box takes the wheel, as Qt's boxes do, and the form
// stays where it is.
TEST(FormBoxWheel, TheFocusedBoxTakesTheWheel)
{
    Frame f;
    ASSERT_TRUE(f.cameUp());
    struct Case {
        QWidget* box;
        std::string next;
    };
    const Case cases[] = {{f.form->honorific, "殿"}, {f.form->size, "長４０号"}, {f.form->count, "4"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.box->metaObject()->className());
        c.box->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        const int scrolled = f.bar().value();
        rollWheelOver(*c.box, -1);
        EXPECT_EQ(valueOf(c.box), c.next);
        EXPECT_TRUE(c.box->hasFocus());
        EXPECT_EQ(f.bar().value(), scrolled);
    }
}

// A dialog a form opens is a window of its own: its boxes take the focus
// and the value from the wheel as anywhere else.
TEST(FormBoxWheel, ABoxInADialogOfTheFormKeepsQtsWays)
{
    Frame f;
    ASSERT_TRUE(f.cameUp());
    QDialog dialog(f.form);
    auto* edit = new QLineEdit(&dialog);
    auto* combo = new QComboBox(&dialog);
    combo->addItems({u"様"_s, u"殿"_s});
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(edit);
    layout->addWidget(combo);
    dialog.show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    edit->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    EXPECT_FALSE(platform::FormBoxWheel::isFormBox(combo));
    EXPECT_EQ(combo->focusPolicy(), Qt::WheelFocus);
    rollWheelOver(*combo, -1);
    EXPECT_EQ(combo->currentText(), u"殿"_s);
    EXPECT_TRUE(combo->hasFocus());
}

} // namespace
