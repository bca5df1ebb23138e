// Every dialog and form of the program, built as the program builds it and
// shown at the platform's font, read as a user reads it: each label, check
// box, radio button and push button shows its whole text, a caption whose
// rectangle holds one line stays on that line, no two visible controls
// overlap (a group box's frame line and caption cross none of the controls
// it frames), none reaches outside its window and no label shows a literal
// "&". On a desktop of at least 960 x 540 (a 1920 x 1080 screen at twice the
// scale, the smallest the windows are made for) each window also lies within
// the screen's work area, the main frame with each form included, whose form
// scrolls inside it. ctest runs these once at 96 dpi, once at a device pixel
// ratio of 2 (QT_SCALE_FACTOR=2) and once on a 1920 x 1080 screen at a ratio
// of 2 (tests/fixtures/screens).

#include "ModalWatch.h"
#include "StartedProgram.h"

#include "app/AboutDlg.h"
#include "app/FormFactory.h"
#include "app/MainFrame.h"
#include "app/MorvikView1.h"
#include "app/MorvikView1PostcodeProgress.h"
#include "data/DataFileWriter.h"
#include "addresslist/DlgAddressList.h"
#include "dialogs/DlgDeleteRecent.h"
#include "dialogs/DlgExcelFileHenkan.h"
#include "dialogs/DlgFont.h"
#include "dialogs/DlgFutoSizeFree.h"
#include "dialogs/DlgGetmetrics.h"
#include "dialogs/DlgGyozokusei.h"
#include "dialogs/DlgLabelSettei.h"
#include "addresslist/DlgListPrintPage.h"
#include "dialogs/DlgPrintOption.h"
#include "dialogs/DlgPrintPos.h"
#include "dialogs/DlgPrinterMargin.h"
#include "dialogs/DlgRegExport.h"
#include "dialogs/DlgRegImport.h"
#include "platform/print/PrintLoop.h"
#include "platform/print/PrinterDefaults.h"
#include "platform/print/PrinterSetupDialog.h"
#include "platform/ui/OuterWindowRect.h"
#include "platform/ui/DialogUnits.h"
#include "dialogs/DlgSZipYokoStyle.h"
#include "dialogs/DlgShoshiki.h"
#include "dialogs/DlgSosaOption.h"
#include "dialogs/DlgSosaOptionDirty.h"
#include "dialogs/DlgSosaOptionKakunin.h"
#include "dialogs/DlgSosaOptionShinki.h"
#include "dialogs/DlgStamp.h"
#include "dialogs/DlgYubinwakuDesign.h"
#include "dialogs/DlgZipFileGetSet.h"
#include "dialogs/DlgZipView.h"
#include "dialogs/TemplateDialog.h"
#include "platform/registry/Registry.h"
#include "platform/ui/FormView.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "platform/ui/MnemonicBuddies.h"
#include "platform/ui/TemplateControl.h"
#include "tests/app/ProgramAddressForm.h"
#include "tests/support/Settling.h"

