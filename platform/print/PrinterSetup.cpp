/*
 * Brings a QPrinter to a job's device mode and checks that each setting took. apply selects the
 * named printer, validates and sets the paper and orientation, and ends with usePaperAsPage making
 * the whole sheet the page. Sizes are compared in millimetres within half a point through
 * sameSize, and printerTakes consults the driver's paper list before a user paper is set. After
 * the print dialog, keepJobPaper re-applies the job's user paper when the printer's default
 * replaced it, readBack turns the printer's final state into a device mode, and sendCupsOptions
 * edits the CUPS engine's option list in place.
 */
#include "platform/print/PrinterSetup.h"

#include <QPageLayout>
#include <QPrintEngine>
#include <QPrinter>
#include <QPrinterInfo>
#include <cmath>

namespace platform {

namespace {

// Qt's CUPS print engine takes extra job options under this key as a flat
// list of name, value pairs (QPrinter has no public call for it).
const auto kCupsOptions = QPrintEngine::PrintEnginePropertyKey(0xfe00);

QString sizeText(double widthMm, double lengthMm)
{
    // One decimal each: 100 and 148 give "100.0 × 148.0 mm".
    return QStringLiteral("%1 × %2 mm").arg(widthMm, 0, 'f', 1).arg(lengthMm, 0, 'f', 1);
}

QString printerText(const QPrinter& printer)
{
    // File output has no printer name, so the messages use a fixed label for it.
    return printer.outputFormat() == QPrinter::PdfFormat ? QStringLiteral("PDF出力")
                                                          : printer.printerName();
}

// Qt keeps page sizes to whole points (a standard size within half a point
// stands for the asked one), so sizes agree when they are within half a point.
bool sameSize(const QSizeF& a, const QSizeF& b)
{
    // Half a point is 25.4 / 72 / 2 ≈ 0.176 mm, so 210.1 and 210.0 mm agree while 210.3 and 210.0
    // do not.
    constexpr double halfPointMm = 25.4 / 72 / 2;
    return std::abs(a.width() - b.width()) <= halfPointMm
           && std::abs(a.height() - b.height()) <= halfPointMm;
}

// Whether the printer's driver offers this paper, as one of its sizes or as a
// custom size within its limits. Qt's CUPS engine would otherwise take any
// size and leave the spooler to fall back to the printer's default paper.
bool printerTakes(const QPrinter& printer, const QPageSize& size)
{
    // Output that is not to a native printer is never checked and always counts as taking the
    // size.
    if (printer.outputFormat() != QPrinter::NativeFormat)
        return true;
    const QPrinterInfo info(printer);
    // With no information about the printer there is nothing to refuse by, so the size counts as
    // taken.
    if (info.isNull())
        return true;
    const QSizeF wanted = size.size(QPageSize::Millimeter);
    // A driver may list a paper in either orientation, so the swapped size matches too: 148 × 100
    // mm matches a listed 100 × 148 mm.
    const QSizeF turned = wanted.transposed();
    for (const QPageSize& offered : info.supportedPageSizes()) {
        const QSizeF mm = offered.size(QPageSize::Millimeter);
        if (sameSize(mm, wanted) || sameSize(mm, turned))
            return true;
    }
    // A size the driver does not list can only be taken as a custom size.
    if (!info.supportsCustomPageSizes())
        return false;
    const QSizeF least = info.minimumPhysicalPageSize().size(QPageSize::Millimeter);
    const QSizeF most = info.maximumPhysicalPageSize().size(QPageSize::Millimeter);
    constexpr double slack = 25.4 / 72 / 2;
    const auto within = [&](double value, double low, double high) {
        // A maximum of zero or less counts as no upper limit; the half-point slack widens both
        // ends.
        return value + slack >= low && (high <= 0 || value - slack <= high);
    };
    return within(wanted.width(), least.width(), most.width())
           && within(wanted.height(), least.height(), most.height());
}

} // namespace

QPageSize PrinterSetup::userPageSize(int widthTenthsMm, int lengthTenthsMm)
{
    // Tenths become millimetres (1000 × 1480 is 100.0 × 148.0 mm), and ExactMatch keeps that size
    // as given.
    return QPageSize(QSizeF(widthTenthsMm / 10.0, lengthTenthsMm / 10.0), QPageSize::Millimeter,
                     QString(), QPageSize::ExactMatch);
}

QString PrinterSetup::usePaperAsPage(QPrinter& printer)
{
    printer.setFullPage(true);
    // A false return from setPageMargins becomes the message; the empty text means success.
    if (!printer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Millimeter))
        return QStringLiteral("プリンター「%1」で用紙全体に印刷するよう設定できませんでした。")
            .arg(printerText(printer));
    return {};
}

