/*
 * Holds non-owning pointers to the address form's input controls, grouped as the form shows them.
 * The groups are the side switch and envelope size, the label layout, the data file and page, then
 * the record's fields, and last the page buttons and captions. Each line edit with a spin partner
 * is followed by its platform::UpDown, so code that touches one must check both for null.
 */
#pragma once

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace platform {
class UpDown;
}

namespace morvik {

// The controls of template 1001 that the form reaches by name. All are
// children of the form view (owned by Qt); null until the template is built.
struct AddressFormControls {
    QRadioButton* SwitchAddressee = nullptr;
    QRadioButton* SwitchSender = nullptr;
    QCheckBox* BothSides = nullptr;
    QComboBox* SizeList = nullptr;
    QLineEdit* Width = nullptr;
    platform::UpDown* WidthSpin = nullptr;
    QLineEdit* Length = nullptr;
    platform::UpDown* LengthSpin = nullptr;
    QCheckBox* UpSideDown = nullptr;
    QLineEdit* Flap = nullptr;
    platform::UpDown* FlapSpin = nullptr;
    QLineEdit* LabelCount = nullptr;
    platform::UpDown* LabelCountSpin = nullptr;
    QLineEdit* LabelStart = nullptr;
    platform::UpDown* LabelStartSpin = nullptr;
    QLineEdit* FilePath = nullptr;
    QLineEdit* Page = nullptr;
    platform::UpDown* PageSpin = nullptr;
    QCheckBox* NewEntry = nullptr;
    QComboBox* Torokumei = nullptr;
    QLineEdit* Yubin = nullptr;
    QLineEdit* Jusho1 = nullptr;
    QLineEdit* Jusho2 = nullptr;
    QLineEdit* Kaisha1 = nullptr;
    QLineEdit* Kaisha2 = nullptr;
    QLineEdit* Mibun = nullptr;
    QRadioButton* MibunAbove = nullptr;
    QRadioButton* MibunRight = nullptr;
    QLineEdit* Namae = nullptr;
    QComboBox* Keisho = nullptr;
    QLineEdit* Renmei1 = nullptr;
    QComboBox* Keisho1 = nullptr;
    QLineEdit* Renmei2 = nullptr;
    QComboBox* Keisho2 = nullptr;
    QLineEdit* Renmei3 = nullptr;
    QComboBox* Keisho3 = nullptr;
    QCheckBox* KeishoIkiSmall = nullptr;
    QLineEdit* Bikou1 = nullptr;
    QLineEdit* Bikou2 = nullptr;
    QLineEdit* Sonota1 = nullptr;
    QLineEdit* Sonota2 = nullptr;
    QLineEdit* Sashidashibi = nullptr;

    QPushButton* PagePrevious = nullptr;
    QPushButton* PageNext = nullptr;
    // Unicode, PageCaption and NameCaption are labels: they only show text and take no input.
    QLabel* Unicode = nullptr;
    QLabel* PageCaption = nullptr;
    QLabel* NameCaption = nullptr;
};

} // namespace morvik
