/*
 * Builds the HTML text of the form wizard: one piece per form element, the enclosing FORM block
 * and a fixed skeleton, along with the captions, field masks and choice lists that drive the
 * element page. generateFormElement turns each element into a string, which the caller keeps in
 * FormOptions::elements. generateForm later wraps those strings in the FORM tag, puts "<br>" and a
 * CR LF after each, and passes the whole text through tagcase::normalise once. Element HTML stays
 * in its written case until that final step. Attributes whose value is empty are left out entirely
 * rather than written with nothing after "=".
 */
#include "wizards/formgenerator.h"

#include "command/tagcase.h"
#include "wizards/fieldvalue.h"

namespace {

// Line break written between the lines of every generated piece.
constexpr const char *Crlf = "\r\n";

// Wraps text in double quotes as it is; quotes inside the text are not escaped.
QString quoted(const QString &text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

/// " NAME=" + value (quoted or not) when the value is not empty.
QString optional(const char *attribute, const QString &value, bool quote)
{
    // The attribute string carries its own leading space and equals sign, so " SIZE=" with "20"
    // unquoted gives " SIZE=20", and an empty value drops the whole attribute.
    if (value.isEmpty())
        return QString();
    return QLatin1String(attribute) + (quote ? quoted(value) : value);
}

// Keyword for an INPUT's TYPE attribute. Text areas and dropdown lists are written as their own
// tags, so they get an empty word, which generateFormElement never writes for them.
const char *typeWord(FormElementType type)
{
    switch (type) {
    case FormElementType::TextBox: return "TEXT";
    case FormElementType::CheckBox: return "CHECKBOX";
    case FormElementType::RadioButton: return "RADIO";
    case FormElementType::Image: return "IMAGE";
    case FormElementType::FileTransfer: return "FILE";
    case FormElementType::Password: return "PASSWORD";
    case FormElementType::HiddenBox: return "HIDDEN";
    case FormElementType::SubmitButton: return "SUBMIT";
    case FormElementType::ResetButton: return "RESET";
    case FormElementType::TextArea:
    case FormElementType::DropdownList: break;
    }
    return "";
}

}  // namespace

// The switch covers every enumerator; the trailing empty string only answers a value outside the
// enum.
QString formElementCaption(FormElementType type)
{
    switch (type) {
    case FormElementType::TextBox: return QStringLiteral("Text Box");
    case FormElementType::TextArea: return QStringLiteral("Text Area");
    case FormElementType::CheckBox: return QStringLiteral("Check Box");
    case FormElementType::RadioButton: return QStringLiteral("Radio Button");
    case FormElementType::DropdownList: return QStringLiteral("Dropdown List");
    case FormElementType::Image: return QStringLiteral("Image");
    case FormElementType::FileTransfer: return QStringLiteral("File Transfer");
    case FormElementType::Password: return QStringLiteral("Password");
    case FormElementType::HiddenBox: return QStringLiteral("Hidden Box");
    case FormElementType::SubmitButton: return QStringLiteral("Submit Button");
    case FormElementType::ResetButton: return QStringLiteral("Reset Button");
    }
    return QString();
}

unsigned formElementFields(FormElementType type)
{
    // Every type shows name, value and alignment, and the switch adds the rest. Example: TextArea
    // gives 1|2|8 plus 4|16|32|256, which is 319.
    constexpr unsigned common = FieldName | FieldValue | FieldAlignment;
    switch (type) {
    case FormElementType::TextBox:
    case FormElementType::Password: return common | FieldMaxLength | FieldSize;
    case FormElementType::TextArea: return common | FieldMaxLength | FieldSize | FieldRows | FieldWrap;
    case FormElementType::DropdownList: return common | FieldRows | FieldVisibleRows | FieldMultiple;
    case FormElementType::Image: return common | FieldSize;
    default: return common;
    }
}

// Only submit and reset buttons start with a title in their value field.
QString formElementPreset(FormElementType type)
{
    if (type == FormElementType::SubmitButton)
        return QStringLiteral("Submit");
    if (type == FormElementType::ResetButton)
        return QStringLiteral("Reset");
    return QString();
}

// Values offered for ALIGN, which generateFormElement writes unquoted.
QStringList formAlignments()
{
    return {QStringLiteral("left"),     QStringLiteral("right"),     QStringLiteral("top"),
            QStringLiteral("texttop"),  QStringLiteral("middle"),    QStringLiteral("absmiddle"),
            QStringLiteral("baseline"), QStringLiteral("bottom"),    QStringLiteral("absbottom")};
}

// WRAP choices for a text area, written unquoted.
QStringList formWrapValues()
{
    return {QStringLiteral("DEFAULT"), QStringLiteral("VIRTUAL"), QStringLiteral("PHYSICAL")};
}

// ENCTYPE choices for the FORM tag, written quoted by generateForm.
QStringList formEncodeTypes()
{
    return {QStringLiteral("application/x-www-form-urlencoded"), QStringLiteral("multipart/form-data")};
}

// The shared attribute strings are built once, and then the switch picks the tag and the attribute
// order for each type.
QString generateFormElement(const FormElement &e)
{
    const QString name = optional(" NAME=", e.name, true);
    const QString value = optional(" VALUE=", e.value, true);
    const QString align = optional(" ALIGN=", e.alignment, false);
    // An INPUT's width is SIZE and its character limit MAXLENGTH.
    const QString maxLength = optional(" MAXLENGTH=", e.maxLength, true);
    // TYPE is built for every case, but only the INPUT forms write it.
    const QString type = QStringLiteral(" TYPE=") + quoted(QLatin1String(typeWord(e.type)));
    switch (e.type) {
    case FormElementType::TextBox:
        return QStringLiteral("<INPUT") + name + type + value + maxLength + optional(" SIZE=", e.size, false) + align
               + QLatin1Char('>');
    // Same attributes as TextBox, with SIZE written before MAXLENGTH instead of after it.
    case FormElementType::Password:
        return QStringLiteral("<INPUT") + name + type + value + optional(" SIZE=", e.size, false) + maxLength + align
               + QLatin1Char('>');
    // ROWS comes from the rows field and COLS from the size field.
    case FormElementType::TextArea:
        return QStringLiteral("<TEXTAREA") + name + value + maxLength + optional(" ROWS=", e.rows, false)
               + optional(" COLS=", e.size, false) + optional(" WRAP=", e.wrap, false) + align
               + QStringLiteral("></TEXTAREA>");
    // For a list, rows counts the options and visibleRows becomes SIZE. Example: name "x", rows
    // "2" and multiple set give "<SELECT MULTIPLE NAME="x">", two "<OPTION>" lines and
    // "</SELECT>", with every line except the last ended by CR LF.
    case FormElementType::DropdownList: {
        QString html = QStringLiteral("<SELECT");
        if (e.multiple)
            html += QStringLiteral(" MULTIPLE");
        html += name + value + optional(" SIZE=", e.visibleRows, false) + align + QLatin1Char('>')
                + QLatin1String(Crlf);
        // A count of zero or below writes no OPTION lines at all.
        const int options = fieldvalue::wholeNumber(e.rows);
        for (int i = 0; i < options; ++i)
            html += QStringLiteral("<OPTION>") + QLatin1String(Crlf);
        return html + QStringLiteral("</SELECT>");
    }
    // For an image, the size field holds the image URL, written quoted as SRC.
    case FormElementType::Image:
        return QStringLiteral("<INPUT") + name + type + value + optional(" SRC=", e.size, true) + align
               + QLatin1Char('>');
    // Check box, radio button, file transfer, hidden box, submit and reset carry only name, type,
    // value and alignment.
    default:
        return QStringLiteral("<INPUT") + name + type + value + align + QLatin1Char('>');
    }
}

// A method of None writes no METHOD attribute.
QString generateForm(const FormOptions &o)
{
    const QString crlf = QString::fromLatin1(Crlf);
    QString html = QStringLiteral("<FORM");
    if (o.method == FormOptions::Method::Post)
        html += QStringLiteral(" METHOD=post");
    else if (o.method == FormOptions::Method::Get)
        html += QStringLiteral(" METHOD=get");
    html += optional(" ACTION=", o.url, true) + optional(" ENCTYPE=", o.encodeType, true) + QLatin1Char('>') + crlf;
    // Element strings are inserted as they were stored, each on its own line after a "<br>".
    for (const QString &element : o.elements)
        html += element + QStringLiteral("<br>") + crlf;
    html += QStringLiteral("</FORM>") + crlf;
    // Case normalisation runs once over the whole text, element strings included.
    return tagcase::normalise(html, o.uppercaseTags);
}

QString quickForm(bool uppercaseTags)
{
    // The empty first and last items make the joined text start and end with a CR LF. The
    // attributes are left with nothing after "=" for the user to fill in.
    const QString html = QStringList{QString(),
                                     QStringLiteral("<!-- *** FORM *** -->"),
                                     QStringLiteral("<FORM ACTION= METHOD= ENCTYPE=>"),
                                     QStringLiteral("<INPUT TYPE= NAME= VALUE=>"),
                                     QStringLiteral("</FORM>"),
                                     QStringLiteral("<!-- ************* -->"),
                                     QString()}
                             .join(QString::fromLatin1(Crlf));
    return tagcase::normalise(html, uppercaseTags);
}
