#pragma once

#include <QTranslator>

namespace platform {

// Qt's own dialogs (the file chooser, the colour chooser, the print dialog
// and its printer properties) in Japanese whatever the user's locale: Qt's
// Japanese catalogue, and after it the texts that catalogue lacks (texts Qt
// added after it was last translated, such as the print dialog's page list).
class QtJapaneseTexts : public QTranslator {
    Q_OBJECT
public:
    // Installs Qt's Japanese catalogue, when it is installed, and this
    // supplement on the application. Calling it again does nothing.
    static void install();

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override;
    bool isEmpty() const override { return false; }
};

} // namespace platform
