// Decoding and encoding of document and data files: encodings, BOMs, line
// ends, binary refusal, byte-identical round trips and the file's own line
// ends kept through edits.
#include "storage/documentfile.h"

#include <QTemporaryDir>
#include <QtTest>

#include <sys/stat.h>

using documentfile::ReadError;

class TestDocumentFile : public QObject
{
    Q_OBJECT
private slots:
    void decode_data();
    void decode();
    void piecesMatchWholeDecode_data();
    void piecesMatchWholeDecode();
    void roundTripIsByteIdentical_data();
    void roundTripIsByteIdentical();
    void editsKeepOtherLinesOwnEnds_data();
    void editsKeepOtherLinesOwnEnds();
    void unencodableCharacterKeepsText();
    void decodeDataLineByLine_data();
    void decodeDataLineByLine();
    void dataLines_data();
    void dataLines();
    void readDataOnlyFromRegularFiles();
    void temporaryNamesAreTheWritersOwn_data();
    void temporaryNamesAreTheWritersOwn();
};

void TestDocumentFile::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // An error of 0 means the read succeeded. Rows with a ReadError check nothing else.
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<bool>("bom");
    QTest::addColumn<int>("lineEnd");
    const int utf8 = int(TextEncoding::Utf8);
    const int crlf = int(LineEnd::CrLf);
    // The pane text keeps CRLF ends. The lineEnd column records the kind of end the file itself
    // uses.
    QTest::newRow("utf-8 crlf") << QByteArray("<p>caf\xC3\xA9</p>\r\nx") << 0 << QString::fromUtf8("<p>café</p>\r\nx") << utf8
                                << false << crlf;
    // The UTF-8 mark is removed from the text and recorded as bom true.
    QTest::newRow("utf-8 bom") << QByteArray("\xEF\xBB\xBFhi") << 0 << "hi" << utf8 << true << crlf;
    // The pane always gets CRLF, while the format records LF so that a save can write LF back.
    QTest::newRow("lf only") << QByteArray("a\nb\n") << 0 << "a\r\nb\r\n" << utf8 << false << int(LineEnd::Lf);
    QTest::newRow("cr only") << QByteArray("a\rb\r") << 0 << "a\r\nb\r\n" << utf8 << false << int(LineEnd::Cr);
    // There are two LFs against one CRLF, and the more frequent end, LF, is the one recorded.
    QTest::newRow("mostly lf") << QByteArray("a\nb\r\nc\n") << 0 << "a\r\nb\r\nc\r\n" << utf8 << false
                               << int(LineEnd::Lf);
    // U+2028, U+2029, U+FDD0 and U+FDD1 each count as a line break and reach the pane as CRLF.
    QTest::newRow("separators break lines in the pane")
        << QString::fromUtf8("a\u2028b\u2029c\uFDD0d\uFDD1e").toUtf8() << 0 << "a\r\nb\r\nc\r\nd\r\ne" << utf8 << false
        << crlf;
    QTest::newRow("ends after eight-character steps")
        << QString::fromUtf8("<p>0123456789</p>\n\t<b>\u2027\u3042</b>\r\n0123456\u2029x").toUtf8() << 0
        << QString::fromUtf8("<p>0123456789</p>\r\n\t<b>\u2027\u3042</b>\r\n0123456\r\nx") << utf8 << false
        << crlf;
    QTest::newRow("utf-16le bom") << QByteArray("\xFF\xFEh\0i\0", 6) << 0 << "hi" << int(TextEncoding::Utf16LE) << true
                                  << crlf;
    QTest::newRow("utf-16be bom") << QByteArray("\xFE\xFF\0h\0i", 6) << 0 << "hi" << int(TextEncoding::Utf16BE) << true
                                  << crlf;
    // Bytes that do not form valid UTF-8 are read as Windows-1252, one character per byte.
    QTest::newRow("windows-1252") << QByteArray("caf\xE9 \x80 \x93q\x94") << 0 << QString::fromUtf8("café € “q”")
                                  << int(TextEncoding::Windows1252) << false << crlf;
    // When the rest does not decode, the three mark bytes are not dropped. They are read as
    // Windows-1252 text, and bom is false.
    QTest::newRow("broken utf-8 after a bom") << QByteArray("\xEF\xBB\xBF\xE9") << 0 << QString::fromUtf8("ï»¿é")
                                              << int(TextEncoding::Windows1252) << false << crlf;
    // An odd byte count cannot be UTF-16, so the file is refused as not text even though it has a
    // mark.
    QTest::newRow("utf-16 bom, odd length") << QByteArray("\xFF\xFEh\0i", 5) << int(ReadError::NotText) << ""
                                            << int(TextEncoding::Utf16LE) << true << crlf;
    // The NUL bytes make this a binary file, which is refused.
    QTest::newRow("binary") << QByteArray("GIF89a\0\0\x01", 9) << int(ReadError::NotText) << "" << utf8 << false
                            << crlf;
    // An empty file reads without error as UTF-8 with CRLF ends and no mark.
    QTest::newRow("empty") << QByteArray() << 0 << "" << utf8 << false << crlf;
    // A mark whose rest does not decode is no mark: the file reads as it would without one.
    QTest::newRow("utf-8 bom, then a stray byte") << QByteArray("\xEF\xBB\xBF" "caf\xE9") << 0
                                                  << QString::fromUtf8("ï»¿café") << int(TextEncoding::Windows1252)
                                                  << false << crlf;
}

