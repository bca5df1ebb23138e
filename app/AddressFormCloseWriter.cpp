/*
 * Writes the address form's closing state into the settings store. The mode values go to Common.
 * In envelope mode the size also goes to Common, and for a registered free size its width and
 * length go to that size's own section. Then the path and page of the current side's data file go
 * to its section, along with per-layout options. SwitchNumber 1 writes the sender's file and
 * values and 0 the addressee's; any other value writes only the first three Common entries. Label
 * mode skips every envelope value.
 */
#include "app/AddressFormCloseWriter.h"

#include "platform/registry/Registry.h"

namespace morvik {

namespace {
const QString Common = QStringLiteral("Common");
}

QString AddressFormCloseWriter::freeSizeSection(int futoSize, const QString& freeSizeOrder)
{
    // freeSizeOrder starts with "!", so size 19 takes character 1, the first free size. Size 18 or
    // less, and any size past the end of the order text such as the list's last entry, yields an
    // empty section.
    const int position = futoSize - 18;
    if (futoSize <= 18 || position >= freeSizeOrder.size())
        return {};
    return QStringLiteral("SizeFree") + freeSizeOrder.at(position);
}

void AddressFormCloseWriter::write(platform::Registry& store, const Input& in)
{
    const AddressFormFields& f = in.fields;
    store.writeInt(Common, QStringLiteral("File Sakusei Keiken"), in.fileSakuseiKeiken);
    store.writeInt(Common, QStringLiteral("Label"), in.labelMode);
    store.writeInt(Common, QStringLiteral("SwitchNumber"), f.SwitchNumber);

    if (in.labelMode == 0) {
        store.writeInt(Common, QStringLiteral("FutoSize"), f.FutoSize);
        // Only into the section of a registered free size: the list's last
        // entry ("自由サイズ登録") has no section, and writing there would make
        // a section no size reads.
        const QString free = freeSizeSection(f.FutoSize, in.freeSizeOrder);
        if (!free.isEmpty()) {
            store.writeInt(free, QStringLiteral("FutoHaba"), f.FutoHaba);
            store.writeInt(free, QStringLiteral("FutoNagasa"), f.FutoNagasa);
        }
    }

    if (f.SwitchNumber == 1) {
        const QString file = QStringLiteral("FileSashidas");
        store.writeString(file, QStringLiteral("Path"), f.FilePathText);
        // With NewEntry set, the stored page is left as it was.
        if (f.NewEntry == 0)
            store.writeInt(file, QStringLiteral("Page"), in.senderPage);
        store.writeInt(Common, QStringLiteral("S TorokumeiTensha"), in.sideTorokumeiTensha);
        if (in.labelMode == 0) {
            store.writeInt(in.layoutSection, QStringLiteral("ASDojiPrint"), f.ASDojiPrint);
            store.writeInt(in.layoutSection, QStringLiteral("Futa"), f.Futa);
            // With both sides on one envelope the turn is the addressee's.
            if (f.ASDojiPrint == 0)
                store.writeInt(in.layoutSection, QStringLiteral("S UpSideDown"), f.UpSideDown);
        }
    } else if (f.SwitchNumber == 0) {
        const QString file = QStringLiteral("FileAtesaki");
        store.writeString(file, QStringLiteral("Path"), f.FilePathText);
        if (f.NewEntry == 0) {
            int page = in.addressPage;
            // With pages in the address list's order the stored page names the
            // record's row in the file.
            if (in.pageRenumbered != 0 && in.pageToRowMap && page >= 1
                && page <= static_cast<int>(in.pageToRowMap->size()))
                page = (*in.pageToRowMap)[static_cast<size_t>(page - 1)];
            store.writeInt(file, QStringLiteral("Page"), page);
        }
        store.writeInt(Common, QStringLiteral("A TorokumeiTensha"), in.sideTorokumeiTensha);
        store.writeInt(Common, QStringLiteral("Keisho Iki Small"), f.KeishoIkiSmall);
        if (in.labelMode == 0) {
            store.writeInt(in.layoutSection, QStringLiteral("ASDojiPrint"), f.ASDojiPrint);
            store.writeInt(in.layoutSection, QStringLiteral("Futa"), f.Futa);
            store.writeInt(in.layoutSection, QStringLiteral("A UpSideDown"), f.UpSideDown);
        }
        // A Mibun is written in label mode as well, unlike the other layout values.
        store.writeInt(in.layoutSection, QStringLiteral("A Mibun"), f.MibunPosition);
    }
}

} // namespace morvik
