/*
 * Turns the program's arguments into the start-up choice of form. Only the second argument is
 * read, and the file's last three characters decide which form opens.
 */
#include "app/CommandLine.h"

namespace morvik {

CommandLine CommandLine::fromArguments(const QStringList& arguments)
{
    CommandLine line;
    if (arguments.size() >= 2) {
        line.fileNamed_ = true;
        line.fileText_ = arguments.at(1);
    }
    return line;
}

int CommandLine::formOfFile(const QString& fileText)
{
    // For "a.nos" the tail is "nos", upper-cased to "NOS", giving 2. For "a.yf" it is ".yf", the
    // dot is dropped, giving 3.
    QString tail = fileText.right(3);
    if (tail.startsWith(QLatin1Char('.')))
        tail = tail.mid(1);
    tail = tail.toUpper();
    if (tail == QStringLiteral("YF"))
        return 3;
    if (tail == QStringLiteral("NOS"))
        return 2;
    return 1;
}

int CommandLine::firstForm(int storedViewNumber) const
{
    if (!fileNamed_)
        return storedViewNumber;
    if (fileText_.isEmpty())
        return 1;
    return formOfFile(fileText_);
}

bool CommandLine::keepsPath() const
{
    return adjustsRibbon() && formOfFile(fileText_) != 1;
}

} // namespace morvik
