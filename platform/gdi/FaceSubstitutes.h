#pragma once

// The Windows face names stored in the settings, mapped to the IPA faces that
// draw them here.

#include <QFont>
#include <QString>
#include <QStringList>

namespace platform {

// Registers the substitutes with QFont (plain and "@" names). Call once at
// start, after the QGuiApplication exists; calling it again does no harm.
void installFaceSubstitutes();

// The installed family that draws face (an "@" in front is ignored): the face
// itself when installed, else its substitute, else the Mincho substitute.
QString resolveFaceFamily(const QString& face);

// A font for window text in face, naming the installed family that draws
// the face. Named by the Windows face instead, a font would have Qt look for
// that face in vain first and work out its fallback faces, once for every
// script of the text, before it tried the substitute.
QFont windowFont(const QString& face);

// The family used for any face that is not installed.
QString fallbackFamily();

// The Windows face names that have a substitute, as the settings store them.
QStringList substitutedFaces();

} // namespace platform
