// The form wizard's element and form HTML.
#include "wizards/formgenerator.h"

#include <QtTest>

// Registering both types lets QTest carry them as data-table columns.
Q_DECLARE_METATYPE(FormElement)
Q_DECLARE_METATYPE(FormOptions)

class TestFormGenerator : public QObject
{
    Q_OBJECT
private slots:
    void element_data();
    void element();
    void form_data();
    void form();
    void quickForm();
    void typeTable();
};

namespace {
// Only the type, name and value are set, so every other field keeps its default and a row shows
// exactly which attributes an empty field leaves out.
FormElement makeElement(FormElementType type, const QString &name = QString(), const QString &value = QString())
{
    FormElement e;
    e.type = type;
    e.name = name;
    e.value = value;
    return e;
}
}  // namespace

void TestFormGenerator::element_data()
{
    QTest::addColumn<FormElement>("element");
    QTest::addColumn<QString>("expected");

    // A text box writes NAME, TYPE and VALUE, then MAXLENGTH quoted, then SIZE and ALIGN unquoted.
    FormElement text = makeElement(FormElementType::TextBox, "who", "you");
    text.maxLength = QStringLiteral("20");
    text.size = QStringLiteral("30");
    text.alignment = QStringLiteral("left");
    QTest::newRow("text box: MAXLENGTH quoted, SIZE is the width")
        << text << "<INPUT NAME=\"who\" TYPE=\"TEXT\" VALUE=\"you\" MAXLENGTH=\"20\" SIZE=30 ALIGN=left>";
    // With no name or value only TYPE is written, because empty fields add no attribute.
    QTest::newRow("text box bare") << makeElement(FormElementType::TextBox) << "<INPUT TYPE=\"TEXT\">";

    // Same fields as the text box, but a password writes SIZE before MAXLENGTH.
    FormElement password = text;
    password.type = FormElementType::Password;
    QTest::newRow("password: SIZE then MAXLENGTH")
        << password << "<INPUT NAME=\"who\" TYPE=\"PASSWORD\" VALUE=\"you\" SIZE=30 MAXLENGTH=\"20\" ALIGN=left>";

    // A text area takes COLS from the size field and ROWS from rows, keeps MAXLENGTH quoted and
    // writes WRAP bare. It has no VALUE and closes with an empty end tag.
    FormElement area = makeElement(FormElementType::TextArea, "notes");
    area.maxLength = QStringLiteral("500");
    area.rows = QStringLiteral("4");
    area.size = QStringLiteral("40");
    area.wrap = QStringLiteral("VIRTUAL");
    QTest::newRow("text area keeps ROWS and COLS")
        << area << "<TEXTAREA NAME=\"notes\" MAXLENGTH=\"500\" ROWS=4 COLS=40 WRAP=VIRTUAL></TEXTAREA>";

    // Check box, radio, file and hidden elements write only NAME, TYPE and VALUE, each one only
    // when set.
    QTest::newRow("check box") << makeElement(FormElementType::CheckBox, "ok", "yes")
                               << "<INPUT NAME=\"ok\" TYPE=\"CHECKBOX\" VALUE=\"yes\">";
    QTest::newRow("radio") << makeElement(FormElementType::RadioButton, "r") << "<INPUT NAME=\"r\" TYPE=\"RADIO\">";
    QTest::newRow("file") << makeElement(FormElementType::FileTransfer) << "<INPUT TYPE=\"FILE\">";
    QTest::newRow("hidden") << makeElement(FormElementType::HiddenBox, "h", "1")
                            << "<INPUT NAME=\"h\" TYPE=\"HIDDEN\" VALUE=\"1\">";
    // The button's caption goes into VALUE as given.
    QTest::newRow("submit left unchanged") << makeElement(FormElementType::SubmitButton, QString(), "Submit")
                                           << "<INPUT TYPE=\"SUBMIT\" VALUE=\"Submit\">";
    QTest::newRow("reset") << makeElement(FormElementType::ResetButton, QString(), "Reset")
                           << "<INPUT TYPE=\"RESET\" VALUE=\"Reset\">";

    // For an image the size field holds the picture's address, which is written as a quoted SRC
    // before ALIGN.
    FormElement image = makeElement(FormElementType::Image, "go");
    image.size = QStringLiteral("go.gif");
    image.alignment = QStringLiteral("middle");
    QTest::newRow("image: the URL field is SRC")
        << image << "<INPUT NAME=\"go\" TYPE=\"IMAGE\" SRC=\"go.gif\" ALIGN=middle>";

    // rows is the number of OPTION lines written, each on its own CRLF line. With multiple set,
    // MULTIPLE comes before NAME, so rows 3 gives three empty OPTION lines.
    FormElement select = makeElement(FormElementType::DropdownList, "a");
    select.rows = QStringLiteral("3");
    select.multiple = true;
    QTest::newRow("dropdown, multiple before name")
        << select << "<SELECT MULTIPLE NAME=\"a\">\r\n<OPTION>\r\n<OPTION>\r\n<OPTION>\r\n</SELECT>";
    // visibleRows becomes an unquoted SIZE, and a rows value that is not a number writes no OPTION
    // lines.
    FormElement sized = makeElement(FormElementType::DropdownList);
    sized.visibleRows = QStringLiteral("2");
    sized.rows = QStringLiteral("none");
    QTest::newRow("dropdown, rows not a number") << sized << "<SELECT SIZE=2>\r\n</SELECT>";
}

