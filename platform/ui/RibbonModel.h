#pragma once

#include "platform/ui/ImageList.h"
#include "platform/ui/RibbonElement.h"

#include <QObject>
#include <QPixmap>
#include <QSize>

#include <functional>

#include <map>
#include <memory>
#include <vector>

class QMenu;

namespace platform {

class CommandRouter;
class StringTable;

// What the ribbon shows, without any widget: the application button and its
// menu (main items and bottom buttons), the tabs with their panels and
// elements, the quick access toolbar and the right-aligned tab-row elements.
// The ribbon widget draws this model and redraws when it changes, so code
// that builds or adjusts the ribbon can be checked without pixels.
class RibbonModel : public QObject {
    Q_OBJECT
public:
    explicit RibbonModel(QObject* parent = nullptr);
    ~RibbonModel() override;

    // ---- application button ------------------------------------------------------
    RibbonElement* applicationButton() const { return appButton_.get(); }
    void setApplicationButton(const QPixmap& image, const QString& keyTip,
                              const QString& tooltip, QSize size = QSize(45, 45));
    QPixmap applicationImage() const { return appImage_; }
    QSize applicationButtonSize() const { return appSize_; }

    // ---- application menu ------------------------------------------------------
    RibbonElement* mainPanel() const { return mainPanel_.get(); }
    RibbonElement* bottomPanel() const { return bottomPanel_.get(); }
    // Title of the application menu's tab ("ファイル").
    void setApplicationMenuTitle(const QString& title);
    QString applicationMenuTitle() const { return appMenuTitle_; }

    // ---- tabs ----------------------------------------------------------------
    RibbonElement* addCategory(std::unique_ptr<RibbonElement> category);
    int categoryCount() const { return static_cast<int>(categories_.size()); }
    RibbonElement* category(int index) const;

    // ---- tab row and quick access toolbar --------------------------------------
    RibbonElement* tabRow() const { return tabRow_.get(); }
    void setQuickAccessCommands(const std::vector<int>& ids);
    const std::vector<int>& quickAccessCommands() const { return quickAccess_; }

    // ---- images ---------------------------------------------------------------
    // Image lists by the resource id the ribbon code names them with.
    void setImageList(int resourceId, const ImageList& list);
    const ImageList* imageList(int resourceId) const;
    // The list panels take their collapsed icon from.
    void setPanelImageList(int resourceId);
    int panelImageList() const { return panelList_; }
    // The picture of an element (small or large), null when it has none.
    QPixmap smallPixmap(const RibbonElement& element) const;
    QPixmap largePixmap(const RibbonElement& element) const;
    // `menu` emptied and filled with the items of `menuButton` as they stand
    // now (state, check marks, icons); choosing an item calls `run` with it.
    void fillMenu(QMenu* menu, const RibbonElement& menuButton, const std::function<void(RibbonElement*)>& run) const;

    // ---- lookup ----------------------------------------------------------------
    // Everything, in drawing order: application button, main panel, bottom
    // panel, tabs, tab row.
    std::vector<RibbonElement*> allElements() const;
    // Ids of 0 and below name no command: nothing is found for them.
    RibbonElement* findById(int id) const;
    std::vector<RibbonElement*> findAllById(int id) const;
    // By display text (mnemonic markers removed) or raw caption.
    RibbonElement* findByCaption(const QString& text) const;
    std::vector<RibbonElement*> findByKind(RibbonElement::Kind kind) const;

    // ---- text and state --------------------------------------------------------
    // Sets tooltip and description of every element whose id has an entry:
    // "description\ntooltip".
    void applyStringTable(const StringTable& table);
    // Asks the router for the state of every command element (id > 0); a
    // text set by an update handler replaces the caption shown.
    void refreshStates(const CommandRouter& router);

    // Called by elements; emits changed() unless updates are held.
    void notifyChanged();
    // Holds change notifications while a batch is built; one changed() after.
    void beginUpdate();
    void endUpdate();

signals:
    // Structure, captions or images changed: the widget lays itself out again.
    void changed();
    // Enabled/checked marks changed: the widget repaints.
    void statesChanged();

private:
    std::unique_ptr<RibbonElement> appButton_;
    std::unique_ptr<RibbonElement> mainPanel_;
    std::unique_ptr<RibbonElement> bottomPanel_;
    std::unique_ptr<RibbonElement> tabRow_;
    std::vector<std::unique_ptr<RibbonElement>> categories_;
    std::vector<int> quickAccess_;
    std::map<int, ImageList> imageLists_;
    int panelList_ = -1;
    QPixmap appImage_;
    QSize appSize_ = QSize(45, 45);
    QString appMenuTitle_;
    int holdCount_ = 0;
    bool pendingChange_ = false;
};

} // namespace platform
