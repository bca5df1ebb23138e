#pragma once

// The CUPS queue that scripts/start-cups.sh starts, for tests that print a
// job through it and read back the PDF cups-pdf writes. Without a queue the
// test skips and says how to start one; one print test holds the queue at a
// time (a lock file in the output folder), so a PDF is never taken for
// another test's.

#include "tests/support/TestSupport.h"
#include "app/MorvikView1.h"
#include "app/PrintCommandIds.h"
#include "data/AddressRecord.h"
#include "data/DataFileWriter.h"
#include "platform/print/PrintInfo.h"
#include "platform/print/PrintLoop.h"
#include "platform/print/PrinterDefaults.h"
#include "tests/app/PrintedPdf.h"
#include "tests/app/ProgramAddressForm.h"

#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QHash>
#include <QLockFile>
#include <QPrinter>
#include <QPrinterInfo>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace morvik::test {

class CupsPrintQueue : public testing::Test {
protected:
    void SetUp() override
    {
        queue = qEnvironmentVariable("MORVIK_CUPS_QUEUE");
        output = qEnvironmentVariable("MORVIK_CUPS_OUTPUT");
        MORVIK_SKIP_UNLESS_AVAILABLE(!queue.isEmpty() && !output.isEmpty(),
                                     "a CUPS queue to print to: eval \"$(scripts/start-cups.sh)\" sets "
                                     "MORVIK_CUPS_QUEUE and MORVIK_CUPS_OUTPUT (packages cups, printer-driver-cups-pdf)");
        MORVIK_SKIP_UNLESS_AVAILABLE(!QPrinterInfo::printerInfo(queue).isNull(),
                                     "Qt's view of the CUPS queue " + queue.toStdString());
        lock = std::make_unique<QLockFile>(QDir(output).filePath(QStringLiteral(".morvik-test.lock")));
        lock->setStaleLockTime(180000);
        ASSERT_TRUE(lock->tryLock(300000)) << "another print test holds the queue";
    }

    // The second queue of scripts/start-cups.sh, whose driver cannot print
    // the outer edges of the paper; empty, with *why, when there is none.
    // A Shift_JIS addressee file at `path` of the first `count` (at most three)
    // of the print tests' records: R1 山田　太郎 at 100-0001 東京都千代田区千代田
    // 一丁目一番一号, then 佐藤　花子 in 大阪 and 鈴木　一郎 in 札幌, each "様".
    static bool writeBook(const QString& path, std::size_t count = 1)
    {
        const char16_t* names[] = {u"山田　太郎", u"佐藤　花子", u"鈴木　一郎"};
        const char16_t* addresses[] = {u"東京都千代田区千代田一丁目一番一号", u"大阪府大阪市北区梅田二丁目",
                                       u"北海道札幌市中央区北一条西三丁目"};
        std::vector<AddressRecord> records(std::min<std::size_t>(count, 3));
        for (std::size_t i = 0; i < records.size(); ++i) {
            records[i][AddressRecord::Torokumei] = QStringLiteral("R%1").arg(i + 1);
            records[i][AddressRecord::Yubin] = QStringLiteral("100-000%1").arg(i + 1);
            records[i][AddressRecord::Jusho1] = QString::fromUtf16(addresses[i]);
            records[i][AddressRecord::Namae] = QString::fromUtf16(names[i]);
            records[i][AddressRecord::Keisho] = QStringLiteral("様");
        }
        return DataFileWriter::write(records, path, DataEncoding::ShiftJis, DataFileWriter::Mode::Replace, false)
            .ok();
    }

    static QString marginedQueue(std::string* why)
    {
        const QString name = qEnvironmentVariable("MORVIK_CUPS_MARGIN_QUEUE");
        if (name.isEmpty()) {
            *why = "no margined CUPS queue: scripts/start-cups.sh sets MORVIK_CUPS_MARGIN_QUEUE";
            return {};
        }
        if (QPrinterInfo::printerInfo(name).isNull()) {
            *why = "Qt does not see the CUPS queue " + name.toStdString();
            return {};
        }
        return name;
    }

    // The form's print jobs go to the queue through printer, their print
    // dialog accepted as it stands.
    void printOnQueue(CMorvikView1& form, platform::PrinterDefaults& printer) const
    {
        form.PrinterSettings = &printer;
        printer.deviceMode().printerName = queue;
        form.SetUpPrintLoop = [](platform::PrintLoop& loop) {
            loop.setDialogStep([](QPrinter&, platform::PrintInfo&, QWidget*) { return true; });
        };
    }

    // The program's address form on the values in store, printing on the
    // queue; null when the program makes no address form.
    std::unique_ptr<CMorvikView1> startFormOnQueue(QWidget& frame, platform::Registry& store,
                                                   platform::PrinterDefaults& printer) const
    {
        std::unique_ptr<CMorvikView1> form = startProgramAddressForm(frame, store);
        if (form)
            printOnQueue(*form, printer);
        return form;
    }

    // Prints the form's records (`pages` of them) and returns the PDF
    // cups-pdf wrote: a file whose name or time is new.
    QString printThroughCups(CMorvikView1& form, int pages)
    {
        return printJobThroughCups([&form] { return form.runPrintLoop(PrintCommandIds::Print); }, pages);
    }

    // The same for any print job `run` starts.
    template <typename Run>
    QString printJobThroughCups(Run run, int pages)
    {
        QHash<QString, QDateTime> before;
        for (const QFileInfo& info : QDir(output).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files))
            before.insert(info.fileName(), info.lastModified());
        const platform::PrintResult result = run();
        EXPECT_TRUE(result.printed()) << result.message.toStdString();
        EXPECT_EQ(result.pagesPrinted, pages);
        QElapsedTimer timer;
        timer.start();
        qint64 lastSize = -1;
        while (timer.elapsed() < 90000) {
            QString found;
            for (const QFileInfo& info : QDir(output).entryInfoList({QStringLiteral("*.pdf")}, QDir::Files)) {
                const auto old = before.constFind(info.fileName());
                if (old == before.cend() || old.value() != info.lastModified())
                    found = info.filePath();
            }
            if (!found.isEmpty()) {
                const qint64 size = QFileInfo(found).size();
                if (size > 0 && size == lastSize && pdfFacts(found).pages > 0)
                    return found;
                lastSize = size;
            }
            QThread::msleep(250);
        }
        return {};
    }

    QString queue;
    QString output;
    std::unique_ptr<QLockFile> lock;
};

} // namespace morvik::test
