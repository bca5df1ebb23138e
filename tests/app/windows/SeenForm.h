#pragma once

// What the user sees of the started program's form and its previews, to
// compare before and after a step that must change nothing.

#include "StartedProgram.h"
#include "app/MorvikView1.h"
#include "preview/CDlgPreview.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QStringList>

#include <string>
#include <vector>

namespace morvik::test {

// What the user sees of the form and its preview: every control's value,
// the edited mark and the page, and each preview window with its page.
struct Seen {
    explicit Seen(const StartedProgram& program)
    {
        platform::FormView& view = program.view();
        for (QWidget* w : view.findChildren<QWidget*>()) {
            if (auto* combo = qobject_cast<QComboBox*>(w))
                values << combo->currentText();
            else if (auto* edit = qobject_cast<QLineEdit*>(w))
                values << edit->text();
            else if (auto* text = qobject_cast<QPlainTextEdit*>(w))
                values << text->toPlainText();
            else if (auto* button = qobject_cast<QAbstractButton*>(w))
                values << QString::number(button->isChecked());
        }
        if (auto* address = dynamic_cast<CMorvikView1*>(&view)) {
            values << QStringLiteral("edited %1").arg(address->FormState.FormDirty);
            values << QStringLiteral("page %1").arg(address->Pages.AddressPage);
        }
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* preview = qobject_cast<CDlgPreview*>(w)) {
                previews.emplace_back(preview);
                pages.push_back(preview->windowImage());
            }
    }
    // The control values that differ, and whether a preview was made again.
    std::string differences(const Seen& before) const
    {
        std::string out;
        for (qsizetype i = 0; i < values.size() && i < before.values.size(); ++i)
            if (values[i] != before.values[i])
                out += "\n  " + before.values[i].toStdString() + " -> " + values[i].toStdString();
        if (values.size() != before.values.size())
            out += "\n  the controls changed";
        bool same = previews.size() == before.previews.size();
        for (std::size_t i = 0; same && i < previews.size(); ++i)
            same = previews[i] && previews[i] == before.previews[i] && pages[i] == before.pages[i];
        if (!same)
            out += "\n  the preview was made again";
        return out;
    }

    QStringList values;
    std::vector<QPointer<CDlgPreview>> previews;
    std::vector<QImage> pages;
};

} // namespace morvik::test
