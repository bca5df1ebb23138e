#include "app/RibbonContent.h"
#include "platform/ui/Ribbon.h"
#include "platform/ui/VisualStyleManager.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QSet>
#include <QElapsedTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

// Lets queued layout work run (the ribbon lays itself out after showing).
void settle(int ms = 20)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QApplication::processEvents(QEventLoop::AllEvents, 5);
}

using morvik::RibbonContent;
using platform::Ribbon;
using platform::RibbonElement;

// The program's ribbon in a window as wide as the main frame.
struct FrameWideRibbon {
    explicit FrameWideRibbon(int styleId)
    {
        auto* layout = new QVBoxLayout(&window);
        layout->setContentsMargins(0, 0, 0, 0);
        ribbon = new Ribbon(&window);
        layout->addWidget(ribbon);
        layout->addStretch();
        RibbonContent::initialize(ribbon->model(), 1, 0);
        ribbon->setVisualStyle(platform::VisualStyleManager::styleFor(styleId));
        window.setFixedSize(432, 300);
        window.show();
        settle(50);
    }

    QStringList shownTips() const
    {
        QStringList out;
        for (QLabel* l : window.findChildren<QLabel*>(QStringLiteral("ribbonKeyTip")))
            if (l->isVisible())
                out << l->text().split(QLatin1Char(' '));
        return out;
    }

    QWidget window;
    Ribbon* ribbon = nullptr;
};

} // namespace

TEST(RibbonLayout, EveryCaptionIsWholeOnEachTabAtTheFrameWidth)
{
    for (int style : {215, 219}) {
        FrameWideRibbon f(style);
        for (int tab = 0; tab < f.ribbon->model().categoryCount(); ++tab) {
            f.ribbon->setActiveCategory(tab);
            settle();
            const QRect inside = f.ribbon->rect();
            for (QWidget* w : f.ribbon->findChildren<QWidget*>()) {
                const bool captioned = qobject_cast<QAbstractButton*>(w) || qobject_cast<QLabel*>(w);
                if (!captioned || !w->isVisible() || w->isWindow())
                    continue;
                const QString text = qobject_cast<QAbstractButton*>(w)
                    ? static_cast<QAbstractButton*>(w)->text()
                    : static_cast<QLabel*>(w)->text();
                if (text.isEmpty())
                    continue;  // picture-only buttons have their fixed size
                const std::string where = "style " + std::to_string(style) + " tab "
                    + std::to_string(tab) + " \"" + text.toStdString() + "\"";
                EXPECT_GE(w->width(), w->sizeHint().width()) << where << " is squeezed";
                const QRect at(w->mapTo(f.ribbon, QPoint(0, 0)), w->size());
                EXPECT_TRUE(inside.contains(at)) << where << " runs off the ribbon";
            }
        }
    }
}

TEST(RibbonLayout, EveryKeyTipOfATabIsShownEvenInCollapsedPanels)
{
    FrameWideRibbon f(215);
    const auto& model = f.ribbon->model();
    for (int tab = 0; tab < model.categoryCount(); ++tab) {
        RibbonElement* category = model.category(tab);
        QSet<QString> expected;
        for (const auto& panel : category->subItems())
            for (const auto& e : panel->subItems())
                if (!e->keyTip().isEmpty())
                    expected.insert(e->keyTip());
        f.ribbon->showKeyTips();
        ASSERT_TRUE(f.ribbon->keyTipPress(category->keyTip()[0]));
        settle();
        const QStringList shown = f.shownTips();
        const QSet<QString> got(shown.begin(), shown.end());
        EXPECT_EQ(got, expected) << category->displayText().toStdString() << ": "
                                 << shown.join(u',').toStdString();
        f.ribbon->hideKeyTips();
    }
}
