// The search of Find and Replace in Files: matches in one text, a folder of
// files in every encoding and line end the editor reads, and replacements
// written back byte for byte.
#include "storage/documentfile.h"
#include "findinfiles/filesearch.h"
#include "findinfiles/searchjob.h"
#include "findinfiles/textsearch.h"

#include <QDir>
#include <QFile>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QtTest>

using namespace textsearch;

namespace {
/// Matches as "line:column:length" (column 0-based), for comparing.
QStringList describe(const QList<Match> &matches)
{
    // Column comes from the match's column() method, while the line and the length are read as
    // fields.
    QStringList out;
    for (const Match &m : matches)
        out << QStringLiteral("%1:%2:%3").arg(m.line).arg(m.column()).arg(m.length);
    return out;
}

// A fixture pattern that does not compile is a mistake in the test, so qFatal stops the whole run.
Matcher compiled(const SearchOptions &o)
{
    QString error;
    const std::optional<Matcher> m = Matcher::compile(o, &error);
    if (!m)
        qFatal("pattern does not compile: %s", qPrintable(error));
    return *m;
}

// Creates parent folders first, which "sub/deeper.htm" and ".hidden/d.htm" need. Returns true only
// when every byte was written.
bool write(const QString &path, const QByteArray &bytes)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// A missing or unreadable file reads as empty bytes.
QByteArray read(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Writes each UTF-16 code unit low byte first, after the FF FE mark unless bom is false. For
// example, "A" becomes FF FE 41 00.
QByteArray utf16le(const QString &text, bool bom = true)
{
    QByteArray out = bom ? QByteArray("\xFF\xFE") : QByteArray();
    for (QChar c : text) {
        out += char(c.unicode() & 0xFF);
        out += char(c.unicode() >> 8);
    }
    return out;
}

// The same, high byte first, always after the FE FF mark. For example, "A" becomes FE FF 00 41.
QByteArray utf16be(const QString &text)
{
    QByteArray out("\xFE\xFF");
    for (QChar c : text) {
        out += char(c.unicode() >> 8);
        out += char(c.unicode() & 0xFF);
    }
    return out;
}

/// One file of the fixture folder: its bytes and its text as this test reads it.
struct FixtureFile {
    QString name;
    QByteArray bytes;
    QString text;  // empty for a file that is not text
};

/// Lines that hold the word "Table" in several spellings, in tags and out of them.
const QString Page = QStringLiteral("<table class=\"table\">\n<tr><td>Table one</td></tr>\n"
                                    "<!-- a table comment -->\ncaf\u00e9 TABLE tables\n</table>");

QList<FixtureFile> fixture()
{
    QString crlf = Page;
    crlf.replace(u'\n', QStringLiteral("\r\n"));
    QString mixed = Page;
    // Only the line after "</td></tr>" ends in a lone CR. The others keep LF.
    mixed.replace(QStringLiteral("</td></tr>\n"), QStringLiteral("</td></tr>\r"));
    QByteArray cp1252 = crlf.toLatin1();  // the é is byte E9 in both
    // The Latin-1 decode gives one character per byte, so the columns of "table" match the other
    // files. Only counts and columns are compared against this text.
    cp1252.replace("tables", "tables \x93quoted\x94");
    return {
        {QStringLiteral("lf.htm"), Page.toUtf8(), Page},
        {QStringLiteral("crlf.html"), crlf.toUtf8(), crlf},
        {QStringLiteral("bom.htm"), "\xEF\xBB\xBF" + Page.toUtf8(), Page},
        {QStringLiteral("utf16le.htm"), utf16le(crlf), crlf},
        {QStringLiteral("utf16be.HTM"), utf16be(Page), Page},
        {QStringLiteral("cp1252.htm"), cp1252, QStringDecoder(QStringDecoder::Latin1).decode(cp1252)},
        {QStringLiteral("mixed.htm"), mixed.toUtf8(), mixed},
        {QStringLiteral("sub/deeper.htm"), Page.toUtf8(), Page},
        {QStringLiteral("binary.htm"), QByteArray("table\0\x01\x02table", 13), QString()},
        {QStringLiteral("notes.txt"), Page.toUtf8(), Page},
    };
}

/// The simple count: every occurrence of \a word without regard to case.
qsizetype simpleCount(const QString &text, const QString &word) { return text.count(word, Qt::CaseInsensitive); }
}  // namespace

// Covers the matcher on plain strings, the pattern and listing helpers, a full SearchJob over a
// folder, and replaceInFile on real files.
class TestFileSearch : public QObject
{
    Q_OBJECT
private slots:
    void matchesInText_data();
    void matchesInText();
    void badPattern_data();
    void badPattern();
    void replacementTexts_data();
    void replacementTexts();
    void folderCountsAsASimpleSearch();
    void folderListing_data();
    void folderListing();
    void openTextsAreSearchedInsteadOfFiles();
    void longLineKeepsAStretchAroundTheMatch();
    void listingLine();
    void replaceKeepsEveryOtherByte_data();
    void replaceKeepsEveryOtherByte();
    void fileChangedSinceTheSearchIsLeftAlone();
    void newTextThatDoesNotFitTheEncodingIsLeftAlone();
};

void TestFileSearch::matchesInText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("what");
    // The SearchOptions fields are built from these letters in this order: pattern, match case,
    // whole word, regex, ignore tags.
    QTest::addColumn<QString>("flags");  // c: match case, w: whole word, r: regex, t: ignore tags
    QTest::addColumn<int>("breaks");     // 0: CR LF, 1: U+2029
    QTest::addColumn<QStringList>("expected");