#include <QAbstractButton>
#include <QApplication>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSizeGrip>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace morvik {
namespace {

using namespace Qt::StringLiterals;

QString nameOf(const QWidget* w)
{
    QString text;
    if (const auto* l = qobject_cast<const QLabel*>(w))
        text = l->text();
    else if (const auto* b = qobject_cast<const QAbstractButton*>(w))
        text = b->text();
    else if (const auto* g = qobject_cast<const QGroupBox*>(w))
        text = g->title();
    QString id = w->objectName();
    if (id.isEmpty() && w->property("controlId").isValid())
        id = w->property("controlId").toString();
    return u"%1 \"%2\"%3"_s.arg(QString::fromLatin1(w->metaObject()->className()), text.replace(u'\n', u"\\n"_s),
                               id.isEmpty() ? QString() : u" #"_s + id);
}

QString rectText(const QRect& r)
{
    return u"(%1,%2 %3x%4)"_s.arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// The controls of a window: its child widgets, and those of the group boxes
// and plain container widgets among them. What a control builds inside
// itself (a combo box's line edit, a list's viewport) is its own.
void collectControls(QWidget* container, QList<QWidget*>& out)
{
    for (QObject* o : container->children()) {
        auto* w = qobject_cast<QWidget*>(o);
        // A resizable window's corner grip lies over whatever is there.
        if (!w || w->isWindow() || qobject_cast<QSizeGrip*>(w))
            continue;
        out << w;
        if (qobject_cast<QGroupBox*>(w) || w->metaObject() == &QWidget::staticMetaObject)
            collectControls(w, out);
    }
}

// A button's text against the room its style gives the text. (A push
// button's size hint also holds the style's minimum button width, and a check
// box's the margins of its focus frame; neither says whether the text shows.)
QString buttonFault(QAbstractButton* b)
{
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    opt.icon = b->icon();
    opt.iconSize = b->iconSize();
    QStyle::SubElement room = QStyle::SE_PushButtonContents;
    if (qobject_cast<QCheckBox*>(b))
        room = QStyle::SE_CheckBoxContents;
    else if (qobject_cast<QRadioButton*>(b))
        room = QStyle::SE_RadioButtonContents;
    else if (auto* push = qobject_cast<QPushButton*>(b); push && push->isDefault())
        opt.features |= QStyleOptionButton::DefaultButton;
    const QRect r = b->style()->subElementRect(room, &opt, b);
    // A button that breaks its caption's lines says so in "wordWrap".
    const QSize text = b->property("wordWrap").toBool()
                           ? b->fontMetrics()
                                 .boundingRect(QRect(0, 0, r.width(), 10000), Qt::TextWordWrap | Qt::TextShowMnemonic,
                                               b->text())
                                 .size()
                           : b->fontMetrics().size(Qt::TextShowMnemonic, b->text());
    if (text.width() > r.width() || text.height() > r.height())
        return u"%1 needs %2x%3 for its text, has %4x%5"_s.arg(nameOf(b))
            .arg(text.width())
            .arg(text.height())
            .arg(r.width())
            .arg(r.height());
    return {};
}

QString textFault(QWidget* w)
{
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        const bool kind = qobject_cast<QPushButton*>(w) || qobject_cast<QCheckBox*>(w)
                          || qobject_cast<QRadioButton*>(w);
        return kind && !b->text().isEmpty() ? buttonFault(b) : QString();
    }
    auto* l = qobject_cast<QLabel*>(w);
    if (!l || l->text().isEmpty())
        return {};
    // A label that breaks its lines needs the width of its longest unbroken
    // run and the height of the lines it breaks into.
    const QSize hint = l->wordWrap() ? QSize(l->minimumSizeHint().width(), l->heightForWidth(l->width()))
                                     : l->sizeHint();
    if (hint.width() > w->width() || hint.height() > w->height())
        return u"%1 needs %2x%3, has %4x%5"_s.arg(nameOf(w))
            .arg(hint.width())
            .arg(hint.height())
            .arg(w->width())
            .arg(w->height());
    return {};
}

// The text a label or a button shows, the "&" of its underlined letter left
// out.
QString shownText(QWidget* w)
{
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->buddy() ? QString(l->text()).remove(QRegularExpression(u"&(?!&)"_s)).replace(u"&&"_s, u"&"_s)
                          : l->text();
    if (auto* b = qobject_cast<QAbstractButton*>(w))
        return QString(b->text()).remove(QRegularExpression(u"&(?!&)"_s)).replace(u"&&"_s, u"&"_s);
    return {};
}

// The room a caption has: a label's contents, a button's text area.
QRect captionRoom(QWidget* w)
{
    if (auto* l = qobject_cast<QLabel*>(w))
        return l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
    auto* b = qobject_cast<QAbstractButton*>(w);
    QStyleOptionButton opt;
    opt.initFrom(b);
    opt.text = b->text();
    const QStyle::SubElement room = qobject_cast<QCheckBox*>(b)      ? QStyle::SE_CheckBoxContents
                                    : qobject_cast<QRadioButton*>(b) ? QStyle::SE_RadioButtonContents
                                                                     : QStyle::SE_PushButtonContents;
    return b->style()->subElementRect(room, &opt, b);
}

// A control that breaks its caption's lines at its edge (a template's static
// text, a button that says so in "wordWrap") and whose rectangle holds one
// line of text shows its caption on that one line: where Windows shows the
// caption whole on a line, a wider face here must not break it. A check box
// whose caption has line breaks of its own (its two-line form) shows just
// those lines, none broken again; a push button's and a label's lines are
// paragraphs, which may break at the edge.
QString wrapFault(QWidget* w)
{
    const auto* l = qobject_cast<QLabel*>(w);
    const bool wraps = l ? l->wordWrap() && l->textFormat() != Qt::RichText
                         : qobject_cast<QAbstractButton*>(w) && w->property("wordWrap").toBool();
    const QString text = shownText(w);
    if (!wraps || text.isEmpty())
        return {};
    const QFontMetrics fm = w->fontMetrics();
    const QRect room = captionRoom(w);
    if (text.contains(u'\n')) {
        if (!qobject_cast<const QCheckBox*>(w))
            return {};
        for (const QString& line : text.split(u'\n'))
            if (const int needed = fm.horizontalAdvance(line); needed > room.width())
                return u"%1 breaks its line \"%2\": needs %3 px, has %4"_s.arg(nameOf(w), line)
                    .arg(needed)
                    .arg(room.width());
        return {};
    }
    if (room.height() >= 2 * fm.lineSpacing())
        return {};
    const int needed = fm.horizontalAdvance(text);
    if (needed <= room.width())
        return {};
    return u"%1 breaks its one line: needs %2 px, has %3"_s.arg(nameOf(w)).arg(needed).arg(room.width());
}

// A group box frames the controls that lie wholly inside its frame line and
// clear of its caption, which stands on the top line; a box whose line or
// caption cuts through a control is a fault like any other overlap.
bool frames(const QWidget* outer, const QWidget* inner)
{
    const auto* box = qobject_cast<const QGroupBox*>(outer);
    if (!box)
        return false;
    QStyleOptionGroupBox opt;
    opt.initFrom(box);
    opt.text = box->title();
    opt.lineWidth = 1;
    opt.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    const QStyle* style = box->style();
    const QRect line = style->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxFrame, box);
    const QRect caption = style->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, box);
    const QRect at = inner->geometry().translated(-box->pos());
    return line.adjusted(1, 1, -1, -1).contains(at) && !caption.intersects(at);
}