void TestDocumentFile::decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, error);
    QFETCH(QString, text);
    QFETCH(int, encoding);
    QFETCH(bool, bom);
    QFETCH(int, lineEnd);
    const auto r = documentfile::decode(bytes);
    QCOMPARE(int(r.error), error);
    // After an error, the text and format are not defined, so they are not compared.
    if (error)
        return;
    QCOMPARE(r.text, text);
    QCOMPARE(int(r.format.encoding), encoding);
    QCOMPARE(r.format.bom, bom);
    QCOMPARE(int(r.format.lineEnd), lineEnd);
    // Read in pieces where the file allows it, the page is the same.
    const documentfile::PieceReading inPieces = documentfile::examine(bytes);
    // Piece reading is possible exactly for UTF-8 files whose recorded line ends are uniform. Any
    // other file must be decoded whole.
    QCOMPARE(inPieces.possible, encoding == int(TextEncoding::Utf8) && r.lineEnds.uniform());
    if (inPieces.possible) {
        QCOMPARE(inPieces.format, r.format);
        QString joined;
        documentfile::decodeInPieces(bytes, [&joined](QStringView piece) { joined += piece; });
        // The joined pieces go through lineends::split so that they are compared in the pane's
        // form, where every end is CRLF.
        QCOMPARE(lineends::split(joined).paneText, text);
    }
}

void TestDocumentFile::piecesMatchWholeDecode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    // Pieces are about a MiB: what straddles the first cut in every position.
    const QByteArray straddling[] = {"\r\n", "\xC3\xA9", "\xE2\x82\xAC", "\xF0\x9F\x98\x80"};
    for (const QByteArray &middle : straddling) {
        for (int shift = 0; shift < 4; ++shift) {
            // With 2^20 - shift leading bytes, the middle starts 0 to 3 bytes before the 1 MiB
            // mark. For example, with shift 1 and the three-byte sequence, one byte lies before
            // the mark and two lie after it.
            QByteArray bytes((1 << 20) - shift, 'x');
            bytes += middle + "y\r\nz" + QByteArray((1 << 20) + 17, 'w');
            QTest::addRow("%s, %d back", middle.toHex().constData(), shift) << bytes;
        }
    }
}

void TestDocumentFile::piecesMatchWholeDecode()
{
    QFETCH(QByteArray, bytes);
    const documentfile::PieceReading inPieces = documentfile::examine(bytes);
    QVERIFY(inPieces.possible);
    QString joined;
    documentfile::decodeInPieces(bytes, [&joined](QStringView piece) {
        // Every piece must be non-empty and must not start with the LF of a CRLF that the text so
        // far ends with. It also must not leave a high surrogate at the end of the text so far.
        QVERIFY(!piece.isEmpty());
        QVERIFY(!joined.endsWith(u'\r') || piece.front() != u'\n');
        QVERIFY(joined.isEmpty() || !joined.back().isHighSurrogate());
        joined += piece;
    });
    QCOMPARE(joined, documentfile::decode(bytes).text);
    // The last line is one z plus 2^20 + 17 w's, which makes 2^20 + 18. That is longer than the
    // first line of about 1 MiB.
    QCOMPARE(inPieces.longestLine, qsizetype((1 << 20) + 18));  // "z" and the w's

    // Taking the bytes, which lets their memory go as they are decoded, gives
    // the same text; a buffer that is still shared stays as it was.
    for (const bool shared : {false, true}) {
        // When shared is true, given is a copy that shares the buffer of bytes. Otherwise the
        // constData constructor gives it a buffer of its own.
        QByteArray given = shared ? bytes : QByteArray(bytes.constData(), bytes.size());
        QString taken;
        documentfile::decodeInPieces(std::move(given), [&taken](QStringView piece) { taken += piece; });
        QCOMPARE(taken, joined);
        // In both cases the moved-from argument is left empty.
        QVERIFY(given.isEmpty());
    }
    // bytes still decodes to the same text, so the shared buffer was left as it was.
    QCOMPARE(documentfile::decode(bytes).text, joined);
}

