/*
 * Drives dialogs from an answers file in place of a user. Each dialog, message box or input box
 * that opens takes the next block, which must carry that window's title; the block fills the
 * window's fields and presses a button. Blocks are consumed strictly in order from m_blocks, and a
 * missing or mismatched block is reported and the window cancelled. Every fault goes through
 * report(), which records it, prints it to standard error and marks the run failed; finish()
 * reports unused blocks and returns whether the run succeeded. Fields are found by caption, label
 * text, frame title, tab-order number or grid cell.
 */
#include "platform/answersengine.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QColorDialog>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDir>
#include <QDoubleSpinBox>
#include <QFileDialog>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QSpinBox>
#include <QTabBar>
#include <QTableView>
#include <QTableWidget>
#include <QTextEdit>
#include <cstdio>

using answersfile::sameName;

namespace {

// Editable text fields, combo boxes, spin boxes, item views and sliders count as input fields.
// Read-only text fields and all buttons, check boxes included, do not.
bool isFieldType(const QWidget *w)
{
    if (auto *line = qobject_cast<const QLineEdit *>(w))
        return !line->isReadOnly();
    if (auto *plain = qobject_cast<const QPlainTextEdit *>(w))
        return !plain->isReadOnly();
    if (auto *rich = qobject_cast<const QTextEdit *>(w))
        return !rich->isReadOnly();
    return qobject_cast<const QComboBox *>(w) || qobject_cast<const QAbstractSpinBox *>(w)
           || qobject_cast<const QAbstractItemView *>(w) || qobject_cast<const QAbstractSlider *>(w);
}

/// A part of another field (the line edit of a combo box, a view's scroll bar).
bool insideField(const QWidget *w, const QDialog &dialog)
{
    // Stops at the dialog, so widgets above the dialog are never taken for an enclosing field.
    for (const QWidget *p = w->parentWidget(); p && p != &dialog; p = p->parentWidget())
        if (isFieldType(p) || qobject_cast<const QAbstractScrollArea *>(p))
            return true;
    return false;
}

/// The input fields of the dialog as the Tab key visits them.
QList<QWidget *> fieldsInTabOrder(QDialog &dialog)
{
    QList<QWidget *> fields;
    QWidget *w = dialog.nextInFocusChain();
    // Follows the focus chain from the dialog until it comes back round. The guard caps the walk
    // at 100000 steps in case the chain never returns, and contains() drops a widget met twice.
    for (int guard = 0; w && w != &dialog && guard < 100000; ++guard, w = w->nextInFocusChain()) {
        if (dialog.isAncestorOf(w) && isFieldType(w) && !insideField(w, dialog) && w->isVisibleTo(&dialog)
            && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) && !fields.contains(w))
            fields << w;
    }
    return fields;
}

/// A name that a field of the dialog answers to.
struct FieldName {
    QString name;
    QWidget *field;
    // The order of the enumerators is the order of preference in namedWidgets(): a caption beats a
    // label's words before its colon, which beat a frame title.
    enum Kind { Caption, BeforeColon, FrameTitle } kind;  // tried in this order
};

/// The input fields inside \a container (not parts of other fields).
QList<QWidget *> fieldsIn(QWidget *container, QDialog &dialog)
{
    QList<QWidget *> fields;
    // findChildren searches all descendants of the container, not only its direct children.
    for (QWidget *w : container->findChildren<QWidget *>())
        if (isFieldType(w) && !insideField(w, dialog))
            fields << w;
    return fields;
}

