/*
 * Constructs and tears down the address form and pairs its controls with its field values. The
 * default constructor forwards to the one taking a settings store and services, passing the
 * program's store and the system services. Construction makes the timer set, builds the template
 * and registers commands before publishing the form through a file-local pointer that
 * addressForm() returns. Destruction runs the destroy handler, removes the preview and withdraws
 * that pointer.
 */
#include "app/MorvikView1.h"

#include "platform/registry/Registry.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/TimerSet.h"
#include "settings/FileSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

namespace morvik {

namespace {
// Null until a form is constructed; the destructor resets it only while it still names the form
// being destroyed.
CMorvikView1* theAddressForm = nullptr;

// Input limits of the record fields, in characters.
constexpr int FieldMax = 100;
constexpr int HonorificMax = 20;
} // namespace

QString CMorvikView1::noFileText()
{
    return QString::fromUtf16(kNoFileText);
}

bool CMorvikView1::fileInUse(const QString& path)
{
    return dataFileInUse(path);
}

CMorvikView1::CMorvikView1(QWidget* parent)
    : CMorvikView1(platform::Registry::app(), AddressFormServices::system(), parent)
{
}

CMorvikView1::CMorvikView1(platform::Registry& store, AddressFormServices services, QWidget* parent)
    : platform::FormView(QSize(TemplateWidthDlu, TemplateHeightDlu), parent)
    , store_(&store)
    , services_(std::move(services))
{
    // Every timer id the set fires is routed to onTimer; the view is passed as the set's parent.
    timers_ = new platform::TimerSet([this](int id) { onTimer(id); }, this);
    buildTemplate();
    registerCommands();
    // Set last, so addressForm() hands out the form only once its controls and commands exist.
    theAddressForm = this;
}

CMorvikView1::~CMorvikView1()
{
    // Runs the destroy handler when the owner has not, before the preview window goes.
    onDestroy();
    destroyPreviewWindow();
    // A form constructed later may hold the pointer by now; clearing it unconditionally would hide
    // that form.
    if (theAddressForm == this)
        theAddressForm = nullptr;
}

CMorvikView1* CMorvikView1::addressForm()
{
    return theAddressForm;
}

void CMorvikView1::doDataExchange(platform::DataExchange& dx)
{
    AddressFormControls& c = FormControls;
    AddressFormFields& f = FormFields;
    // SwitchNumber is the checked button's index: 0 addressee, 1 sender, as withEditedSide reads
    // it.
    dx.radio({c.SwitchAddressee, c.SwitchSender}, f.SwitchNumber);
    dx.check(c.BothSides, f.ASDojiPrint);
    dx.listIndex(c.SizeList, f.FutoSize);
    dx.number(c.Width, f.FutoHaba);
    dx.number(c.Length, f.FutoNagasa);
    dx.check(c.UpSideDown, f.UpSideDown);
    dx.number(c.Flap, f.Futa);
    dx.number(c.LabelCount, f.LabelCount);
    dx.number(c.LabelStart, f.LabelStart);
    dx.text(c.FilePath, f.FilePathText);
    dx.number(c.Page, f.PageNumber);
    dx.check(c.NewEntry, f.NewEntry);
    dx.text(c.Torokumei, f.Torokumei, FieldMax);
    dx.text(c.Yubin, f.Yubin, FieldMax);
    dx.text(c.Jusho1, f.Jusho1, FieldMax);
    dx.text(c.Jusho2, f.Jusho2, FieldMax);
    dx.text(c.Kaisha1, f.Kaisha1, FieldMax);
    dx.text(c.Kaisha2, f.Kaisha2, FieldMax);
    dx.text(c.Mibun, f.Mibun, FieldMax);
    dx.radio({c.MibunAbove, c.MibunRight}, f.MibunPosition);
    dx.text(c.Namae, f.Namae, FieldMax);
    // Honorific boxes are limited to HonorificMax (20) characters; the other record fields take up
    // to FieldMax (100).
    dx.text(c.Keisho, f.Keisho, HonorificMax);
    dx.text(c.Renmei1, f.Renmei1, FieldMax);
    dx.text(c.Keisho1, f.Keisho1, HonorificMax);
    dx.text(c.Renmei2, f.Renmei2, FieldMax);
    dx.text(c.Keisho2, f.Keisho2, HonorificMax);
    dx.text(c.Renmei3, f.Renmei3, FieldMax);
    dx.text(c.Keisho3, f.Keisho3, HonorificMax);
    dx.check(c.KeishoIkiSmall, f.KeishoIkiSmall);
    dx.text(c.Bikou1, f.Bikou1, FieldMax);
    dx.text(c.Bikou2, f.Bikou2, FieldMax);
    dx.text(c.Sonota1, f.Sonota1, FieldMax);
    dx.text(c.Sonota2, f.Sonota2, FieldMax);
    dx.text(c.Sashidashibi, f.Sashidashibi, FieldMax);
}

} // namespace morvik
