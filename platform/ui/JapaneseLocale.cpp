#include "platform/ui/JapaneseLocale.h"

#include <QByteArray>
#include <QLocale>
#include <QtGlobal>

namespace platform {

void useJapaneseLocale()
{
    // LC_ALL outranks every other locale variable Qt looks at.
    constexpr char kAll[] = "LC_ALL";
    const bool wasSet = qEnvironmentVariableIsSet(kAll);
    const QByteArray before = qgetenv(kAll);
    qputenv(kAll, "ja_JP.UTF-8");
    (void)QLocale::system();  // Qt takes the system locale from the value above, now
    if (wasSet)
        qputenv(kAll, before);
    else
        qunsetenv(kAll);
    QLocale::setDefault(QLocale(QLocale::Japanese, QLocale::Japan));
}

} // namespace platform