    const QString crlf = QStringLiteral("<b class=x>Class</b>\r\nclass classy\r\n  CLASS");
    QTest::newRow("plain, any case") << crlf << "class" << "" << 0 << QStringList{"1:3:5", "1:11:5", "2:0:5", "2:6:5", "3:2:5"};
    QTest::newRow("match case") << crlf << "class" << "c" << 0 << QStringList{"1:3:5", "2:0:5", "2:6:5"};
    QTest::newRow("whole word") << crlf << "class" << "w" << 0 << QStringList{"1:3:5", "1:11:5", "2:0:5", "3:2:5"};
    QTest::newRow("ignore tags") << crlf << "class" << "t" << 0 << QStringList{"1:11:5", "2:0:5", "2:6:5", "3:2:5"};
    QTest::newRow("tags and whole word") << crlf << "class" << "tw" << 0 << QStringList{"1:11:5", "2:0:5", "3:2:5"};
    QTest::newRow("a match into a tag") << QStringLiteral("ab<i>") << "b<" << "t" << 0 << QStringList{};
    QTest::newRow("comment is a tag") << QStringLiteral("<!-- x -->x") << "x" << "t" << 0 << QStringList{"1:10:1"};
    QTest::newRow("quotes in text are text") << QStringLiteral("say \"x\" <a href=\"x\">") << "x" << "t" << 0
                                             << QStringList{"1:5:1"};
    QTest::newRow("with a mark, any case") << QStringLiteral("x= Class=\r\nCLASS =class=") << "class=" << "" << 0
                                           << QStringList{"1:3:6", "2:7:6"};
    QTest::newRow("a mark first") << QStringLiteral("=a=A") << "=a" << "" << 0 << QStringList{"1:0:2", "1:2:2"};
    QTest::newRow("overlapping occurrences") << QStringLiteral("aaaa") << "aa" << "" << 0 << QStringList{"1:0:2", "1:2:2"};
    QTest::newRow("line separators") << QStringLiteral("x\u2029yx\u2029\u2029x") << "x" << "" << 1
                                     << QStringList{"1:0:1", "2:1:1", "4:0:1"};
    QTest::newRow("regex per line") << crlf << "^\\s*c\\w+$" << "r" << 0 << QStringList{"3:0:7"};
    QTest::newRow("regex end of line before CR LF") << crlf << "\\w+$" << "rc" << 0 << QStringList{"2:6:6", "3:2:5"};
    QTest::newRow("regex whole word") << crlf << "class\\w*" << "rw" << 0
                                      << QStringList{"1:3:5", "1:11:5", "2:0:5", "2:6:6", "3:2:5"};
    QTest::newRow("regex never over a line break") << crlf << "y\\s+C" << "r" << 0 << QStringList{};
    QTest::newRow("empty regex matches are none") << QStringLiteral("abc") << "x*" << "r" << 0 << QStringList{};
    QTest::newRow("regex in text only") << QStringLiteral("<p id=a1>a2</p>") << "a\\d" << "rt" << 0
                                        << QStringList{"1:9:2"};
    QTest::newRow("letters beyond ASCII are word characters") << QStringLiteral("caf\u00e9 cafe") << "caf" << "w"
                                                              << 0 << QStringList{};
}

