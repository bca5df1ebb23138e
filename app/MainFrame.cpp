#include "app/MainFrame.h"

#include "app/FormFactory.h"
#include "app/MorvikDoc.h"
#include "app/MorvikView.h"
#include "app/PrintCommandIds.h"
#include "app/RibbonAccelerators.h"
#include "app/RibbonContent.h"
#include "app/RibbonRecentFiles.h"
#include "platform/registry/Registry.h"
#include "platform/ui/AltKeyText.h"
#include "platform/ui/CentredDialogs.h"
#include "platform/ui/CommandRouter.h"
#include "platform/ui/FixedSizeWindow.h"
#include "platform/ui/FormScrollArea.h"
#include "platform/ui/FormView.h"
#include "platform/ui/KeyboardDispatcher.h"
#include "platform/ui/MessageBox.h"
#include "platform/ui/OuterWindowRect.h"
#include "platform/ui/Ribbon.h"
#include "platform/ui/ScreenAreas.h"
#include "platform/ui/StoredWindowPlace.h"
#include "platform/ui/VisualStyleManager.h"
#include "settings/CheckedSettings.h"
#include "settings/CommonSettings.h"
#include "settings/LabelSettings.h"
#include "settings/LayoutSection.h"

#include <QApplication>
#include <QCloseEvent>
#include <QStyle>
#include <QVBoxLayout>

#include <algorithm>

namespace morvik {

namespace {

CMainFrame* g_mainFrame = nullptr;

const QString kWorkspace = QStringLiteral("Workspace");
const QString kApplicationLook = QStringLiteral("ApplicationLook");
constexpr int NoshiFormCommand = 3227;  // のし印刷
constexpr int TransferFormCommand = 3228;  // 郵便振替用紙印刷

// The first control of `view` that Tab stops at: where the window's
// activation puts the focus when nothing in the window has it yet.
QWidget* firstTabStop(QWidget& view)
{
    for (QWidget* w = view.nextInFocusChain(); w && w != &view; w = w->nextInFocusChain()) {
        if (view.isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) == Qt::TabFocus && w->isEnabled()
            && w->isVisibleTo(&view) && !w->focusProxy())
            return w;
    }
    return nullptr;
}

} // namespace

CMainFrame* CMainFrame::mainFrame()
{
    return g_mainFrame;
}

