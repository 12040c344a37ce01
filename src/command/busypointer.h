#pragma once

#include "command/actionenv.h"

/// The hourglass pointer for the life of the scope, or until end().
class BusyPointer
{
public:
    explicit BusyPointer(DocumentAccess &documents);
    ~BusyPointer() { end(); }
    BusyPointer(const BusyPointer &) = delete;
    BusyPointer &operator=(const BusyPointer &) = delete;

    /// The normal pointer again before the scope ends.
    void end();

private:
    DocumentAccess *m_documents;
};
