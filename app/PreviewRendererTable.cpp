#include "app/PreviewRendererTable.h"

#include "app/MainFrame.h"
#include "noshi/NoshiPreviewRender.h"
#include "noshi/NoshiPrintHooks.h"
#include "noshi/NoshiViewHooks.h"
#include "platform/registry/Registry.h"
#include "preview/PreviewRenderers.h"
#include "settings/CommonSettings.h"
#include "preview_render/AddresseeHorizontalScreen.h"
#include "preview_render/CustomerBarcodeScreen.h"
#include "preview_render/ExpressMarkScreen.h"
#include "preview_render/LabelCellScreen.h"
#include "preview_render/PrintImageScreen.h"
#include "preview_render/AddresseeLandscapeScreen.h"
#include "preview_render/PostageMarkScreen.h"
#include "preview_render/PostcodeFrameScreen.h"
#include "preview_render/SenderHorizontalScreenRenderers.h"
#include "preview_render/SenderLandscapeScreen.h"
#include "preview_render/VerticalScreenRenderers.h"
#include "transfer/TransferPreviewDrawing.h"

namespace morvik {

void installPreviewRenderers(PreviewRenderers& table)
{
    // The postage-paid stamp or business-reply marking.
    installPostageMarkRenderer(table);
    // The postcode boxes of both sides, the postcard heading and their guides.
    installPostcodeFrameRenderer(table);
    // The vertical addressee (with the sender beside it and the side note)
    // and the vertical sender alone with its date.
    installVerticalRenderers(table);
    // The horizontal addressee on an upright envelope.
    installAddresseeHorizontalRenderer(table);
    // The addressee on a landscape envelope and on the international form.
    installAddresseeLandscapeRenderer(table);
    // The horizontal sender alone, and beside the addressee.
    installSenderHorizontalRenderers(table);
    // The sender on a landscape envelope or postcard, alone, and beside
    // the landscape addressee.
    installSenderLandscapeRenderers(table);
    // The text and side note of the preview's label cell.
    installLabelCellRenderers(table);
    // The customer barcode and its box.
    installCustomerBarcodeRenderer(table);
    // The print image, and the express mark last on the addressee's face.
    installPrintImageRenderer(table);
    installExpressMarkRenderer(table);
    // The noshi page's guides and frame texts.
    installNoshiPreviewRenderer(table);
    // The transfer form's pre-printed form and its entries.
    table.DrawTransferFormPreview = DrawTransferFormPreview;
}

void installProgramPreviewRenderers()
{
    static const bool installed = [] {
        installPreviewRenderers(PreviewRenderers::program());
        // The noshi form's preview placement and its printout.
        installNoshiViewHooks(NoshiViewHooks::program(), [] {
            if (const CMainFrame* frame = CMainFrame::mainFrame())
                return frame->PaperSizeAuto == 1;
            return common::PrinterPaperSize.read(platform::Registry::app()) == 1;
        });
        return true;
    }();
    (void)installed;
}

} // namespace morvik
