#pragma once

// The question asked before a command throws away the form's unsaved edits
// ("編集未保存警告"). It is asked only while the form is marked as edited and
// DirtyWarning is 1, and for most commands only while a data file is in use
// (without a file there is nothing on disk the edits could differ from).
//
// "いいえ" cancels the command. When the message carries "【ご注意】" the
// answer also clears the edited mark, so that the same command goes through
// without asking the next time — the message promises exactly that. The two
// questions without that note ("このまま元のページに戻りますか？",
// "各欄のデータを消去していいですか？") leave the mark alone.

#include <QString>

#include <functional>

namespace morvik {

class UnsavedEditGuard {
public:
    enum class FileRule {
        NeedsFile,  // ask only while a data file is in use
        Always,     // ask whether or not a file is in use
    };

    // What the user answered: "はい" or "いいえ", and the do-not-show box.
    struct Reply {
        bool yes = true;
        bool noShow = false;
    };
    using Asker = std::function<Reply(const QString& message)>;
    using Beeper = std::function<void()>;

    enum class Outcome { Proceed, Cancel };

    static bool mustAsk(int dirty, int dirtyWarning, bool fileInUse, FileRule rule);
    // The note that makes "いいえ" clear the edited mark.
    static bool clearsMarkOnNo(const QString& message);
    // A question carrying that note: `question`, the note that after "いいえ"
    // the command goes through without asking next time (`nextTime` says
    // how: it switches, it prints), then any `more` lines.
    static QString withNote(const QString& question, const QString& more = QString(),
                            const QString& nextTime = QStringLiteral("切り替わります"));

    // Decides, beeps, asks and applies the answer: DirtyWarning follows the
    // do-not-show box (1 clear, 0 ticked); "いいえ" clears `dirty` when the
    // message says so. On Proceed `dirty` is left for the caller, which
    // clears it as part of its own steps.
    static Outcome run(int& dirty, int& dirtyWarning, bool fileInUse, FileRule rule, const QString& message,
                       const Asker& ask, const Beeper& beep = {});
};

} // namespace morvik