// Everything wrong with `window` as it is shown now.
QStringList faultsOf(QWidget* window)
{
    QList<QWidget*> all;
    collectControls(window, all);
    // What the user sees: controls not hidden that have a size (a template
    // control of no size, kept for its id, shows nothing).
    QList<QWidget*> shown;
    for (QWidget* w : all)
        if (w->isVisibleTo(window) && !w->geometry().isEmpty())
            shown << w;

    QStringList faults;
    for (QWidget* w : shown) {
        if (const QString f = textFault(w); !f.isEmpty())
            faults << u"clipped: "_s + f;
        if (const QString f = wrapFault(w); !f.isEmpty())
            faults << u"wraps: "_s + f;
        const QWidget* parent = w->parentWidget();
        if (!parent->rect().contains(w->geometry()))
            faults << u"outside its window: %1 %2 in %3"_s.arg(nameOf(w), rectText(w->geometry()),
                                                               rectText(parent->rect()));
        if (auto* l = qobject_cast<QLabel*>(w))
            if (!l->buddy() && l->textFormat() != Qt::RichText && l->text().contains(u'&'))
                faults << u"literal &: "_s + nameOf(w);
    }
    for (qsizetype i = 0; i < shown.size(); ++i)
        for (qsizetype j = i + 1; j < shown.size(); ++j) {
            QWidget* a = shown[i];
            QWidget* b = shown[j];
            if (a->parentWidget() != b->parentWidget() || !a->geometry().intersects(b->geometry()))
                continue;
            if (frames(a, b) || frames(b, a))
                continue;
            faults << u"overlap: %1 %2 and %3 %4"_s.arg(nameOf(a), rectText(a->geometry()), nameOf(b),
                                                       rectText(b->geometry()));
        }
    return faults;
}

// A desktop the windows are made for: a work area of at least 960 x 540.
bool fullDesktop(const QScreen* screen)
{
    const QSize work = screen ? screen->availableGeometry().size() : QSize();
    return work.width() >= 960 && work.height() >= 540;
}

// A top-level window that reaches outside the work area of its screen, on a
// desktop the windows are made for, frame and all. (A form shown on its own
// here is no window of the program: the main frame holds it.)
QString screenFault(QWidget* window)
{
    const QScreen* screen = window->screen();
    if (!fullDesktop(screen) || qobject_cast<platform::FormView*>(window))
        return {};
    const QRect outer = window->frameGeometry();
    if (screen->availableGeometry().contains(outer))
        return {};
    return u"off the screen: %1 %2 on a work area %3"_s.arg(window->windowTitle(), rectText(outer),
                                                            rectText(screen->availableGeometry()));
}

