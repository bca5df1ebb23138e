/*
 * Paints the lottery strip once on first use and keeps it in a function-local static. It draws a
 * red border, six number boxes, and two centred lines of text on the right.
 */
#include "resources/LotteryStrip.h"

#include <QFont>
#include <QPainter>

namespace morvik {

namespace {

QImage drawStrip()
{
    QImage image(LotteryStripWidth, LotteryStripHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    const QColor red(200, 40, 40);
    p.setPen(QPen(red, 4));
    // The 2-pixel inset and the width minus 5 keep the 4-pixel pen inside the image.
    p.drawRect(2, 2, LotteryStripWidth - 5, LotteryStripHeight - 5);
    // Six number boxes, then the prize note.
    p.setPen(QPen(red, 3));
    // Boxes step 70 pixels from x 30, so the last ends at 440, short of the text area at 470.
    for (int i = 0; i < 6; ++i)
        p.drawRect(30 + i * 70, 60, 60, 110);
    QFont font;
    font.setPixelSize(40);
    p.setFont(font);
    p.drawText(QRect(470, 20, 580, 80), Qt::AlignCenter, QStringLiteral("お年玉くじ"));
    font.setPixelSize(28);
    p.setFont(font);
    p.drawText(QRect(470, 100, 580, 90), Qt::AlignCenter, QStringLiteral("抽せん番号"));
    return image;
}

} // namespace

const QImage& lotteryStripBitmap()
{
    static const QImage strip = drawStrip();
    return strip;
}

} // namespace morvik
