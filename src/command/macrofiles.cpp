/*
 * Converts macro text between the file form (CR LF line ends) and the editor form (LF), builds
 * macro text from the command history, and names, lists, reads and writes macro files through
 * documentfile. The editor loads with toEditorText and saves with toFileText and then write, so a
 * round trip evens out the line ends and leaves one closing CR LF.
 */
#include "command/macrofiles.h"

#include "command/commandfields.h"
#include "storage/documentfile.h"

#include <QDir>

namespace macrofiles {

namespace {
const QString CrLf = QStringLiteral("\r\n");

bool startsWithWord(const QString &command, QLatin1String word)
{
    // Compares only the first word.size() characters and ignores case; for example "macros?list"
    // matches MACROS?.
    return command.left(word.size()).compare(word, Qt::CaseInsensitive) == 0;
}
}  // namespace

QString newMacroName(const QString &answer)
{
    const QString extension = QString::fromLatin1(Extension);
    // The check is case-sensitive, so "Test.QMS" becomes "Test.QMS.qms".
    return answer.right(4) == extension ? answer : answer + extension;
}

bool isPlainFileName(const QString &name)
{
    return !name.isEmpty() && !name.contains(u'/') && !name.contains(u'\\') && name != QLatin1String(".")
           && name != QLatin1String("..");
}

QStringList list(const QString &folder)
{
    QDir dir(folder);
    return dir.entryList(QString::fromLatin1(NamePatterns).split(u';'), QDir::Files,
                         QDir::Name | QDir::IgnoreCase);
}

QString toEditorText(const QString &fileText) { return documentfile::splitLines(fileText).join(u'\n'); }

QString toFileText(const QString &editorText)
{
    QString text = documentfile::splitLines(editorText).join(CrLf);
    // Adds the closing CR LF only when the joined text lacks one, so the file never gets a second
    // one from here.
    if (!text.endsWith(CrLf))
        text += CrLf;
    return text;
}

bool isRecordable(const QString &command)
{
    if (startsWithWord(command, QLatin1String("COMMAND?")) || startsWithWord(command, QLatin1String("MACROS?")))
        return false;
    const CommandFields fields = CommandFields::split(command);
    return fields.keyword().compare(QLatin1String("CUSTOM"), Qt::CaseInsensitive) != 0;
}

QString fromHistory(const QStringList &commands, int *skipped)
{
    QString text;
    int left = 0;
    for (const QString &command : commands) {
        if (!isRecordable(command))
            continue;
        // An entry with a CR or LF would run as several lines, so it is counted instead of
        // recorded.
        if (command.contains(u'\r') || command.contains(u'\n')) {
            ++left;
            continue;
        }
        text += command + CrLf;
    }
    // skipped may be null, and the count is then dropped.
    if (skipped)
        *skipped = left;
    return text;
}

bool write(const QString &path, const QString &text, QString *error)
{
    return documentfile::writeAtomically(path, text.toUtf8(), error);
}

bool read(const QString &path, QString *text)
{
    return documentfile::readData(path, text);
}

}  // namespace macrofiles
