#pragma once

// Helpers of the registry fuzz targets.

#include "platform/registry/RegistryTree.h"

#include <QString>

namespace morvik::fuzz {

// The whole tree as one text (names, types and data of every key and value,
// in order), for comparing two trees.
inline QString dumpTree(const platform::RegistryKey& top)
{
    QString out;
    struct Item {
        const platform::RegistryKey* key;
        QString path;
    };
    std::vector<Item> stack{{&top, QStringLiteral("*")}};
    while (!stack.empty()) {
        const Item item = stack.back();
        stack.pop_back();
        out += QLatin1Char('[') + item.path + QStringLiteral("]\n");
        for (const platform::RegValue& v : item.key->values())
            out += QStringLiteral("%1|%2|%3|%4|%5\n")
                       .arg(v.name, QString::number(v.type), v.text, QString::number(v.dword),
                            QString::fromLatin1(v.raw.toHex()));
        const auto children = item.key->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it)
            stack.push_back({*it, item.path + QLatin1Char('\\') + (*it)->name()});
    }
    return out;
}

} // namespace morvik::fuzz
