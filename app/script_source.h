#pragma once

#include <QString>
#include <QStringList>
#include <optional>

namespace otcalc {

// The bounds on a script: the whole of it and each of its lines.
inline constexpr qsizetype kMaxScriptBytes = 16 * 1024 * 1024;
inline constexpr qsizetype kMaxScriptLineBytes = 1024 * 1024;

// A line the runner must stop at: its number (from 1) and why.
struct ScriptLineError {
    qsizetype line = 0;
    QString reason;
};

// A script as read: the lines up to the first one that cannot be played, and
// that line's error, which is told when the runner gets there. `error` is set
// when nothing can be played at all (the file cannot be read, or it is larger
// than allowed); it is told as line 0.
struct ScriptSource {
    QStringList lines;
    std::optional<ScriptLineError> badLine;
    std::optional<QString> error;
};

// Reads the script at `path`, or standard input for "-". Lines end in LF or
// CR LF and are UTF-8; a line that is not valid UTF-8 or is longer than
// kMaxScriptLineBytes stops the script there. Reading stops at that line, so
// an endless input without line ends (/dev/zero) ends with an error rather
// than filling the memory.
ScriptSource readScriptSource(const QString& path);

}  // namespace otcalc
