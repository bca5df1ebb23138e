#pragma once

// The list logic of the file-history deletion dialog: which recent-file
// section a form and party use, reading its leading entries, dropping ticked
// entries with the list closed up, and the dialog's pixel geometry. Plain
// functions so they can be checked without a window.

#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

namespace platform
{
class Registry;
}

namespace morvik
{

class RecentFileDeletion
{
  public:
    static constexpr int kMaxEntries = 20; // FilePath0 … FilePath19

    enum FormKind { AddressForm = 0, NoshiForm = 1, TransferForm = 2 };
    enum Party { Addressee = 0, Sender = 1 };

    // "Common\RecentAte", "Common\RecentSashi", "Common\RecentNoshi" or
    // "Common\RecentYF". The party counts only in the address form; an unknown
    // form kind is taken as the address form.
    static QString sectionFor(int formKind, int party);

    // "FilePath0" … "FilePath19".
    static QString valueName(int index);

    // The entries from FilePath0 up to the first empty or missing one.
    static QStringList readLeading(const platform::Registry& registry, const QString& section);

    // `names` without the entries whose `ticked` flag is set, in their order.
    static QStringList withoutTicked(const QStringList& names, const QList<bool>& ticked);

    // Removes FilePath0 … FilePath(oldCount - 1) and writes `remaining` from
    // FilePath0 on. Values behind the first empty entry are left alone.
    static void rewrite(platform::Registry& registry, const QString& section, int oldCount,
                        const QStringList& remaining);

    // Where the dialog puts its controls, in its own pixels, and where it
    // stands on the screen (outer rectangle).
    struct Geometry {
        int listWidth = 0;  // W
        int listHeight = 0; // L
        QRect list;
        QRect deleteSelected;
        QRect deleteAll;
        QRect close;
        QRect window;
    };
    // `widestText` and `textHeight` are the largest extent of the entries in
    // the dialog's font; `mainWindow` the main window's outer rectangle.
    static Geometry geometry(int widestText, int textHeight, int count, const QRect& mainWindow);
};

} // namespace morvik