/// Every name the fields of \a dialog answer to: the texts of labels (for their
/// buddies), the captions of check boxes, option buttons and checkable frames;
/// a label's words before its colon when more words follow; the title of a
/// frame that holds a single field.
QList<FieldName> fieldNames(QDialog &dialog)
{
    QList<FieldName> names;
    for (QLabel *label : dialog.findChildren<QLabel *>()) {
        // Only labels with a buddy name a field, and the name points at the buddy, not at the
        // label.
        if (!label->buddy())
            continue;
        names.append({answersfile::normaliseName(label->text()), label->buddy(), FieldName::Caption});
        // When nameBeforeColon() gives a shorter form, it is added as a second, weaker name for
        // the same buddy.
        if (const QString before = answersfile::nameBeforeColon(label->text()); !before.isEmpty())
            names.append({before, label->buddy(), FieldName::BeforeColon});
    }
    for (QAbstractButton *button : dialog.findChildren<QAbstractButton *>())
        if (!qobject_cast<QTabBar *>(button->parentWidget()) && !button->text().isEmpty())
            names.append({answersfile::normaliseName(button->text()), button, FieldName::Caption});
    for (QGroupBox *box : dialog.findChildren<QGroupBox *>()) {
        if (box->title().isEmpty())
            continue;
        // A checkable frame is itself the field, switched on or off. A plain frame lends its title
        // only when exactly one input field lies inside it, so the name never points two ways.
        if (box->isCheckable()) {
            names.append({answersfile::normaliseName(box->title()), box, FieldName::Caption});
        } else if (const QList<QWidget *> inside = fieldsIn(box, dialog); inside.size() == 1) {
            names.append({answersfile::normaliseName(box->title()), inside.first(), FieldName::FrameTitle});
        }
    }
    return names;
}

/// Fields named \a name, in the order of FieldName::Kind, shown ones first.
QList<QWidget *> namedWidgets(QDialog &dialog, const QString &name)
{
    QList<FieldName> matches;
    for (const FieldName &n : fieldNames(dialog))
        if (sameName(n.name, name))
            matches << n;
    // The comparator puts the lower kind first and, within one kind, shown fields before hidden
    // ones; stable_sort keeps the dialog's child order among equals. A hidden Caption match
    // therefore still beats a shown BeforeColon match.
    std::stable_sort(matches.begin(), matches.end(), [&](const FieldName &a, const FieldName &b) {
        const bool aShown = a.field->isVisibleTo(&dialog);
        const bool bShown = b.field->isVisibleTo(&dialog);
        return a.kind != b.kind ? a.kind < b.kind : aShown && !bShown;
    });
    QList<QWidget *> found;
    for (const FieldName &n : matches)
        found << n.field;
    return found;
}

/// "; the window offers: "A", "B"" — the names a report can suggest instead.
QString offered(const QStringList &names)
{
    QStringList unique;
    // Duplicates are dropped ignoring case, keeping the first spelling seen; empty names are left
    // out.
    for (const QString &n : names)
        if (!n.isEmpty() && !unique.contains(n, Qt::CaseInsensitive))
            unique << n;
    if (unique.isEmpty())
        return QStringLiteral("; the window offers none");
    return QStringLiteral("; the window offers: \"") + unique.join(QStringLiteral("\", \"")) + u'"';
}

/// The names of the fields a user can fill in (a label's full text stands for its shorter form).
QStringList fillableNames(QDialog &dialog)
{
    QStringList names;
    for (const FieldName &n : fieldNames(dialog)) {
        auto *button = qobject_cast<QAbstractButton *>(n.field);
        // BeforeColon names are left out because the full label stands for them. Non-checkable
        // buttons are left out because they are pressed, not filled.
        if (n.kind != FieldName::BeforeColon && (!button || button->isCheckable()))
            names << n.name;
    }
    return names;
}

/// The buttons of the dialog by caption (check boxes and option buttons are filled, not pressed).
QStringList buttonNames(QDialog &dialog)
{
    QStringList names;
    for (QAbstractButton *b : dialog.findChildren<QAbstractButton *>())
        if (!qobject_cast<QTabBar *>(b->parentWidget()) && !b->isCheckable())
            names << answersfile::normaliseName(b->text());
    return names;
}

