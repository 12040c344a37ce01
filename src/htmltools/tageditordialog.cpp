/*
 * Builds the Tag Editor window: the tag's inner text in an editable box, a sorted list of
 * dictionary attributes, three colour bars with a swatch, and buttons that insert an attribute, a
 * colour or a stored URL at the box's caret. The strings themselves come from tageditortext, so
 * the dialog only reads its widgets and inserts what those helpers return. Replace wraps the box
 * text back into a whole tag in the preferred case, stores it as the result and accepts. Cancel
 * asks first only when the box was edited, and reject clears the result, so the caller only
 * applies a result that Replace set.
 */
#include "htmltools/tageditordialog.h"

#include "command/actionenv.h"
#include "command/appstate.h"
#include "command/tagcase.h"
#include "htmltools/dictionaries.h"
#include "htmltools/tageditortext.h"
#include "platform/dialogrunner.h"
#include "platform/fixeddialog.h"
#include "platform/messages.h"
#include "dialogs/urlchooserdialog.h"

#include <QColorDialog>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

namespace {
constexpr const char *MainTagCaption = "Main Tag";
constexpr const char *EndOfTagCaption = "End of Tag";
constexpr const char *QuitQuestion = "Quit Tag Editor ?";
constexpr const char *QuitTitle = "Are you sure ?";
// Page step of each colour bar: a click in the trough moves that channel by 15 within its 0 to 255
// range.
constexpr int ColourLargeChange = 15;
// Suggested names for the editable colour combo; the user may type another. Each ends in "="
// because colourInsertion puts the quoted colour straight after the name, e.g. "BGCOLOR=" with
// uppercase on gives ` BGCOLOR="#FF0000"`.
const QStringList ColourAttributes = {"COLOR=", "BGCOLOR=", "TEXT=", "LINK=", "VLINK=", "ALINK="};
}  // namespace