CMainFrame::CMainFrame(platform::Registry& store, QWidget* parent)
    : QMainWindow(parent),
      store_(&store),
      document_(std::make_unique<CMorvikDoc>()),
      styles_(std::make_unique<platform::VisualStyleManager>())
{
    g_mainFrame = this;
    applicationLook_ = store_->readInt(kWorkspace, kApplicationLook, DefaultApplicationLook);
    FormNumber = CheckedSettings::viewNumber(*store_);

    setWindowTitle(title());

    router_ = new platform::CommandRouter(this);
    router_->setFrame(this);
    ribbon_ = new platform::Ribbon(this);
    ribbon_->setCommandRouter(router_);
    setMenuWidget(ribbon_);
    initializeRibbon();

    // The form scrolls inside the frame when the frame is smaller than the
    // form's template (a screen too small for it); otherwise the scroll area
    // shows neither bars nor frame.
    scrollArea_ = new platform::FormScrollArea(this);
    viewArea_ = new QWidget;
    auto* layout = new QVBoxLayout(viewArea_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    scrollArea_->setWidget(viewArea_);
    setCentralWidget(scrollArea_);

    keyboard_ = new platform::KeyboardDispatcher(this, router_, this);
    // Alt with a key no shortcut takes types nothing in any window: the
    // forms, their previews and every dialog they open.
    platform::AltKeyText::watch();
    // Every dialog they open stands centred over the window it belongs to.
    platform::CentredDialogs::watch();
    keyboard_->setAccelerators(RibbonAccelerators::table());
    keyboard_->setRibbon(ribbon_);

    registerCommands();
    onApplicationLook(applicationLook_);
    createPlaceholderView();
    placeFromSettings();
    router_->startIdleUpdates();
}

CMainFrame::~CMainFrame()
{
    onDestroy();
    if (g_mainFrame == this)
        g_mainFrame = nullptr;
}

void CMainFrame::registerCommands()
{
    platform::CommandMap& map = commandMap();
    map.onRange(RibbonContent::StyleFirst, RibbonContent::StyleLast, [this](int id) { onApplicationLook(id); });
    map.onUpdateRange(RibbonContent::StyleFirst, RibbonContent::StyleLast,
                      [this](platform::CommandUi& ui) { ui.setRadio(ui.id() == applicationLook_); });
    // The two menu buttons only open their menus; a handler keeps them enabled.
    map.on(RibbonContent::RecentFiles, [] {});
    map.on(RibbonContent::More, [] {});
    // The print commands reach the form view first, which prints. The print
    // preview is a modal window of its own, so the frame never has a preview
    // to pass them to: its handlers have nothing to do.
    map.on(PrintCommandIds::Print, [] {});
    map.on(PrintCommandIds::PrintDirect, [] {});
    map.on(PrintCommandIds::Preview, [] {});
    map.onUpdate(PrintCommandIds::Preview, [](platform::CommandUi& ui) { ui.setCheck(0); });
    map.on(RibbonContent::PaperSizeAuto, [this] { onPaperSizeAuto(); });
    // のし印刷 from a form that does not answer it itself: the address form
    // saves its own state as its view goes.
    map.on(NoshiFormCommand, [this] { switchToForm(2); });
    map.onUpdate(NoshiFormCommand,
                 [this](platform::CommandUi& ui) { ui.enable(FormNumber != 2 && FormFactory::canCreate(2)); });
    // 郵便振替用紙印刷 from a form that does not answer it itself, as のし印刷.
    map.on(TransferFormCommand, [this] { switchToForm(3); });
    map.onUpdate(TransferFormCommand,
                 [this](platform::CommandUi& ui) { ui.enable(FormNumber != 3 && FormFactory::canCreate(3)); });
    map.onUpdate(RibbonContent::PaperSizeAuto, [this](platform::CommandUi& ui) { ui.setCheck(PaperSizeAuto); });
}

// ---- ribbon ---------------------------------------------------------------------

void CMainFrame::initializeRibbon()
{
    RibbonContent::initialize(ribbon_->model(), FormNumber, common::ZipFile.read(*store_));
    PaperSizeAuto = common::PrinterPaperSize.read(*store_);
}

void CMainFrame::adjustRibbonForView(int form)
{
    RibbonContent::adjustForView(ribbon_->model(), form);
}

void CMainFrame::rebuildRecentFileMenu()
{
    RibbonRecentFiles::rebuild(ribbon_->model(), FormNumber, *store_);
}

void CMainFrame::setRibbonCaption(int id, const QString& caption)
{
    for (platform::RibbonElement* element : ribbon_->model().findAllById(id))
        element->setCaption(caption);
}

// ---- commands -------------------------------------------------------------------

void CMainFrame::onApplicationLook(int id)
{
    applicationLook_ = id;
    ribbon_->setVisualStyle(styles_->apply(id));
    store_->writeInt(kWorkspace, kApplicationLook, id);
    router_->updateUi();
}

void CMainFrame::onPaperSizeAuto()
{
    PaperSizeAuto = PaperSizeAuto ? 0 : 1;
    common::PrinterPaperSize.write(PaperSizeAuto, *store_);
    router_->updateUi();
}

void CMainFrame::restoreAndRaise()
{
    setWindowState((windowState() & ~Qt::WindowMinimized) | Qt::WindowActive);
    show();
    raise();
    activateWindow();
}

// ---- form views -----------------------------------------------------------------

void CMainFrame::installView(std::unique_ptr<platform::FormView> view)
{
    auto* layout = static_cast<QVBoxLayout*>(viewArea_->layout());
    std::unique_ptr<platform::FormView> old = std::move(view_);
    view_ = std::move(view);
    router_->setActiveView(view_.get());
    // The new view takes the old one's place in the layout and is laid out
    // there, starting at its top left, before the old one hides: the focus
    // leaving the old view for the new one finds the new one in place.
    if (old)
        layout->removeWidget(old.get());
    layout->addWidget(view_.get());
    view_->show();
    scrollArea_->startAtTopLeft();
    if (old) {
        old->hide();
        // Destroying the old view lets it save its own state.
        old.reset();
    }
    router_->updateUi();
}

void CMainFrame::createPlaceholderView()
{
    auto placeholder = std::make_unique<CMorvikView>(viewArea_);
    placeholder->onInitialUpdate();
    const CMorvikView& ref = *placeholder;
    installView(std::move(placeholder));
    resizeToFitView(ref);
}

QSize CMainFrame::clientSizeOnWorkArea(QSize wanted, const QRect& workArea, int scrollBarExtent)
{
    const int widest = workArea.width() - platform::kStandardFrameWidth;
    const int tallest = workArea.height() - platform::kStandardFrameHeight;
    QSize size = wanted;
    if (size.height() > tallest) {
        size.setHeight(tallest);
        size.rwidth() += scrollBarExtent;
    }
    if (size.width() > widest) {
        size.setWidth(widest);
        size.setHeight(std::min(tallest, size.height() + scrollBarExtent));
    }
    return size;
}

void CMainFrame::resizeToFitView(const platform::FormView& view)
{
    const QSize client = view.templateSizePixels();
    formClientSize_ = QSize(client.width(), ribbon_->sizeHint().height() + client.height());
    // What is scaled from the frame's height keeps the size the template
    // gives the frame, whatever the screen.
    platform::setDesignClientSize(*this, formClientSize_);
    ribbon_->setMinimumWidth(0);
    // Fitted to the screen the frame is about to be placed on.
    fitToScreenAt(storedPosition());
}

void CMainFrame::fitToScreenAt(QPoint at)
{
    const QRect workArea = platform::screenAreaAt(at, platform::screenAreas()).workArea;
    const QSize size = clientSizeOnWorkArea(formClientSize_, workArea,
                                            style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this));
    if (auto* fixed = findChild<platform::FixedSizeWindow*>())
        fixed->setSize(size);
    else
        new platform::FixedSizeWindow(this, size);  // child of this frame
    // The ribbon takes the frame's width now, shown or not: which of its
    // panels fit is worked out from that width, the same before the first
    // showing as after it.
    if (layout())
        layout()->activate();
}

