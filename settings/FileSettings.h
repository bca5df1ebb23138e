#pragma once

// The data-file sections, the recent-file lists and the side-note presets.

#include "settings/IntSetting.h"
#include "settings/TextSetting.h"

#include <QString>

namespace morvik {

// The path text that stands for "no data file in use".
inline constexpr char16_t kNoFileText[] = u"ファイルを使用しない";

// A data file of a side is in use when its path is neither empty nor kNoFileText.
bool dataFileInUse(const QString& path);

namespace files {

inline constexpr char kAtesaki[] = "FileAtesaki";
inline constexpr char kSashidas[] = "FileSashidas";
inline constexpr char kNoshi[] = "FileNoshi";
inline constexpr char kYF[] = "FileYF";

inline constexpr TextSetting AtesakiPath{kAtesaki, "Path", kNoFileText};
inline constexpr IntSetting AtesakiPage{kAtesaki, "Page", 1};
inline constexpr TextSetting SashidasPath{kSashidas, "Path", kNoFileText};
inline constexpr IntSetting SashidasPage{kSashidas, "Page", 1};
inline constexpr IntSetting SashidasNumber{kSashidas, "Number", 0};
inline constexpr TextSetting NoshiPath{kNoshi, "Path", u""};
inline constexpr TextSetting YFPath{kYF, "Path", u""};

// The numbered texts "00" to "99" of "FileSashidas".
QString sashidasNumberedName(int n);

} // namespace files

namespace recent {

inline constexpr char kAte[] = "Common\\RecentAte";
inline constexpr char kSashi[] = "Common\\RecentSashi";
inline constexpr char kNoshi[] = "Common\\RecentNoshi";
inline constexpr char kYF[] = "Common\\RecentYF";
inline constexpr int kCapacity = 20;

// "FilePath0" ... "FilePath19".
QString valueName(int index);

} // namespace recent

namespace waki {

inline constexpr int kPresetCount = 100;

// "Common\Waki" followed by two digits.
QString presetSection(int number);

inline constexpr TextSetting WakiMoji{nullptr, "WakiMoji", u""};
inline constexpr IntSetting WakiWaku{nullptr, "WakiWaku", 0};
inline constexpr IntSetting WakiSize{nullptr, "WakiSize", 32};
inline constexpr IntSetting WakiCharSet{nullptr, "WakiCharSet", 128};
inline constexpr TextSetting WakiFont{nullptr, "WakiFont", u"ＭＳ ゴシック"};
inline constexpr IntSetting WakiColor{nullptr, "WakiColor", 0};
inline constexpr IntSetting WakiMuki{nullptr, "WakiMuki", 0};

} // namespace waki

} // namespace morvik
