#pragma once

// The program's start with a form the form last shown: the frame with its
// first form shown, then the preview, the frame active.

#include "app/AddressFormIds.h"
#include "app/CommandLine.h"
#include "app/MainFrame.h"
#include "app/MorvikApp.h"
#include "app/MorvikView1.h"
#include "data/AddressRecord.h"
#include "data/DataFileWriter.h"
#include "noshi/NoshiView.h"
#include "platform/registry/Registry.h"
#include "platform/ui/FormView.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "platform/ui/TimerSet.h"
#include "preview/CDlgPreview.h"
#include "tests/app/NoshiSizeChecks.h"
#include "tests/support/Settling.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QComboBox>
#include <QDeadlineTimer>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

namespace morvik::test {

// For StartedProgram's `prepare`: the address form opens a book of three
// records on its first.
inline void threeRecords(platform::Registry& store)
{
    using namespace Qt::StringLiterals;
    std::vector<AddressRecord> records(3);
    const QString names[] = {u"山田太郎"_s, u"鈴木花子"_s, u"比嘉次郎"_s};
    for (int i = 0; i < 3; ++i) {
        records[i][AddressRecord::Torokumei] = u"R%1"_s.arg(i + 1);
        records[i][AddressRecord::Namae] = names[i];
        records[i][AddressRecord::Keisho] = u"様"_s;
    }
    const QString path = scratchDir() + u"/three.csv"_s;
    ASSERT_TRUE(
        DataFileWriter::write(records, path, DataEncoding::ShiftJis, DataFileWriter::Mode::Replace, false).ok());
    store.writeInt(u"Common"_s, u"Unicode"_s, 0);
    store.writeInt(u"Common"_s, u"FutoSize"_s, 0);
    store.writeString(u"FileAtesaki"_s, u"Path"_s, path);
    store.writeInt(u"FileAtesaki"_s, u"Page"_s, 1);
}

// The address form shows the record threeRecords opens on.
inline ::testing::AssertionResult showsFirstOfThreeRecords(const platform::FormView& view)
{
    using namespace Qt::StringLiterals;
    const auto* form = dynamic_cast<const CMorvikView1*>(&view);
    if (!form)
        return ::testing::AssertionFailure() << "not the address form";
    const QString name = form->FormControls.Torokumei->currentText();
    const QString namae = form->FormControls.Namae->text();
    if (name != u"R1"_s || namae != u"山田太郎"_s)
        return ::testing::AssertionFailure() << "the form shows 登録名 \"" << name.toStdString() << "\", 名前 \""
                                             << namae.toStdString() << "\" where R1, 山田太郎 was expected";
    return ::testing::AssertionSuccess();
}

// Text as an input method commits it to the control with the focus.
inline void commit(const QString& text)
{
    QInputMethodEvent event;
    event.setCommitString(text);
    QCoreApplication::sendEvent(QGuiApplication::focusObject(), &event);
    QApplication::processEvents();
}

// A window the program opened over the main window, active. (A dialog over
// the main window counts as active as soon as the main window is.)
inline bool cameToFront(QWidget* window)
{
    window->activateWindow();
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; },
                           kPatienceMs);
}

class StartedProgram {
public:
    // `prepare` writes what the start reads (a book, a size) into the store.
    explicit StartedProgram(int form, const std::function<void(platform::Registry&)>& prepare = {})
    {
        store.writeInt(QStringLiteral("Common"), QStringLiteral("View Number"), form);
        if (prepare)
            prepare(store);
        frame = std::make_unique<CMainFrame>(store);
        const CDlgPreview::StartingUp starting;
        CMorvikApp::startFirstForm(*frame, CommandLine::fromArguments({QStringLiteral("morvik")}), store);
        frame->show();
    }
    ~StartedProgram() { frame->close(); }

    bool cameUp() const
    {
        return QTest::qWaitForWindowExposed(frame.get(), kPatienceMs)
               && QTest::qWaitForWindowActive(frame.get(), kPatienceMs) && settled();
    }
    // What the start, or the step just taken, left to run later has run:
    // what it queued, a button's click started by its mnemonic, the noshi
    // form's size checks and its step after a size choice, and the address
    // form's read of its stored book, which the start arms half a second
    // on so that the window comes up first. (The address form's look at the
    // age of the postcode tables is no part of it: the tests' Documents
    // folder holds no tables, so it does nothing.)
    bool settled() const
    {
        const QDeadlineTimer patience(kPatienceMs);
        const auto left = [&patience] { return int(std::max<qint64>(1, patience.remainingTime())); };
        do {
            if (!QTest::qWaitFor([this] { return !deferredWorkPending(); }, left()) || !queuedWorkRun(left()))
                return false;
        } while (deferredWorkPending());
        return true;
    }
    platform::FormView& view() const { return *frame->activeView(); }
    QScrollArea& scrollArea() const { return *qobject_cast<QScrollArea*>(frame->centralWidget()); }
    QPoint scrolled() const
    {
        return {scrollArea().horizontalScrollBar()->value(), scrollArea().verticalScrollBar()->value()};
    }
    bool inSight(const QWidget& control) const
    {
        const QWidget* viewport = scrollArea().viewport();
        return viewport->rect().contains(QRect(control.mapTo(viewport, QPoint(0, 0)), control.size()));
    }
    // One key as the window system sends it to the frame, then what it
    // started, before the next key comes.
    void type(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) const
    {
        QTest::keyClick(frame->windowHandle(), key, modifiers);
        QApplication::processEvents();
    }
    void typeAll(const std::vector<Qt::Key>& keys) const
    {
        for (Qt::Key key : keys)
            type(key);
    }
    // Waits for the queued form switch the key tips started, and what the
    // new form's start left to run later.
    bool showsForm(int form) const
    {
        return QTest::qWaitFor([this, form] { return frame->FormNumber == form; }, kPatienceMs) && settled();
    }
    QWidget* focus() const { return QApplication::focusWidget(); }
    QString nameOf(const QWidget* w) const
    {
        if (!w)
            return QStringLiteral("nothing");
        const int id = view().isAncestorOf(w) ? view().controlId(w) : 0;
        return QStringLiteral("%1 #%2").arg(QString::fromLatin1(w->metaObject()->className())).arg(id);
    }

    platform::MessageBoxRecorder boxes;
    platform::Registry store;
    std::unique_ptr<CMainFrame> frame;

private:
    bool deferredWorkPending() const
    {
        if (buttonClickPending(*frame))
            return true;
        if (const auto* noshi = dynamic_cast<const CMorvikView2*>(frame->activeView()))
            return noshiSizeChecksPending(*noshi) || noshi->timers().isActive(CMorvikView2::SizeChosenTimer);
        if (const auto* address = dynamic_cast<const CMorvikView1*>(frame->activeView()))
            return address->timers().isActive(AddressFormIds::RefreshTimer);
        return false;
    }
};

} // namespace morvik::test
