/*
 * Loads a picture file in checked stages: existence, kind and size on disk, a full read into
 * memory, then format and declared pixel count, then decoding, each failing with its own
 * PictureError. A loaded picture keeps its extent in HIMETRIC from the screen resolution given,
 * and naturalWidth and naturalHeight turn it back into pixels for any device.
 */
#include "platform/gdi/Picture.h"

#include <QBuffer>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

#include <cmath>
#include <utility>

namespace platform {

namespace {

Picture::Result failure(PictureError error, QString detail = {})
{
    Picture::Result r;
    r.error = error;
    r.detail = std::move(detail);
    return r;
}

} // namespace

Picture::Result Picture::load(const QString& path, int screenDpiX, int screenDpiY)
{
    const QFileInfo info(path);
    if (!info.exists())
        return failure(PictureError::NotFound);
    if (!info.isFile())
        return failure(PictureError::NotRegular);
    if (info.size() > maxFileBytes)
        return failure(PictureError::TooLarge);

    // Read first, decode after: a file the system cannot read is told apart
    // from one that is not a picture. The size cap above bounds the copy.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return failure(PictureError::ReadFailed, file.errorString());
    QByteArray bytes = file.readAll();
    // A short read without an error still fails, so a file that shrank after the size check is
    // never decoded in part.
    if (file.error() != QFileDevice::NoError || bytes.size() < info.size())
        return failure(PictureError::ReadFailed, file.errorString());
    file.close();
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);

    QImageReader reader(&buffer);
    reader.setDecideFormatFromContent(true);
    // Decoded size limit in megabytes: a small file must not claim a huge image.
    reader.setAllocationLimit(static_cast<int>(maxPixels * 4 / (1024 * 1024)) + 1);
    const QByteArray format = reader.format().toLower();
    // The format comes from the content, not the file name, and only these four pass.
    if (format != "bmp" && format != "jpeg" && format != "png" && format != "gif")
        return failure(PictureError::NotPicture, reader.errorString());
    const QSize size = reader.size();
    // An image whose size the reader cannot tell passes here; the allocation limit still bounds
    // its decoding.
    if (size.isValid() && qint64(size.width()) * size.height() > maxPixels)
        return failure(PictureError::TooLarge);

    QImage image = reader.read();
    if (image.isNull())
        return failure(PictureError::Unreadable, reader.errorString());

    Result r;
    r.picture.m_image = std::move(image);
    // A resolution of zero or less falls back to 96.
    const int dx = screenDpiX > 0 ? screenDpiX : 96;
    const int dy = screenDpiY > 0 ? screenDpiY : 96;
    // Example: 960 pixels at 96 dpi give 25400 HIMETRIC, which naturalWidth(300) turns into 3000
    // pixels.
    r.picture.m_widthHimetric = static_cast<int>(std::lround(r.picture.m_image.width() * 2540.0 / dx));
    r.picture.m_heightHimetric = static_cast<int>(std::lround(r.picture.m_image.height() * 2540.0 / dy));
    return r;
}

int Picture::naturalWidth(int dpiX) const
{
    return static_cast<int>(std::lround(m_widthHimetric * double(dpiX) / 2540.0));
}

int Picture::naturalHeight(int dpiY) const
{
    return static_cast<int>(std::lround(m_heightHimetric * double(dpiY) / 2540.0));
}

} // namespace platform