void TestFileSearch::matchesInText()
{
    QFETCH(QString, text);
    QFETCH(QString, what);
    QFETCH(QString, flags);
    QFETCH(int, breaks);
    QFETCH(QStringList, expected);
    const SearchOptions o{what, flags.contains(u'c'), flags.contains(u'w'), flags.contains(u'r'), flags.contains(u't')};
    const Matcher m = compiled(o);
    // breaks chooses the line break: U+2029 for the rows that join paragraphs with it, CR LF
    // otherwise. Lines are counted from 1.
    QCOMPARE(describe(findAll(text, m, breaks ? LineBreak::Paragraph : LineBreak::CrLf)), expected);
}

void TestFileSearch::badPattern_data()
{
    QTest::addColumn<QString>("pattern");
    QTest::addColumn<bool>("wholeWord");
    QTest::addColumn<QString>("position");
    // Positions are 1-based. An unclosed group is reported one past the end of "a(b", at character
    // 4.
    QTest::newRow("unclosed group") << "a(b" << false << "(at character 4)";
    QTest::newRow("stray parenthesis") << "a)b" << false << "(at character 2)";
    // Wrapped for whole words the stray ")" would close the wrapping group.
    QTest::newRow("stray parenthesis, whole word") << "a)(b" << true << "(at character 2)";
    QTest::newRow("bad class") << "[a" << false << "(at character 3)";
}

void TestFileSearch::badPattern()
{
    QFETCH(QString, pattern);
    QFETCH(bool, wholeWord);
    QFETCH(QString, position);
    QString error;
    QVERIFY(!Matcher::compile({pattern, false, wholeWord, true, false}, &error));
    QVERIFY2(error.startsWith(QLatin1String(BadPatternPrefix)), qPrintable(error));
    QVERIFY2(error.endsWith(position), qPrintable(error));
    // The same text is a plain search.
    QVERIFY(Matcher::compile({pattern, false, wholeWord, false, false}));
    // An empty pattern is refused in every mode, with the EmptyPattern text as the error.
    QVERIFY(!Matcher::compile({QString(), false, false, false, false}, &error));
    QCOMPARE(error, QLatin1String(EmptyPattern));
}

void TestFileSearch::replacementTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("what");
    QTest::addColumn<bool>("regex");
    QTest::addColumn<QString>("replacement");
    QTest::addColumn<QString>("expected");
    // Without regex the replacement is literal, so "\1$0" is written as it stands.
    QTest::newRow("plain") << "a.b a.b" << "a.b" << false << "\\1$0" << "\\1$0 \\1$0";
    QTest::newRow("captures") << "x=1, y=22" << "(\\w)=(\\d+)" << true << "\\2:\\1" << "1:x, 22:y";
    QTest::newRow("whole match and a backslash") << "ab" << "b" << true << "[\\0\\\\]" << "a[b\\]";
    QTest::newRow("a missing capture is empty") << "ab" << "b" << true << "\\3c" << "ac";
    QTest::newRow("line by line") << "ab\r\nab" << "^a" << true << "A" << "Ab\r\nAb";
}

void TestFileSearch::replacementTexts()
{
    QFETCH(QString, text);
    QFETCH(QString, what);
    QFETCH(bool, regex);
    QFETCH(QString, replacement);
    QFETCH(QString, expected);
    const Matcher m = compiled({what, true, false, regex, false});
    // replacements() gives the edits for every match, and applyEdits() applies them to the same
    // text. Match case is on and whole word off.
    QCOMPARE(applyEdits(text, replacements(text, m, LineBreak::CrLf, replacement)), expected);
}