// Shows `window` as the program would (a dialog's initialisation runs) and
// reports what is wrong with it under `what`.
void expectReadsRight(QWidget* window, const QString& what)
{
    window->show();
    QApplication::processEvents();
    QStringList faults = faultsOf(window);
    if (const QString f = screenFault(window); !f.isEmpty())
        faults << f;
    EXPECT_TRUE(faults.isEmpty()) << what.toStdString() << " (" << window->windowTitle().toStdString() << "):\n  "
                                  << faults.join(u"\n  "_s).toStdString();
    window->hide();
}

class EveryWindowReadsRight : public ::testing::Test {
protected:
    QWidget frame;
    platform::Registry store;
    platform::MessageBoxRecorder boxes;
};

// ---- the forms ---------------------------------------------------------------

TEST_F(EveryWindowReadsRight, TheAddressFormInEveryModeAndSide)
{
    auto form = test::startProgramAddressForm(frame, store);
    ASSERT_TRUE(form);
    const auto check = [&](const QString& what) { expectReadsRight(form.get(), what); };
    check(u"address form, envelope, addressee"_s);
    form->FormControls.SwitchSender->click();
    check(u"address form, envelope, sender"_s);
    form->FormControls.SwitchAddressee->click();
    ASSERT_TRUE(form->commandMap().dispatch(3226));  // label sheets
    check(u"address form, labels, addressee"_s);
    form->FormControls.SwitchSender->click();
    check(u"address form, labels, sender"_s);
}

TEST_F(EveryWindowReadsRight, TheNoshiAndTransferForms)
{
    for (int number : {2, 3}) {
        FormContext context;
        context.parent = &frame;
        context.store = &store;
        std::unique_ptr<platform::FormView> form = FormFactory::create(number, context);
        ASSERT_TRUE(form) << number;
        form->onInitialUpdate();
        expectReadsRight(form.get(), FormFactory::formName(number));
    }
}

// The main frame with each form as the program starts it, and every window
// it opens meanwhile (the address form's preview): each within the screen,
// the whole of the form within reach of the frame's scroll bars, and the
// control that takes the focus in sight.
TEST_F(EveryWindowReadsRight, TheMainFrameWithEachForm)
{
    for (int form : {1, 2, 3}) {
        const test::StartedProgram program(form);
        ASSERT_TRUE(program.cameUp()) << form;
        CMainFrame& main = *program.frame;
        const QString what = FormFactory::formName(form);
        QStringList faults;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (window->isVisible())
                if (const QString f = screenFault(window); !f.isEmpty())
                    faults << f;
        platform::FormView* view = main.activeView();
        ASSERT_TRUE(view) << form;
        faults += faultsOf(view);
        const auto* scroll = qobject_cast<QScrollArea*>(main.centralWidget());
        ASSERT_TRUE(scroll) << form;
        const QSize reach(scroll->viewport()->width() + scroll->horizontalScrollBar()->maximum(),
                          scroll->viewport()->height() + scroll->verticalScrollBar()->maximum());
        if (reach.width() < view->width() || reach.height() < view->height())
            faults << u"out of reach: the form is %1x%2, the scroll bars reach %3x%4"_s
                          .arg(view->width())
                          .arg(view->height())
                          .arg(reach.width())
                          .arg(reach.height());
        // The lowest control that takes the focus comes into sight with it.
        QWidget* lowest = nullptr;
        for (QWidget* w : view->findChildren<QWidget*>())
            if (w->isVisibleTo(view) && w->isEnabled() && w->focusPolicy() & Qt::TabFocus &&
                !w->focusProxy() &&
                (!lowest || w->mapTo(view, QPoint(0, w->height())).y() >
                                lowest->mapTo(view, QPoint(0, lowest->height())).y()))
                lowest = w;
        ASSERT_TRUE(lowest) << form;
        lowest->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        const QRect seen(lowest->mapTo(scroll->viewport(), QPoint(0, 0)), lowest->size());
        if (!scroll->viewport()->rect().contains(seen))
            faults << u"out of sight with the focus: %1 at %2 in %3"_s.arg(
                nameOf(lowest), rectText(seen), rectText(scroll->viewport()->rect()));
        EXPECT_TRUE(faults.isEmpty()) << what.toStdString() << " in the main frame:\n  "
                                      << faults.join(u"\n  "_s).toStdString();
    }
}

// ---- the dialogs ---------------------------------------------------------------

