#pragma once

#include <QDialog>

namespace morvik {

// The About box: the program's icon, name and version, and an OK button.
class CAboutDlg : public QDialog {
    Q_OBJECT
public:
    explicit CAboutDlg(QWidget* parent = nullptr);

    static QString caption() { return QStringLiteral("バージョン情報 Morvik_x64"); }
    static QString versionText() { return QStringLiteral("Morvik Ver 26.0  64bit"); }

    // The width at which a title bar shows the whole title: the box is never
    // narrower, though its contents need less.
    int titleWidth() const;
};

} // namespace morvik
