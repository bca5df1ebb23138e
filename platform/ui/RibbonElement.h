#pragma once

#include <QString>

#include <memory>
#include <vector>

namespace platform {

class RibbonModel;

// One node of the ribbon: a tab (category), a panel, a button, a check box,
// a menu button with its items, a separator, or one of the containers of the
// application menu and the tab row. The ribbon widget draws these; tests
// query them.
//
// Captions are given as the code gives them: "追加\nT" is the text "追加"
// with the key tip "T"; "開く(&O)" is the text with the mnemonic O, which is
// also its key tip. The caption keeps its "&" (Qt draws it as the mnemonic);
// displayText() is the caption as the user reads it.
class RibbonElement {
public:
    enum class Kind {
        Button,
        CheckBox,
        MenuButton,
        Separator,
        Panel,
        Category,
        ApplicationButton,
        MainPanel,    // the application menu's item list
        BottomPanel,  // the buttons along the application menu's bottom edge
        TabRow,       // elements right-aligned on the tab row
    };

    RibbonElement(Kind kind, int id, const QString& caption, int smallImage = -1,
                  int largeImage = -1);
    ~RibbonElement();
    RibbonElement(const RibbonElement&) = delete;
    RibbonElement& operator=(const RibbonElement&) = delete;

    // Factories for the usual kinds.
    static std::unique_ptr<RibbonElement> button(int id, const QString& caption,
                                                 int smallImage = -1, int largeImage = -1);
    static std::unique_ptr<RibbonElement> checkBox(int id, const QString& caption);
    static std::unique_ptr<RibbonElement> menuButton(int id, const QString& caption,
                                                     int smallImage = -1, int largeImage = -1);
    static std::unique_ptr<RibbonElement> separator();
    // `collapsedImage`: index in the model's panel image list, -1 for none.
    static std::unique_ptr<RibbonElement> panel(const QString& caption, int collapsedImage = -1);
    // Image lists by resource id (see RibbonModel::setImageList), -1 for none.
    static std::unique_ptr<RibbonElement> category(const QString& caption, int smallList = -1,
                                                   int largeList = -1);

    Kind kind() const { return kind_; }
    int id() const { return id_; }
    void setId(int id);

    // ---- caption and key tip ---------------------------------------------------
    QString rawCaption() const { return raw_; }
    QString caption() const { return caption_; }  // before "\n", "&" kept
    QString displayText() const;                  // "&" markers removed
    QString keyTip() const { return keyTip_; }
    // Splits "text\ntip"; without "\n" the key tip is the "&" mnemonic.
    void setCaption(const QString& raw);
    void setKeyTip(const QString& tip);

    // ---- images (indices into image lists) --------------------------------------
    int smallImage() const { return smallImage_; }
    int largeImage() const { return largeImage_; }
    void setImages(int smallImage, int largeImage);
    // Image lists by resource id. -1: inherit from the enclosing category or
    // application menu.
    int smallList() const { return smallList_; }
    int largeList() const { return largeList_; }
    void setImageLists(int smallList, int largeList);
    // Resolved through the parents.
    int effectiveSmallList() const;
    int effectiveLargeList() const;
    bool isLarge() const { return largeImage_ >= 0; }

    // ---- tooltip and description (from the string table) ------------------------
    QString tooltip() const { return tooltip_; }
    QString description() const { return description_; }
    void setTooltip(const QString& tooltip);
    void setDescription(const QString& description);

    // ---- command state, from the update handlers ---------------------------------
    bool isEnabled() const { return enabled_; }
    bool isChecked() const { return checked_; }
    bool isRadio() const { return radio_; }
    void setState(bool enabled, bool checked, bool radio);

    // ---- children ------------------------------------------------------------
    int subItemCount() const { return static_cast<int>(children_.size()); }
    RibbonElement* subItem(int index) const;
    const std::vector<std::unique_ptr<RibbonElement>>& subItems() const { return children_; }
    // Inserts at `index` (-1 or past the end: appends). Returns the element.
    RibbonElement* addSubItem(std::unique_ptr<RibbonElement> item, int index = -1);
    // Takes the item at `index` out; null when out of range.
    std::unique_ptr<RibbonElement> removeSubItem(int index);
    void removeAllSubItems();
    // Position of the first direct child with `id`, -1 when none.
    int indexOfSubItem(int id) const;

    RibbonElement* parent() const { return parent_; }
    RibbonModel* model() const { return model_; }

    // Depth-first search of this element and everything below it.
    RibbonElement* findById(int id);
    void collect(std::vector<RibbonElement*>& out);

private:
    friend class RibbonModel;
    void attachTo(RibbonModel* model);
    void changed() const;

    Kind kind_ = Kind::Button;
    int id_ = 0;
    QString raw_;
    QString caption_;
    QString keyTip_;
    int smallImage_ = -1;
    int largeImage_ = -1;
    int smallList_ = -1;
    int largeList_ = -1;
    QString tooltip_;
    QString description_;
    bool enabled_ = true;
    bool checked_ = false;
    bool radio_ = false;
    RibbonElement* parent_ = nullptr;
    RibbonModel* model_ = nullptr;
    std::vector<std::unique_ptr<RibbonElement>> children_;
};

} // namespace platform
