#pragma once

#include <QString>
#include <QStringList>

/// The eleven kinds of form element, numbered as the wizard's buttons.
enum class FormElementType {
    TextBox = 1,
    TextArea,
    CheckBox,
    RadioButton,
    DropdownList,
    Image,
    FileTransfer,
    Password,
    HiddenBox,
    SubmitButton,
    ResetButton,
};

/// The element fields a type shows (bit flags).
enum FormField : unsigned {
    FieldName = 1u << 0,
    FieldValue = 1u << 1,
    FieldMaxLength = 1u << 2,
    FieldAlignment = 1u << 3,
    FieldSize = 1u << 4,
    FieldRows = 1u << 5,
    FieldVisibleRows = 1u << 6,
    FieldMultiple = 1u << 7,
    FieldWrap = 1u << 8,
};

/// One element as the element page collects it.
struct FormElement {
    FormElementType type = FormElementType::TextBox;
    QString name;
    QString value;  // default value, or the button title
    QString maxLength;
    QString alignment;
    QString size;  // size/columns, or the image URL
    QString rows;
    QString visibleRows;
    bool multiple = false;
    QString wrap;
};

/// The FORM tag's settings and the elements added so far.
struct FormOptions {
    enum class Method { None, Post, Get };
    QString url;
    Method method = Method::None;
    QString encodeType;
    QStringList elements;  // each element's HTML, as generateFormElement gave it
    bool uppercaseTags = false;
};

inline constexpr int FormElementTypeCount = 11;

/// The caption of a type's button ("Text Box", ...).
QString formElementCaption(FormElementType type);
/// The fields the element page shows for \a type (FormField flags).
unsigned formElementFields(FormElementType type);
/// The title a submit or reset button starts with; empty for the other types.
QString formElementPreset(FormElementType type);

/// The lists of the element page.
QStringList formAlignments();
QStringList formWrapValues();
QStringList formEncodeTypes();

/// The HTML of one element in its written case (before the case rule), no line break after it.
QString generateFormElement(const FormElement &element);

/// The whole form: FORM tag, every element followed by "<br>", the closing tag;
/// in the preferred tag case.
QString generateForm(const FormOptions &options);

/// The skeleton form of the Quick button, in the preferred tag case.
QString quickForm(bool uppercaseTags);
