#include "script_source.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QStringDecoder>
#include <cerrno>
#include <cstring>

namespace otcalc {

namespace {

QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

QString mebibytes(qsizetype bytes)
{
    return QStringLiteral("%1 MiB").arg(bytes / (1024 * 1024));
}

// Splits the bytes of a script into lines and decodes them, up to the first
// line that cannot be played.
void splitLines(const QByteArray& bytes, ScriptSource& source)
{
    qsizetype from = 0;
    while (from < bytes.size()) {
        qsizetype end = bytes.indexOf('\n', from);
        if (end < 0) end = bytes.size();
        if (end - from > kMaxScriptLineBytes) {
            source.badLine =
                ScriptLineError{source.lines.size() + 1,
                                QStringLiteral("line longer than %1").arg(mebibytes(kMaxScriptLineBytes))};
            return;
        }
        QByteArrayView line(bytes.constData() + from, end - from);
        if (line.endsWith('\r')) line.chop(1);
        // A byte-order mark is skipped at the start of the script only.
        QStringDecoder decoder(QStringConverter::Utf8, from == 0 ? QStringConverter::Flag::Stateless
                                                                 : QStringConverter::Flag::ConvertInitialBom |
                                                                       QStringConverter::Flag::Stateless);
        QString text = decoder.decode(line);
        if (decoder.hasError()) {
            source.badLine = ScriptLineError{source.lines.size() + 1, QStringLiteral("not valid UTF-8")};
            return;
        }
        source.lines << text;
        from = end + 1;
    }
}

}  // namespace

ScriptSource readScriptSource(const QString& path)
{
    ScriptSource source;
    const bool standardInput = path == QLatin1String("-");
    const int fd =
        standardInput ? STDIN_FILENO : ::open(QFile::encodeName(path).constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        source.error = QStringLiteral("cannot read %1: %2").arg(path, systemReason(errno));
        return source;
    }
    const auto closeFile = [&] {
        if (!standardInput) ::close(fd);
    };
    struct stat status {};
    if (::fstat(fd, &status) == 0 && S_ISDIR(status.st_mode)) {
        source.error = QStringLiteral("cannot read %1: %2").arg(path, systemReason(EISDIR));
        closeFile();
        return source;
    }

    // Read until the end, a line beyond the limit (no more is needed: the
    // script stops there) or the whole limit.
    QByteArray bytes;
    qsizetype lineStart = 0;
    char buffer[64 * 1024];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count < 0) {
            if (errno == EINTR) continue;
            source.error = QStringLiteral("cannot read %1: %2").arg(path, systemReason(errno));
            break;
        }
        if (count == 0) break;
        const qsizetype before = bytes.size();
        bytes.append(buffer, count);
        const qsizetype lastEnd = bytes.lastIndexOf('\n');
        if (lastEnd >= before) lineStart = lastEnd + 1;
        if (bytes.size() - lineStart > kMaxScriptLineBytes) break;
        if (bytes.size() > kMaxScriptBytes) {
            source.error = QStringLiteral("script larger than %1").arg(mebibytes(kMaxScriptBytes));
            break;
        }
    }
    if (!source.error) splitLines(bytes, source);
    closeFile();
    return source;
}

}  // namespace otcalc