bool CMainFrame::selectView(int form)
{
    if (!view_ || !FormFactory::isFormNumber(form))
        return false;
    FormContext context;
    context.parent = viewArea_;
    context.store = store_;
    context.rebuildRecentFileMenu = [this] { rebuildRecentFileMenu(); };
    context.setRibbonCaption = [this](int id, const QString& caption) { setRibbonCaption(id, caption); };
    std::unique_ptr<platform::FormView> view = FormFactory::create(form, context);
    if (!view) {
        platform::messageBox(this, QStringLiteral("%1の画面はこのバージョンでは使用できません。").arg(FormFactory::formName(form)),
                             platform::MbButtons::Ok);
        return false;
    }
    view->hide();
    // FormNumber still names the old form while the new view starts up.
    view->onInitialUpdate();
    installView(std::move(view));
    // The new form starts with the focus on its first control, whichever
    // way it was chosen; the old form's focused control went with it.
    if (QWidget* first = firstTabStop(*view_))
        first->setFocus(Qt::OtherFocusReason);
    FormNumber = form;
    rebuildRecentFileMenu();
    // The ribbon's states follow the new form at once (installing the view
    // updated them while FormNumber still named the old one): a key tip
    // typed straight after the switch finds its command enabled.
    router_->updateUi();
    return true;
}

void CMainFrame::switchToForm(int form)
{
    if (FormNumber == form)
        return;
    adjustRibbonForView(form);
    if (!selectView(form))
        adjustRibbonForView(FormNumber);
}

// ---- position -------------------------------------------------------------------

