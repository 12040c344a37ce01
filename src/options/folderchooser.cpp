/*
 * Lets the user pick a folder from a drive list and a directory tree backed by a QFileSystemModel
 * that lists only folders and drives. m_shown holds the folder being shown: showFolder sets it and
 * updates the label, and revealShownFolder selects and centres it. The model's loading and layout
 * signals call back into revealShownFolder or a scroll as rows arrive in the background. The label
 * follows both showFolder and the user's selection, and its text is what chosenFolder and
 * chooseFolder return.
 */
#include "options/folderchooser.h"

#include "command/actionenv.h"
#include "platform/dialogrunner.h"
#include "platform/messages.h"
#include "platform/paths.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeView>
#include <QVBoxLayout>

namespace {
/// The drive (file system root) that holds \a folder.
QString driveOf(const QString &folder)
{
    const QString native = QDir::fromNativeSeparators(folder);
    QString best;
    for (const QFileInfo &drive : QDir::drives()) {
        const QString root = drive.absoluteFilePath();
        // The longest matching root wins, compared without case: "C:/Web/x" against roots "C:/"
        // and "D:/" gives "C:/"; no match falls back to the root path.
        if (native.startsWith(root, Qt::CaseInsensitive) && root.size() > best.size())
            best = root;
    }
    return best.isEmpty() ? QDir::rootPath() : best;
}
}  // namespace

FolderChooser::FolderChooser(ActionEnv &env, const QString &startFolder, QWidget *parent)
    : QDialog(parent), m_env(env)
{
    setObjectName(QStringLiteral("ChoseFolder"));
    setWindowTitle(QString::fromLatin1(Caption));

    m_drives = new QComboBox(this);
    m_drives->setObjectName(QStringLiteral("Drive1"));
    for (const QFileInfo &drive : QDir::drives())
        m_drives->addItem(QDir::toNativeSeparators(drive.absoluteFilePath()), drive.absoluteFilePath());

    m_model = new QFileSystemModel(this);
    m_model->setFilter(QDir::AllDirs | QDir::NoDotAndDotDot | QDir::Drives);
    // An empty root path makes the model list from the top, so every drive appears in the tree.
    m_model->setRootPath(QString());
    m_folders = new QTreeView(this);
    m_folders->setObjectName(QStringLiteral("Dir1"));
    m_folders->setModel(m_model);
    // Only the name column stays; the size, type and date columns are hidden.
    for (int column = 1; column < m_model->columnCount(); ++column)
        m_folders->hideColumn(column);
    m_folders->header()->hide();
    m_folders->setMinimumSize(320, 260);

    m_label = new QLabel(this);
    m_label->setObjectName(QStringLiteral("Label1"));
    m_label->setTextFormat(Qt::PlainText);
    m_label->setFrameStyle(QFrame::Panel | QFrame::Sunken);

    auto *buttons = new QDialogButtonBox(this);
    buttons->addButton(tr("&OK"), QDialogButtonBox::AcceptRole);
    buttons->addButton(tr("&Cancel"), QDialogButtonBox::RejectRole);
    buttons->addButton(tr("&Help"), QDialogButtonBox::HelpRole)->setEnabled(false);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_drives);
    layout->addWidget(m_folders, 1);
    layout->addWidget(m_label);
    layout->addWidget(buttons);

    // The start folder becomes the current folder; a failure is of no consequence.
    QDir::setCurrent(startFolder);
    // A start folder that does not exist falls back to the process's current folder.
    QString start = QDir(startFolder).exists() ? startFolder : QDir::currentPath();
    m_drive = driveOf(start);
    // findData gives -1 for a drive not in the list, which becomes row 0.
    m_drives->setCurrentIndex(std::max(0, m_drives->findData(m_drive)));
    showFolder(start);

    // The folder list fills in the background: each folder on the way to the
    // shown one that finishes loading adds rows above it, so it is brought
    // into view and selected again then, and once the dialog is laid out.
    connect(m_model, &QFileSystemModel::directoryLoaded, this, [this](const QString &loaded) {
        const QString folder = QDir::cleanPath(loaded);
        // Reveals again only when the loaded folder is the shown one or one of its ancestors. The
        // added '/' keeps "C:/a" from matching "C:/ab", and a root such as "C:/" already ends in
        // one.
        if (m_shown == folder || m_shown.startsWith(folder.endsWith(u'/') ? folder : folder + u'/'))
            revealShownFolder();
    });
    // Sorting and rows that arrive later move the rows again: keep the shown
    // folder in sight while it is still the one selected.
    auto keepInSight = [this] {
        const QModelIndex index = m_model->index(m_shown);
        // Scrolls only while the shown folder is still current, so a folder the user has moved to
        // is not pulled out of view.
        if (index.isValid() && m_folders->currentIndex() == index)
            m_folders->scrollTo(index, QAbstractItemView::EnsureVisible);
    };
    // Queued, so the scroll runs after the model has finished moving its rows.
    connect(m_model, &QAbstractItemModel::layoutChanged, this, keepInSight, Qt::QueuedConnection);
    connect(m_model, &QAbstractItemModel::rowsInserted, this, keepInSight, Qt::QueuedConnection);
    connect(m_folders->selectionModel(), &QItemSelectionModel::currentChanged, this,
            [this](const QModelIndex &current) {
                if (current.isValid())
                    m_label->setText(paths::withTrailingSeparator(
                        QDir::toNativeSeparators(m_model->filePath(current))));
            });
    // activated fires only on the user's choice, so the index reset in setDrive does not call back
    // here.
    connect(m_drives, &QComboBox::activated, this, [this](int row) { setDrive(m_drives->itemData(row).toString()); });
}