/// Puts \a value into \a w as a user would; returns a fault or an empty text.
QString fill(QWidget *w, const QString &value)
{
    if (!w->isEnabled())
        return QStringLiteral("is disabled");
    if (auto *line = qobject_cast<QLineEdit *>(w)) {
        if (line->isReadOnly())
            return QStringLiteral("is read-only");
        // selectAll() followed by insert() replaces the whole text through the editing path, so
        // textEdited fires just as it does when typing.
        line->selectAll();
        line->insert(value);  // a user's edit: emits textEdited as typing does
        return {};
    }
    if (auto *plain = qobject_cast<QPlainTextEdit *>(w)) {
        if (plain->isReadOnly())
            return QStringLiteral("is read-only");
        // The two characters backslash and n become a line break, so a one-line answer can carry
        // several lines.
        plain->setPlainText(QString(value).replace(QLatin1String("\\n"), QLatin1String("\n")));
        return {};
    }
    if (auto *rich = qobject_cast<QTextEdit *>(w)) {
        if (rich->isReadOnly())
            return QStringLiteral("is read-only");
        rich->setPlainText(QString(value).replace(QLatin1String("\\n"), QLatin1String("\n")));
        return {};
    }
    if (auto *combo = qobject_cast<QComboBox *>(w)) {
        // MatchFixedString compares the whole item text ignoring case. An editable combo box takes
        // text that matches no item; a fixed one reports it.
        const int index = combo->findText(value, Qt::MatchFixedString);
        if (index >= 0)
            combo->setCurrentIndex(index);
        else if (combo->isEditable())
            combo->setEditText(value);
        else
            return QStringLiteral("has no item \"%1\"").arg(value);
        return {};
    }
    if (auto *spin = qobject_cast<QSpinBox *>(w)) {
        bool ok = false;
        const int number = value.toInt(&ok);
        if (!ok)
            return QStringLiteral("takes a whole number, not \"%1\"").arg(value);
        spin->setValue(number);
        return {};
    }
    if (auto *spin = qobject_cast<QDoubleSpinBox *>(w)) {
        bool ok = false;
        const double number = value.toDouble(&ok);
        if (!ok)
            return QStringLiteral("takes a number, not \"%1\"").arg(value);
        spin->setValue(number);
        return {};
    }
    // Reached by sliders and scroll bars. QSpinBox and QDoubleSpinBox are handled above, and other
    // spin boxes fall through to "cannot be filled in".
    if (auto *slider = qobject_cast<QAbstractSlider *>(w)) {
        bool ok = false;
        const int number = value.toInt(&ok);
        if (!ok)
            return QStringLiteral("takes a whole number, not \"%1\"").arg(value);
        slider->setValue(number);
        return {};
    }
    if (auto *view = qobject_cast<QAbstractItemView *>(w)) {
        QAbstractItemModel *model = view->model();
        if (!model || model->rowCount(view->rootIndex()) == 0)
            return QStringLiteral("has no item \"%1\"").arg(value);
        int column = 0;
        if (auto *list = qobject_cast<QListView *>(view))
            column = list->modelColumn();
        // Looks from the first row under the view's root for the first item whose text matches
        // ignoring case. It searches the model column for a list view and column 0 for any other
        // view.
        const QModelIndexList hits = model->match(model->index(0, column, view->rootIndex()), Qt::DisplayRole,
                                                  value, 1, Qt::MatchFixedString);
        if (hits.isEmpty())
            return QStringLiteral("has no item \"%1\"").arg(value);
        view->setCurrentIndex(hits.first());
        view->scrollTo(hits.first());
        // setCurrentIndex does not emit clicked, so the signal is sent by hand for handlers that
        // react only to a user's click.
        emit view->clicked(hits.first());
        return {};
    }
    if (auto *button = qobject_cast<QAbstractButton *>(w)) {
        const auto on = answersfile::switchValue(value);
        // switchValue() gives no value for text it cannot read as on or off, which the check below
        // reports.
        if (!button->isCheckable())
            return QStringLiteral("is a button: use \"press = %1\"").arg(answersfile::normaliseName(button->text()));
        if (!on)
            return QStringLiteral("takes on or off, not \"%1\"").arg(value);
        // Nothing is clicked when the button already has the wanted state. Clicking a checked
        // auto-exclusive option button leaves it checked, so switching one off sets it directly.
        if (button->isChecked() != *on) {
            if (*on || !button->autoExclusive())
                button->click();
            else
                button->setChecked(false);
        }
        return {};
    }
    if (auto *box = qobject_cast<QGroupBox *>(w)) {
        const auto on = answersfile::switchValue(value);
        if (!on)
            return QStringLiteral("takes on or off, not \"%1\"").arg(value);
        box->setChecked(*on);
        return {};
    }
    return QStringLiteral("cannot be filled in");
}