QString PrinterSetup::apply(QPrinter& printer, const DeviceMode& mode)
{
    // The printer is switched only for native output, only when the mode names one, and only when
    // that name differs from the current one; PDF output keeps its file target.
    if (!mode.printerName.isEmpty() && printer.outputFormat() == QPrinter::NativeFormat
        && printer.printerName() != mode.printerName) {
        // An unknown name is caught before setPrinterName, so the current printer stays selected.
        if (QPrinterInfo::printerInfo(mode.printerName).isNull())
            return QStringLiteral("プリンター「%1」が見つかりません。").arg(mode.printerName);
        printer.setPrinterName(mode.printerName);
        // Reading the name back confirms that the switch took effect.
        if (printer.printerName() != mode.printerName)
            return QStringLiteral("プリンター「%1」を選べませんでした。").arg(mode.printerName);
    }

    // Any orientation value other than landscape is treated as portrait.
    const auto orientation = mode.orientation == DeviceMode::kLandscape ? QPageLayout::Landscape
                                                                        : QPageLayout::Portrait;
    if (mode.paperSize == DeviceMode::kPaperUser) {
        const double widthMm = mode.paperWidth / 10.0;
        const double lengthMm = mode.paperLength / 10.0;
        // Zero or negative dimensions are rejected before a QPageSize is built; the message still
        // shows them, e.g. "0.0 × 148.0 mm".
        if (mode.paperWidth <= 0 || mode.paperLength <= 0)
            return QStringLiteral("用紙サイズ %1 は正しくありません。").arg(sizeText(widthMm, lengthMm));
        const QPageSize size = userPageSize(mode.paperWidth, mode.paperLength);
        const QString refused = QStringLiteral("プリンター「%1」は用紙サイズ %2 を受け付けませんでした。")
                                    .arg(printerText(printer), sizeText(widthMm, lengthMm));
        // Refused up front when the driver offers neither this size nor a custom size that fits.
        if (!printerTakes(printer, size))
            return refused;
        printer.setFullPage(true);
        // Both setters must succeed; && skips the orientation when the size was refused.
        const bool taken = printer.setPageSize(size) && printer.setPageOrientation(orientation);
        // The layout is read back, because a setter returning true does not prove the printer kept
        // the exact size and orientation.
        const QPageLayout now = printer.pageLayout();
        // A printer may also answer with a near standard size: that would print
        // every block in the wrong place, so it counts as a refusal.
        if (!taken || now.orientation() != orientation
            || !sameSize(now.pageSize().size(QPageSize::Millimeter), QSizeF(widthMm, lengthMm)))
            return refused;
    } else {
        // A standard paper keeps whatever size the printer holds; only the orientation is set.
        printer.setFullPage(true);
        if (!printer.setPageOrientation(orientation))
            return QStringLiteral("プリンター「%1」の用紙の向きを設定できませんでした。")
                .arg(printerText(printer));
    }
    // Both branches end by pinning the margins to zero, and that message (or empty) is the result.
    return usePaperAsPage(printer);
}

void PrinterSetup::sendCupsOptions(QPrinter& printer)
{
    // Only the native engine takes these options; with no engine there is nothing to edit.
    if (printer.outputFormat() != QPrinter::NativeFormat || !printer.printEngine())
        return;
    // The list alternates name and value.
    QStringList options = printer.printEngine()->property(kCupsOptions).toStringList();
    QStringList kept;
    // Steps by pairs and drops any earlier print-scaling pair, so repeated calls leave exactly
    // one; an unpaired trailing name is not copied.
    for (qsizetype i = 0; i + 1 < options.size(); i += 2) {
        if (options.at(i) != QLatin1String("print-scaling"))
            kept << options.at(i) << options.at(i + 1);
    }
    // Appended last, so this value replaces whatever the dialog chose.
    kept << QStringLiteral("print-scaling") << QStringLiteral("none");
    printer.printEngine()->setProperty(kCupsOptions, kept);
}

QString PrinterSetup::keepJobPaper(QPrinter& printer, const DeviceMode& before)
{
    // Only a user paper can have been swapped out by the dialog; a standard paper stays as chosen.
    if (before.paperSize != DeviceMode::kPaperUser)
        return {};
    const QSizeF now = printer.pageLayout().pageSize().size(QPageSize::Millimeter);
    // The printer still holds the job's paper, so nothing needs doing.
    if (sameSize(now, QSizeF(before.paperWidth / 10.0, before.paperLength / 10.0)))
        return {};
    const QPrinterInfo info(printer);
    // A printer without information is taken to default to A4.
    const QSizeF fallback =
        (info.isNull() ? QPageSize(QPageSize::A4) : info.defaultPageSize()).size(QPageSize::Millimeter);
    // A size that is neither the job's nor the default was picked by the user and stays.
    if (!sameSize(now, fallback))
        return {};
    DeviceMode job = before;
    // The printer chosen in the dialog replaces the mode's, so apply does not switch back; for
    // file output the name is cleared, so no switch is attempted.
    job.printerName = printer.outputFormat() == QPrinter::NativeFormat ? printer.printerName() : QString();
    return apply(printer, job);
}

DeviceMode PrinterSetup::readBack(const QPrinter& printer, const DeviceMode& before)
{
    DeviceMode mode = before;
    // Only a native printer has a name to record; for file output the earlier name stays.
    if (printer.outputFormat() == QPrinter::NativeFormat)
        mode.printerName = printer.printerName();
    const QPageLayout layout = printer.pageLayout();
    mode.orientation = layout.orientation() == QPageLayout::Landscape ? DeviceMode::kLandscape
                                                                      : DeviceMode::kPortrait;
    const QSizeF mm = layout.pageSize().size(QPageSize::Millimeter);
    // Millimetres to rounded tenths: 148.0 mm gives 1480 and 210.03 mm gives 2100.
    const int width = static_cast<int>(std::lround(mm.width() * 10));
    const int length = static_cast<int>(std::lround(mm.height() * 10));
    // The paper the job would have had without the dialog.
    QSizeF expected;
    // A user paper is expected to stay itself; otherwise the printer's default is expected, or A4
    // when the printer is unknown.
    if (before.paperSize == DeviceMode::kPaperUser) {
        expected = QSizeF(before.paperWidth / 10.0, before.paperLength / 10.0);
    } else {
        const QPrinterInfo info(printer);
        expected = (info.isNull() ? QPageSize(QPageSize::A4) : info.defaultPageSize())
                       .size(QPageSize::Millimeter);
    }
    // Only a change from the expected paper records a user paper: a standard job left on the
    // default keeps its paper code, while choosing B5 stores its measured size.
    if (!sameSize(mm, expected))
        mode.setUserPaper(width, length);
    return mode;
}

} // namespace platform
