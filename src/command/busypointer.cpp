/*
 * Turns the hourglass on at construction and off once, at end() or destruction.
 */
#include "command/busypointer.h"

BusyPointer::BusyPointer(DocumentAccess &documents) : m_documents(&documents) { documents.setBusy(true); }

void BusyPointer::end()
{
    if (m_documents)
        m_documents->setBusy(false);
    // Cleared so that a destructor running after end() turns nothing off a second time.
    m_documents = nullptr;
}