QPoint CMainFrame::defaultPosition(const QRect& screen, const QRect& workArea)
{
    return QPoint(platform::fullScreenRight({screen, workArea}) - 700, workArea.top());
}

QPoint CMainFrame::onScreenPosition(const QRect& frame, const QList<QRect>& screens,
                                    const QRect& workArea)
{
    for (const QRect& screen : screens) {
        if (screen.intersects(frame))
            return frame.topLeft();
    }
    return platform::whollyWithin(frame, workArea);
}

QPoint CMainFrame::framePosition(const platform::WindowPlace& place, QSize outer,
                                 const QList<platform::ScreenArea>& screens)
{
    const QPoint stored = platform::boundedWindowPlace(place.stored);
    const QRect frame(platform::boundedWindowPlace(place.at), outer);
    const QRect workArea = platform::screenAreaAt(stored, screens).workArea;
    if (!platform::onAScreen(stored, screens))
        return platform::whollyWithin(frame, workArea);
    QList<QRect> geometries;
    for (const platform::ScreenArea& s : screens)
        geometries << s.geometry;
    return onScreenPosition(frame, geometries, workArea);
}

QPoint CMainFrame::storedPosition() const
{
    const platform::ScreenArea primary = platform::screenAreas().front();
    const QPoint fallback = defaultPosition(primary.geometry, primary.workArea);
    return QPoint(common::WindowLeft.readOr(fallback.x(), *store_), common::WindowTop.readOr(fallback.y(), *store_));
}

void CMainFrame::placeFromSettings()
{
    moveOnScreen(*this, storedPosition());
}

void CMainFrame::moveOnScreen(QWidget& window, const platform::WindowPlace& place)
{
    // The frame takes the size that fits the screen it is placed on, each
    // form's own place as much as the place it was made at: the screen of
    // the stored point, where Common's limit counted, and where the frame
    // goes.
    if (auto* frame = qobject_cast<CMainFrame*>(&window))
        frame->fitToScreenAt(platform::boundedWindowPlace(place.stored));
    // A place on no screen comes back on the screen nearest to it: a
    // monitor taken away leaves the window on the one beside it, not on the
    // primary. The frame's outer size as the rest of its placement counts
    // it: before the window manager has framed it, frameGeometry() is only
    // its client.
    window.move(framePosition(place, platform::outerWindowRect(QPoint(), window.size()).size(),
                              platform::screenAreas()));
}

void CMainFrame::moveOnScreen(QWidget& window, QPoint stored)
{
    moveOnScreen(window, platform::WindowPlace::asStored(stored));
}

// ---- closing --------------------------------------------------------------------

QString CMainFrame::closingLayoutSection(int form, const platform::Registry& store)
{
    switch (form) {
    case 2:
        return LayoutSection::name(0, QString(), false, 0, FormKind::Noshi);
    case 3:
        return LayoutSection::name(0, QString(), false, 0, FormKind::Transfer);
    default:
        return LayoutSection::name(common::FutoSize.read(store), common::FreeSizeOrder.read(store),
                                   common::Label.read(store) != 0, label::SetteiIndex.read(store));
    }
}

void CMainFrame::writeClosingState()
{
    if (!isMinimized()) {
        const QString section = closingLayoutSection(FormNumber, *store_);
        const QPoint at = pos();
        common::WindowLeft.write(at.x(), *store_);
        common::WindowTop.write(at.y(), *store_);
        common::WindowLeft.writeIn(section, at.x(), *store_);
        common::WindowTop.writeIn(section, at.y(), *store_);
    }
    common::ViewNumber.write(FormNumber, *store_);
}

void CMainFrame::onDestroy()
{
    if (destroyed_)
        return;
    destroyed_ = true;
    writeClosingState();
    if (view_) {
        router_->setActiveView(nullptr);
        view_.reset();
    }
}

void CMainFrame::closeEvent(QCloseEvent* event)
{
    QMainWindow::closeEvent(event);
    if (event->isAccepted())
        onDestroy();
}

} // namespace morvik