TagEditorDialog::TagEditorDialog(ActionEnv &env, const QString &tag, QWidget *parent) : QDialog(parent), m_env(env)
{
    setObjectName(QStringLiteral("frmTagEditor"));
    setWindowTitle(QString::fromLatin1(Caption));

    m_tagFrame = new QGroupBox(tr("Tag"), this);
    m_tagFrame->setObjectName(QStringLiteral("fraTag"));
    m_text = new QPlainTextEdit(m_tagFrame);
    m_text->setObjectName(QStringLiteral("txtTag"));
    m_text->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves focus out of the box instead of typing a tab character into the tag.
    m_text->setTabChangesFocus(true);
    auto *tagLayout = new QVBoxLayout(m_tagFrame);
    tagLayout->addWidget(m_text);

    m_urlFrame = new QGroupBox(this);
    m_urlFrame->setObjectName(QStringLiteral("fraUrl"));
    m_storedUrl = new QPushButton(tr("STORED URL"), m_urlFrame);
    m_storedUrl->setObjectName(QStringLiteral("cmdStoredUrl"));
    auto *urlLayout = new QVBoxLayout(m_urlFrame);
    urlLayout->addWidget(m_storedUrl);

    m_attributes = new QListWidget(this);
    m_attributes->setObjectName(QStringLiteral("lstAttributes"));
    // With sorting on, the list is alphabetical whatever order the dictionary gives.
    m_attributes->setSortingEnabled(true);
    m_attributes->addItems(env.state.part<Dictionaries>().attributes);

    auto *colourFrame = new QGroupBox(tr("Colour"), this);
    colourFrame->setObjectName(QStringLiteral("fraColour"));
    auto makeBar = [&](const char *name) {
        auto *bar = new QScrollBar(Qt::Horizontal, colourFrame);
        bar->setObjectName(QLatin1String(name));
        // One byte per channel, which colourText writes as exactly two hex digits.
        bar->setRange(0, 255);
        bar->setPageStep(ColourLargeChange);
        // Every value change, including those made by chooseColour, runs colourChanged, so the
        // swatch and label follow the bars.
        connect(bar, &QScrollBar::valueChanged, this, &TagEditorDialog::colourChanged);
        return bar;
    };
    m_red = makeBar("hsbRed");
    m_green = makeBar("hsbGreen");
    m_blue = makeBar("hsbBlue");
    m_swatch = new QLabel(colourFrame);
    m_swatch->setObjectName(QStringLiteral("picSwatch"));
    m_swatch->setMinimumSize(48, 48);
    m_swatch->setFrameShape(QFrame::Box);
    // Needed for the Window colour that colourChanged sets in the palette to be painted as the
    // swatch.
    m_swatch->setAutoFillBackground(true);
    m_colourLabel = new QLabel(colourFrame);
    m_colourLabel->setObjectName(QStringLiteral("lblColour"));
    // Plain text, so the "#RRGGBB" label is shown literally.
    m_colourLabel->setTextFormat(Qt::PlainText);
    m_colourAttribute = new QComboBox(colourFrame);
    m_colourAttribute->setObjectName(QStringLiteral("cboAttribute"));
    m_colourAttribute->setEditable(true);
    m_colourAttribute->addItems(ColourAttributes);
    m_colourAttribute->setCurrentText(ColourAttributes.first());
    auto *insertColour = new QPushButton(tr("&Insert Colour"), colourFrame);
    insertColour->setObjectName(QStringLiteral("cmdInsertColour"));
    auto *choose = new QPushButton(tr("&Choose"), colourFrame);
    choose->setObjectName(QStringLiteral("cmdChoose"));
    auto *colourLayout = new QGridLayout(colourFrame);
    colourLayout->addWidget(m_red, 0, 0, 1, 2);
    colourLayout->addWidget(m_green, 1, 0, 1, 2);
    colourLayout->addWidget(m_blue, 2, 0, 1, 2);
    colourLayout->addWidget(m_swatch, 0, 2, 3, 1);
    colourLayout->addWidget(m_colourLabel, 3, 0);
    colourLayout->addWidget(m_colourAttribute, 3, 1, 1, 2);
    colourLayout->addWidget(insertColour, 4, 0);
    colourLayout->addWidget(choose, 4, 1, 1, 2);

    auto *replace = new QPushButton(tr("&Replace tag"), this);
    replace->setObjectName(QStringLiteral("cmdReplace"));
    QFont bold = replace->font();
    bold.setBold(true);
    replace->setFont(bold);
    // Enter pressed outside the multi-line box triggers Replace; inside the box Enter still starts
    // a new line.
    replace->setDefault(true);
    auto *cancelButton = new QPushButton(tr("&Cancel"), this);
    cancelButton->setObjectName(QStringLiteral("cmdCancel"));
    // Keeps Cancel from becoming the default button when it has focus, so Enter stays bound to
    // Replace.
    cancelButton->setAutoDefault(false);
    auto *help = new QPushButton(tr("&Help"), this);
    help->setObjectName(QStringLiteral("cmdHelp"));
    help->setEnabled(false);

    auto *left = new QVBoxLayout;
    left->addWidget(m_tagFrame, 1);
    left->addWidget(m_urlFrame);
    auto *right = new QVBoxLayout;
    right->addWidget(m_attributes, 1);
    right->addWidget(colourFrame);
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(replace);
    buttons->addWidget(cancelButton);
    buttons->addWidget(help);
    auto *top = new QHBoxLayout;
    top->addLayout(left, 3);
    top->addLayout(right, 2);
    auto *main = new QVBoxLayout(this);
    main->addLayout(top);
    main->addLayout(buttons);
    makeFixedDialog(this);
    m_text->setMinimumSize(320, 160);
    m_attributes->setMinimumHeight(140);

    // Opening: the tag without "<" and ">", caret at the end; this fill does not count as a change.
    m_tagFrame->setTitle(tr(MainTagCaption));
    // boxText drops the first and last character, e.g. "<A HREF=x>" shows as "A HREF=x"; a tag
    // shorter than two characters gives an empty box.
    const QString box = tageditortext::boxText(tag);
    m_text->setPlainText(box);
    m_text->moveCursor(QTextCursor::End);
    if (tageditortext::isEndTag(box))
        m_urlFrame->setTitle(tr(EndOfTagCaption));
    // Run once by hand so the swatch and label show "#000000" for the bars' starting values before
    // any bar moves.
    colourChanged();
    m_text->setFocus();

    // Connected only after the box is filled. Any later edit, including text inserted by the
    // buttons, marks the box modified, and that is what makes Cancel ask before closing.
    connect(m_text, &QPlainTextEdit::textChanged, this, [this] { m_modified = true; });
    connect(m_attributes, &QListWidget::itemDoubleClicked, this, &TagEditorDialog::insertAttribute);
    connect(choose, &QPushButton::clicked, this, &TagEditorDialog::chooseColour);
    connect(m_storedUrl, &QPushButton::clicked, this, &TagEditorDialog::insertStoredUrl);
    connect(insertColour, &QPushButton::clicked, this, &TagEditorDialog::insertColour);
    connect(replace, &QPushButton::clicked, this, &TagEditorDialog::replaceTag);
    connect(cancelButton, &QPushButton::clicked, this, &TagEditorDialog::cancel);
}