QString FolderChooser::chosenFolder() const { return m_label->text(); }

void FolderChooser::setFolder(const QString &folder) { showFolder(folder); }

void FolderChooser::showFolder(const QString &folder)
{
    // m_shown is kept absolute and clean with '/' separators, the form the model lookups and the
    // prefix test above expect.
    m_shown = QDir::cleanPath(QDir(folder).absolutePath());
    revealShownFolder();
    if (const QModelIndex index = m_model->index(m_shown); index.isValid())
        m_folders->expand(index);
    m_label->setText(paths::withTrailingSeparator(QDir::toNativeSeparators(m_shown)));
}

void FolderChooser::revealShownFolder()
{
    const QModelIndex index = m_model->index(m_shown);
    // The model may not have loaded that far yet; the directoryLoaded handler retries once it has.
    if (!index.isValid())
        return;
    m_folders->setCurrentIndex(index);
    m_folders->scrollTo(index, QAbstractItemView::PositionAtCenter);
}

void FolderChooser::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Only now does the list know its height: centre the folder in it.
    QTimer::singleShot(0, this, [this] { revealShownFolder(); });
}

bool FolderChooser::setDrive(const QString &drive)
{
    const QDir dir(drive);
    if (!dir.exists() || !dir.isReadable()) {
        m_env.messages.show(QString::fromLatin1(DriveError), QMessageBox::Ok, QMessageBox::Critical,
                              QString::fromLatin1(DriveErrorTitle));
        // On failure the combo goes back to the last good drive, and m_drive stays as it was.
        m_drives->setCurrentIndex(std::max(0, m_drives->findData(m_drive)));
        return false;
    }
    m_drive = drive;
    showFolder(drive);
    return true;
}

std::optional<QString> chooseFolder(ActionEnv &env, const QString &startFolder)
{
    FolderChooser chooser(env, startFolder, env.documents.dialogParent());
    // Any result but Accepted counts as cancelled.
    if (env.dialogs.run(chooser) == QDialog::Accepted)
        return chooser.chosenFolder();
    return std::nullopt;
}