// A dialog on the test's store, shown and checked.
template <class D>
void checkDialog(D& dialog, platform::Registry& store, const QString& what,
                 const std::function<void(D&)>& before = {})
{
    if constexpr (requires { dialog.setRegistry(&store); })
        dialog.setRegistry(&store);
    if (before)
        before(dialog);
    expectReadsRight(&dialog, what);
}

TEST_F(EveryWindowReadsRight, TheSettingsDialogs)
{
    {
        CDlgShoshiki d(&frame);
        checkDialog(d, store, u"format"_s);
    }
    {
        // Its sub-dialogs belong to it.
        CDlgShoshiki owner(&frame);
        owner.setRegistry(&store);
        owner.RunSubDialog = [](QDialog&) { return int(QDialog::Rejected); };
        checkDialog(owner.zipStyleDialog(), store, u"sender postcode style"_s);
        checkDialog(owner.frameDesignDialog(), store, u"postcode frame design"_s);
    }
    for (int side : {0, 1}) {
        CDlgPrintOption d(&frame);
        d.m_SwitchNumber = side;
        d.m_FutoHaba = 120;
        d.m_FutoNagasa = 235;
        checkDialog(d, store, u"print options, side %1"_s.arg(side));
    }
    {
        CDlgPrintOption options(&frame);
        options.setRegistry(&store);
        for (int kind : {0, 1}) {
            CDlgStamp d(&frame);
            d.m_LayoutSection = u"SizeCho3"_s;
            d.PrintOptions = &options;
            checkDialog<CDlgStamp>(d, store, u"stamp, kind %1"_s.arg(kind), [kind](CDlgStamp& s) {
                s.show();
                s.template control<QAbstractButton>(kind == 0 ? 53131 : 51121)->click();
            });
        }
    }
    for (int side : {0, 1})
        for (int labels : {0, 1}) {
            CDlgGyozokusei d(&frame);
            d.m_SwitchNumber = side;
            d.m_LabelMode = labels;
            checkDialog(d, store, u"line attributes, side %1, labels %2"_s.arg(side).arg(labels));
        }
    {
        CDlgLabelSettei d(&frame);
        checkDialog(d, store, u"label sheets"_s);
    }
    {
        DlgFutoSizeFree d(&frame);
        checkDialog(d, store, u"free size"_s);
    }
    {
        DlgSosaOption d(&frame);
        checkDialog(d, store, u"operation options"_s);
    }
}

TEST_F(EveryWindowReadsRight, TheFontChoosers)
{
    CDlgFont chooser(u"ＭＳ 明朝"_s, 128, &frame);
    checkDialog(chooser, store, u"font chooser"_s);
    CDlgFontTate vertical(&frame);
    checkDialog(vertical, store, u"vertical fonts"_s);
}

TEST_F(EveryWindowReadsRight, ThePrinterAndListDialogs)
{
    {
        CDlgPrinterMargin d(&frame);
        checkDialog(d, store, u"start margin"_s);
    }
    {
        CDlgPrintPos d(&frame);
        checkDialog(d, store, u"print position"_s);
    }
    {
        CDlgListPrintPage d(&frame);
        checkDialog(d, store, u"list page"_s);
    }
    {
        CDlgGetmetrics d(&frame);
        checkDialog(d, store, u"printer metrics"_s);
    }
}

TEST_F(EveryWindowReadsRight, TheDataAndPostcodeDialogs)
{
    {
        // The list sizes itself to the work area of its screen and spreads
        // its buttons over the width: read it as on a 1600 x 1000 desktop
        // (larger than some desktops of the run), and at the size it takes on
        // the desktop of the run; each with its order buttons shown too (a
        // sort shows them).
        CDlgListView d(&frame);
        d.setRegistry(&store);
        for (bool sorted : {false, true}) {
            d.show();
            if (sorted)
                d.sortByColumn(1);
            d.setGeometry(20, 20, 1560, 960);
            QApplication::processEvents();
            const QStringList faults = faultsOf(&d);
            EXPECT_TRUE(faults.isEmpty())
                << "address list at 1560 x 960" << (sorted ? ", sorted" : "") << ":\n  "
                << faults.join(u"\n  "_s).toStdString();
            d.hide();
        }
    }
    if (fullDesktop(QGuiApplication::primaryScreen())) {
        CDlgListView d(&frame);
        checkDialog(d, store, u"address list on the desktop"_s);
        d.show();
        d.sortByColumn(1);
        checkDialog(d, store, u"address list on the desktop, sorted"_s);
    }
    {
        CDlgZipView d(&frame);
        checkDialog(d, store, u"postcode search"_s);
    }
    {
        CDlgZipFileGetSet d(&frame);
        checkDialog(d, store, u"postcode files"_s);
    }
    {
        PostcodeProgressWindow d(&frame);
        checkDialog(d, store, u"postcode progress"_s);
    }
    {
        CDlgExcelFileHenkan d(&frame);
        checkDialog(d, store, u"spreadsheet convert"_s);
    }
    {
        DlgDeleteRecent d(&frame);
        checkDialog(d, store, u"file history"_s);
    }
}