QString TagEditorDialog::colourText() const
{
    return tageditortext::colourText(m_red->value(), m_green->value(), m_blue->value());
}

void TagEditorDialog::insertAttribute(QListWidgetItem *item)
{
    if (!item)
        return;
    QTextCursor c = m_text->textCursor();
    // The insertion replaces the selection but keeps the selected text in front of the attribute,
    // e.g. selecting "B" and double-clicking "ALIGN=" with uppercase off gives "B align=".
    c.insertText(tageditortext::attributeInsertion(c.selectedText(), item->text(),
                                                   m_env.state.settings.uppercaseTags));
    // Setting the cursor back moves the box's caret to the end of the insertion.
    m_text->setTextCursor(c);
    m_text->setFocus();
}

void TagEditorDialog::colourChanged()
{
    QPalette p = m_swatch->palette();
    p.setColor(QPalette::Window, QColor(m_red->value(), m_green->value(), m_blue->value()));
    m_swatch->setPalette(p);
    m_colourLabel->setText(colourText());
    m_text->setFocus();
}

void TagEditorDialog::chooseColour()
{
    QColorDialog dialog(QColor(m_red->value(), m_green->value(), m_blue->value()), this);
    // Cancelling the colour dialog leaves the bars as they were.
    if (m_env.dialogs.run(dialog) != QDialog::Accepted)
        return;
    const QColor chosen = dialog.currentColor();
    // Each setValue that changes a bar emits valueChanged, so colourChanged may run up to three
    // times; the chosen colour's alpha is ignored.
    m_red->setValue(chosen.red());
    m_green->setValue(chosen.green());
    m_blue->setValue(chosen.blue());
}

void TagEditorDialog::insertStoredUrl()
{
    const auto url = UrlChooserDialog::pick(m_env, this);
    // Nothing chosen leaves the box untouched; a chosen URL goes in after a space, separating it
    // from the preceding text.
    if (url)
        m_text->insertPlainText(u' ' + *url);
    m_text->setFocus();
}

void TagEditorDialog::insertColour()
{
    // E.g. "COLOR=" with bars 255, 0, 0 and lowercase gives ` color="#FF0000"`; the hex digits
    // stay upper case whatever the setting.
    m_text->insertPlainText(tageditortext::colourInsertion(m_colourAttribute->currentText(), colourText(),
                                                           m_env.state.settings.uppercaseTags));
    m_text->setFocus();
}

void TagEditorDialog::replaceTag()
{
    // The pane counts a line break as CR LF; hand the tag over the same way.
    QString box = m_text->toPlainText();
    // toPlainText separates lines with "\n" only.
    box.replace(u'\n', QLatin1String("\r\n"));
    // The angle brackets undo boxText, e.g. box "a href=x" becomes "<a href=x>", which then goes
    // through tagcase::normalise with the UppercaseTags setting.
    m_result = tagcase::normalise(u'<' + box + u'>', m_env.state.settings.uppercaseTags);
    // The result is stored before accept, so a caller reading result() once the dialog has run
    // finds it.
    accept();
}

void TagEditorDialog::cancel()
{
    // An unedited box closes at once; answering No to the question keeps the dialog open.
    if (m_modified
        && m_env.messages.show(QString::fromLatin1(QuitQuestion), QMessageBox::Yes | QMessageBox::No,
                                 QMessageBox::Question, QString::fromLatin1(QuitTitle))
               == QMessageBox::No)
        return;
    reject();
}

void TagEditorDialog::reject()
{
    // Clears any result, so Cancel, Esc and the close box all leave the caller with nothing to
    // apply.
    m_result.reset();
    QDialog::reject();
}
