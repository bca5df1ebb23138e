#pragma once

#include <QString>

namespace morvik {

// The document the form views share. It holds no data: its title names the
// print job ("Morvik - file.csv"), set by the print hooks of the form shown.
class CMorvikDoc {
public:
    const QString& title() const { return title_; }
    void setTitle(const QString& title) { title_ = title; }

private:
    QString title_ = QStringLiteral("Morvik");
};

} // namespace morvik