TEST_F(EveryWindowReadsRight, TheAddressListAtEveryWidth)
{
    // The row beside the search stays only while every caption there shows
    // whole, broken at the buttons' edges or not; a narrower window takes the
    // rows of their own. Read at every width between a desktop at twice the
    // scale and a wide one, with the order buttons hidden and shown.
    CDlgListView d(&frame);
    d.setRegistry(&store);
    d.show();
    for (bool sorted : {false, true}) {
        if (sorted)
            d.sortByColumn(1);
        QStringList faults;
        for (int width = 880; width <= 1900; width += 6) {
            d.resize(width, 700);
            QApplication::processEvents();
            for (const QString& f : faultsOf(&d))
                faults << u"%1 wide: %2"_s.arg(width).arg(f);
        }
        EXPECT_TRUE(faults.isEmpty()) << "address list" << (sorted ? ", sorted" : "") << ":\n  "
                                      << faults.join(u"\n  "_s).toStdString();
    }
}

TEST_F(EveryWindowReadsRight, TheAddressListsPrintPreview)
{
    // Ctrl+H on the program's form with an addressee file: Qt's preview
    // window, read while it is open.
    QTemporaryDir dir;
    const QString path = dir.filePath(u"宛先.csv"_s);
    std::vector<AddressRecord> records(1);
    records[0][AddressRecord::Torokumei] = u"山田"_s;
    ASSERT_TRUE(DataFileWriter::write(records, path, DataEncoding::ShiftJis, DataFileWriter::Mode::Replace, false)
                    .ok());
    platform::Registry formStore{QString()};
    formStore.writeString(u"FileAtesaki"_s, u"Path"_s, path);
    formStore.writeInt(u"Common"_s, u"Unicode"_s, 0);
    platform::PrinterDefaults printer;
    auto form = test::startProgramAddressForm(frame, formStore);
    ASSERT_TRUE(form);
    form->PrinterSettings = &printer;
    form->SetUpPrintLoop = [&dir](platform::PrintLoop& loop) {
        loop.setPrinterConfig([&dir](QPrinter& p) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(dir.filePath(u"list.pdf"_s));
        });
    };
    frame.show();
    QStringList faults;
    bool seen = false;
    // Read once it is on the screen, then closed.
    test::ModalWatch watch([&](QDialog& dialog) {
        auto* preview = qobject_cast<QPrintPreviewDialog*>(&dialog);
        if (preview && QTest::qWaitForWindowExposed(preview, test::kPatienceMs) && test::queuedWorkRun()) {
            seen = true;
            // Frame and all, as a desktop frames it.
            const QSize outer = platform::outerWindowRect(*preview).size();
            const QSize room = preview->screen()->availableGeometry().size();
            if (outer.width() > room.width() || outer.height() > room.height())
                faults << u"larger than the work area: %1x%2"_s.arg(outer.width()).arg(outer.height());
            if (const QString f = screenFault(preview); !f.isEmpty())
                faults << f;
            if (fullDesktop(preview->screen()))
                if (const auto* more = preview->findChild<QToolButton*>(u"qt_toolbar_ext_button"_s);
                    more && more->isVisible())
                    faults << u"the toolbar hides its last buttons behind a chevron at %1"_s.arg(
                        rectText(preview->geometry()));
        }
        dialog.reject();
    });
    form->commandMap().dispatch(3313);
    EXPECT_TRUE(seen);
    EXPECT_TRUE(faults.isEmpty()) << faults.join(u"\n  "_s).toStdString();
}