void TestFileSearch::folderCountsAsASimpleSearch()
{
    QTemporaryDir dir;
    const QList<FixtureFile> files = fixture();
    for (const FixtureFile &f : files)
        QVERIFY(write(dir.filePath(f.name), f.bytes));

    SearchRequest request;
    request.options = {QStringLiteral("table"), false, false, false, false};
    request.folder = dir.path();
    // The patterns are split at the semicolon, and the blank is dropped.
    request.patterns = filesearch::splitPatterns(QStringLiteral("*.htm; *.html"));
    SearchJob job(request);
    QList<filesearch::FileResult> results;
    int listed = -1;
    bool finished = false;
    connect(&job, &SearchJob::listed, this, [&](int n) { listed = n; });
    connect(&job, &SearchJob::fileDone, this, [&](const filesearch::FileResult &r) { results << r; });
    connect(&job, &SearchJob::finished, this, [&] { finished = true; });
    job.start();
    QTRY_VERIFY(finished);

    // Nine of the ten fixture files are listed. The upper-case ".HTM", the sub-folder's file and
    // the binary file are all in. Only notes.txt is left out.
    QCOMPARE(listed, 9);  // all but the text file
    QCOMPARE(results.size(), 9);
    qsizetype expectedTotal = 0;
    for (const FixtureFile &f : files) {
        if (f.name.endsWith(QLatin1String(".txt")))
            continue;
        // The job reports paths with native separators, so the fixture path is converted before
        // the lookup.
        const QString path = QDir::toNativeSeparators(dir.filePath(f.name));
        const auto it = std::find_if(results.begin(), results.end(),
                                     [&](const filesearch::FileResult &r) { return r.path == path; });
        QVERIFY2(it != results.end(), qPrintable(path));
        if (f.text.isEmpty()) {
            QCOMPARE(it->status, filesearch::FileStatus::Binary);
            continue;
        }
        QCOMPARE(it->status, filesearch::FileStatus::Searched);
        // For each text file, the job finds as many hits as the case-insensitive count of its
        // decoded text, whatever the encoding.
        QCOMPARE(it->hits.size(), simpleCount(f.text, QStringLiteral("table")));
        expectedTotal += it->hits.size();
        // The last one: "tables" on line 4 after "café TABLE ", whatever the file's line ends.
        QCOMPARE(it->hits.last().line, 5);
        const filesearch::Hit &tables = it->hits[it->hits.size() - 2];
        QCOMPARE(tables.line, 4);
        QCOMPARE(tables.column, 11);
        // shownHit gives the line's text, and the hit's column indexes into it: "café TABLE " is
        // 11 characters before "tables".
        QCOMPARE(filesearch::shownHit(*it, tables).text.mid(tables.column, 6), QStringLiteral("tables"));
    }
    // The tally counts 8 matched files: the nine listed, less the binary one.
    QCOMPARE(job.tally().hits, expectedTotal);
    QCOMPARE(job.tally().binary, 1);
    QCOMPARE(job.tally().matched, 8);
    // In the listing's order: the sub-folder's file after the folder's own.
    QStringList order;
    for (const filesearch::FileResult &r : results)
        order << r.path;
    QStringList sorted = order;
    std::sort(sorted.begin(), sorted.end());
    // The order fileDone delivered must equal a plain sort of the same paths.
    QCOMPARE(order, sorted);
}

void TestFileSearch::folderListing_data()
{
    QTest::addColumn<QString>("patterns");
    QTest::addColumn<bool>("subFolders");
    QTest::addColumn<QStringList>("expected");
    QTest::newRow("web pages, sub-folders") << "*.htm;*.html" << true
                                            << QStringList{"a.htm", "b.HTML", "sub/c.htm"};
    QTest::newRow("no sub-folders") << "*.htm;*.html" << false << QStringList{"a.htm", "b.HTML"};
    // "*.*" also takes "noext", a name with no dot. In no row do the dot-named file or folder
    // appear.
    QTest::newRow("every file") << "*.*" << false << QStringList{"a.htm", "b.HTML", "noext", "x.txt"};
    // Commas and blanks also separate patterns. "a.*" matches only a.htm, and no file in "sub"
    // matches either pattern.
    QTest::newRow("blanks and commas") << "*.txt, a.*" << true << QStringList{"a.htm", "x.txt"};
}

void TestFileSearch::folderListing()
{
    QFETCH(QString, patterns);
    QFETCH(bool, subFolders);
    QFETCH(QStringList, expected);
    QTemporaryDir dir;
    for (const char *name : {"a.htm", "b.HTML", "x.txt", "noext", "sub/c.htm", ".hidden/d.htm", ".e.htm"})
        QVERIFY(write(dir.filePath(QLatin1String(name)), "x"));
    // The symbolic link points at "sub", yet no row lists a file under "link".
    QVERIFY(QFile::link(dir.filePath("sub"), dir.filePath("link")));
    QStringList got;
    for (const QString &p : filesearch::listFiles(dir.path(), filesearch::splitPatterns(patterns), subFolders))
        got << QDir(dir.path()).relativeFilePath(QDir::fromNativeSeparators(p));
    QCOMPARE(got, expected);
}

