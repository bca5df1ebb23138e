/*
 * Decides whether to ask about unsaved edits, builds the noted question text, and applies the
 * user's answer to the edited mark and the DirtyWarning flag.
 */
#include "app/UnsavedEditGuard.h"

namespace morvik {

bool UnsavedEditGuard::mustAsk(int dirty, int dirtyWarning, bool fileInUse, FileRule rule)
{
    if (dirty != 1 || dirtyWarning != 1)
        return false;
    // With FileRule::NeedsFile and no file in use, nothing is asked even when the form is edited
    // and the warning is on.
    return rule == FileRule::Always || fileInUse;
}

bool UnsavedEditGuard::clearsMarkOnNo(const QString& message)
{
    return message.contains(QStringLiteral("【ご注意】"));
}

QString UnsavedEditGuard::withNote(const QString& question, const QString& more, const QString& nextTime)
{
    QString text = question + QStringLiteral("\n\n【ご注意】\n「いいえ」の場合、次回はこの表示が出ないで") + nextTime
                   + QStringLiteral("。");
    if (!more.isEmpty())
        text += QStringLiteral("\n") + more;
    return text;
}

UnsavedEditGuard::Outcome UnsavedEditGuard::run(int& dirty, int& dirtyWarning, bool fileInUse, FileRule rule,
                                                const QString& message, const Asker& ask, const Beeper& beep)
{
    if (!mustAsk(dirty, dirtyWarning, fileInUse, rule))
        return Outcome::Proceed;
    if (beep)
        beep();
    // Without anyone to ask, the edits are not thrown away behind the
    // user's back.
    const Reply reply = ask ? ask(message) : Reply{false, false};
    // The do-not-show box is recorded whichever button was pressed, so a ticked box with "はい"
    // still sets DirtyWarning to 0.
    dirtyWarning = reply.noShow ? 0 : 1;
    if (reply.yes)
        return Outcome::Proceed;
    // Only messages built with withNote carry the note, so only those clear the edited mark on
    // "いいえ".
    if (clearsMarkOnNo(message))
        dirty = 0;
    return Outcome::Cancel;
}

} // namespace morvik