void TestFormGenerator::element()
{
    QFETCH(FormElement, element);
    QFETCH(QString, expected);
    // Each row compares the whole generated tag text exactly.
    QCOMPARE(generateFormElement(element), expected);
}

void TestFormGenerator::form_data()
{
    QTest::addColumn<FormOptions>("options");
    QTest::addColumn<QString>("expected");

    // With no address, method or elements, the form is just its opening and closing tags, each
    // ended by CRLF.
    FormOptions empty;
    empty.uppercaseTags = true;
    QTest::newRow("nothing added") << empty << "<FORM>\r\n</FORM>\r\n";

    FormOptions full;
    full.url = QStringLiteral("/cgi-bin/Go");
    full.method = FormOptions::Method::Post;
    full.encodeType = QStringLiteral("multipart/form-data");
    // elements holds already generated tag strings, and the form appends <BR> and CRLF to each
    // one.
    full.elements = {generateFormElement(makeElement(FormElementType::TextBox, "A")),
                     generateFormElement(makeElement(FormElementType::SubmitButton, QString(), "Send"))};
    full.uppercaseTags = true;
    // Attributes come in the order METHOD, ACTION, ENCTYPE, with METHOD's value bare and the other
    // two quoted.
    QTest::newRow("two elements, upper case")
        << full
        << "<FORM METHOD=POST ACTION=\"/cgi-bin/Go\" ENCTYPE=\"multipart/form-data\">\r\n"
           "<INPUT NAME=\"A\" TYPE=\"TEXT\"><BR>\r\n<INPUT TYPE=\"SUBMIT\" VALUE=\"Send\"><BR>\r\n</FORM>\r\n";
    // Lower case applies to tag and attribute names, the method value and <br>. Quoted values,
    // including the TYPE values inside element strings built in upper case, keep their case.
    full.uppercaseTags = false;
    full.method = FormOptions::Method::Get;
    QTest::newRow("lower case keeps quoted values")
        << full
        << "<form method=get action=\"/cgi-bin/Go\" enctype=\"multipart/form-data\">\r\n"
           "<input name=\"A\" type=\"TEXT\"><br>\r\n<input type=\"SUBMIT\" value=\"Send\"><br>\r\n</form>\r\n";
}

void TestFormGenerator::form()
{
    QFETCH(FormOptions, options);
    QFETCH(QString, expected);
    QCOMPARE(generateForm(options), expected);
}

void TestFormGenerator::quickForm()
{
    // The quick form is a commented skeleton whose attributes all have empty values. The flag
    // picks only the case of the tags and attributes.
    QCOMPARE(::quickForm(true), QStringLiteral("\r\n<!-- *** FORM *** -->\r\n<FORM ACTION= METHOD= ENCTYPE=>\r\n"
                                               "<INPUT TYPE= NAME= VALUE=>\r\n</FORM>\r\n<!-- ************* -->\r\n"));
    QVERIFY(::quickForm(false).contains(QStringLiteral("<form action= method= enctype=>")));
}

void TestFormGenerator::typeTable()
{
    // formElementFields returns flags tested with a bitwise and: a text area has the wrap field,
    // an image uses the size field for its SRC, and a check box has no size.
    QCOMPARE(formElementCaption(FormElementType::DropdownList), QStringLiteral("Dropdown List"));
    QCOMPARE(formElementPreset(FormElementType::SubmitButton), QStringLiteral("Submit"));
    // A text box has no preset caption, unlike the submit button's Submit.
    QCOMPARE(formElementPreset(FormElementType::TextBox), QString());
    QVERIFY(formElementFields(FormElementType::TextArea) & FieldWrap);
    QVERIFY(!(formElementFields(FormElementType::CheckBox) & FieldSize));
    QVERIFY(formElementFields(FormElementType::Image) & FieldSize);
    // The wrap choices, in the order they are offered.
    QCOMPARE(formWrapValues(), (QStringList{"DEFAULT", "VIRTUAL", "PHYSICAL"}));
}

// Runs without a GUI application because only strings are produced.
QTEST_GUILESS_MAIN(TestFormGenerator)
#include "tst_formgenerator.moc"
