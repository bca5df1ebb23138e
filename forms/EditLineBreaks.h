#pragma once

// Form members keep line breaks as CR LF, as the data files and the settings
// store do; the multi-line edits show them as LF.

#include <QLatin1Char>
#include <QString>

namespace morvik {

inline QString editTextFromMember(const QString& member)
{
    QString text = member;
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

inline QString memberTextFromEdit(const QString& shown)
{
    QString text = shown;
    text.replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    return text;
}

} // namespace morvik
