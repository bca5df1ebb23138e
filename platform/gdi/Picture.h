#pragma once

// A loaded picture (BMP, JPEG, PNG, GIF), replacing the OLE picture object.
// Its natural extent is in HIMETRIC (0.01 mm): pixel size at the screen's
// resolution, as the Windows picture object reports a bitmap.

#include <QImage>
#include <QString>

namespace platform {

enum class PictureError {
    None,
    NotFound,     // no such file
    NotRegular,   // a folder, device, pipe …
    TooLarge,     // file bigger than maxFileBytes, or pixels beyond maxPixels
    NotPicture,   // not a picture this program reads
    Unreadable,   // the file was read but does not decode
    ReadFailed,   // the file could not be opened or read to its end
};

class Picture {
public:
    static constexpr qint64 maxFileBytes = 64LL * 1024 * 1024;
    static constexpr qint64 maxPixels = 100LL * 1000 * 1000;

    Picture() = default;

    struct Result;
    // Reads a regular file; on failure the picture is null and error says why.
    static Result load(const QString& path, int screenDpiX = 96, int screenDpiY = 96);

    bool isNull() const { return m_image.isNull(); }
    const QImage& image() const { return m_image; }
    int widthHimetric() const { return m_widthHimetric; }
    int heightHimetric() const { return m_heightHimetric; }
    // Natural size in pixels of a device of the given resolution, rounded.
    int naturalWidth(int dpiX) const;
    int naturalHeight(int dpiY) const;

private:
    QImage m_image;
    int m_widthHimetric = 0;
    int m_heightHimetric = 0;
};

struct Picture::Result {
    Picture picture;
    PictureError error = PictureError::None;
    QString detail; // the reader's own reason, for the log of a bug report
    bool ok() const { return error == PictureError::None; }
};

} // namespace platform
