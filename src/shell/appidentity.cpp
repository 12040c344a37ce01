#include "shell/appidentity.h"

#include "shell/productinfo.h"

#include <QApplication>
#include <QIcon>

namespace appidentity {

namespace {
constexpr const char *OrganizationName = "Vornic";
constexpr const char *ApplicationName = "vornic-html97";
constexpr const char *DesktopFileName = "vornic-html";
}  // namespace

void apply()
{
    // No display name: on Linux Qt adds it to every window title that does not
    // end in it, and the main window's title already begins with the product
    // ("Vornic HTML 97 - [page.htm]" while a document is maximised).
    QApplication::setOrganizationName(QString::fromLatin1(OrganizationName));
    QApplication::setApplicationName(QString::fromLatin1(ApplicationName));
    QApplication::setApplicationVersion(QStringLiteral(VORNIC_VERSION));
    QApplication::setDesktopFileName(QString::fromLatin1(DesktopFileName));
    QApplication::setWindowIcon(QIcon(QString::fromLatin1(productinfo::IconResource)));
}

}  // namespace appidentity