void TestDocumentFile::roundTripIsByteIdentical_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("one line, no end") << QByteArray("<p>");
    QTest::newRow("only a line end") << QByteArray("\r\n");
    QTest::newRow("utf-8 crlf") << QByteArray("<html>\r\n<b>\xC3\xA9</b>\r\n</html>\r\n");
    QTest::newRow("utf-8 no final break") << QByteArray("<html>\r\n</html>");
    QTest::newRow("lf") << QByteArray("a\nb\n");
    QTest::newRow("lone cr") << QByteArray("a\rb\r");
    QTest::newRow("lone cr, no final end") << QByteArray("a\rb");
    QTest::newRow("crlf with one lone cr") << QByteArray("a\r\nb\rc\r\n");
    QTest::newRow("crlf with one lf") << QByteArray("a\r\nb\nc\r\n");
    QTest::newRow("cr and lf, no crlf") << QByteArray("a\rb\nc\rd\n");
    // LF followed by CR counts as two breaks with an empty line between them, not as one reversed
    // CRLF.
    QTest::newRow("lf then cr is two ends") << QByteArray("a\n\rb\n\r");
    // The first CR ends the line on its own, and the CR LF after it is a single end, so a blank
    // line sits between a and b.
    QTest::newRow("cr cr lf") << QByteArray("a\r\r\nb");
    QTest::newRow("blank lines of every kind") << QByteArray("\r\n\n\r\r\n\n");
    QTest::newRow("line separator") << QString::fromUtf8("a\u2028b\r\n").toUtf8();
    QTest::newRow("paragraph separator") << QString::fromUtf8("a\u2029b\u2029").toUtf8();
    QTest::newRow("noncharacters fdd0 fdd1") << QString::fromUtf8("<p>\uFDD0x\uFDD1</p>\n").toUtf8();
    QTest::newRow("everything at once")
        << QString::fromUtf8("1\r\n2\n3\r4\u20285\u20296\uFDD07\uFDD18\r\n").toUtf8();
    // Ends on either side of every eight-character step, among tabs and
    // characters next to the separators, in a line longer than one step.
    QTest::newRow("ends across long stretches")
        << QString::fromUtf8("1234567\n89abcdef\r\n0123456\r\t\t\u2027x\u2030\u3042\u3044\u2028"
                             "0123456789abcdef0123456789\uFDD1\uFDCF\uFDD2\r\n\r\n\t")
               .toUtf8();
    QTest::newRow("utf-8 bom lf") << QByteArray("\xEF\xBB\xBF<p>\n</p>\n");
    QTest::newRow("utf-8 bom mixed") << QByteArray("\xEF\xBB\xBF<p>\r</p>\n\r\n");
    QTest::newRow("broken utf-8 after a bom") << QByteArray("\xEF\xBB\xBFx\xE9\r\n");
    QTest::newRow("utf-16le") << QByteArray("\xFF\xFE<\0p\0>\0\r\0\n\0", 12);
    QTest::newRow("utf-16le mixed") << QByteArray("\xFF\xFE" "a\0\r\0b\0\n\0c\0\x28\x20", 14);
    QTest::newRow("utf-16be lf") << QByteArray("\xFE\xFF\0a\0\n\0b", 8);
    // Unpaired surrogate code units must come back byte for byte.
    QTest::newRow("utf-16le lone surrogates") << QByteArray("\xFF\xFE\x00\xD8" "a\0\x00\xDC", 8);
    QTest::newRow("utf-16le pair") << QByteArray("\xFF\xFE\x3D\xD8\x00\xDE", 6);
    // Every one of these bytes must be written back unchanged.
    QTest::newRow("windows-1252 undefined bytes") << QByteArray("\x81\x8D\x8F\x90\x9D \xA0\xFF\r\n");
    QTest::newRow("utf-8 bom, then a stray byte") << QByteArray("\xEF\xBB\xBF<p>caf\xE9</p>\r\n");
    // A repeated mark must survive the round trip as well.
    QTest::newRow("utf-8, two marks") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx");
    QTest::newRow("utf-16be, two marks") << QByteArray("\xFE\xFF\xFE\xFF\0x", 6);
    QTest::newRow("windows-1252 mixed ends") << QByteArray("caf\xE9\rna\xEFve\n\x80\r\n");
}

