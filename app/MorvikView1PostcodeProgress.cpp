/*
 * A modal progress dialog the user cannot dismiss: showProgress takes the job's shared
 * PostcodeJobProgress and turns its stage and byte counters into a label, a bar and a byte count.
 * The window flags leave only a title bar, the empty reject override keeps Escape from closing it,
 * and closeEvent ignores close requests, so it stays until code hides it.
 */
#include "app/MorvikView1PostcodeProgress.h"

#include "app/MorvikView1PostcodeJob.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QVBoxLayout>

#include <algorithm>

namespace morvik {

PostcodeProgressWindow::PostcodeProgressWindow(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , stage_(new QLabel(this))
    , bytes_(new QLabel(this))
    , bar_(new QProgressBar(this))
{
    setWindowTitle(QStringLiteral("Morvik"));
    setWindowModality(Qt::ApplicationModal);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(stage_);
    layout->addWidget(bar_);
    layout->addWidget(bytes_);
    bar_->setMinimumWidth(320);
    bar_->setTextVisible(false);
}

void PostcodeProgressWindow::showProgress(const PostcodeJobProgress& progress)
{
    // Each atomic is read once up front so the rest works on one copy while the job keeps writing;
    // the three values may still come from slightly different moments.
    const int stage = progress.stage;
    const qint64 received = progress.received;
    const qint64 total = progress.total;
    switch (stage) {
    case PostcodeJobProgress::AddressArchive:
        stage_->setText(QStringLiteral("住所の郵便番号ファイル（utf_ken_all.zip）を取得しています…"));
        break;
    case PostcodeJobProgress::BusinessArchive:
        stage_->setText(QStringLiteral("事業所の郵便番号ファイル（jigyosyo.zip）を取得しています…"));
        break;
    // The Converting stage, and any unknown stage value, shows a busy bar with no byte count.
    default:
        stage_->setText(QStringLiteral("郵便番号ファイルを変換しています…"));
        bytes_->clear();
        bar_->setRange(0, 0);  // busy: the conversion reports no steps
        return;
    }
    const QLocale c = QLocale::c();
    // Example: 1,048,576 of 2,097,152 bytes gives 1,048,576 × 1000 / 2,097,152 = 500, half the
    // bar; the clamp holds a received count above total at 1000.
    if (total > 0) {
        // Per mille, so that sizes beyond an int's range still fit the bar.
        bar_->setRange(0, 1000);
        bar_->setValue(static_cast<int>(std::clamp<qint64>(received * 1000 / total, 0, 1000)));
        bytes_->setText(QStringLiteral("%1 / %2 バイト").arg(c.toString(received), c.toString(total)));
    } else {
        // A range of 0 to 0 makes the bar busy while the size is unknown.
        bar_->setRange(0, 0);
        bytes_->setText(QStringLiteral("%1 バイト").arg(c.toString(received)));
    }
}

QString PostcodeProgressWindow::stageText() const
{
    return stage_->text();
}

void PostcodeProgressWindow::closeEvent(QCloseEvent* event)
{
    // Ignoring the event keeps the title bar's close request and system close keys from dismissing
    // the dialog.
    event->ignore();
}

} // namespace morvik
