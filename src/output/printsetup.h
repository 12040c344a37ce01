#pragma once

#include <QPageLayout>
#include <QString>

/// The printer choices kept for the whole run: what Printer Setup chose, and
/// the PDF file that takes every print job in a batch run.
struct PrintSetup {
    QString printerName;     // empty: the platform's default printer
    QPageLayout pageLayout;  // invalid until Printer Setup was used
    QString outputPdf;       // set: every job goes to this PDF (numbered from the second job on)
    int jobsWritten = 0;     // jobs written to outputPdf so far
};