void TestDocumentFile::roundTripIsByteIdentical()
{
    QFETCH(QByteArray, bytes);
    auto r = documentfile::decode(bytes);
    QCOMPARE(r.error, ReadError::None);
    // The pane keeps lines only: what it holds has no other line break.
    QVERIFY(!r.text.contains(QRegularExpression(QStringLiteral("\r(?!\n)|(?<!\r)\n|[\u2028\u2029\uFDD0\uFDD1]"))));
    // join gives each line the end recorded for it in r.lineEnds, and lines without a record get
    // the format's usual end. encode then applies the encoding and the mark.
    QCOMPARE(documentfile::encode(lineends::join(r.text, r.format.lineEnd, r.lineEnds), r.format), bytes);
    // And again after a save: the record then describes what was written.
    QCOMPARE(documentfile::encode(lineends::join(r.text, r.format.lineEnd, r.lineEnds), r.format), bytes);
}

void TestDocumentFile::editsKeepOtherLinesOwnEnds_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("edited");  // the pane's text after the edit
    QTest::addColumn<QByteArray>("saved");
    // The pane lines are a, b, c, d and an empty last line. Their ends in the file are CRLF, LF,
    // CR and CRLF.
    const QByteArray mixed("a\r\nb\nc\rd\r\n");  // pane: a b c d ""
    // The changed second line keeps b's LF.
    QTest::newRow("a line changed keeps its end") << mixed << "a\r\nBB\r\nc\r\nd\r\n" << QByteArray("a\r\nBB\nc\rd\r\n");
    // The new line gets CRLF, the file's usual end, while b and c keep their LF and CR.
    QTest::newRow("a line added gets the usual end")
        << mixed << "a\r\nb\r\nnew\r\nc\r\nd\r\n" << QByteArray("a\r\nb\nnew\r\nc\rd\r\n");
    // b's LF goes away with its line, and c and d keep their own ends.
    QTest::newRow("a line removed") << mixed << "a\r\nc\r\nd\r\n" << QByteArray("a\r\nc\rd\r\n");
    // x takes a's CRLF. y is new and gets CRLF, and z, inserted before d, also gets CRLF.
    QTest::newRow("two edits apart, lines added")
        << mixed << "x\r\ny\r\nb\r\nc\r\nz\r\nd\r\n" << QByteArray("x\r\ny\r\nb\nc\rz\r\nd\r\n");
    // c had no end. Once a line follows it, c gets an LF.
    QTest::newRow("text added at the end without a final end")
        << QByteArray("a\nb\rc") << "a\r\nb\r\nc\r\nd" << QByteArray("a\nb\rc\nd");
    QTest::newRow("separators kept around an edit")
        << QString::fromUtf8("a\u2028b\uFDD0c\r\n").toUtf8() << "a\r\nB\r\nc\r\n"
        << QString::fromUtf8("a\u2028B\uFDD0c\r\n").toUtf8();
    // In a file that uses only LF, the added line also gets LF.
    QTest::newRow("uniform lf file stays lf") << QByteArray("a\nb\n") << "a\r\nx\r\nb\r\n" << QByteArray("a\nx\nb\n");
    // Six lines replace five. The first four take the old ends in order, the fifth gets CRLF, and
    // the sixth gets none because the edited text has no final end.
    QTest::newRow("everything replaced") << mixed << "1\r\n2\r\n3\r\n4\r\n5\r\n6"
                                         << QByteArray("1\r\n2\n3\r4\r\n5\r\n6");
}

void TestDocumentFile::editsKeepOtherLinesOwnEnds()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, edited);
    QFETCH(QByteArray, saved);
    auto r = documentfile::decode(file);
    QCOMPARE(documentfile::encode(lineends::join(edited, r.format.lineEnd, r.lineEnds), r.format), saved);
    // A second save of the same text writes the same bytes.
    QCOMPARE(documentfile::encode(lineends::join(edited, r.format.lineEnd, r.lineEnds), r.format), saved);
}

void TestDocumentFile::unencodableCharacterKeepsText()
{
    auto r = documentfile::decode(QByteArray("caf\xE9"));
    QCOMPARE(r.format.encoding, TextEncoding::Windows1252);
    const QString edited = r.text + QString::fromUtf8(" → 日本");
    const QByteArray out = documentfile::encode(edited, r.format);
    // encode changes the format it is given. Windows-1252 cannot hold the added characters, so the
    // text is written as UTF-8 and nothing is lost.
    QCOMPARE(r.format.encoding, TextEncoding::Utf8);
    QCOMPARE(QString::fromUtf8(out), edited);
}