void TestFileSearch::openTextsAreSearchedInsteadOfFiles()
{
    QTemporaryDir dir;
    QVERIFY(write(dir.filePath("a.htm"), "on disk: word\n"));
    QVERIFY(write(dir.filePath("b.htm"), "word word\n"));
    SearchRequest request;
    request.options = {QStringLiteral("word"), false, false, false, false};
    request.folder = dir.path();
    request.patterns = {QStringLiteral("*.htm")};
    request.openTexts.insert(filesearch::pathKey(dir.filePath("a.htm")),
                             QStringLiteral("in the pane\u2029word, word and word"));
    SearchJob job(request);
    QList<filesearch::FileResult> results;
    connect(&job, &SearchJob::fileDone, this, [&](const filesearch::FileResult &r) { results << r; });
    job.start();
    // runToEnd completes the job in this call, so no QTRY wait is needed.
    job.runToEnd();
    QVERIFY(job.isFinished());
    QCOMPARE(results.size(), 2);
    QVERIFY(results[0].fromPane);
    QCOMPARE(results[0].hits.size(), 3);
    QCOMPARE(results[0].hits[0].line, 2);
    QVERIFY(!results[1].fromPane);
    QCOMPARE(results[1].hits.size(), 2);
}

void TestFileSearch::longLineKeepsAStretchAroundTheMatch()
{
    // One line of 10006 characters, with the match in the middle.
    const QString line = QString(5000, u'x') + QStringLiteral("needle") + QString(5000, u'y');
    filesearch::FileResult r;
    filesearch::collectHits(r, line, compiled({QStringLiteral("needle")}), LineBreak::CrLf,
                            filesearch::DefaultExcerptLimit);
    QCOMPARE(r.hits.size(), 1);
    const filesearch::ShownHit shown = filesearch::shownHit(r, r.hits[0]);
    // The shown text stays within the excerpt limit plus 2 characters. The hit's column and length
    // point into that shortened text.
    QVERIFY(shown.text.size() <= filesearch::DefaultExcerptLimit + 2);
    QCOMPARE(shown.text.mid(shown.column, shown.length), QStringLiteral("needle"));
    // Two matches of a short line share one copy of it.
    filesearch::FileResult twice;
    filesearch::collectHits(twice, QStringLiteral("a needle, a needle\r\nneedle"), compiled({QStringLiteral("needle")}),
                            LineBreak::CrLf, filesearch::DefaultExcerptLimit);
    QCOMPARE(twice.hits.size(), 3);
    QCOMPARE(twice.excerpts.size(), 2);
}

void TestFileSearch::listingLine()
{
    filesearch::FileResult r;
    r.path = QStringLiteral("/site/caf\u00e9.htm");
    filesearch::collectHits(r, QStringLiteral("one\r\n\tclass=\"x\" class=\u00e9\r\n"), compiled({QStringLiteral("class=")}),
                            LineBreak::CrLf, 0);
    QCOMPARE(r.hits.size(), 2);
    // A listing line is "path:line:column: text" as UTF-8 bytes, with 1-based columns. The tab
    // counts as one column, so "class=" at index 1 is column 2. The line's CR LF is not included.
    QCOMPARE(filesearch::listingLine(r, r.hits[0]), QStringLiteral("/site/caf\u00e9.htm:2:2: \tclass=\"x\" class=\u00e9").toUtf8());
    QCOMPARE(filesearch::listingLine(r, r.hits[1]), QStringLiteral("/site/caf\u00e9.htm:2:12: \tclass=\"x\" class=\u00e9").toUtf8());
}