TEST_F(EveryWindowReadsRight, TheNoticesAndTheRest)
{
    {
        DlgSosaOptionDirty d(&frame);
        checkDialog(d, store, u"unsaved edit"_s);
    }
    {
        DlgSosaOptionKakunin d(&frame);
        checkDialog(d, store, u"save confirm"_s);
    }
    {
        DlgSosaOptionShinki d(&frame);
        checkDialog(d, store, u"new entry notice"_s);
    }
    {
        DlgRegExport d(&frame);
        checkDialog(d, store, u"export"_s);
    }
    {
        DlgRegImport d(&frame);
        checkDialog(d, store, u"import"_s);
    }
    {
        CAboutDlg d(&frame);
        checkDialog(d, store, u"about"_s);
    }
    {
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        platform::PrinterSetupDialog d(printer, &frame);
        checkDialog(d, store, u"print set-up"_s);
    }
}

// A label's underlined letter moves the focus to the control after it, as
// in the start-margin dialog, whose labels were written with no buddy.
TEST_F(EveryWindowReadsRight, ALabelsLetterMovesTheFocusToTheControlAfterIt)
{
    CDlgPrinterMargin d(&frame);
    d.setRegistry(&store);
    d.show();
    d.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&d, test::kPatienceMs));
    QTest::keyClick(&d, Qt::Key_T, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(d.topEdit()));
    QTest::keyClick(&d, Qt::Key_L, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), static_cast<QWidget*>(d.leftEdit()));
}

// The checks themselves: each kind of fault is seen.
TEST(WindowFaults, EachKindIsSeen)
{
    QWidget w;
    // The templates' face, as the program's windows have it: the desktop's
    // default face (a taller one draws the group box's caption lower) must
    // not move the fixture's controls onto the frame line.
    w.setFont(platform::DialogUnits::templateFont());
    w.resize(200, 100);
    auto* clipped = new QLabel(u"a label far too long for its place"_s, &w);
    clipped->setGeometry(5, 5, 30, 20);
    auto* amp = new QLabel(u"文字(&M)"_s, &w);
    amp->setGeometry(5, 40, 100, 20);
    auto* a = new QPushButton(u"A"_s, &w);
    a->setGeometry(120, 5, 40, 24);
    auto* b = new QCheckBox(u"B"_s, &w);
    b->setGeometry(150, 20, 40, 20);
    auto* out = new QRadioButton(u"C"_s, &w);
    out->setGeometry(150, 80, 60, 20);
    auto* box = new QGroupBox(u"box"_s, &w);
    box->setGeometry(0, 60, 110, 40);
    platform::prepareTemplateControl(box);
    auto* inside = new QCheckBox(u"D"_s, &w);
    inside->setGeometry(10, 75, 40, 20);
    inside->lower();
    w.show();
    const QString all = faultsOf(&w).join(u'\n');
    EXPECT_TRUE(all.contains(u"clipped: QLabel \"a label far"_s)) << all.toStdString();
    EXPECT_TRUE(all.contains(u"literal &: QLabel \"文字(&M)\""_s)) << all.toStdString();
    EXPECT_TRUE(all.contains(u"overlap: QPushButton \"A\""_s)) << all.toStdString();
    EXPECT_TRUE(all.contains(u"outside its window: QRadioButton \"C\""_s)) << all.toStdString();
    EXPECT_FALSE(all.contains(u"QCheckBox \"D\""_s)) << "a group box frames what lies in it";

    platform::giveLabelsTheirBuddies(&w);
    EXPECT_EQ(amp->buddy(), a) << "the next control in the tab order";
    EXPECT_FALSE(faultsOf(&w).join(u'\n').contains(u"literal &"_s));
}