void TestDocumentFile::decodeDataLineByLine_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("text");
    QTest::newRow("utf-8") << QByteArray("Jos\xC3\xA9\r\n") << QString::fromUtf8("José\r\n");
    // Each line is decoded on its own, so one Windows-1252 line does not change how the UTF-8
    // lines around it read. Unlike decode, this keeps line ends as they are.
    QTest::newRow("one windows-1252 line among utf-8 lines")
        << QByteArray("Jos\xC3\xA9\r\ncaf\xE9 \x80\nna\xC3\xAFve\rend")
        << QString::fromUtf8("José\r\ncafé €\nnaïve\rend");
    // The mark is dropped, and the following line still falls back to Windows-1252 on its own.
    QTest::newRow("bom, then a windows-1252 line") << QByteArray("\xEF\xBB\xBFJos\xC3\xA9\n\xE9")
                                                   << QString::fromUtf8("José\né");
    QTest::newRow("utf-16") << QByteArray("\xFF\xFEJ\0\xE9\0\n\0", 8) << QString::fromUtf8("Jé\n");
    // Empty input gives a null QString.
    QTest::newRow("empty") << QByteArray() << QString();
}

void TestDocumentFile::decodeDataLineByLine()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, text);
    QCOMPARE(documentfile::decodeData(bytes), text);
}

void TestDocumentFile::dataLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("crlf ended") << "A\r\nB\r\n" << QStringList{"A", "B"};
    QTest::newRow("every end") << "A\r\nB\nC\rD" << QStringList{"A", "B", "C", "D"};
    // A final end adds no empty line, but a blank line before that end is kept.
    QTest::newRow("blank last line kept") << "A\r\n\r\n" << QStringList{"A", ""};
    QTest::newRow("empty") << "" << QStringList{};
}

void TestDocumentFile::dataLines()
{
    QFETCH(QString, text);
    QFETCH(QStringList, lines);
    QCOMPARE(documentfile::dataLines(text), lines);
}

void TestDocumentFile::readDataOnlyFromRegularFiles()
{
    QTemporaryDir dir;
    QString text;
    QString error;
    // A missing file returns false and fills in error.
    QVERIFY(!documentfile::readData(dir.filePath("missing.dat"), &text, &error));
    QVERIFY(!error.isEmpty());
    const QByteArray fifo = QFile::encodeName(dir.filePath("fifo.dat"));
    // mkfifo returns 0 when it creates the POSIX named pipe.
    QCOMPARE(::mkfifo(fifo.constData(), 0600), 0);
    // Opening a FIFO would wait for a writer for ever.
    QVERIFY(!documentfile::readData(dir.filePath("fifo.dat"), &text, &error));
    // A directory is refused as well.
    QVERIFY(!documentfile::readData(dir.path(), &text, &error));
    // No damaged copy is made of a FIFO either.
    QVERIFY(!documentfile::keepDamagedCopy(dir.filePath("fifo.dat")));
    QVERIFY(!QFile::exists(dir.filePath("fifo.dat.damaged")));
}

void TestDocumentFile::temporaryNamesAreTheWritersOwn_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("theirs");
    // A temporary name is the target's name followed by ".vornic-save." and exactly six letters or
    // digits.
    QTest::newRow("page") << "page.htm.vornic-save.nmtVPz" << true;
    QTest::newRow("digits") << "page.htm.vornic-save.a1B2c3" << true;
    QTest::newRow("five letters") << "page.htm.vornic-save.nmtVP" << false;
    QTest::newRow("seven letters") << "page.htm.vornic-save.nmtVPzz" << false;
    QTest::newRow("not a letter") << "page.htm.vornic-save.nmt-Pz" << false;
    QTest::newRow("another target") << "page.html.vornic-save.nmtVPz" << false;
    // This temporary belongs to page.htm.bak, not to page.htm.
    QTest::newRow("its backup's") << "page.htm.bak.vornic-save.LfxRFp" << false;
    QTest::newRow("another program's") << "page.htm.nmtVPz" << false;
    QTest::newRow("the target") << "page.htm" << false;
}

void TestDocumentFile::temporaryNamesAreTheWritersOwn()
{
    QFETCH(QString, name);
    QFETCH(bool, theirs);
    // isTemporaryOf checks the candidate name against the given target name.
    QCOMPARE(documentfile::isTemporaryOf(name, QStringLiteral("page.htm")), theirs);
}

QTEST_GUILESS_MAIN(TestDocumentFile)
#include "tst_documentfile.moc"