void TestFileSearch::replaceKeepsEveryOtherByte_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QByteArray>("expected");
    // "Table" becomes "Grid" wherever it stands outside the tags.
    auto change = [](QString text) {
        text.replace(QStringLiteral(">Table one"), QStringLiteral(">Grid one"));
        text.replace(QStringLiteral(" TABLE tables"), QStringLiteral(" Grid Grids"));
        return text;
    };
    for (const FixtureFile &f : fixture()) {
        if (f.text.isEmpty() || f.name.endsWith(QLatin1String(".txt")))
            continue;
        QByteArray expected;
        if (f.name.startsWith(QLatin1String("utf16le")))
            expected = utf16le(change(f.text));
        else if (f.name.startsWith(QLatin1String("utf16be")))
            expected = utf16be(change(f.text));
        else if (f.name.startsWith(QLatin1String("cp1252"))) {
            // The cp1252 bytes are changed in place, so the 93 and 94 quote bytes must come
            // through untouched.
            expected = f.bytes;
            expected.replace(">Table one", ">Grid one").replace(" TABLE tables", " Grid Grids");
        } else
            expected = (f.name.startsWith(QLatin1String("bom")) ? QByteArray("\xEF\xBB\xBF") : QByteArray())
                     + change(f.text).toUtf8();
        QTest::newRow(qPrintable(f.name)) << f.name << f.bytes << expected;
    }
}

void TestFileSearch::replaceKeepsEveryOtherByte()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(QByteArray, expected);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QVERIFY(write(path, bytes));
    const Matcher m = compiled({QStringLiteral("table"), false, false, false, true});
    const filesearch::FileResult searched = filesearch::searchFile(path, m);
    QCOMPARE(searched.hits.size(), 3);
    // Backups on: the original bytes are kept at the path plus BackupSuffix.
    const filesearch::FileReplace r = filesearch::replaceInFile(searched, m, QStringLiteral("Grid"), true);
    QCOMPARE(r.outcome, filesearch::FileReplace::Outcome::Replaced);
    QCOMPARE(r.count, 3);
    QCOMPARE(read(path), expected);
    QCOMPARE(r.backupPath, path + QLatin1String(documentfile::BackupSuffix));
    QVERIFY(QFile::exists(r.backupPath));
    // Without backups none is written.
    QVERIFY(write(path, bytes));
    QFile::remove(r.backupPath);
    QCOMPARE(filesearch::replaceInFile(filesearch::searchFile(path, m), m, QStringLiteral("Grid"), false).backupPath,
             QString());
    QVERIFY(!QFile::exists(r.backupPath));
    QCOMPARE(read(path), expected);
}

void TestFileSearch::fileChangedSinceTheSearchIsLeftAlone()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("page.htm");
    QVERIFY(write(path, "<p>old word</p>\n"));
    const Matcher m = compiled({QStringLiteral("word")});
    const filesearch::FileResult searched = filesearch::searchFile(path, m);
    QCOMPARE(searched.hits.size(), 1);
    // Another program writes as many bytes, with the word still in it.
    QVERIFY(write(path, "<p>new word</p>\n"));
    using Outcome = filesearch::FileReplace::Outcome;
    QCOMPARE(filesearch::replaceInFile(searched, m, QStringLiteral("term"), true).outcome, Outcome::ChangedOnDisk);
    QCOMPARE(read(path), QByteArray("<p>new word</p>\n"));
    QVERIFY(!QFile::exists(path + ".bak"));
    QFile::remove(path);
    // A file deleted since the search is reported as changed on disk too.
    QCOMPARE(filesearch::replaceInFile(searched, m, QStringLiteral("term"), true).outcome, Outcome::ChangedOnDisk);
}

void TestFileSearch::newTextThatDoesNotFitTheEncodingIsLeftAlone()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("page.htm");
    // The E9 byte is not valid UTF-8, so the page is read in a single-byte encoding.
    const QByteArray bytes("caf\xE9 ok\r\n");
    QVERIFY(write(path, bytes));
    const Matcher m = compiled({QStringLiteral("ok")});
    const filesearch::FileResult searched = filesearch::searchFile(path, m);
    // U+2713 has no byte in that encoding, so the file keeps its old bytes.
    QCOMPARE(filesearch::replaceInFile(searched, m, QStringLiteral("\u2713"), true).outcome,
             filesearch::FileReplace::Outcome::CannotEncode);
    QCOMPARE(read(path), bytes);
    QCOMPARE(filesearch::replaceInFile(searched, m, QStringLiteral("\u20ac"), true).outcome,
             filesearch::FileReplace::Outcome::Replaced);
    // The euro sign is byte 80 in Windows-1252, which shows the page was read in that encoding.
    QCOMPARE(read(path), QByteArray("caf\xE9 \x80\r\n"));
}

// The search needs no widgets, so the test runs without a GUI application.
QTEST_GUILESS_MAIN(TestFileSearch)
#include "tst_filesearch.moc"
