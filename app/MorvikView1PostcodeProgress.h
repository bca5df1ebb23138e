#pragma once

#include <QDialog>

class QLabel;
class QProgressBar;

namespace morvik {

struct PostcodeJobProgress;

// The modal window shown while the postcode tables are fetched and
// converted: which archive is coming and how many bytes of it have arrived,
// then that the tables are being made. It cannot be closed by the user; the
// download ends by itself (timeouts bound every step).
class PostcodeProgressWindow : public QDialog {
public:
    explicit PostcodeProgressWindow(QWidget* parent);

    // Shows what `progress` says now.
    void showProgress(const PostcodeJobProgress& progress);
    QString stageText() const;

    void reject() override {}

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    QLabel* stage_;
    QLabel* bytes_;
    QProgressBar* bar_;
};

} // namespace morvik
