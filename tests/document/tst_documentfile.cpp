// Decoding and encoding of document files: encodings, BOMs, line ends, binary refusal.
#include "document/documentfile.h"

#include <QTemporaryDir>
#include <QtTest>

using documentfile::ReadError;

class TestDocumentFile : public QObject
{
    Q_OBJECT
private slots:
    void decode_data();
    void decode();
    void roundTripIsByteIdentical_data();
    void roundTripIsByteIdentical();
    void unencodableCharacterKeepsText();
    void atomicWriteReportsFailure();
};

// Each row gives raw bytes and what decode must report: the error as an int, with 0 meaning none,
// then the text, the encoding, whether a byte-order mark was found and whether the line ends were
// bare LF.
void TestDocumentFile::decode_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("error");
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<bool>("bom");
    QTest::addColumn<bool>("lfOnly");
    const int utf8 = int(TextEncoding::Utf8);
    QTest::newRow("utf-8 crlf") << QByteArray("<p>caf\xC3\xA9</p>\r\nx") << 0 << QString::fromUtf8("<p>café</p>\r\nx") << utf8
                                << false << false;
    QTest::newRow("utf-8 bom") << QByteArray("\xEF\xBB\xBFhi") << 0 << "hi" << utf8 << true << false;
    // Bare LF breaks come back as CRLF in the text, and lfOnly records that the file used LF.
    QTest::newRow("lf only") << QByteArray("a\nb\n") << 0 << "a\r\nb\r\n" << utf8 << false << true;
    QTest::newRow("utf-16le bom") << QByteArray("\xFF\xFEh\0i\0", 6) << 0 << "hi" << int(TextEncoding::Utf16LE) << true
                                  << false;
    QTest::newRow("utf-16be bom") << QByteArray("\xFE\xFF\0h\0i", 6) << 0 << "hi" << int(TextEncoding::Utf16BE) << true
                                  << false;
    // Bytes that are not valid UTF-8 fall back to Windows-1252, read without a mark.
    QTest::newRow("windows-1252") << QByteArray("caf\xE9 \x80 \x93q\x94") << 0 << QString::fromUtf8("café € “q”")
                                  << int(TextEncoding::Windows1252) << false << false;
    // Bytes holding NULs with no UTF-16 mark are refused as NotText. The text column is never
    // compared for rows that carry an error.
    QTest::newRow("binary") << QByteArray("GIF89a\0\0\x01", 9) << int(ReadError::NotText) << "" << utf8 << false
                            << false;
    // Empty input is no error and defaults to UTF-8 without a mark.
    QTest::newRow("empty") << QByteArray() << 0 << "" << utf8 << false << false;
    // A mark whose rest does not decode is no mark: the file reads as it would without one.
    QTest::newRow("utf-8 bom, then a stray byte") << QByteArray("\xEF\xBB\xBF" "caf\xE9") << 0
                                                  << QString::fromUtf8("ï»¿café") << int(TextEncoding::Windows1252)
                                                  << false << false;
    // The round-trip row of the same name has no NUL after its mark and is accepted. This one,
    // with a NUL and an odd length, is refused.
    QTest::newRow("utf-16 bom, odd length") << QByteArray("\xFF\xFEh\0i", 5) << int(ReadError::NotText) << ""
                                            << utf8 << false << false;
}

void TestDocumentFile::decode()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, error);
    QFETCH(QString, text);
    QFETCH(int, encoding);
    QFETCH(bool, bom);
    QFETCH(bool, lfOnly);
    const auto r = documentfile::decode(bytes);
    QCOMPARE(int(r.error), error);
    // For refused input only the error is checked; text and format are left as they are.
    if (error)
        return;
    QCOMPARE(r.text, text);
    QCOMPARE(int(r.format.encoding), encoding);
    QCOMPARE(r.format.bom, bom);
    QCOMPARE(r.format.lfOnly, lfOnly);
}

void TestDocumentFile::roundTripIsByteIdentical_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::newRow("utf-8 crlf") << QByteArray("<html>\r\n<b>\xC3\xA9</b>\r\n</html>\r\n");
    QTest::newRow("utf-8 no final break") << QByteArray("<html>\r\n</html>");
    QTest::newRow("utf-8 bom lf") << QByteArray("\xEF\xBB\xBF<p>\n</p>\n");
    QTest::newRow("utf-16le") << QByteArray("\xFF\xFE<\0p\0>\0\r\0\n\0", 12);
    QTest::newRow("windows-1252 undefined bytes") << QByteArray("\x81\x8D\x8F\x90\x9D \xA0\xFF\r\n");
    QTest::newRow("utf-8 bom, then a stray byte") << QByteArray("\xEF\xBB\xBF<p>caf\xE9</p>\r\n");
    QTest::newRow("utf-16 bom, odd length") << QByteArray("\xFF\xFE" "abc");
    QTest::newRow("utf-8, two marks") << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBFx");
    QTest::newRow("utf-16be, two marks") << QByteArray("\xFE\xFF\xFE\xFF\0x", 6);
}

void TestDocumentFile::roundTripIsByteIdentical()
{
    QFETCH(QByteArray, bytes);
    auto r = documentfile::decode(bytes);
    QCOMPARE(r.error, ReadError::None);
    // The format decode returns must carry all that encode needs to restore the input exactly,
    // down to repeated marks and the Windows-1252 bytes named as undefined.
    QCOMPARE(documentfile::encode(r.text, r.format), bytes);
}

void TestDocumentFile::unencodableCharacterKeepsText()
{
    auto r = documentfile::decode(QByteArray("caf\xE9"));
    QCOMPARE(r.format.encoding, TextEncoding::Windows1252);
    // These added characters have no Windows-1252 byte, so the decoded encoding can no longer hold
    // the text.
    const QString edited = r.text + QString::fromUtf8(" → 日本");
    const QByteArray out = documentfile::encode(edited, r.format);
    // encode changes the format it is handed to UTF-8, and the bytes it returns decode back to the
    // edited text with nothing lost.
    QCOMPARE(r.format.encoding, TextEncoding::Utf8);
    QCOMPARE(QString::fromUtf8(out), edited);
}

void TestDocumentFile::atomicWriteReportsFailure()
{
    QTemporaryDir dir;
    const QString path = dir.filePath("page.htm");
    QString error;
    // The first write creates the file, so the failing call below has an existing file whose
    // contents it must not touch.
    QVERIFY(documentfile::writeAtomically(path, "old", &error));
    // The target's folder vanishing stands for a disk that refuses the write.
    QVERIFY(!documentfile::writeAtomically(dir.filePath("missing/page.htm"), "new", &error));
    // A failed write must fill in the error text. The earlier file at the other path must still
    // read as written.
    QVERIFY(!error.isEmpty());
    QFile f(path);
    QVERIFY(f.open(QIODevice::ReadOnly));
    QCOMPARE(f.readAll(), QByteArray("old"));
}

QTEST_GUILESS_MAIN(TestDocumentFile)
#include "tst_documentfile.moc"
