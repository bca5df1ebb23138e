/*
 * Tests Picture::load and the rendering of a loaded picture. Helpers write images and raw bytes to
 * the scratch directory. Good files are checked for pixel size and physical extent, and bad ones
 * for the error each reports. A RecordingDc captures where renderPicture puts a picture's corners
 * on a printer page.
 */
#include "platform/gdi/Picture.h"

#include "platform/gdi/RecordingDc.h"

#include "tests/support/TestSupport.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <gtest/gtest.h>

using namespace platform;

namespace {

QString writeImage(const QString& name, const char* format, QSize size)
{
    // The image is solid green in the requested format. A failed save is reported through EXPECT
    // without stopping the test, and the path is returned either way.
    QImage image(size, QImage::Format_RGB32);
    image.fill(Qt::green);
    const QString path = morvik::test::scratchDir() + u'/' + name;
    EXPECT_TRUE(image.save(path, format));
    return path;
}

QString writeBytes(const QString& name, const QByteArray& bytes)
{
    const QString path = morvik::test::scratchDir() + u'/' + name;
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
    return path;
}

TEST(Picture, ReadsTheFourFormatsWhateverTheirName)
{
    for (const char* format : {"BMP", "JPEG", "PNG"}) {
        // The name says nothing: the content decides.
        const QString path = writeImage(QStringLiteral("picture_") + QString::fromLatin1(format) + QStringLiteral(".dat"),
                                        format, QSize(192, 96));
        const Picture::Result r = Picture::load(path);
        ASSERT_TRUE(r.ok()) << format << " " << r.detail.toStdString();
        EXPECT_EQ(r.picture.image().size(), QSize(192, 96)) << format;
        // Natural extent: pixels at the screen's 96 dpi, in 0.01 mm.
        EXPECT_EQ(r.picture.widthHimetric(), 5080) << format;
        EXPECT_EQ(r.picture.heightHimetric(), 2540) << format;
        EXPECT_EQ(r.picture.naturalWidth(96), 192);
        EXPECT_EQ(r.picture.naturalWidth(600), 1200);
    }
}

TEST(Picture, ReadsGif)
{
    // Qt writes no GIF: a 1 × 1 picture by hand.
    const QString path = writeBytes(QStringLiteral("dot.gif"),
                                    QByteArray::fromHex("47494638396101000100800000000000ffffff21f904010000"
                                                        "00002c00000000010001000002024401003b"));
    const Picture::Result r = Picture::load(path);
    ASSERT_TRUE(r.ok()) << r.detail.toStdString();
    EXPECT_EQ(r.picture.image().size(), QSize(1, 1));
    // One pixel at 96 dpi is 25.4 / 96 mm, which is about 26.46 hundredths of a millimetre; the
    // expected value is 26.
    EXPECT_EQ(r.picture.widthHimetric(), 26);
}

// A PNG of width × height pixels whose image data is empty.
QByteArray pngWithoutPixels(quint32 width, quint32 height)
{
    // Each chunk is the big-endian length of its data, then the type and data, then a CRC-32 over
    // the type and data. Every chunk is therefore well formed, and only its dimensions or contents
    // are under test.
    auto chunk = [](const QByteArray& type, const QByteArray& data) {
        QByteArray out;
        for (int i = 3; i >= 0; --i)
            out.append(char((quint32(data.size()) >> (8 * i)) & 0xff));
        const QByteArray body = type + data;
        quint32 crc = 0xffffffffu;
        for (char ch : body) {
            crc ^= quint8(ch);
            // 0u - (crc & 1u) is all ones when the low bit is set and zero otherwise, so the
            // polynomial is applied only on a set bit.
            for (int k = 0; k < 8; ++k)
                crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
        crc ^= 0xffffffffu;
        out += body;
        for (int i = 3; i >= 0; --i)
            out.append(char((crc >> (8 * i)) & 0xff));
        return out;
    };
    QByteArray header;
    // The header data starts with the width and then the height, each written big-endian.
    for (quint32 v : {width, height})
        for (int i = 3; i >= 0; --i)
            header.append(char((v >> (8 * i)) & 0xff));
    header.append(QByteArray::fromHex("0806000000"));
    return QByteArray::fromHex("89504e470d0a1a0a") + chunk("IHDR", header) + chunk("IDAT", {})
         + chunk("IEND", {});
}

TEST(Picture, RefusesWhatIsNotAReadablePicture)
{
    const QString dir = morvik::test::scratchDir();
    // A directory with a picture's name is expected to give NotRegular, not NotFound.
    QDir().mkpath(dir + QStringLiteral("/folder.png"));
    const QByteArray truncatedPng = QByteArray::fromHex("89504e470d0a1a0a0000000d4948445200000010000000100806000000");

    struct Case {
        const char* name;
        QString path;
        PictureError error;
    };
    const Case cases[] = {
        {"missing", dir + QStringLiteral("/none.png"), PictureError::NotFound},
        {"folder", dir + QStringLiteral("/folder.png"), PictureError::NotRegular},
        {"text", writeBytes(QStringLiteral("notes.png"), "住所録ではありません\n"), PictureError::NotPicture},
        {"empty", writeBytes(QStringLiteral("empty.bmp"), QByteArray()), PictureError::NotPicture},
        {"huge dimensions", writeBytes(QStringLiteral("huge.png"), pngWithoutPixels(20000, 20000)), PictureError::TooLarge},
        {"truncated", writeBytes(QStringLiteral("cut.png"), truncatedPng), PictureError::Unreadable},
        {"no pixel data", writeBytes(QStringLiteral("nodata.png"), pngWithoutPixels(16, 16)), PictureError::Unreadable},
    };
    for (const Case& c : cases) {
        const Picture::Result r = Picture::load(c.path);
        EXPECT_FALSE(r.ok()) << c.name;
        EXPECT_EQ(r.error, c.error) << c.name << " " << r.detail.toStdString();
        // Every failure must also leave the result's picture null.
        EXPECT_TRUE(r.picture.isNull()) << c.name;
    }
}

TEST(Picture, RendersWithSignedExtentsOnThePrinter)
{
    const Picture::Result r = Picture::load(writeImage(QStringLiteral("mark.png"), "PNG", QSize(40, 20)));
    ASSERT_TRUE(r.ok());
    // This is a 600 dpi page whose printable area starts at (60, 60). The logical point (100,
    // -100) is expected at device (600, 600), so device points are measured from the printable
    // corner and one MM_LOENGLISH unit is 6 pixels.
    RecordingDc dc(DeviceCaps::forPage(600, 600, QSize(2400, 4800), QRect(60, 60, 2280, 4680)));
    dc.setMapMode(MM_LOENGLISH);
    // Upright: right and down from (100, -100).
    EXPECT_TRUE(dc.renderPicture(r.picture, 100, -100, 80, -40));
    // Turned 180 degrees: left and up.
    EXPECT_TRUE(dc.renderPicture(r.picture, 300, -300, -80, 40));
    const auto images = dc.images();
    ASSERT_EQ(images.size(), 2u);
    // The device points are the reference point, the end of the width edge and the end of the
    // height edge. For the upright call, width 80 reaches 600 + 480 = 1080 and height -40 runs
    // down to 840. For the turned call, the width edge goes from 1800 left to 1320 and the height
    // edge up to 1560.
    EXPECT_EQ(images[0].device[0], QPointF(600, 600));
    EXPECT_EQ(images[0].device[1], QPointF(1080, 600));
    EXPECT_EQ(images[0].device[2], QPointF(600, 840));
    EXPECT_EQ(images[1].device[0], QPointF(1800, 1800));
    EXPECT_EQ(images[1].device[1], QPointF(1320, 1800));
    EXPECT_EQ(images[1].device[2], QPointF(1800, 1560));
    EXPECT_EQ(images[0].source, QRectF(0, 0, 40, 20));
    // A zero width extent makes renderPicture return false.
    EXPECT_FALSE(dc.renderPicture(r.picture, 0, 0, 0, 10));
}

} // namespace