// Returns the first child of type T that is visible within the dialog; if none is visible, the
// first one found, or null when there is none.
template <typename T> T *firstShown(QDialog &dialog)
{
    const QList<T *> all = dialog.findChildren<T *>();
    for (T *w : all)
        if (w->isVisibleTo(&dialog))
            return w;
    return all.isEmpty() ? nullptr : all.first();
}

struct ButtonName {
    QMessageBox::StandardButton button;
    const char *name;
};
// The captions a message-box block may press, compared by sameName() and offered only when the box
// shows that button.
constexpr ButtonName StandardButtonNames[] = {
    {QMessageBox::Ok, "OK"},          {QMessageBox::Yes, "Yes"},       {QMessageBox::No, "No"},
    {QMessageBox::Cancel, "Cancel"},  {QMessageBox::Abort, "Abort"},   {QMessageBox::Retry, "Retry"},
    {QMessageBox::Ignore, "Ignore"},  {QMessageBox::Save, "Save"},     {QMessageBox::Discard, "Discard"},
    {QMessageBox::Close, "Close"},    {QMessageBox::Apply, "Apply"},   {QMessageBox::Reset, "Reset"},
    {QMessageBox::YesToAll, "Yes to All"}, {QMessageBox::NoToAll, "No to All"}, {QMessageBox::Help, "Help"},
};

bool isCancel(const QString &press) { return sameName(press, QStringLiteral("Cancel")); }

}  // namespace

// Copies the blocks into the m_blocks queue. baseFolder resolves relative file answers; when it is
// empty, the current folder is used instead.
AnswersEngine::AnswersEngine(QList<answersfile::Block> blocks, const QString &baseFolder)
    : m_blocks(blocks.begin(), blocks.end()), m_baseFolder(baseFolder)
{
}

