#pragma once

#include <QColor>
#include <QString>

namespace platform {

// The colours one visual style gives the ribbon and the frame.
struct VisualStyle {
    int id = 215;
    QString name;
    QColor window;       // frame background
    QColor tabRow;       // the strip behind the tabs
    QColor tabActive;    // the selected tab and the panel area
    QColor panelTop;     // panel gradient
    QColor panelBottom;
    QColor panelBorder;
    QColor panelCaption; // caption strip of a panel
    QColor text;
    QColor tabText;      // captions of the unselected tabs (on tabRow)
    QColor hover;        // element under the mouse
    QColor pressed;      // element pressed or checked
    QColor applicationButton;
    bool windows7Look = false;  // flat application button with a "ファイル" tab

    // A style sheet for the ribbon widget made of the colours above.
    QString styleSheet() const;
};

} // namespace platform
