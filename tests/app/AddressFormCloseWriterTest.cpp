/*
 * Checks what the closing address form writes to the settings store. In addressee mode
 * (SwitchNumber 0) the path and page go under FileAtesaki; in sender mode they go under
 * FileSashidas. Envelope values go to the layout section named in the input, free sizes go to a
 * section derived from the size and the order string, and label mode writes no envelope values.
 * Each test starts from a fresh store and the Closing defaults, changes one or two inputs, and
 * reads back which keys exist.
 */
#include "app/AddressFormCloseWriter.h"

#include "platform/registry/Registry.h"

#include <gtest/gtest.h>

namespace morvik {
namespace {

// Shared closing input: a standard envelope size, addressee mode, one file path, addressee page 3
// and sender page 5.
struct Closing {
    AddressFormFields fields;
    PageToRowMap map{};
    // fields is declared first, so it is built before input refers to it. Tests change c.fields
    // after construction and expect write() to see the change.
    AddressFormCloseWriter::Input input{fields};

    Closing()
    {
        fields.FutoSize = 2;
        fields.FutoHaba = 90;
        fields.FutoNagasa = 205;
        fields.Futa = 15;
        fields.UpSideDown = 1;
        fields.MibunPosition = 1;
        fields.KeishoIkiSmall = 1;
        fields.FilePathText = "/home/u/宛先.csv";
        input.fileSakuseiKeiken = 1;
        input.freeSizeOrder = "!35";
        input.layoutSection = "SizeCho4";
        input.addressPage = 3;
        input.senderPage = 5;
        input.sideTorokumeiTensha = 2;
        // Entry i holds i + 1, so page p (index p - 1) maps to row p, and renumbering only shows
        // where a test overwrites an entry.
        for (int i = 0; i < 3000; ++i)
            map[static_cast<size_t>(i)] = i + 1;
        input.pageToRowMap = &map;
    }
};

TEST(AddressFormCloseWriter, AddresseeModeWritesPathPageAndSizeValues)
{
    platform::Registry store;
    Closing c;
    AddressFormCloseWriter::write(store, c.input);
    EXPECT_EQ(store.readInt("Common", "File Sakusei Keiken", -1), 1);
    EXPECT_EQ(store.readInt("Common", "Label", -1), 0);
    EXPECT_EQ(store.readInt("Common", "SwitchNumber", -1), 0);
    EXPECT_EQ(store.readInt("Common", "FutoSize", -1), 2);
    EXPECT_EQ(store.readString("FileAtesaki", "Path"), "/home/u/宛先.csv");
    EXPECT_EQ(store.readInt("FileAtesaki", "Page", -1), 3);
    EXPECT_EQ(store.readInt("Common", "A TorokumeiTensha", -1), 2);
    EXPECT_EQ(store.readInt("Common", "Keisho Iki Small", -1), 1);
    EXPECT_EQ(store.readInt("SizeCho4", "ASDojiPrint", -1), 0);
    EXPECT_EQ(store.readInt("SizeCho4", "Futa", -1), 15);
    EXPECT_EQ(store.readInt("SizeCho4", "A UpSideDown", -1), 1);
    EXPECT_EQ(store.readInt("SizeCho4", "A Mibun", -1), 1);
    // Addressee mode writes nothing for the sender: neither the FileSashidas section nor the
    // sender's S UpSideDown value.
    EXPECT_FALSE(store.hasKey("FileSashidas"));
    EXPECT_FALSE(store.hasValue("SizeCho4", "S UpSideDown"));
    EXPECT_FALSE(store.hasKey("SizeFree3")) << "a standard size writes no free-size section";
}

TEST(AddressFormCloseWriter, SenderModeWritesTheSenderFileAndItsTurn)
{
    struct Case {
        const char* what;
        int both;
        bool turnWritten;
    };
    const Case cases[] = {
        {"sender alone: its own turn", 0, true},
        {"both sides together: the turn is the addressee's", 1, false},
    };
    // Both cases also show that sender mode writes neither the addressee's A Mibun value nor any
    // FileAtesaki section.
    for (const Case& k : cases) {
        platform::Registry store;
        Closing c;
        c.fields.SwitchNumber = 1;
        c.fields.ASDojiPrint = k.both;
        AddressFormCloseWriter::write(store, c.input);
        EXPECT_EQ(store.readString("FileSashidas", "Path"), "/home/u/宛先.csv") << k.what;
        EXPECT_EQ(store.readInt("FileSashidas", "Page", -1), 5) << k.what;
        EXPECT_EQ(store.readInt("Common", "S TorokumeiTensha", -1), 2) << k.what;
        EXPECT_EQ(store.readInt("SizeCho4", "ASDojiPrint", -1), k.both) << k.what;
        EXPECT_EQ(store.hasValue("SizeCho4", "S UpSideDown"), k.turnWritten) << k.what;
        EXPECT_FALSE(store.hasValue("SizeCho4", "A Mibun")) << k.what;
        EXPECT_FALSE(store.hasKey("FileAtesaki")) << k.what;
    }
}

TEST(AddressFormCloseWriter, NewEntryWritesThePathButNotThePage)
{
    // In either mode, NewEntry 1 writes the file path but no page, in the section that belongs to
    // that mode.
    for (int mode : {0, 1}) {
        platform::Registry store;
        Closing c;
        c.fields.SwitchNumber = mode;
        c.fields.NewEntry = 1;
        AddressFormCloseWriter::write(store, c.input);
        const QString section = mode == 0 ? "FileAtesaki" : "FileSashidas";
        EXPECT_TRUE(store.hasValue(section, "Path")) << mode;
        EXPECT_FALSE(store.hasValue(section, "Page")) << mode;
    }
}

TEST(AddressFormCloseWriter, RenumberedPagesStoreTheFileRow)
{
    platform::Registry store;
    Closing c;
    c.map[2] = 17;  // page 3 shows file row 17
    // With pageRenumbered set, the stored page is the row the map gives for addressPage 3 (index
    // 2), not the page number itself.
    c.input.pageRenumbered = 1;
    AddressFormCloseWriter::write(store, c.input);
    EXPECT_EQ(store.readInt("FileAtesaki", "Page", -1), 17);
}

TEST(AddressFormCloseWriter, LabelModeWritesNoEnvelopeValues)
{
    platform::Registry store;
    Closing c;
    c.input.labelMode = 1;
    // The section name here is nested with a backslash. Label becomes 1, FutoSize, ASDojiPrint,
    // Futa and A UpSideDown are absent, and A Mibun is still written.
    c.input.layoutSection = "Label\\Settei07";
    AddressFormCloseWriter::write(store, c.input);
    EXPECT_EQ(store.readInt("Common", "Label", -1), 1);
    EXPECT_FALSE(store.hasValue("Common", "FutoSize"));
    EXPECT_FALSE(store.hasValue("Label\\Settei07", "ASDojiPrint"));
    EXPECT_FALSE(store.hasValue("Label\\Settei07", "Futa"));
    EXPECT_FALSE(store.hasValue("Label\\Settei07", "A UpSideDown"));
    EXPECT_EQ(store.readInt("Label\\Settei07", "A Mibun", -1), 1) << "the title position is kept in every mode";
}

TEST(AddressFormCloseWriter, FreeSizesWriteTheirWidthAndLengthToTheirOwnSection)
{
    struct Case {
        const char* what;
        int size;
        QString section;  // empty: no free-size section written
    };
    const Case cases[] = {
        {"first free size", 19, "SizeFree3"},
        {"second free size", 20, "SizeFree5"},
        {"the registration entry after the last free size", 21, ""},
        {"last standard size", 18, ""},
    };
    // Every case writes width 111 and length 222, but reads them back only where a free-size
    // section is expected. Standard sizes and the entry after the last free size are therefore
    // checked only for FutoSize.
    for (const Case& k : cases) {
        platform::Registry store;
        Closing c;
        c.fields.FutoSize = k.size;
        c.fields.FutoHaba = 111;
        c.fields.FutoNagasa = 222;
        AddressFormCloseWriter::write(store, c.input);
        EXPECT_EQ(store.readInt("Common", "FutoSize", -1), k.size) << k.what;
        // freeSizeSection is called directly with the same order string, so the table fixes which
        // section each size maps to.
        EXPECT_EQ(AddressFormCloseWriter::freeSizeSection(k.size, "!35"), k.section) << k.what;
        if (!k.section.isEmpty()) {
            EXPECT_EQ(store.readInt(k.section, "FutoHaba", -1), 111) << k.what;
            EXPECT_EQ(store.readInt(k.section, "FutoNagasa", -1), 222) << k.what;
        }
        EXPECT_FALSE(store.hasKey("SizeFree")) << k.what << ": no section without a key character";
    }
}

} // namespace
} // namespace morvik
