#pragma once

// The program's start with a form the form last shown: the frame with its
// first form shown, then the preview, the frame active.

#include "app/CommandLine.h"
#include "app/MainFrame.h"
#include "app/MorvikApp.h"
#include "data/AddressRecord.h"
#include "data/DataFileWriter.h"
#include "noshi/NoshiView.h"
#include "platform/registry/Registry.h"
#include "platform/ui/FormView.h"
#include "platform/ui/MessageBoxRecorder.h"
#include "preview/CDlgPreview.h"
#include "tests/app/NoshiSizeChecks.h"
#include "tests/support/TestSupport.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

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
        return QTest::qWaitForWindowExposed(frame.get()) && QTest::qWaitForWindowActive(frame.get()) && settled();
    }
    // What the form's start deferred has run: the noshi form's size checks.
    bool settled() const
    {
        const auto* noshi = dynamic_cast<const CMorvikView2*>(frame->activeView());
        return !noshi || noshiSizeChecksRun(*noshi);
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
    // Waits for the queued form switch the key tips started.
    bool showsForm(int form) const
    {
        for (int i = 0; i < 200 && frame->FormNumber != form; ++i)
            QTest::qWait(5);
        QTest::qWait(20);
        return frame->FormNumber == form && settled();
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
};

} // namespace morvik::test