// A caption broken in its one line, and group boxes drawn as templates lay
// them out: a control below the caption and inside the line is framed, one
// the top line or the caption runs through is not.
TEST(WindowFaults, AOneLineCaptionThatBreaksAndAControlOnAFrameLineAreSeen)
{
    QWidget w;
    w.resize(300, 200);
    w.setFont(TemplateDialog::shellDlgFont());
    const int line = w.fontMetrics().lineSpacing();
    // One line high, but the words need two at this width; its height is
    // that of two lines less a pixel, so it is not clipped, only broken.
    auto* broken = new QLabel(u"会社・機関等"_s, &w);
    broken->setWordWrap(true);
    broken->setGeometry(5, 5, w.fontMetrics().horizontalAdvance(u"会社・機関"_s), 2 * line - 1);
    auto* whole = new QLabel(u"身分・役職等"_s, &w);
    whole->setWordWrap(true);
    whole->setGeometry(150, 5, 140, line + 2);
    for (int i = 0; i < 3; ++i) {
        auto* box = new QGroupBox(u"枠の形"_s, &w);
        box->setObjectName(QString::number(i));
        box->setGeometry(5 + 95 * i, 60, 90, 60);
        platform::prepareTemplateControl(box);
        box->lower();
    }
    const int captionMiddle = 60 + w.fontMetrics().height() / 2;
    auto* framed = new QRadioButton(u"P"_s, &w);
    framed->setGeometry(15, 60 + line + 2, 60, line);
    auto* onTheLine = new QRadioButton(u"Q"_s, &w);
    onTheLine->setGeometry(160, captionMiddle - 3, 20, line);  // right of the caption, across the line
    auto* underCaption = new QRadioButton(u"R"_s, &w);
    underCaption->setGeometry(205, captionMiddle + 2, 30, line);  // inside the line, on the caption
    w.show();
    const QStringList faults = faultsOf(&w);
    const QString all = faults.join(u'\n');
    const auto overlap = [&](const QString& box, const QString& radio) {
        return std::any_of(faults.begin(), faults.end(), [&](const QString& f) {
            return f.startsWith(u"overlap: QGroupBox \"枠の形\" #"_s + box) && f.contains(u"QRadioButton \""_s + radio);
        });
    };
    EXPECT_TRUE(all.contains(u"wraps: QLabel \"会社・機関等\""_s)) << all.toStdString();
    EXPECT_FALSE(all.contains(u"身分・役職等"_s)) << all.toStdString();
    EXPECT_FALSE(all.contains(u"QRadioButton \"P\""_s)) << all.toStdString();
    EXPECT_TRUE(overlap(u"1"_s, u"Q"_s)) << all.toStdString();
    EXPECT_TRUE(overlap(u"2"_s, u"R"_s)) << all.toStdString();
}

// A check box's own line breaks are the only ones it may show; a push
// button's and a label's lines are paragraphs, which break at its edge.
TEST(WindowFaults, ACheckBoxsOwnLineBrokenAgainIsSeenAndAParagraphIsNot)
{
    QWidget w;
    w.resize(600, 300);
    const QFontMetrics fm = w.fontMetrics();
    const QString twoLines = u"チェック（選択）を\nファイルに保存する"_s;
    const int longer = fm.horizontalAdvance(u"ファイルに保存する"_s);
    const struct {
        const char* name;
        int textWidth;  // room for the caption beside the box
        bool broken;
    } cases[] = {{"whole", longer + 4, false}, {"broken", longer - 10, true}};
    for (const auto& c : cases) {
        auto* box = new QCheckBox(twoLines, &w);
        box->setObjectName(QString::fromLatin1(c.name));
        box->setProperty("wordWrap", true);
        QStyleOptionButton opt;
        opt.initFrom(box);
        const int indicator = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &opt, box).left();
        box->setGeometry(5, c.broken ? 5 : 100, indicator + c.textWidth, 4 * fm.lineSpacing());
    }
    auto* paragraphs = new QLabel(u"ファイルが間違っていると、設定が壊れることがあります。\n十分確認してください。"_s, &w);
    paragraphs->setWordWrap(true);
    paragraphs->setGeometry(200, 5, 120, 10 * fm.lineSpacing());
    // A multi-line push button whose first line breaks at its edge: whole in
    // the height of its three lines, clipped in that of two.
    for (const int lines : {3, 2}) {
        auto* b = new QPushButton(u"チェック（選択）をすべて\nクリアする"_s, &w);
        b->setObjectName(u"lines%1"_s.arg(lines));
        b->setProperty("wordWrap", true);
        b->setGeometry(400, lines == 3 ? 5 : 150, fm.horizontalAdvance(u"チェック（選択）を"_s) + 16,
                       lines * fm.lineSpacing() + 12);
    }
    w.show();
    const QString all = faultsOf(&w).join(u'\n');
    EXPECT_TRUE(all.contains(u"wraps: QCheckBox \"チェック（選択）を\\nファイルに保存する\" #broken"_s)) << all.toStdString();
    EXPECT_FALSE(all.contains(u"#whole"_s)) << all.toStdString();
    EXPECT_FALSE(all.contains(u"QLabel"_s)) << all.toStdString();
    EXPECT_FALSE(all.contains(u"#lines3"_s)) << all.toStdString();
    EXPECT_TRUE(all.contains(u"clipped: QPushButton \"チェック（選択）をすべて\\nクリアする\" #lines2"_s))
        << all.toStdString();
}

} // namespace
} // namespace morvik