void AnswersEngine::report(const QString &text)
{
    // A single report marks the whole run failed, and finish() returns that.
    m_failed = true;
    m_reports << text;
    std::fprintf(stderr, "answers: %s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
}

std::optional<answersfile::Block> AnswersEngine::takeBlock(const QString &title, const QString &kind)
{
    if (m_blocks.empty()) {
        report(QStringLiteral("no block for the %1 \"%2\"").arg(kind, title));
        return std::nullopt;
    }
    // Compares the block's title with the window title, trimmed. On a mismatch the block stays at
    // the front, where later windows are checked against it.
    if (m_blocks.front().title != title.trimmed()) {
        report(QStringLiteral("the %1 \"%2\" opened, but the next block (line %3) is for \"%4\"")
                   .arg(kind, title)
                   .arg(m_blocks.front().line)
                   .arg(m_blocks.front().title));
        return std::nullopt;
    }
    answersfile::Block block = m_blocks.front();
    m_blocks.pop_front();
    return block;
}

bool AnswersEngine::applyAnswer(QDialog &dialog, const answersfile::Answer &answer)
{
    const QString title = dialog.windowTitle();
    auto fault = [&](const QString &what) {
        report(QStringLiteral("line %1: \"%2\" in \"%3\" %4").arg(answer.line).arg(answer.name, title, what));
        return false;
    };
    // A "tab" answer picks the first tab, in any tab bar of the dialog, whose text matches.
    // processEvents lets the new page settle before the next answer.
    if (answer.name.compare(QLatin1String("tab"), Qt::CaseInsensitive) == 0) {
        for (QTabBar *bar : dialog.findChildren<QTabBar *>())
            for (int i = 0; i < bar->count(); ++i)
                if (sameName(bar->tabText(i), answer.value)) {
                    bar->setCurrentIndex(i);
                    QCoreApplication::processEvents();
                    return true;
                }
        return fault(QStringLiteral("has no tab page \"%1\"").arg(answer.value));
    }
    // A cell address is one-based: row 2, column 3 becomes model index (1, 2) of the first grid
    // shown.
    if (const auto cell = answersfile::cellAddress(answer.name)) {
        QTableView *grid = firstShown<QTableView>(dialog);
        if (!grid || !grid->model())
            return fault(QStringLiteral(": the window has no grid"));
        const QModelIndex index = grid->model()->index(cell->first - 1, cell->second - 1, grid->rootIndex());
        if (!index.isValid())
            return fault(QStringLiteral(": the grid has no such cell"));
        auto *table = qobject_cast<QTableWidget *>(grid);
        // An empty QTableWidget cell gets a new item holding the value; every other cell is set
        // through the model's EditRole.
        if (table && !table->item(index.row(), index.column()))
            table->setItem(index.row(), index.column(), new QTableWidgetItem(answer.value));
        else
            grid->model()->setData(index, answer.value, Qt::EditRole);
        return true;
    }
    QWidget *target = nullptr;
    if (const auto number = answersfile::fieldNumber(answer.name)) {
        const QList<QWidget *> fields = fieldsInTabOrder(dialog);
        // Field numbers count from 1 in tab order, so field 3 is fields[2].
        if (*number > fields.size())
            return fault(QStringLiteral(": the window has %1 input fields").arg(fields.size()));
        target = fields[*number - 1];
    } else {
        const QList<QWidget *> named = namedWidgets(dialog, answer.name);
        if (named.isEmpty())
            return fault(QStringLiteral("matches no field") + offered(fillableNames(dialog)));
        // Takes the best match in the order namedWidgets() sorts by.
        target = named.first();
    }
    const QString problem = fill(target, answer.value);
    if (!problem.isEmpty())
        return fault(problem);
    // Lets the window handle the events the change posted before the next answer is applied.
    QCoreApplication::processEvents();
    return true;
}

bool AnswersEngine::press(QDialog &dialog, const QString &name)
{
    QList<QAbstractButton *> buttons;
    for (QAbstractButton *b : dialog.findChildren<QAbstractButton *>())
        if (!qobject_cast<QTabBar *>(b->parentWidget()) && sameName(b->text(), name))
            buttons << b;
    // Moves shown buttons ahead of hidden ones while keeping child order within each group, so a
    // visible button wins over a hidden one with the same caption.
    std::stable_partition(buttons.begin(), buttons.end(), [&](QAbstractButton *b) { return b->isVisibleTo(&dialog); });
    if (buttons.isEmpty()) {
        report(QStringLiteral("\"%1\" has no button \"%2\"").arg(dialog.windowTitle(), name)
               + offered(buttonNames(dialog)));
        return false;
    }
    if (!buttons.first()->isEnabled()) {
        report(QStringLiteral("the button \"%2\" of \"%1\" is disabled").arg(dialog.windowTitle(), name));
        return false;
    }
    buttons.first()->click();
    return true;
}

int AnswersEngine::runColourDialog(QDialog &dialog, const answersfile::Block &block)
{
    // runDialog() calls this only after qobject_cast has found a QColorDialog.
    auto *colours = static_cast<QColorDialog *>(&dialog);
    // Each colour answer sets the current colour, so the last one wins. The press is checked only
    // for Cancel; any other press accepts.
    for (const answersfile::Answer &a : block.answers) {
        if (a.name.compare(QLatin1String("colour"), Qt::CaseInsensitive) != 0
            && a.name.compare(QLatin1String("color"), Qt::CaseInsensitive) != 0) {
            report(QStringLiteral("line %1: a colour dialog takes only \"colour\" and \"press\"").arg(a.line));
            dialog.done(QDialog::Rejected);
            return QDialog::Rejected;
        }
        // An unparsable value gives an invalid QColor, which is reported and cancels the dialog.
        const QColor colour(a.value);
        if (!colour.isValid()) {
            report(QStringLiteral("line %1: \"%2\" is not a colour (#RRGGBB)").arg(a.line).arg(a.value));
            dialog.done(QDialog::Rejected);
            return QDialog::Rejected;
        }
        colours->setCurrentColor(colour);
    }
    if (isCancel(block.press)) {
        dialog.done(QDialog::Rejected);
        return QDialog::Rejected;
    }
    dialog.done(QDialog::Accepted);
    return QDialog::Accepted;
}

int AnswersEngine::runFileDialog(QDialog &dialog, const answersfile::Block &block)
{
    auto *files = static_cast<QFileDialog *>(&dialog);
    QString path;
    for (const answersfile::Answer &a : block.answers) {
        if (a.name.compare(QLatin1String("file"), Qt::CaseInsensitive) != 0) {
            report(QStringLiteral("line %1: a file dialog takes only \"file\" and \"press\"").arg(a.line));
            dialog.done(QDialog::Rejected);
            return QDialog::Rejected;
        }
        // A relative value is resolved against the base folder, and only the last file answer
        // counts.
        path = QFileInfo(QDir(m_baseFolder.isEmpty() ? QDir::currentPath() : m_baseFolder), a.value)
                   .absoluteFilePath();
    }
    if (isCancel(block.press)) {
        dialog.done(QDialog::Rejected);
        return QDialog::Rejected;
    }
    // The path must already exist only when the dialog asks for existing files; any other mode
    // accepts a new name.
    const bool mustExist = files->fileMode() == QFileDialog::ExistingFile
                           || files->fileMode() == QFileDialog::ExistingFiles;
    if (path.isEmpty() || (mustExist && !QFileInfo::exists(path))) {
        report(path.isEmpty() ? QStringLiteral("the file dialog \"%1\" got no \"file\"").arg(dialog.windowTitle())
                              : QStringLiteral("no such file: %1").arg(path));
        dialog.done(QDialog::Rejected);
        return QDialog::Rejected;
    }
    files->selectFile(path);
    // Not accept(): its checks could open a box of their own.
    dialog.QDialog::done(QDialog::Accepted);
    return QDialog::Accepted;
}

int AnswersEngine::runDialog(QDialog &dialog)
{
    const QString title = dialog.windowTitle();
    auto block = takeBlock(title, QStringLiteral("window"));
    if (!block) {
        // QDialog::done is called directly, passing over any done() override in the dialog's own
        // class.
        dialog.QDialog::done(QDialog::Rejected);
        return QDialog::Rejected;
    }
    // Colour and file dialogs are answered without being shown; every other dialog is shown and
    // driven through its widgets.
    if (qobject_cast<QColorDialog *>(&dialog))
        return runColourDialog(dialog, *block);
    if (qobject_cast<QFileDialog *>(&dialog))
        return runFileDialog(dialog, *block);

    bool finished = false;
    // Set by the dialog's finished signal; it tells whether a press closed the window.
    const auto connection = QObject::connect(&dialog, &QDialog::finished, [&finished] { finished = true; });
    // Laid out and shown first, so the fields are in place before any answer is applied.
    dialog.adjustSize();
    dialog.show();
    QCoreApplication::processEvents();
    // Each pass applies one block and presses its button. If the window is still open afterwards,
    // the next block must carry the same title: a dialog whose Add button keeps it open takes one
    // block per Add, then a last block that presses OK.
    while (block) {
        bool ok = true;
        for (const answersfile::Answer &a : block->answers)
            if (!(ok = applyAnswer(dialog, a)))
                break;
        // A block without a press would leave the window open with nothing to close it, so it
        // counts as a fault.
        if (ok && block->press.isEmpty()) {
            report(QStringLiteral("the block for \"%1\" (line %2) presses no button").arg(title).arg(block->line));
            ok = false;
        }
        if (!ok || !press(dialog, block->press))
            break;
        QCoreApplication::processEvents();
        if (finished)
            break;
        // The press left the window open: the next block answers it again.
        block = takeBlock(title, QStringLiteral("window still open"));
    }
    // Any failure leaves the window open. reject() goes through the dialog's own cancel path, and
    // if that did not finish it, QDialog::done closes it anyway.
    if (!finished) {
        // Cancel as a user would (the window's own cancel path), then make sure it is closed.
        dialog.reject();
        if (!finished)
            dialog.QDialog::done(QDialog::Rejected);
    }
    // Disconnected here because the lambda holds a reference to the local finished.
    QObject::disconnect(connection);
    // Returns whatever result the dialog recorded: Accepted after a press on OK, Rejected after
    // any fallback close.
    return dialog.result();
}

QMessageBox::StandardButton AnswersEngine::answerMessage(const QString &, const QString &title,
                                                         QMessageBox::StandardButtons buttons,
                                                         QMessageBox::StandardButton defaultButton)
{
    // A missing or mismatched block answers with the default button, so the program carries on.
    const auto block = takeBlock(title, QStringLiteral("message box"));
    if (!block)
        return defaultButton;
    // Answers in a message-box block are reported, but the block's press is still used.
    if (!block->answers.isEmpty())
        report(QStringLiteral("line %1: a message box takes only \"press\"").arg(block->answers.first().line));
    if (block->press.isEmpty())
        return defaultButton;
    // Only buttons the box offers can be chosen. Pressing "Yes" on a box with only OK is reported
    // and gives the default button.
    for (const ButtonName &b : StandardButtonNames)
        if (buttons.testFlag(b.button) && sameName(block->press, QLatin1String(b.name)))
            return b.button;
    report(QStringLiteral("the message box \"%1\" has no button \"%2\"").arg(title, block->press));
    return defaultButton;
}

std::optional<QString> AnswersEngine::answerInput(const QString &, const QString &title, const QString &defaultText)
{
    const auto block = takeBlock(title, QStringLiteral("input box"));
    if (!block)
        return std::nullopt;
    // Starts from the default text; each value answer replaces it, so the last one counts.
    QString value = defaultText;
    for (const answersfile::Answer &a : block->answers) {
        if (a.name.compare(QLatin1String("value"), Qt::CaseInsensitive) != 0) {
            report(QStringLiteral("line %1: an input box takes only \"value\" and \"press\"").arg(a.line));
            return std::nullopt;
        }
        value = a.value;
    }
    // No press, or OK, returns the value. Cancel returns no value without a report; any other
    // press is reported and also returns no value.
    if (block->press.isEmpty() || sameName(block->press, QStringLiteral("OK")))
        return value;
    if (!isCancel(block->press))
        report(QStringLiteral("the input box \"%1\" has no button \"%2\"").arg(title, block->press));
    return std::nullopt;
}

bool AnswersEngine::finish()
{
    // Every block still queued stands for a window that never opened; each one is reported, so a
    // run with leftover blocks fails.
    for (const answersfile::Block &b : m_blocks)
        report(QStringLiteral("the block for \"%1\" (line %2) was not used").arg(b.title).arg(b.line));
    m_blocks.clear();
    return !m_failed;
}
