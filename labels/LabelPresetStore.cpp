/*
 * Keeps the label presets: a section per preset number, plus the current index and a "LabelOrder"
 * text in "Label". Registering takes the first unnamed number and appends it to the order.
 * Deleting removes the current number from the order and its section, then makes the last ordered
 * number current.
 */
#include "labels/LabelPresetStore.h"

#include "platform/registry/Registry.h"
#include "settings/LabelSettings.h"

#include <algorithm>

namespace morvik::labels {

namespace {

const QString kLabel = QStringLiteral("Label");
const QString kOrder = QStringLiteral("LabelOrder");
const QString kIndex = QStringLiteral("SetteiIndex");
const QString kName = QStringLiteral("LabelSetteiName");

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

void writePresetValues(platform::Registry& store, int number, const LabelPreset& p)
{
    const QString s = label::presetSection(number);
    store.writeString(s, kName, p.Name);
    // The key names match the ones readLabelPreset reads. The values are written as given, without
    // clamping.
    const std::pair<const char*, int> values[] = {
        {"Retsusu", p.Retsusu},         {"Dansu", p.Dansu},           {"Margin Left", p.MarginLeft},
        {"Margin Right", p.MarginRight}, {"Margin Top", p.MarginTop}, {"Margin Bottom", p.MarginBottom},
        {"Margin Col", p.MarginCol},    {"Margin Row", p.MarginRow},  {"Moji Muki", p.MojiMuki},
        {"YokoCenter", p.YokoCenter},   {"Print Muki", p.PrintMuki},
    };
    for (const auto& [name, v] : values)
        store.writeInt(s, QString::fromLatin1(name), v);
}

} // namespace

std::vector<int> readPresetOrder(const platform::Registry& store)
{
    const QString text = store.readString(kLabel, kOrder, QString());
    std::vector<int> order;
    // Read as two-digit pairs up to kMaxPresets entries; a pair that is not two digits is skipped
    // and an odd last character is ignored. "0307x5" gives 3 and 7.
    for (qsizetype i = 0; i < text.size() && int(order.size()) < kMaxPresets; i += 2) {
        const QString piece = text.mid(i, 2);
        if (piece.size() == 2 && isDigit(piece[0]) && isDigit(piece[1]))
            order.push_back(piece.toInt());
    }
    return order;
}

QString presetOrderText(const std::vector<int>& order)
{
    // Never a null text: the store deletes a value written as null, and an
    // empty order is written as "".
    QString text = QStringLiteral("");
    for (int n : order)
        text += QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
    return text;
}

bool isPresetNamed(const platform::Registry& store, int number)
{
    return !store.readString(label::presetSection(number), kName, QString()).isEmpty();
}

void rebuildPresetOrderIfEmpty(platform::Registry& store)
{
    // Only an empty stored order is rebuilt.
    if (!store.readString(kLabel, kOrder, QString()).isEmpty())
        return;
    QString order = QStringLiteral("");
    for (int n = 0; n < kMaxPresets; ++n) {
        if (isPresetNamed(store, n)) {
            // Prepending puts the numbers in descending order: named presets 0, 1 and 2 give
            // "020100".
            order.prepend(QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')));
            continue;
        }
        // At the first unnamed number the order is saved and the scan stops, so named presets with
        // higher numbers are not looked at. That number's section is deleted unless it is the
        // current index.
        store.writeString(kLabel, kOrder, order);
        if (n != readPresetIndex(store))
            store.deleteKeyTree(label::presetSection(n));
        return;
    }
    // Reached only when every number below kMaxPresets is named.
    store.writeString(kLabel, kOrder, order);
}

int freePresetNumber(const platform::Registry& store)
{
    for (int n = 0; n < kMaxPresets; ++n)
        if (!isPresetNamed(store, n))
            return n;
    return -1;
}

RegisterOutcome registerPreset(platform::Registry& store, const LabelPreset& preset)
{
    RegisterOutcome out;
    std::vector<int> order = readPresetOrder(store);
    // A full order refuses without scanning the sections; otherwise the lowest unnamed number is
    // used, or -1 when all are named.
    const int number = int(order.size()) >= kMaxPresets ? -1 : freePresetNumber(store);
    if (number < 0) {
        out.Refusal = QString::fromUtf8(kNoMoreRoom);
        return out;
    }
    // The new preset becomes the current one before its number and values are stored.
    store.writeInt(kLabel, kIndex, number);
    order.push_back(number);
    store.writeString(kLabel, kOrder, presetOrderText(order));
    writePresetValues(store, number, preset);
    out.Registered = true;
    out.Number = number;
    return out;
}

void updateCurrentPreset(platform::Registry& store, const LabelPreset& preset)
{
    // Overwrites whichever section the current index names, even when that number is not in the
    // order.
    writePresetValues(store, readPresetIndex(store), preset);
}

void deleteCurrentPreset(platform::Registry& store)
{
    const int current = readPresetIndex(store);
    std::vector<int> order = readPresetOrder(store);
    // Every occurrence of the current number is removed from the order, not just the first.
    order.erase(std::remove(order.begin(), order.end(), current), order.end());
    store.writeString(kLabel, kOrder, presetOrderText(order));
    store.deleteKeyTree(label::presetSection(current));
    // The last number left in the order becomes current, or 0 when the order is empty.
    store.writeInt(kLabel, kIndex, order.empty() ? 0 : order.back());
}

void choosePreset(platform::Registry& store, int number)
{
    // Numbers outside 0..kMaxPresets-1 are ignored without notice, leaving the current index
    // unchanged.
    if (number >= 0 && number < kMaxPresets)
        store.writeInt(kLabel, kIndex, number);
}

} // namespace morvik::labels
